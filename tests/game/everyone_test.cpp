// The main game for everyone at the table: what a screen reader hears, names in the messages,
// clocks off and the pause.
#include "main_game_fixture.h"

namespace talvoria::game {
namespace {

// The base fixture's helpers move the game on, and a test then reads what the scripted UI
// recorded. Spoken sentences and dialogs land in separate lists and are taken separately.
class EveryoneTest : public MainGameTest {
protected:
    // Empties the list as it returns it, so an expectation covers just the events since the last
    // take. start does not clear this list, so the first take after it also holds the opening
    // announcement.
    std::vector<std::string> takeAnnounced() { return std::exchange(ui.announced, {}); }
    // Puts the answer at the end of the prompt queue, so an answer left over from an earlier step
    // would be taken in its place.
    void solve(const std::string& answer)
    {
        ui.prompts.push_back(answer);
        game->solveClicked();
    }
};

TEST_F(EveryoneTest, EveryEventOfARoundIsAnnouncedOnceAsOneSentence)
{
    start("HELLO WORLD");
    files.append(storage::PuzzleList::Regular, "SECOND ROUND");
    EXPECT_EQ(takeAnnounced(), (std::vector<std::string>{"announce: Round 1, ANN opens; letters per word: 5, 5."}));

    spinAt(6);  // 300
    // Three L's at 300 give 900 and the turn stays with ANN, so the H below adds 300 to reach
    // 1200.
    call("l");
    EXPECT_EQ(takeAnnounced(), (std::vector<std::string>{"announce: ANN spun 300.",
                                                         "announce: There are 3 L's; ANN has $900 this round."}));
    spinAt(6);
    call("h");
    EXPECT_EQ(takeAnnounced(), (std::vector<std::string>{"announce: ANN spun 300.",
                                                         "announce: There is one H; ANN has $1200 this round."}));
    spinAt(6);
    call("z");
    EXPECT_EQ(takeAnnounced(),
              (std::vector<std::string>{"announce: ANN spun 300.", "announce: There is no Z in the puzzle.",
                                        "announce: The turn passes to BOB."}));
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"message: Sorry there are no Z's", "message: Player 2's Turn"}))
        << "the messages are the game's own";

    // BOB's turn began with 10 seconds. Four ticks bring it to 6 and the fifth to 5, where the one
    // warning is spoken; four more leave 1, and the tenth runs the turn out.
    ticks(4);
    EXPECT_TRUE(takeAnnounced().empty()) << "no second is told before the last five";
    ticks(1);
    EXPECT_EQ(takeAnnounced(), (std::vector<std::string>{"announce: 5 seconds left."}));
    ticks(4);
    EXPECT_TRUE(takeAnnounced().empty()) << "never each second";
    ticks(1);
    EXPECT_EQ(takeAnnounced(), (std::vector<std::string>{"announce: The turn passes to CY."}));

    spinAt(11);
    EXPECT_EQ(takeAnnounced(), (std::vector<std::string>{"announce: CY spun Bankrupt and loses this round's money.",
                                                         "announce: The turn passes to ANN."}));
    spinAt(13);
    EXPECT_EQ(takeAnnounced(),
              (std::vector<std::string>{"announce: ANN spun Lose a Turn.", "announce: The turn passes to BOB."}));

    // The draw for round 2, whose words SECOND and ROUND give the 6 and 5 announced. It must be
    // set before the solve, which goes straight on to the next round. BOB earned nothing in round
    // 1, so he stays at $0.
    random.values = {0.0};
    solve("hello world");
    EXPECT_EQ(takeAnnounced(), (std::vector<std::string>{"announce: BOB solves HELLO WORLD and has $0 in all.",
                                                         "announce: Round 2, BOB opens; letters per word: 6, 5."}));
}

TEST_F(EveryoneTest, ABlankBoardAndAnEmptyNameAreSpokenPlainly)
{
    start(std::nullopt, {"", "BOB", "CY"});
    ui.prompts = {""};
    game->renameClicked(1);
    takeAnnounced();
    // With an empty puzzle list the phrase is empty too, so an empty answer solves it, and the
    // sentence has two spaces where the phrase would stand. The empty name falls back to the seat,
    // Player 1.
    solve("");
    EXPECT_EQ(takeAnnounced(), (std::vector<std::string>{"announce: Player 1 solves  and has $0 in all.",
                                                         "announce: Round 2, BOB opens; the board is blank."}));
}

// The messages that name a seat, with Use Player Names off (the game as designed) and on.
class NamesInMessagesTest : public EveryoneTest, public ::testing::WithParamInterface<bool> {};

TEST_P(NamesInMessagesTest, TurnsAndWinsNameThePlayerOnlyWhenChosen)
{
    ui.choicesNow.playerNames = GetParam();
    start("HELLO WORLD");
    // Ten ticks use up ANN's turn, the wrong answer ends BOB's, and CY solves, so the log holds a
    // turn lost on time, one lost on a failed solve, and a win.
    ticks(10);
    solve("wrong");
    random.values = {0.0};
    solve("hello world");
    const std::vector<std::string> named{"message: Time Up",
                                         "message: BOB's Turn",
                                         "prompt [Solve]: Solve the puzzle",
                                         "message: CY's Turn",
                                         "prompt [Solve]: Solve the puzzle",
                                         "message: CY Wins",
                                         "message: Prepare to start round 2"};
    const std::vector<std::string> seats{"message: Time Up",
                                         "message: Player 2's Turn",
                                         "prompt [Solve]: Solve the puzzle",
                                         "message: Player 3's Turn",
                                         "prompt [Solve]: Solve the puzzle",
                                         "message: Player 3 Wins",
                                         "message: Prepare to start round 2"};
    EXPECT_EQ(takeLog(), GetParam() ? named : seats);
}

INSTANTIATE_TEST_SUITE_P(Choice, NamesInMessagesTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Names" : "Seats");
                         });

TEST_F(EveryoneTest, WithNamesTheGameEndsOnOneMessageOfTotalsAndNamesTheWinner)
{
    ui.choicesNow.playerNames = true;
    start("HELLO WORLD");
    spinAt(9);
    call("l");  // ANN 1500
    takeLog();
    // Rounds open with ANN, BOB and CY in turn, and the opener solves at once. ANN banks 3 x 500 =
    // 1500 in round 1; the other two solve with no round money, which gives the totals below.
    for (int round = 1; round <= 3; ++round) {
        ui.prompts.emplace_back("hello world");  // the one puzzle comes up again
        game->solveClicked();
    }
    std::vector<std::string> log = takeLog();
    // end() - 5 is valid only with five entries or more, so a shorter log must stop the test here.
    ASSERT_GE(log.size(), 5U);
    log.erase(log.begin(), log.end() - 5);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "message: CY Wins", "message: Final totals:\r\nANN: $1500\r\nBOB: $0\r\nCY: $0",
                       // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one message in two literals
                       "message: Congratulations ANN. You won the game. Get ready for the Bonus Round with a chance "
                       "to win $25,000",
                       "show: Bonus", "unload: Main"}));
}

TEST_F(EveryoneTest, WithNamesATieNamesThePlayersItJoins)
{
    ui.choicesNow.playerNames = true;
    start(std::nullopt, {"ANN", "", "CY"});
    takeLog();
    // Of three equal parts of the range from 0 to 1, 0.6 falls in the second, so the draw goes to
    // the player without a name, who is called Player 2.
    random.values = {0.0, 0.0, 0.6};  // rounds 2 and 3, then the draw among the three: the second
    for (int round = 1; round <= 3; ++round) {
        game->solveClicked();
    }
    const std::vector<std::string> log = takeLog();
    EXPECT_NE(std::find(log.begin(), log.end(),
                        "message: ANN, Player 2 and CY are tied with $0. A draw sends Player 2 to the Bonus Round."),
              log.end());
}

TEST_F(EveryoneTest, WithTheClocksOffNoCountdownRunsAtAll)
{
    ui.choicesNow.clocksOff = true;
    start("BANANA BREAD");
    EXPECT_TRUE(s().clockOff);
    EXPECT_FALSE(game->turnClock().running());
    // Ten times a normal turn: with a countdown running, Time Up would have been logged.
    ticks(100);
    EXPECT_TRUE(takeLog().empty());
    spinAt(6);
    EXPECT_FALSE(game->turnClock().running()) << "not after a spin";
    call("n");
    game->buyVowelClicked();
    call("a");
    EXPECT_FALSE(game->turnClock().running());
    ui.prompts = {"wrong"};
    game->solveClicked();
    EXPECT_FALSE(game->turnClock().running()) << "nor after a solve";
    EXPECT_TRUE(ui.announced.empty() || ui.announced.back() != "announce: 5 seconds left.");

    // Turned on again, the decision under way gets its whole time; off, the countdown ends.
    ui.change([](services::Choices& c) { c.clocksOff = false; });
    EXPECT_TRUE(game->turnClock().running());
    EXPECT_FALSE(s().clockOff);
    EXPECT_EQ(s().secondsLeft, 10);
    ticks(3);
    ui.change([](services::Choices& c) { c.clocksOff = true; });
    EXPECT_FALSE(game->turnClock().running());
    EXPECT_TRUE(s().clockOff);
    ticks(20);
    // The wrong answer had passed the turn to BOB. He still holds it after 3 ticks with the clock
    // on and 20 with it off, though 23 would have outrun his 10 seconds.
    EXPECT_EQ(s().activePlayer, 2);
}

TEST_F(EveryoneTest, APauseHoldsEveryClockUntilItEnds)
{
    start("BANANA BREAD");
    ticks(2);
    game->pause();
    EXPECT_TRUE(s().paused);
    EXPECT_TRUE(ui.held());
    EXPECT_EQ(ui.announced.back(), "announce: Paused; press any key or click to go on.");
    ticks(30);
    EXPECT_EQ(s().secondsLeft, 8) << "held still";
    EXPECT_TRUE(takeLog().empty());
    // Pausing twice and resuming once must free the clocks, so pauses are not counted; a count
    // would still hold them after the one resume.
    game->pause();
    game->resume();
    EXPECT_FALSE(s().paused);
    EXPECT_FALSE(ui.held()) << "a second pause is the same pause";
    ticks(1);
    EXPECT_EQ(s().secondsLeft, 7);

    game->pause();
    // Destroys the game while ui lives on, so the hold has to be released as the game is torn
    // down.
    game.reset();
    EXPECT_FALSE(ui.held()) << "a window unloaded while paused lets the clocks go";
}

}  // namespace
}  // namespace talvoria::game

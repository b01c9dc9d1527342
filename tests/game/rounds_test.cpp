/*
 * Plays a game through its rounds to check how an answer is judged, what a solve pays and what
 * follows it. A test starts a game with a phrase, queues the answer before the click that asks for
 * it, then compares the dialog log and the game's state. takeLog empties the log as it returns it,
 * so a bare call drops the entries of earlier steps. Round n opens with player n, whoever solved
 * the round before, so a test can earn for the next player without passing the turn.
 */
#include "main_game_fixture.h"

namespace talvoria::game {
namespace {

class RoundsTest : public MainGameTest {
protected:
    void solve(const std::string& answer)
    {
        ui.prompts.push_back(answer);
        game->solveClicked();
    }
    // The active player earns `amount` on a spin of 500 per call of a letter of the phrase.
    void earn(const std::string& letter)
    {
        spinAt(9);
        call(letter);
    }
};

// One extra letter makes the answer wrong. The round goes on, and the next player starts with a
// full 10 seconds.
TEST_F(RoundsTest, WrongAnswerPassesTheTurnWithOnlyTheTurnMessage)
{
    start("HELLO WORLD");
    solve("HELLO WORLDS");
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"prompt [Solve]: Solve the puzzle", "message: Player 2's Turn"}));
    EXPECT_EQ(s().activePlayer, 2);
    EXPECT_EQ(s().secondsLeft, 10);
    EXPECT_EQ(s().round, 1);
}

TEST_F(RoundsTest, AnswersMatchWithCaseFoldedAndSpacingIgnored)
{
    const std::pair<std::string, std::string> cases[] = {
        {"HELLO WORLD", "hello world"},
        {"HELLO WORLD", "  Hello   World  "},
        {"A QUIET WALK IN   THE PINE FOREST", "a quiet walk in the pine forest"},
    };
    for (const auto& [phrase, answer] : cases) {
        random.values = {0.999};  // the phrase just added
        start(phrase);
        solve(answer);
        // Entry 0 is the prompt, so at(1) is the verdict; a wrong answer would put the turn
        // message there.
        EXPECT_EQ(takeLog().at(1), "message: Player 1 Wins") << answer;
    }
}

TEST_F(RoundsTest, AnswerLongerThanTheBoardIsWrong)
{
    start("HELLO WORLD");
    // This makes 12 + 60 = 72 characters against a board of 52 cells; beginning with the right
    // phrase is not enough.
    solve("HELLO WORLD " + std::string(60, 'X'));
    EXPECT_EQ(s().activePlayer, 2);
}

TEST_F(RoundsTest, SolvingRevealsTheBoardAndBanksTheSolversMoneyOnly)
{
    start("BANANA BREAD");
    // Added after the start, so that round 1 cannot draw it.
    files.append(storage::PuzzleList::Regular, "SECOND ROUND");
    earn("n");  // player 1: 1000
    // Ten ticks use up player 1's clock. The 1000 stays unbanked, which is why that seat's total
    // is 0 at the end.
    ticks(10);  // to player 2
    earn("b");  // player 2: 1000
    earn("r");  // player 2: 1500
    takeLog();
    random.values = {0.99};  // the next puzzle: SECOND ROUND
    std::vector<std::string> cellsAtWin;
    // The board is read during the win message because round 2's puzzle has replaced it by the
    // time solve returns.
    ui.duringDialog = [&](const std::string& entry) {
        if (entry == "message: Player 2 Wins") {
            for (const Cell& c : s().board.cells()) {
                cellsAtWin.push_back(c.text);
            }
            EXPECT_EQ(s().secondsLeft, 30) << "the solve clock runs through the message";
        }
    };
    solve("banana bread");
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"prompt [Solve]: Solve the puzzle", "message: Player 2 Wins",
                                                   "message: Prepare to start round 2"}));
    ASSERT_EQ(cellsAtWin.size(), 52u);
    // Cells 0, 5, 6 and 11 hold B, the last A, the space and D. Neither A nor D was called, so it
    // is the solve that shows them.
    EXPECT_EQ(cellsAtWin[0] + cellsAtWin[5] + cellsAtWin[6] + cellsAtWin[11], "BA"
                                                                              ""
                                                                              "D");
    EXPECT_EQ(s().totalMoney, (std::array<long long, 3>{0, 1500, 0}));
    EXPECT_EQ(s().roundMoney, (std::array<long long, 3>{0, 0, 0}));
    EXPECT_EQ(s().round, 2);
    EXPECT_EQ(s().activePlayer, 2);
    EXPECT_EQ(s().board.word().substr(0, 12), "SECOND ROUND");
    // Six cells for SECOND, the space, five for ROUND and the cell after the phrase: the letters
    // start out hidden again.
    EXPECT_EQ(visibility().substr(0, 13), "bbbbbb.bbbbb.");
    EXPECT_EQ(s().lettersLeft, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(s().secondsLeft, 10);
    EXPECT_TRUE(s().buttonsEnabled);
    EXPECT_TRUE(game->turnClock().running());
}

TEST_F(RoundsTest, EmptyListIsSolvedByCancel)
{
    start(std::nullopt);
    solve("");
    EXPECT_EQ(takeLog().at(1), "message: Player 1 Wins");
}

TEST_F(RoundsTest, ThreeRoundsEndInTheBonusWithTheWinnersTotal)
{
    start("BANANA BREAD");
    earn("n");  // player 1: 1000
    solve("BANANA BREAD");
    earn("b");  // player 2: 1000 in round 2
    earn("r");
    solve("BANANA BREAD");
    earn("d");  // player 3: 500 in round 3
    takeLog();
    solve("BANANA BREAD");
    // The highest total decides, not the last solve: player 3 ends round 3 with 500, but player 2
    // goes on with 1500. No message announces a fourth round.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{
                             "prompt [Solve]: Solve the puzzle",
                             "message: Player 3 Wins",
                             "message: 1000",
                             "message: 1500",
                             "message: 500",
                             // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one message in two literals
                             "message: Congratulations Player 2. You won the game. Get ready for the Bonus "
                             "Round with a chance to win $25,000",
                             "show: Bonus",
                             "unload: Main",
                         }));
    EXPECT_EQ(s().carriedTotal, 1500);
    EXPECT_FALSE(game->turnClock().running());
    game->spinClicked();
    ui.tick();
    EXPECT_TRUE(takeLog().empty()) << "an unloaded window does nothing more";
}

TEST_F(RoundsTest, TieForTheTopIsAnnouncedAndDrawnFairly)
{
    // Each tied seat takes an equal share of the draw: a half each of two, a third each of three.
    struct Case {
        bool threeWay;
        double draw;
        int winner;
    };
    // The draws lie just on either side of 1/2, 1/3 and 2/3. With two tied, 0.4999 falls in the
    // first half and sends player 2, while 0.5001 sends player 3.
    for (const Case c : {Case{false, 0.4999, 2}, Case{false, 0.5001, 3}, Case{true, 0.3333, 1}, Case{true, 0.3334, 2},
                         Case{true, 0.6666, 2}, Case{true, 0.6667, 3}}) {
        start("BANANA BREAD");
        solve("BANANA BREAD");  // player 1 banks 0
        if (!c.threeWay) {
            earn("d");  // player 2: 500
        }
        solve("BANANA BREAD");
        if (!c.threeWay) {
            earn("r");  // player 3: 500
        }
        // Set after the last spin and just before the solve that ends round 3, so that the tie
        // uses this value.
        random.values = {c.draw};
        takeLog();
        solve("BANANA BREAD");
        const std::vector<std::string> log = takeLog();
        // The prompt, the win, three totals, the tie, the congratulations, the show and the unload
        // make nine, which puts the tie at index 5.
        ASSERT_EQ(log.size(), 9u);
        const std::string tie =
            c.threeWay ? "Players 1, 2 and 3 are tied with $0" : "Players 2 and 3 are tied with $500";
        EXPECT_EQ(log[5],
                  "message: " + tie + ". A draw sends Player " + std::to_string(c.winner) + " to the Bonus Round.")
            << c.draw;
        EXPECT_EQ(log[6], "message: Congratulations Player " + std::to_string(c.winner) +
                              ". You won the game. Get ready for the Bonus Round with a chance to win $25,000");
        EXPECT_EQ(s().carriedTotal, c.threeWay ? 0 : 500);
    }
}

}  // namespace
}  // namespace talvoria::game

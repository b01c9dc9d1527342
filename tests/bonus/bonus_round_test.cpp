/*
 * Drives a BonusRound through a scripted screen and compares what it did as text. A test puts a
 * phrase on file, loads the round with a carried total, fills the boxes, clicks Done and then
 * answers or lets time pass; the answer stays closed until Done opens it, so that order matters.
 * The ui object keeps separate records: log for dialogs and endings, timeline for these mixed with
 * sounds, announced for announcements.
 */
#include "bonus/bonus_round.h"
#include "scripted_ui.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace talvoria::bonus {
namespace {

// Each refusal shows this same text, so the tests tell refusals apart only by counting them.
const std::string kRefused =
    "message: Please enter your three constinants in the first three boxes and your vowel in the last.";
const std::string kAgain = "ask: Do you wish to play again?";

// One character per cell: '.' hidden, '#' blue, otherwise the letter shown.
std::string boardOf(const BonusState& state)
{
    std::string out;
    for (const Cell& c : state.board.cells()) {
        // Visibility is asked first because a gap between words can be marked revealed as well,
        // and it still has to print as a dot. A letter such as Ñ takes more than one byte, so the
        // size of the result is not always the number of cells.
        out += !c.visible ? "." : c.revealed ? c.text : "#";
    }
    return out;
}

class BonusRoundTest : public ::testing::Test {
protected:
    // Loads a round with `carried` whose puzzle is `phrase` (none for an empty bonus list) and
    // clears the log.
    void start(std::optional<std::string> phrase, long long carried = 900)
    {
        // The phrase is added to the list and replaces nothing, so a test that calls start twice
        // has two records on file.
        if (phrase) {
            files.append(storage::PuzzleList::Bonus, *phrase);
        }
        round = std::make_unique<BonusRound>(ui, ui, files, random, ui.drawnBonus);
        round->load(carried);
        // Only log is cleared, which drops the message with the carried total. timeline and
        // announced still hold what load put there, so tests that compare them clear them or
        // expect those entries.
        ui.log.clear();
    }
    const BonusState& s() const { return round->state(); }
    std::vector<std::string> takeLog() { return std::exchange(ui.log, {}); }
    void choose(const std::array<std::string, kBoxes>& boxes)
    {
        for (int k = 0; k < kBoxes; ++k) {
            round->setBoxText(k, boxes[k]);
        }
        round->doneClicked();
    }
    void answer(const std::string& text)
    {
        round->setAnswerText(text);
        round->answerEnter();
    }
    // Time passes through ui here. Tests that call round->tick() instead hand the round a tick
    // directly, even after its clock has stopped, to show that the round itself ignores it.
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i) {
            ui.tick();
        }
    }
    std::string board() const { return boardOf(s()); }

    // Members are built in this order and destroyed in reverse: files needs the folder's path, and
    // round has to go first because its destruction still releases a pause held on ui. Keep round
    // last.
    testing::TempFolder folder;
    storage::PuzzleFiles files{folder.path()};
    testing::ScriptedUi ui;
    testing::FixedRandom random;
    std::unique_ptr<BonusRound> round;
};

TEST_F(BonusRoundTest, LoadAnnouncesTheCarriedTotalThenLaysTheDrawnPuzzleWithRstlneRevealed)
{
    files.append(storage::PuzzleList::Bonus, "DICE BOX");
    files.append(storage::PuzzleList::Bonus, "GREEN TEA");
    random.values = {0.5};  // phrase floor(2 x 0.5) + 1
    round = std::make_unique<BonusRound>(ui, ui, files, random, ui.drawnBonus);
    std::vector<std::string> boardDuringMessage;
    // The handler has to be set before load, because the first change it records comes while the
    // total is being announced and the board is still all blue.
    round->setChangedHandler([&] { boardDuringMessage.push_back(board()); });
    round->load(900);

    EXPECT_EQ(ui.log, (std::vector<std::string>{"message: 900"}));
    EXPECT_EQ(random.reseeds, 1) << "one reseed, before the draw";
    EXPECT_EQ(s().board.word(), "GREEN TEA           ");
    EXPECT_EQ(s().total, 900);
    // hiddenText gives the letter under a cell whether or not it shows: cell 0 is still blue on
    // the board, yet its G can be read here.
    EXPECT_EQ(s().board.hiddenText()[0], "G");
    EXPECT_EQ(s().board.hiddenText()[5], " ");
    EXPECT_EQ(board(), "#REEN.TE#...........");
    ASSERT_FALSE(boardDuringMessage.empty());
    EXPECT_EQ(boardDuringMessage.front(), std::string(20, '#')) << "the message comes before the draw";
    EXPECT_FALSE(round->answerClock().running());
    EXPECT_EQ(s().secondsLeft, 20);
    EXPECT_TRUE(s().lettersVisible);
    EXPECT_FALSE(s().answerVisible);
}

// A box that does not hold exactly one letter is refused, and emptied if it held more. One further
// refusal follows, and the answer stays closed, when a filled consonant box holds no consonant or
// the last box no vowel. Four empty boxes therefore give 4 + 1 = 5 and B, C, D, IO gives 1 + 1 =
// 2, while BC, D, F, A gives 1 and opens, since its vowel stands.
TEST_F(BonusRoundTest, DoneChecksEveryBoxAndOpensTheAnswerOnlyForConsonantsAndAVowel)
{
    struct Case {
        std::array<std::string, kBoxes> typed;
        int refusals;
        std::array<std::string, kBoxes> boxes;  // after "Done"
        bool answerOpens;
        std::string board;
    };
    const Case cases[] = {
        {{"b", "C", "d", "i"}, 0, {"B", "C", "D", "I"}, true, "DICE.B##............"},
        {{"B", "C", "D", "X"}, 1, {"B", "C", "D", "X"}, false, "###E.###............"},
        {{"BC", "D", "F", "A"}, 1, {"", "D", "F", "A"}, true, "D##E.###............"},
        {{"", "", "", ""}, 5, {"", "", "", ""}, false, "###E.###............"},
        {{"A", "C", "D", "I"}, 1, {"A", "C", "D", "I"}, false, "###E.###............"},
        {{"B", "C", "D", "IO"}, 2, {"B", "C", "D", ""}, false, "###E.###............"},
    };
    for (const Case& c : cases) {
        const std::string name = c.typed[0] + "," + c.typed[1] + "," + c.typed[2] + "," + c.typed[3];
        // Each row gets its own folder, ui and round, since the fixture's list would collect one
        // more copy of the phrase per row. With one phrase on file the shared random source has
        // nothing to choose.
        testing::TempFolder other;
        storage::PuzzleFiles otherFiles(other.path());
        otherFiles.append(storage::PuzzleList::Bonus, "DICE BOX");
        testing::ScriptedUi otherUi;
        BonusRound r(otherUi, otherUi, otherFiles, random, otherUi.drawnBonus);
        r.load(0);
        otherUi.log.clear();
        for (int k = 0; k < kBoxes; ++k) {
            r.setBoxText(k, c.typed[k]);
        }
        r.doneClicked();

        EXPECT_EQ(otherUi.log, std::vector<std::string>(static_cast<std::size_t>(c.refusals), kRefused)) << name;
        EXPECT_EQ(r.state().boxes, c.boxes) << name;
        EXPECT_EQ(r.state().answerVisible, c.answerOpens) << name;
        EXPECT_EQ(r.state().lettersVisible, !c.answerOpens) << name;
        EXPECT_EQ(r.answerClock().running(), c.answerOpens) << name;
        EXPECT_EQ(r.state().answerFocusRequests, c.answerOpens ? 1 : 0) << name;
        EXPECT_EQ(boardOf(r.state()), c.board) << name;
    }
}

TEST_F(BonusRoundTest, CorrectedBoxesPassOnTheNextDoneAndDoneThenDoesNothing)
{
    start("GREEN TEA");
    choose({"G", "C", "D", "X"});
    round->setBoxText(3, "a");
    round->doneClicked();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{kRefused}));
    EXPECT_EQ(board(), "GREEN.TEA...........");
    EXPECT_TRUE(round->answerClock().running());

    // The answer is open by now, so another click must neither check the boxes again nor ask for
    // the focus a second time.
    round->doneClicked();
    EXPECT_TRUE(ui.log.empty());
    EXPECT_EQ(s().answerFocusRequests, 1);
}

TEST_F(BonusRoundTest, CorrectAnswerWinsThePrizeOnTopOfTheCarriedTotalAndYesStartsANewGame)
{
    start("GREEN TEA", 900);
    choose({"B", "C", "D", "I"});
    // Scripts a yes to the question about another game. Tests that script nothing get a no, which
    // is why their logs close with "end: 0".
    ui.questions = {true};
    answer("GREEN TEA");
    EXPECT_EQ(takeLog(), (std::vector<std::string>{
                             "message: You Win $25,000\n\rYour grand total is $25900",
                             kAgain,
                             "show: Main",
                             "unload: Bonus",
                         }));
    EXPECT_FALSE(round->answerClock().running());

    round->answerEnter();
    round->tick();
    round->doneClicked();
    EXPECT_TRUE(ui.log.empty()) << "an unloaded round ignores every further call";
}

TEST_F(BonusRoundTest, WrongAnswerLosesWithThePaddedWordAndNoEndsTheProgram)
{
    start("GREEN TEA", 900);
    choose({"B", "C", "D", "I"});
    // One wrong letter loses. The message shows the word as the board keeps it, padded to 20
    // cells, so the spaces behind TEA belong to the expected text.
    answer("GREEN TEE");
    EXPECT_EQ(takeLog(), (std::vector<std::string>{
                             "message: You lose\r\nThe word was GREEN TEA           \r\nYou still won $900",
                             kAgain,
                             "end: 0",
                         }));
    EXPECT_EQ(s().total, 900);
    round->answerEnter();
    ticks(1);
    EXPECT_TRUE(ui.log.empty());
}

TEST_F(BonusRoundTest, AnswerIsCaseFoldedAndSpacesAroundAndBetweenWordsDoNotCount)
{
    start("GREEN TEA");
    choose({"B", "C", "D", "I"});
    answer("  green   tea ");
    // Enter rewrites the box: both ends are trimmed and the 11 characters left are padded to 20,
    // while the lower case and the three inner spaces stay. Case and spacing are evened out only
    // for the comparison with the phrase.
    EXPECT_EQ(s().answer, "green   tea         ") << "trimmed and padded in the box";
    ASSERT_FALSE(ui.log.empty());
    EXPECT_EQ(ui.log.front(), "message: You Win $25,000\n\rYour grand total is $25900");
}

TEST_F(BonusRoundTest, EnterBeforeTheAnswerOpensDoesNothing)
{
    start("GREEN TEA");
    answer("GREEN TEA");
    EXPECT_TRUE(ui.log.empty());
    // The text is still unpadded, which shows that Enter stopped before it touched the box.
    EXPECT_EQ(s().answer, "GREEN TEA");
}

TEST_F(BonusRoundTest, CountdownReachingZeroLosesOnce)
{
    start("GREEN TEA", 900);
    choose({"B", "C", "D", "I"});
    ticks(19);
    EXPECT_EQ(s().secondsLeft, 1);
    EXPECT_TRUE(ui.log.empty());
    ticks(1);
    EXPECT_EQ(s().secondsLeft, 0);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{
                             "message: You lose\r\nThe word was GREEN TEA           \r\nYou still won $900",
                             kAgain,
                             "end: 0",
                         }));
    EXPECT_FALSE(round->answerClock().running());
    ticks(1);
    round->tick();
    EXPECT_TRUE(ui.log.empty());
}

TEST_F(BonusRoundTest, ATickArrivingDuringTheWinMessageStartsNoSecondOutcome)
{
    start("GREEN TEA", 900);
    choose({"B", "C", "D", "I"});
    // With 1 second left, a single tick that got through would reach zero and lose. The hook below
    // sends that tick while the win message is still up.
    ticks(19);
    ui.duringDialog = [this](const std::string& entry) {
        if (entry.starts_with("message: You Win")) {
            round->tick();
        }
    };
    answer("GREEN TEA");
    EXPECT_EQ(takeLog(), (std::vector<std::string>{
                             "message: You Win $25,000\n\rYour grand total is $25900",
                             kAgain,
                             "end: 0",
                         }));
    EXPECT_EQ(s().secondsLeft, 1);
}

TEST_F(BonusRoundTest, CloseDuringTheAnswerStopsTheClockAndEndsTheProgramOnce)
{
    start("GREEN TEA", 900);
    choose({"B", "C", "D", "I"});
    ticks(5);
    // Closing in mid-countdown ends the program at once. The seconds stay at 20 - 5 = 15 through
    // all the calls that follow.
    round->closeClicked();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"end: 0"})) << "no outcome and no question";
    EXPECT_FALSE(round->answerClock().running());
    round->closeClicked();
    answer("GREEN TEA");
    ticks(kAnswerSeconds);
    round->tick();
    EXPECT_TRUE(ui.log.empty()) << "nothing runs after the close";
    EXPECT_EQ(s().secondsLeft, kAnswerSeconds - 5);
}

TEST_F(BonusRoundTest, EmptyBonusListGivesABlankBoardThatAnEmptyAnswerWins)
{
    // With nothing on file the word is 20 spaces and all cells are gaps. The empty answer equals
    // it once spacing is ignored, and the new total is 0 + 25,000.
    start(std::nullopt, 0);
    EXPECT_EQ(board(), std::string(20, '.'));
    EXPECT_EQ(s().board.word(), std::string(20, ' '));
    choose({"B", "C", "D", "I"});
    answer("");
    ASSERT_FALSE(ui.log.empty());
    EXPECT_EQ(ui.log.front(), "message: You Win $25,000\n\rYour grand total is $25000");
}

TEST_F(BonusRoundTest, PhraseLongerThanTheBoardShowsItsStartAndIsWonOnlyWhole)
{
    const std::string phrase = "BLACKBERRY CHEESECAKE";  // 21 characters
    struct Case {
        std::string typed;
        bool wins;
    };
    // The board has 20 cells, so the last E of the phrase has none and cell 19 holds the K. The
    // first 20 characters match all that a player can see and still lose.
    const Case cases[] = {{phrase.substr(0, 20), false}, {phrase, true}};
    for (const Case& c : cases) {
        testing::TempFolder other;
        storage::PuzzleFiles otherFiles(other.path());
        otherFiles.append(storage::PuzzleList::Bonus, phrase);
        testing::ScriptedUi otherUi;
        BonusRound r(otherUi, otherUi, otherFiles, random, otherUi.drawnBonus);
        r.load(0);
        EXPECT_EQ(r.state().board.word(), phrase);
        EXPECT_EQ(r.state().board.hiddenText()[19], "K");
        // Only the vowel is typed. The three empty boxes are refused, yet the answer opens, and
        // the clear below drops those messages.
        r.setBoxText(3, "A");
        r.doneClicked();
        otherUi.log.clear();
        r.setAnswerText(c.typed);
        r.answerEnter();
        ASSERT_FALSE(otherUi.log.empty());
        EXPECT_TRUE(otherUi.log.front().starts_with(c.wins ? "message: You Win" : "message: You lose")) << c.typed;
    }
}

TEST_F(BonusRoundTest, DamagedBonusFileEndsTheProgramWithItsMessage)
{
    testing::writeFile(folder.path() / "pstats.dat", testing::record("0900"));
    round = std::make_unique<BonusRound>(ui, ui, files, random, ui.drawnBonus);
    round->load(900);
    // The list is read only after the total is announced, so that message still comes first. A
    // damaged file ends the program with 1, where the ordinary endings give 0.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{
                             "message: 900",
                             "message: " + (folder.path() / "pstats.dat").string() +
                                 ", record 1: unknown tag 9\r\nThe game cannot go on and will now close.",
                             "end: 1",
                         }));
    choose({"B", "C", "D", "I"});
    EXPECT_TRUE(ui.log.empty()) << "nothing runs after the end";
}

TEST_F(BonusRoundTest, RevealedLettersChimeInReadingOrderAfterTheTotalIsAnnounced)
{
    files.append(storage::PuzzleList::Bonus, "GREEN TEA");
    round = std::make_unique<BonusRound>(ui, ui, files, random, ui.drawnBonus);
    round->load(900);
    // timeline keeps sounds and messages in one order, which log cannot show. There is one chime
    // for each revealed cell, not one for each letter: E alone brings three.
    EXPECT_EQ(ui.timeline, (std::vector<std::string>{"message: 900", "sound: Chime", "sound: Chime", "sound: Chime",
                                                     "sound: Chime", "sound: Chime", "sound: Chime"}));
    EXPECT_EQ(s().lighting, (std::vector<int>{1, 2, 3, 4, 6, 7})) << "R E E N, then T E, in reading order";

    ui.timeline.clear();
    choose({"G", "R", "D", "A"});  // R is shown already and D is not in the phrase
    EXPECT_EQ(ui.timeline, (std::vector<std::string>{"sound: Chime", "sound: Chime"}));
    // lighting holds only the cells of the latest reveal, G in 0 and A in 8, and no longer the six
    // from load.
    EXPECT_EQ(s().lighting, (std::vector<int>{0, 8}));
}

TEST_F(BonusRoundTest, EachRefusalOfTheBoxesBuzzesBeforeItsMessage)
{
    start("GREEN TEA");
    ui.timeline.clear();
    // The empty first box is one refusal and X in the vowel's place the other, so the buzzer has
    // to sound twice.
    choose({"", "C", "D", "X"});
    EXPECT_EQ(ui.timeline, (std::vector<std::string>{"sound: Buzzer", kRefused, "sound: Buzzer", kRefused}));
}

TEST_F(BonusRoundTest, TheOutcomeSoundsBeforeItsMessageAndTheLastThreeSecondsTick)
{
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> expected;
    };
    const std::string lost = "message: You lose\r\nThe word was GREEN TEA           \r\nYou still won $900";
    const Case cases[] = {
        {"a correct answer",
         [this] { answer("green tea"); },
         {"sound: BonusWon", "message: You Win $25,000\n\rYour grand total is $25900", kAgain, "end: 0"}},
        {"a wrong answer", [this] { answer("green pea"); }, {"sound: BonusLost", lost, kAgain, "end: 0"}},
        {"the countdown's end",
         [this] { ticks(20); },
         {"sound: Tick", "sound: Tick", "sound: Tick", "sound: BonusLost", lost, kAgain, "end: 0"}},
    };
    for (const Case& c : cases) {
        ui.timeline.clear();
        // Each pass builds a new round, and the lambdas reach it through this when they run. The
        // list grows by one copy of the phrase a pass, which leaves the draw's result the same.
        start("GREEN TEA");
        choose({"B", "C", "D", "I"});
        ui.timeline.clear();
        c.act();
        EXPECT_EQ(ui.timeline, c.expected) << c.what;
    }
}

// Each pace of the Clocks menu: 1 Normal, 2 Relaxed, 3 Unhurried.
class AnswerPaceTest : public BonusRoundTest, public ::testing::WithParamInterface<int> {};

TEST_P(AnswerPaceTest, TheAnswerClockRunsThePaceTimesTwentySeconds)
{
    const int pace = GetParam();
    // Set before start, so that the round knows its pace when the answer opens. Pace 2 gives 20 x
    // 2 = 40 seconds: 39 ticks pass in silence and the 40th loses.
    ui.choicesNow.clockFactor = pace;
    start("GREEN TEA", 900);
    choose({"B", "C", "D", "I"});
    EXPECT_EQ(s().secondsLeft, kAnswerSeconds * pace);
    ticks(kAnswerSeconds * pace - 1);
    EXPECT_TRUE(ui.log.empty());
    ticks(1);
    EXPECT_EQ(takeLog().front(), "message: You lose\r\nThe word was GREEN TEA           \r\nYou still won $900");
}

INSTANTIATE_TEST_SUITE_P(Paces, AnswerPaceTest, ::testing::Values(1, 2, 3));

TEST_F(BonusRoundTest, TheFreeLettersTheChosenOnesAndTheClockAreAnnouncedAtTenAndFiveSecondsOnly)
{
    start("GREEN TEA");
    EXPECT_EQ(ui.announced, (std::vector<std::string>{"announce: R, S, T, L, N and E show on 6 cells."}));
    ui.announced.clear();
    choose({"G", "C", "D", "A"});
    EXPECT_EQ(ui.announced, (std::vector<std::string>{
                                "announce: G C D A show on 2 more cells; you have 20 seconds to type the answer."}));
    ui.announced.clear();
    // Nine ticks leave 11 seconds, still silent. The tenth gives 10, five more give 5, and the
    // last four stop at 1, just short of the outcome.
    ticks(9);
    EXPECT_TRUE(ui.announced.empty());
    ticks(1);
    ticks(5);
    ticks(4);
    EXPECT_EQ(ui.announced, (std::vector<std::string>{"announce: 10 seconds left.", "announce: 5 seconds left."}));
    EXPECT_TRUE(ui.log.empty()) << "the announcements are no dialogs";
}

TEST_F(BonusRoundTest, WithTheClocksOffTheAnswerWaitsForEnter)
{
    ui.choicesNow.clocksOff = true;
    start("GREEN TEA");
    ui.announced.clear();
    choose({"B", "C", "D", "I"});
    EXPECT_EQ(ui.announced,
              (std::vector<std::string>{"announce: B C D I show on 0 more cells; type the answer, the clock is off."}));
    EXPECT_TRUE(s().clockOff);
    EXPECT_FALSE(round->answerClock().running());
    ticks(100);
    EXPECT_TRUE(takeLog().empty());
    // A change in mid-round goes through ui.change, so that the round hears of it. The 100 ticks
    // before it count for nothing, and the clock starts from the full 20.
    ui.change([](services::Choices& c) { c.clocksOff = false; });
    EXPECT_TRUE(round->answerClock().running()) << "turned on, the answer gets its whole time";
    EXPECT_EQ(s().secondsLeft, kAnswerSeconds);
}

TEST_F(BonusRoundTest, APauseHoldsTheAnswerClockUntilItEnds)
{
    start("GREEN TEA");
    choose({"B", "C", "D", "I"});
    ticks(2);
    round->pause();
    ticks(50);
    EXPECT_EQ(s().secondsLeft, kAnswerSeconds - 2);
    EXPECT_TRUE(s().paused);
    round->resume();
    ticks(1);
    EXPECT_EQ(s().secondsLeft, kAnswerSeconds - 3);
    round->pause();
    // Destroying a round that is still paused has to release its hold, or ui would stay held with
    // no round left to resume it.
    round.reset();
    EXPECT_FALSE(ui.held());
}

TEST_F(BonusRoundTest, SpanishÑIsNoFreeLetterAndABoxCallsIt)
{
    ui.language = core::Language::Spanish;
    start("EL NIÑO DE ESPAÑA");
    EXPECT_EQ(board(), "EL.N###.#E.ES####...") << "N shows, Ñ waits for a call";
    // í is called as the vowel I, and ñ as Ñ, which shows cells 5 and 15. O in cell 6 and the A in
    // 14 and 16 were not called and stay blue.
    choose({"ñ", "p", "d", "í"});
    EXPECT_TRUE(takeLog().empty());
    EXPECT_EQ(board(), "EL.NIÑ#.DE.ESP#Ñ#...");
}

TEST_F(BonusRoundTest, TheAnswerAndTheBoxesFoldAsTheLanguageWritesThem)
{
    ui.language = core::Language::French;
    start("CREME BRULEE");
    choose({"m", "b", "ç", "é"});
    EXPECT_TRUE(takeLog().empty()) << "ç is a C and é an E";
    answer("Crème brûlée");
    EXPECT_EQ(takeLog().front(), "message: You Win $25,000\n\rYour grand total is $25900");

    // The second start adds to the list the first one used. The check below rests only on the
    // boxes, so it does not matter which phrase is drawn.
    ui.language = core::Language::German;
    start("HOFBRAEUHAUS");
    choose({"ß", "b", "h", "ä"});
    EXPECT_EQ(takeLog(), std::vector<std::string>(3, kRefused)) << "ß and ä are two letters each, and no vowel is left";
}

}  // namespace
}  // namespace talvoria::bonus

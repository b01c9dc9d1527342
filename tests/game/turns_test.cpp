/*
 * Plays single turns and checks what each leaves behind: money, letters left, seat to move, clock
 * and entry box. A turn starts idle with the buttons enabled; a spin on a money wedge or a vowel
 * purchase opens the letter entry, and call() then enters a letter. A hit returns to idle for the
 * same seat, while a refusal, an absent letter, a penalty wedge or a time-out moves to the next.
 * The tests rely on fixed sums, since spinAt() picks the wheel position and the phrase sets how
 * often a letter pays. They empty the log with takeLog() between steps, so that each comparison
 * sees only the latest one.
 */
#include "game/wheel.h"
#include "main_game_fixture.h"
#include "shown.h"

using talvoria::testing::wedgeText;

namespace talvoria::game {
namespace {

// Each position is checked twice, by asking wedgeAt() directly and by playing a spin that lands
// there, so the table and the game must agree.
TEST_F(MainGameTest, EveryWheelPositionGivesItsWedge)
{
    // Each row: the positions from `first` to `last` and the wedge they all give.
    struct Row {
        int first;
        int last;
        const char* wedge;
    };
    const Row rows[] = {
        {0, 0, "150"},           {1, 5, "250"},   {6, 8, "300"},           {9, 10, "500"},  {11, 12, "Bankcrupt"},
        {13, 14, "Lose a Turn"}, {15, 20, "300"}, {21, 25, "250"},         {26, 30, "400"}, {31, 34, "600"},
        {35, 36, "Bankcrupt"},   {37, 38, "750"}, {39, 40, "Lose a Turn"}, {41, 48, "500"}, {49, 49, "1000"},
    };
    start("HELLO WORLD");
    // Declared outside the loops so that it carries over from row to row: after the row 1 to 5 it
    // is 6, which the next row's first must equal. A gap or an overlap in the table therefore
    // stops the test.
    int position = 0;
    for (const Row& row : rows) {
        ASSERT_EQ(row.first, position) << "the rows cover every position once, in order";
        for (; position <= row.last; ++position) {
            EXPECT_EQ(wedgeText(wedgeAt(position)), row.wedge) << position;
            const int reseeds = random.reseeds;
            spinAt(position);
            EXPECT_EQ(random.reseeds, reseeds + 1) << "each spin reseeds";
            const std::vector<std::string> log = takeLog();
            // A money wedge opens the entry without a message. The two penalty wedges write theirs
            // and have already passed the turn by now.
            if (log.empty()) {
                EXPECT_EQ(wedgeText(s().wedge), row.wedge) << position;
                // Without this the entry would stay open and the next spin would be ignored.
                ticks(10);  // let the turn run out
            } else {
                EXPECT_EQ(log.front(), std::string("message: ") + row.wedge) << position;
            }
            // Discards the time-out and turn messages, so that an empty log after the next spin
            // again means a money wedge.
            takeLog();
        }
    }
    // The rows end at position 49, so the loop leaves 50 here; a wheel with more positions than
    // the table covers would fail.
    EXPECT_EQ(position, kWheelPositions);
}

TEST_F(MainGameTest, SpinOpensTheConsonantEntryWithTheClockAtTen)
{
    start("HELLO WORLD");
    // Three seconds are used up first, so that the 10 seen after the spin proves a restart and not
    // a clock that had yet to move.
    ticks(3);
    EXPECT_EQ(s().secondsLeft, 7);
    spinAt(6);
    EXPECT_EQ(wedgeText(s().wedge), "300");
    EXPECT_EQ(s().call, LetterCall::Consonant);
    EXPECT_EQ(core::english(s().letterPrompt), "Enter a letter:");
    EXPECT_TRUE(s().letterBoxVisible);
    EXPECT_FALSE(s().buttonsEnabled);
    EXPECT_EQ(s().secondsLeft, 10);
    EXPECT_TRUE(game->turnClock().running());
    EXPECT_EQ(s().letterBoxFocusRequests, 1);
    EXPECT_TRUE(takeLog().empty());
}

// Two Ns at 300 make 600, and the vowel takes 250 of it and earns nothing, which leaves 350 for
// the wedge to clear.
TEST_F(MainGameTest, BankruptClearsRoundMoneyOnlyAndPassesTheTurn)
{
    start("BANANA BREAD");
    spinAt(6);
    call("n");
    game->buyVowelClicked();
    call("a");
    EXPECT_EQ(s().roundMoney[0], 350);
    takeLog();
    spinAt(11);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"message: Bankcrupt", "message: Player 2's Turn"}));
    EXPECT_EQ(s().roundMoney[0], 0);
    EXPECT_EQ(s().activePlayer, 2);
    EXPECT_FALSE(s().letterBoxVisible);
    EXPECT_EQ(s().wedge, std::nullopt);
    EXPECT_TRUE(s().buttonsEnabled);
}

// The 600 from two Ns at 300 is still there after the turn has passed, unlike on the other penalty
// wedge.
TEST_F(MainGameTest, LoseATurnPassesTheTurnAndKeepsTheMoney)
{
    start("BANANA BREAD");
    spinAt(6);
    call("N");
    takeLog();
    spinAt(39);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"message: Lose a Turn", "message: Player 2's Turn"}));
    EXPECT_EQ(s().roundMoney[0], 600);
}

TEST_F(MainGameTest, HitPaysPerOccurrenceAndKeepsTheTurn)
{
    start("BANANA BREAD");
    spinAt(6);
    call("n");
    EXPECT_TRUE(takeLog().empty());
    EXPECT_EQ(s().roundMoney[0], 600);
    EXPECT_EQ(s().activePlayer, 1);
    // A called letter is replaced by a space, so the string keeps its 26 places and each letter
    // its position.
    EXPECT_EQ(s().lettersLeft, "ABCDEFGHIJKLM OPQRSTUVWXYZ");
    // In visibility(), r marks a revealed cell, b a blue one and . a hidden one. The first 12
    // characters cover the phrase, with r at the Ns (2 and 4) and the gap at 6.
    EXPECT_EQ(visibility().substr(0, 12), "bbrbrb.bbbbb");
    EXPECT_EQ(s().board.cells()[2].text, "N");
    EXPECT_EQ(s().board.cells()[4].text, "N");
    // Idle again: the same player may act.
    EXPECT_EQ(s().letterBox, "");
    EXPECT_FALSE(s().letterBoxVisible);
    EXPECT_TRUE(s().buttonsEnabled);
    EXPECT_EQ(s().wedge, std::nullopt);
    EXPECT_EQ(s().secondsLeft, 10);
    EXPECT_TRUE(game->turnClock().running());
}

// All of these calls cost the turn, but only an absent letter is also taken from the letters left.
// The seat starts each case with 600 and one called letter, N.
TEST_F(MainGameTest, RefusedLetterCallsPassTheTurn)
{
    struct Case {
        const char* what;
        bool buyVowel;
        std::string letter;
        std::string message;
    };
    // The vowel rule is applied before the letters left are searched, so a digit is refused as a
    // consonant after a purchase but as already chosen after a spin. The space matters because the
    // called N has left a space in the letters left, which the call must not match; its message
    // starts with that space, hence the two in a row.
    const Case cases[] = {
        {"vowel after a spin", false, "e", "You can't spin a vowel"},
        {"consonant after a purchase", true, "s", "You can only buy a vowel"},
        {"letter already called", false, "N", "N has already been chosen."},
        {"digit after a spin", false, "7", "7 has already been chosen."},
        {"digit after a purchase", true, "7", "You can only buy a vowel"},
        {"space after a spin", false, " ", "  has already been chosen."},
        {"letter outside the code page", false, "\xCE\xB1", "\xCE\xB1 has already been chosen."},
        {"absent letter", false, "q", "Sorry there are no Q's"},
        {"absent vowel", true, "o", "Sorry there are no O's"},
    };
    for (const Case& c : cases) {
        start("BANANA BREAD");
        spinAt(6);
        call("N");  // pays 600 and keeps the turn
        if (c.buyVowel) {
            game->buyVowelClicked();
        } else {
            // A wedge of 500, so a payment made by mistake would show up in the 600 checked below.
            spinAt(9);
        }
        // Taken after N was called, so any later difference comes from the refused call alone.
        const std::string letleft = s().lettersLeft;
        call(c.letter);
        EXPECT_EQ(takeLog(), (std::vector<std::string>{"message: " + c.message, "message: Player 2's Turn"})) << c.what;
        EXPECT_EQ(s().activePlayer, 2) << c.what;
        EXPECT_EQ(s().roundMoney[0], c.buyVowel ? 350 : 600) << c.what << ": the vowel stays paid";
        EXPECT_EQ(s().letterBox, "") << c.what;
        EXPECT_FALSE(s().letterBoxVisible) << c.what;
        EXPECT_TRUE(s().buttonsEnabled) << c.what;
        EXPECT_EQ(s().secondsLeft, 10) << c.what;
        EXPECT_TRUE(game->turnClock().running()) << c.what;
        std::string expectedLetleft = letleft;
        // rfind with position 0 tests whether the message starts with "Sorry", which picks out the
        // two absent-letter cases.
        if (c.message.rfind("Sorry", 0) == 0) {
            // The letters left are capitals, so the typed letter must be raised before the search:
            // q is found as Q at index 16. Both absent letters are still in the string, so the
            // search succeeds.
            expectedLetleft[letleft.find(core::upperCase(c.letter))] = ' ';
        }
        EXPECT_EQ(s().lettersLeft, expectedLetleft) << c.what << ": only an absent letter is used up";
        // Only the Ns from the set-up are showing; no refused call reveals a cell.
        EXPECT_EQ(visibility().substr(0, 12), "bbrbrb.bbbbb") << c.what;
    }
}

// Q becomes a space in the letters left although it pays nothing, so a second call of it would be
// refused as already chosen.
TEST_F(MainGameTest, AnAbsentLetterIsUsedUp)
{
    start("BANANA BREAD");
    spinAt(6);
    call("q");
    EXPECT_EQ(s().lettersLeft, "ABCDEFGHIJKLMNOP RSTUVWXYZ");
    EXPECT_EQ(s().roundMoney[0], 0);
}

// An entry must be exactly one character. Anything else, the empty entry included, empties the box
// and leaves the turn, the entry and the clock as they were.
TEST_F(MainGameTest, EntryOfTwoOrMoreCharactersIsDiscardedSilently)
{
    start("BANANA BREAD");
    spinAt(6);
    ticks(4);
    // The last text is two characters in three bytes, and it is discarded like AB.
    for (const char* text : {"AB", "", "n\xC3\xA9"}) {
        call(text);
        EXPECT_EQ(s().letterBox, "") << text;
    }
    // The log holds messages and prompts but no sounds, so the buzzer that goes with a discarded
    // entry does not appear here.
    EXPECT_TRUE(takeLog().empty());
    EXPECT_TRUE(s().letterBoxVisible);
    EXPECT_EQ(s().activePlayer, 1);
    EXPECT_EQ(s().secondsLeft, 6) << "the clock runs on";
    EXPECT_TRUE(game->turnClock().running());
    // Two bytes but one character, so length is counted in characters; the refusal names it in its
    // capital form.
    call("\xC3\xA9");  // é is one character: a consonant here, and never a letter left
    EXPECT_EQ(takeLog().front(), "message: \xC3\x89 has already been chosen.");
}

// Two Ns at 250 make 500, enough for exactly two purchases: 500 to 250 to 0. The price is taken
// when the entry opens, before any letter is known.
TEST_F(MainGameTest, BuyingAVowelCostsTwoFiftyUpFront)
{
    start("BANANA BREAD");
    spinAt(1);
    call("n");
    ASSERT_EQ(s().roundMoney[0], 500);
    game->buyVowelClicked();
    EXPECT_EQ(s().roundMoney[0], 250);
    EXPECT_EQ(s().call, LetterCall::Vowel);
    EXPECT_EQ(core::english(s().letterPrompt), "Enter a vowel:");
    EXPECT_TRUE(s().letterBoxVisible);
    EXPECT_FALSE(s().buttonsEnabled);
    call("a");
    EXPECT_EQ(s().roundMoney[0], 250) << "a vowel earns nothing";
    EXPECT_EQ(s().activePlayer, 1);
    game->buyVowelClicked();
    EXPECT_EQ(s().roundMoney[0], 0) << "exactly 250 may buy";
    ticks(10);
    EXPECT_EQ(s().roundMoney[0], 0) << "not refunded on a time-out";
}

// Builds a sum just short of the price: two Bs at 150 make 300, one D makes 450, and the purchase
// for E leaves 200. Every letter is on the board, so seat 1 keeps the turn throughout.
TEST_F(MainGameTest, TooLittleMoneyForAVowelKeepsTheTurnAndTheClock)
{
    start("BANANA BREAD");
    spinAt(0);
    call("b");
    ASSERT_EQ(s().roundMoney[0], 300);
    spinAt(0);
    call("d");
    ASSERT_EQ(s().roundMoney[0], 450);
    game->buyVowelClicked();
    call("e");
    ASSERT_EQ(s().roundMoney[0], 200);
    takeLog();
    // Brings the clock to 8, so that a purchase which restarted it would be noticed.
    ticks(2);
    game->buyVowelClicked();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"message: You don't have enouph money to buy a vowel"}));
    EXPECT_EQ(s().roundMoney[0], 200);
    EXPECT_EQ(s().activePlayer, 1);
    EXPECT_FALSE(s().letterBoxVisible);
    EXPECT_EQ(s().secondsLeft, 8);
    EXPECT_TRUE(game->turnClock().running());
}

TEST_F(MainGameTest, TimeUpPassesTheTurnFromSeatThreeToSeatOne)
{
    start("HELLO WORLD");
    // Two full countdowns move the turn from seat 1 to 2 and on to 3; the third, counted below,
    // has to wrap round to 1.
    ticks(10);
    ticks(10);
    EXPECT_EQ(s().activePlayer, 3);
    takeLog();
    ticks(9);
    EXPECT_EQ(s().secondsLeft, 1);
    EXPECT_TRUE(takeLog().empty());
    ticks(1);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"message: Time Up", "message: Player 1's Turn"}));
    EXPECT_EQ(s().activePlayer, 1);
    EXPECT_EQ(s().secondsLeft, 10);
    EXPECT_TRUE(game->turnClock().running());
}

TEST_F(MainGameTest, ClockStandsStillWhileADialogIsOpen)
{
    start("HELLO WORLD");
    ticks(9);
    int ticksDuringDialogs = 0;
    // The hook runs while each dialog is open and sends a tick then. If those ticks counted, the
    // new turn would not still show 10 seconds afterwards.
    ui.duringDialog = [&](const std::string&) {
        ui.tick();
        ++ticksDuringDialogs;
    };
    ticks(1);
    EXPECT_EQ(ticksDuringDialogs, 2) << "Time Up and the turn message";
    EXPECT_EQ(s().secondsLeft, 10);
    EXPECT_EQ(s().activePlayer, 2);
    // The first dialog closes before the second opens; they are not nested.
    EXPECT_EQ(ui.openDialogsAtOnce, 1);
}

// The typed text belongs to the box and not to the seat: a time-out hides the box without emptying
// it, and the next spin shows it again with the same letter. Seat 2 enters it on a 250 wedge, and
// two Bs pay that seat 500.
TEST_F(MainGameTest, UnenteredLetterSurvivesATimeOutAndIsCalledForTheNextPlayer)
{
    start("BANANA BREAD");
    spinAt(6);
    game->setLetterText("b");
    ticks(10);
    EXPECT_EQ(s().activePlayer, 2);
    EXPECT_FALSE(s().letterBoxVisible);
    EXPECT_EQ(s().letterBox, "b");
    spinAt(1);
    EXPECT_EQ(s().letterBox, "b");
    game->letterEnter();
    EXPECT_EQ(s().roundMoney[1], 500);
}

TEST_F(MainGameTest, ChangingPlayersLeavesTheMoneyAlone)
{
    start("BANANA BREAD");
    spinAt(6);
    call("n");
    ticks(10);
    EXPECT_EQ(s().roundMoney, (std::array<long long, 3>{600, 0, 0}));
}

// Each button would leave a trace if it acted: a spin reseeds, a purchase without money writes a
// message, and solving prompts.
TEST_F(MainGameTest, ButtonsDoNothingWhileAnEntryIsOpen)
{
    start("BANANA BREAD");
    spinAt(6);
    const int reseeds = random.reseeds;
    game->spinClicked();
    game->buyVowelClicked();
    game->solveClicked();
    EXPECT_EQ(random.reseeds, reseeds);
    EXPECT_TRUE(takeLog().empty());
    EXPECT_EQ(s().call, LetterCall::Consonant);
}

// Each pace of the Clocks menu: 1 Normal, 2 Relaxed, 3 Unhurried.
class ClockPaceTest : public MainGameTest, public ::testing::WithParamInterface<int> {};

// Goes through each kind of clock in one game, with the normal 10 or 30 seconds multiplied by the
// pace; at pace 2, for example, a turn lasts 20 seconds and solving 60.
TEST_P(ClockPaceTest, EveryCountdownRunsThePaceTimesItsNormalSeconds)
{
    const int pace = GetParam();
    // Set before start(), since the first clock already runs when the game is created.
    ui.choicesNow.clockFactor = pace;
    start("BANANA BREAD");
    EXPECT_EQ(s().secondsLeft, 10 * pace) << "from the window's creation";
    // One tick short of the end, so that the single tick after it shows the exact length.
    ticks(10 * pace - 1);
    EXPECT_TRUE(takeLog().empty());
    ticks(1);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"message: Time Up", "message: Player 2's Turn"}));
    EXPECT_EQ(s().secondsLeft, 10 * pace) << "the next player's turn";

    // Seat 2 now plays. Two Ns at 300 give it the money for the purchase below, and the A it finds
    // keeps the turn for solving.
    spinAt(6);
    EXPECT_EQ(s().secondsLeft, 10 * pace) << "the letter after a spin";
    call("n");
    EXPECT_EQ(s().secondsLeft, 10 * pace) << "the next decision";
    game->buyVowelClicked();
    EXPECT_EQ(s().secondsLeft, 10 * pace) << "the vowel after a purchase";
    call("a");

    int solveSeconds = 0;
    // The solving clock is read while the win message is open, because by the time solveClicked()
    // returns the next round has set its own. Should the message not come, the value stays 0 and
    // the check fails.
    ui.duringDialog = [&](const std::string& entry) {
        if (entry == "message: Player 2 Wins") {
            solveSeconds = s().secondsLeft;
        }
    };
    ui.prompts = {"BANANA BREAD"};
    game->solveClicked();
    EXPECT_EQ(solveSeconds, 30 * pace) << "solving";
    EXPECT_EQ(s().secondsLeft, 10 * pace) << "the next round";
}

INSTANTIATE_TEST_SUITE_P(Paces, ClockPaceTest, ::testing::Values(1, 2, 3));

// The pace is read when a clock starts. The running one goes from 7 to 6 after the change and is
// not stretched, and the clock after the hit starts at 3 times 10, which is 30.
TEST_F(MainGameTest, AChangedPaceCountsFromTheNextClockThatStarts)
{
    start("BANANA BREAD");
    spinAt(6);
    ticks(3);
    ui.choicesNow.clockFactor = 3;
    ticks(1);
    EXPECT_EQ(s().secondsLeft, 6) << "the countdown under way runs on";
    call("n");
    EXPECT_EQ(s().secondsLeft, 30);
}

}  // namespace
}  // namespace talvoria::game

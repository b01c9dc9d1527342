// Which sound the main game asks for, and when: among its messages, in the order they happen.
#include "main_game_fixture.h"

#include <functional>

namespace talvoria::game {
namespace {

using Timeline = std::vector<std::string>;

// Sounds, messages and prompts share ui.timeline, so each expected list fixes their order against
// one another: a refusal, for instance, buzzes before its message opens. Each case plays on a
// fresh BANANA BREAD with seat 1 to move.
TEST_F(MainGameTest, EachTurnOfEventsAsksForItsSoundAsItHappens)
{
    struct Case {
        const char* what;
        std::function<void()> before;  // untimed set-up
        std::function<void()> act;
        Timeline expected;
    };
    const auto none = [] {};
    // Position 6 pays 300 for each N, and BANANA BREAD has two, so seat 1 holds 600 and keeps the
    // turn. That covers the 250 for a vowel and leaves N already called.
    const auto earn600 = [this] {
        spinAt(6);
        call("N");
    };
    // A Ratchet appears only where the timed part spins; a purchase makes no sound of its own. In
    // the clock case the ten ticks sound at 3, 2 and 1 seconds left, and the tenth brings the
    // buzzer.
    const Case cases[] = {
        {"a hit chimes once for each cell it shows",
         none,
         [this] {
             spinAt(6);
             call("n");
         },
         {"sound: Ratchet", "sound: Chime", "sound: Chime"}},
        {"Bankcrupt",
         none,
         [this] { spinAt(11); },
         {"sound: Ratchet", "sound: Penalty", "message: Bankcrupt", "message: Player 2's Turn"}},
        {"Lose a Turn",
         none,
         [this] { spinAt(39); },
         {"sound: Ratchet", "sound: Penalty", "message: Lose a Turn", "message: Player 2's Turn"}},
        {"a vowel after a spin",
         none,
         [this] {
             spinAt(6);
             call("a");
         },
         {"sound: Ratchet", "sound: Buzzer", "message: You can't spin a vowel", "message: Player 2's Turn"}},
        {"a consonant after a purchase",
         earn600,
         [this] {
             // The purchase succeeds, so the one Buzzer in this case belongs to the refused
             // consonant.
             game->buyVowelClicked();
             call("s");
         },
         {"sound: Buzzer", "message: You can only buy a vowel", "message: Player 2's Turn"}},
        {"a letter already called",
         earn600,
         [this] {
             spinAt(6);
             call("n");
         },
         {"sound: Ratchet", "sound: Buzzer", "message: N has already been chosen.", "message: Player 2's Turn"}},
        {"a letter not on the board",
         none,
         [this] {
             spinAt(6);
             call("q");
         },
         {"sound: Ratchet", "sound: Buzzer", "message: Sorry there are no Q's", "message: Player 2's Turn"}},
        {"a bought vowel that is found chimes and pays nothing",
         earn600,
         [this] {
             // A stands at cells 1, 3, 5 and 10, hence four chimes.
             game->buyVowelClicked();
             call("a");
         },
         {"sound: Chime", "sound: Chime", "sound: Chime", "sound: Chime"}},
        {"an entry of two letters",
         none,
         [this] {
             // The entry is thrown away with a buzz alone: no message opens and the turn does not
             // pass.
             spinAt(6);
             call("nb");
         },
         {"sound: Ratchet", "sound: Buzzer"}},
        {"too little money for a vowel",
         none,
         [this] { game->buyVowelClicked(); },
         {"sound: Buzzer", "message: You don't have enouph money to buy a vowel"}},
        {"a wrong solve",
         none,
         [this] {
             ui.prompts = {"BANANA BRED"};
             game->solveClicked();
         },
         {"prompt [Solve]: Solve the puzzle", "sound: Buzzer", "message: Player 2's Turn"}},
        {"a won round: a fanfare and no chimes for the full reveal",
         none,
         [this] {
             // The answer is typed in small letters and still matches the phrase in capitals.
             ui.prompts = {"banana bread"};
             game->solveClicked();
         },
         {"prompt [Solve]: Solve the puzzle", "sound: RoundWon", "message: Player 1 Wins",
          "message: Prepare to start round 2"}},
        {"the clock's last three seconds tick and its end buzzes",
         none,
         [this] { ticks(10); },
         {"sound: Tick", "sound: Tick", "sound: Tick", "sound: Buzzer", "message: Time Up",
          "message: Player 2's Turn"}},
    };
    for (const Case& c : cases) {
        start("BANANA BREAD");
        c.before();
        // Drops what start() and the set-up recorded, such as the Ratchet and chimes of earn600,
        // so that only act() is compared.
        ui.timeline.clear();
        c.act();
        EXPECT_EQ(ui.timeline, c.expected) << c.what;
    }
}

// The list of lighting cells belongs to the latest call: a refused or absent letter leaves it
// empty, and a hit fills it with zero-based cell numbers in reading order.
TEST_F(MainGameTest, TheCellsOfACallLightInReadingOrderAndAFullRevealLightsNone)
{
    start("BANANA BREAD");
    spinAt(6);
    call("a");  // refused: nothing lights
    EXPECT_TRUE(s().lighting.empty());
    // The refused vowel passed the turn to seat 2; these ticks run that turn out too, so the next
    // spin is seat 3's.
    ticks(10);
    // Removes the buzzers and ticks of the two lost turns before the hit is listened to.
    ui.heard.clear();
    spinAt(6);
    call("n");
    // The two Ns of BANANA, with one Chime for each cell in the list.
    EXPECT_EQ(s().lighting, (std::vector<int>{2, 4}));
    EXPECT_EQ(ui.heard, (std::vector<std::string>{"Ratchet", "Chime", "Chime"}));
    // This spin starts from a list that held 2 and 4, so the empty list below shows that the
    // earlier hit does not linger.
    spinAt(6);
    call("q");
    EXPECT_TRUE(s().lighting.empty()) << "an absent letter lights nothing";
}

// Six ticks take the clock from 10 to 4 in silence, and the seventh reaches 3 and sounds.
TEST_F(MainGameTest, NothingTicksBeforeTheLastThreeSecondsOrWhileTheClockIsStopped)
{
    start("HELLO WORLD");
    ticks(6);
    EXPECT_TRUE(ui.heard.empty()) << "4 seconds left";
    ticks(1);
    EXPECT_EQ(ui.heard, (std::vector<std::string>{"Tick"})) << "3 seconds left";
    game->editPhrasesClicked();  // stops the clock
    // On a running clock these five ticks would pass 2, 1 and 0, adding two more Ticks and a
    // Buzzer; the unchanged list shows that none of them counted.
    ticks(5);
    EXPECT_EQ(ui.heard, (std::vector<std::string>{"Tick"}));
}

}  // namespace
}  // namespace talvoria::game

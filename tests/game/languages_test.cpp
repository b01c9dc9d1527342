// The main game played in each language: letter calls and answers folded as its players type them.
#include "main_game_fixture.h"

#include <filesystem>

namespace talvoria::game {
namespace {

using core::Language;

// startIn gives each case a game of its own, and shownCells reads the board back as one string to
// compare.
class LanguageGameTest : public MainGameTest {
protected:
    // A game in the language whose only puzzle is the phrase.
    void startIn(Language language, const std::string& phrase)
    {
        // A test may call startIn once per case in the same folder, and start appends its phrase,
        // so the last case's puzzle would otherwise stay in the list and could be drawn. Removing
        // a file that does not exist is no error.
        for (const char* name : {"stats.dat", "words.dat"}) {
            std::filesystem::remove(folder.path() / name);
        }
        ui.language = language;
        start(phrase);
    }
    // The cells that show a letter, as the board's letters with '_' for the others.
    std::string shownCells() const
    {
        // Hidden cells add nothing, so the gap between words leaves no mark: CREME BRULEE gives 11
        // places, not 12.
        std::string out;
        for (const Cell& c : s().board.cells()) {
            if (c.visible) {
                out += c.revealed ? c.text : "_";
            }
        }
        return out;
    }
};

TEST_F(LanguageGameTest, ATypedLetterCallsTheBoardLetterItFoldsInto)
{
    struct Case {
        Language language;
        const char* phrase;
        bool buyVowel;  // after a call of R, which pays for it
        const char* typed;
        const char* shown;
    };
    // Accents fold away but the Spanish Ñ does not: in EL NINO NIÑO, ñ opens the ninth place alone
    // and n the third, fifth and seventh.
    const Case cases[] = {
        {Language::French, "CREME BRULEE", true, "é", "_RE_E_R__EE"},
        {Language::French, "GARCON", false, "ç", "___C__"},
        {Language::Spanish, "EL NINO NIÑO", false, "ñ", "________Ñ_"},
        {Language::Spanish, "EL NINO NIÑO", false, "n", "__N_N_N___"},
        {Language::Spanish, "ESPAÑA RARA", true, "á", "___A_ARARA"},
    };
    for (const Case& c : cases) {
        startIn(c.language, c.phrase);
        if (c.buyVowel) {
            spinAt(6);
            call("R");
            game->buyVowelClicked();
        } else {
            spinAt(6);
        }
        // Drops what the spin and any purchase logged, so the empty log below speaks for the typed
        // letter alone.
        takeLog();
        call(c.typed);
        EXPECT_TRUE(takeLog().empty()) << c.typed << " in " << c.phrase;
        EXPECT_EQ(s().activePlayer, 1) << c.typed;
        EXPECT_EQ(shownCells(), c.shown) << c.typed << " in " << c.phrase;
    }
}

TEST_F(LanguageGameTest, ÑIsAConsonantOfItsOwnInTheRowOfLettersLeft)
{
    // A called letter leaves a space in the row, so the others keep their places. Position 6 pays
    // 300 a letter and EL NIÑO holds one Ñ and one N: 300, then 600.
    startIn(Language::Spanish, "EL NIÑO");
    EXPECT_EQ(s().lettersLeft, "ABCDEFGHIJKLMNÑOPQRSTUVWXYZ");
    spinAt(6);
    call("ñ");
    EXPECT_EQ(s().lettersLeft, "ABCDEFGHIJKLMN OPQRSTUVWXYZ");
    EXPECT_EQ(s().roundMoney[0], 300);
    spinAt(6);
    call("N");
    EXPECT_EQ(s().lettersLeft, "ABCDEFGHIJKLM  OPQRSTUVWXYZ");
    EXPECT_EQ(s().roundMoney[0], 600) << "N shows only the N";
}

TEST_F(LanguageGameTest, ALetterTheBoardWritesOtherwiseIsRefusedAndTheTurnAndItsClockAreKept)
{
    struct Case {
        Language language;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {Language::German, "ä", "message: The board writes Ä as AE: call one letter at a time."},
        {Language::German, "ß", "message: The board writes ß as SS: call one letter at a time."},
        {Language::French, "œ", "message: The board writes Œ as OE: call one letter at a time."},
        {Language::German, "7", "message: 7 is not a letter of the board: call one of the letters A to Z."},
        {Language::Spanish, "?", "message: ? is not a letter of the board: call one of the letters A to Z."},
    };
    for (const Case& c : cases) {
        startIn(c.language, "BANANA BREAD");
        spinAt(6);
        // Three ticks bring the clock to 7, so reading 7 after the refusal shows that it neither
        // restarted nor lost time.
        ticks(3);
        const std::string left = s().lettersLeft;
        call(c.typed);
        EXPECT_EQ(takeLog(), std::vector<std::string>{c.message}) << c.typed;
        EXPECT_EQ(ui.heard.back(), "Buzzer");
        EXPECT_EQ(s().activePlayer, 1) << c.typed;
        EXPECT_TRUE(s().letterBoxVisible) << c.typed << ": the box waits for a letter";
        EXPECT_EQ(s().letterBox, "");
        EXPECT_EQ(s().secondsLeft, 7) << c.typed << ": the clock goes on from where it was";
        EXPECT_TRUE(game->turnClock().running());
        EXPECT_EQ(s().lettersLeft, left);
        // No new spin is made: the two Ns of BANANA BREAD pay 600 on the spin from before the
        // refusal.
        call("N");
        EXPECT_EQ(s().roundMoney[0], 600) << c.typed << ": the call after it is taken";
    }
}

// Here é is not folded into E: it is answered as already chosen and, unlike the refusals above,
// passes the turn to player 2.
TEST_F(LanguageGameTest, EnglishKeepsItsRefusalsForAnAccentedLetter)
{
    startIn(Language::English, "BANANA BREAD");
    spinAt(6);
    call("é");
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"message: É has already been chosen.", "message: Player 2's Turn"}));
}

TEST_F(LanguageGameTest, ASolveIsJudgedAsThePlayerWritesIt)
{
    struct Case {
        Language language;
        const char* phrase;
        const char* answer;
        bool wins;
    };
    // Ñ counts as its own letter in an answer too, so cumpleanos loses where cumpleaños wins.
    // English takes İ for I, yet not é for E.
    const Case cases[] = {
        {Language::German, "KARL DER GROSSE", "Karl der Große", true},
        {Language::German, "HOFBRAEUHAUS", "Hofbräuhaus", true},
        {Language::French, "BON APPETIT", "Bon appétit", true},
        {Language::Spanish, "FELIZ CUMPLEAÑOS", "Feliz cumpleaños", true},
        {Language::Spanish, "FELIZ CUMPLEAÑOS", "Feliz cumpleanos", false},
        {Language::English, "GOOD MORNING", "GOOD MORNİNG", true},
        {Language::English, "BON APPETIT", "Bon appétit", false},
    };
    for (const Case& c : cases) {
        startIn(c.language, c.phrase);
        // Queued before the click, because solveClicked asks for the answer and the scripted
        // dialog replies from prompts.
        ui.prompts.emplace_back(c.answer);
        game->solveClicked();
        EXPECT_EQ(s().round == 2, c.wins) << c.answer << " for " << c.phrase;
    }
}

}  // namespace
}  // namespace talvoria::game

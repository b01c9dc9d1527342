// Each language's letters: answers and calls folded as its speakers type them.
#include "core/board.h"
#include "core/letters.h"
#include "core/phrase.h"

#include <gtest/gtest.h>

namespace talvoria::core {
namespace {

// Folding can lengthen the text, because one typed letter may become two: "Schöne Grüße aus Köln"
// has 21 characters and its board form 25. The result depends on the language, as ü becomes UE in
// German but U in Spanish. Spaces, digits and punctuation pass unchanged.
TEST(Letters, TypedTextFoldsIntoTheBoardLettersOfItsLanguage)
{
    struct Case {
        Language language;
        const char* typed;
        const char* board;
    };
    const Case cases[] = {
        {Language::German, "Karl der Große", "KARL DER GROSSE"},
        {Language::German, "Hofbräuhaus", "HOFBRAEUHAUS"},
        {Language::German, "Schöne Grüße aus Köln", "SCHOENE GRUESSE AUS KOELN"},
        {Language::German, "GROẞ", "GROSS"},
        {Language::German, "Café", "CAFE"},
        {Language::French, "Crème brûlée", "CREME BRULEE"},
        {Language::French, "Bon appétit, garçon", "BON APPETIT, GARCON"},
        {Language::French, "cœur", "COEUR"},
        {Language::Spanish, "Feliz cumpleaños", "FELIZ CUMPLEAÑOS"},
        {Language::Spanish, "Pingüino en el río", "PINGUINO EN EL RIO"},
        {Language::Spanish, "MUÑECO", "MUÑECO"},
        // The process locale plays no part: a Turkish keyboard's dotted and dotless I are I.
        {Language::English, "GOOD MORNİNG", "GOOD MORNING"},
        {Language::English, "good mornıng", "GOOD MORNING"},
        // English keeps its accented letters as typed, only upper-cased.
        {Language::English, "café", "CAFÉ"},
        {Language::English, "straße", "STRAßE"},
        {Language::French, "rock-n-roll 2", "ROCK-N-ROLL 2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lettersOf(c.language).fold(c.typed), c.board) << c.typed;
    }
}

// The phrase stored with umlauts shows that folding the answer is not enough: the answer becomes
// SCHOENE GRUESSE, so the stored Ö and Ü have to count as OE and UE too. In English the accented
// letters stay letters of their own, so the accented answer does not match the plain phrase.
TEST(Letters, AnswersAreJudgedAsThePlayersWriteThem)
{
    struct Case {
        Language language;
        const char* answer;
        const char* phrase;
        bool solves;
    };
    const Case cases[] = {
        {Language::German, "Karl der Große", "KARL DER GROSSE", true},
        {Language::German, "hofbräuhaus", "HOFBRAEUHAUS", true},
        {Language::German, "Hofbraeuhaus", "HOFBRAEUHAUS", true},
        // A phrase stored with its umlauts, before the editor folded them, is solved as typed.
        {Language::German, "schöne grüße", "SCHÖNE GRÜSSE", true},
        {Language::French, "Crème brûlée", "CREME BRULEE", true},
        {Language::French, "Bon appétit", "BON APPETIT", true},
        {Language::Spanish, "Feliz cumpleaños", "FELIZ CUMPLEAÑOS", true},
        // Ñ is a letter of its own: años is not anos.
        {Language::Spanish, "Feliz cumpleanos", "FELIZ CUMPLEAÑOS", false},
        {Language::English, "GOOD MORNİNG", "GOOD MORNING", true},
        {Language::English, "crème brûlée", "CREME BRULEE", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(solves(c.answer, c.phrase, lettersOf(c.language)), c.solves) << c.answer << " for " << c.phrase;
    }
}

// The typed character is folded first and the outcome sorted by what comes out: one board letter,
// several, or none. The folded text is kept in each case, so ä still reports AE. German has no Ñ,
// so there ñ is a call of N. The bonus round's boxes refuse ß and ä in German because each gives
// two letters.
TEST(Letters, ACallNamesOneBoardLetterOrSaysWhyNot)
{
    using Kind = TypedLetter::Kind;
    struct Case {
        Language language;
        const char* typed;
        TypedLetter call;
    };
    const Case cases[] = {
        {Language::French, "é", {Kind::Letter, "E"}},
        {Language::French, "ç", {Kind::Letter, "C"}},
        {Language::Spanish, "ñ", {Kind::Letter, "Ñ"}},
        {Language::Spanish, "á", {Kind::Letter, "A"}},
        {Language::German, "ä", {Kind::Several, "AE"}},
        {Language::German, "ß", {Kind::Several, "SS"}},
        {Language::French, "œ", {Kind::Several, "OE"}},
        {Language::German, "7", {Kind::NotOnBoard, "7"}},
        {Language::German, "ñ", {Kind::Letter, "N"}},
        {Language::French, "?", {Kind::NotOnBoard, "?"}},
        // English takes every character as typed and leaves its refusals to the call's rules.
        {Language::English, "é", {Kind::Letter, "É"}},
        {Language::English, "7", {Kind::Letter, "7"}},
        {Language::English, "s", {Kind::Letter, "S"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lettersOf(c.language).call(c.typed), c.call) << c.typed;
    }
}

TEST(Letters, SpanishHasÑAfterNAsAConsonantOfItsOwn)
{
    const Letters& spanish = lettersOf(Language::Spanish);
    EXPECT_EQ(spanish.row(), "ABCDEFGHIJKLMNÑOPQRSTUVWXYZ");
    // Ñ takes two bytes in UTF-8, so the 27 letters are counted in boardLetters, which holds whole
    // letters, and not in the string that row returns.
    EXPECT_EQ(spanish.boardLetters().size(), 27U);
    EXPECT_TRUE(spanish.isConsonant("Ñ"));
    EXPECT_FALSE(lettersOf(Language::German).isBoardLetter("Ñ"));
    EXPECT_EQ(lettersOf(Language::English).row(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_TRUE(spanish.uncallable("MAÑANA").empty());
    // The phrase is looked at as it is stored. Ñ is no board letter in French, so it is listed
    // there, while Spanish has nothing to list.
    EXPECT_EQ(lettersOf(Language::French).uncallable("MAÑANA"), std::vector<std::string>{"Ñ"});

    Board board(kMainBoard);
    // E, L, the gap, N, I, Ñ and O take cells 0 to 6, one cell each however many bytes the letter
    // has, which puts N in 3 and Ñ in 5.
    board.lay("EL NIÑO");
    EXPECT_EQ(board.reveal("N"), std::vector<int>{3}) << "a call of N never shows Ñ";
    EXPECT_EQ(board.reveal("Ñ"), std::vector<int>{5});
}

}  // namespace
}  // namespace talvoria::core

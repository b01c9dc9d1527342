// What a player reads from the table: the candidates, the letters' odds and the confidence.
#include "players/reading.h"

#include "tables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace talvoria::players {
namespace {

using core::Language;
using testing::Phase;
using testing::table;

// A word's candidates, written out.
std::vector<std::string> candidatesOf(const Reading& reading, const WordList& list, std::size_t word)
{
    std::vector<std::string> out;
    const Reading::Word& read = reading.words()[word];
    const WordList::Bucket& bucket = list.ofLength(static_cast<int>(read.cells.size()));
    for (const std::uint32_t id : read.candidates) {
        std::string text;
        for (int i = 0; i < bucket.length; ++i) {
            text += reading.letter(bucket.word(id)[i]);
        }
        out.push_back(text);
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(Reading, CandidatesFitTheShownCellsAndNoHiddenCellHoldsACalledLetter)
{
    const WordList english(Language::English, {"hello", "hells", "hallo", "jello", "cello", "world", "would"});
    const WordList spanish(Language::Spanish, {"año", "ajo", "ano", "asa"});
    struct Case {
        const WordList& list;
        Language language;
        const char* board;
        const char* called;
        std::vector<std::string> candidates;  // of the first word
    };
    const Case cases[] = {
        {english, Language::English, "_ELLO", "ELO", {"CELLO", "HELLO", "JELLO"}},
        // H was called and shows nowhere: no hidden cell holds it.
        {english, Language::English, "_ELLO", "ELOH", {"CELLO", "JELLO"}},
        {english, Language::English, "_____", "", {"CELLO", "HALLO", "HELLO", "HELLS", "JELLO", "WORLD", "WOULD"}},
        {english, Language::English, "WO___", "WO", {"WORLD", "WOULD"}},
        {english, Language::English, "W____", "WO", {}},  // O is called, and shows nowhere
        {english, Language::English, "H_LL_", "HL", {"HALLO", "HELLO", "HELLS"}},
        {english, Language::English, "___", "", {}},
        // Ñ is a letter of its own: AÑO is not ANO.
        {spanish, Language::Spanish, "A_O", "AO", {"ANO", "AJO", "AÑO"}},
        {spanish, Language::Spanish, "A_O", "AOÑ", {"ANO", "AJO"}},
        // A list of another language has no candidate for the board.
        {english, Language::Spanish, "_ELLO", "ELO", {}},
    };
    for (const Case& c : cases) {
        const Reading reading(table(c.board, c.called, 0, Phase::ChooseAction, c.language), c.list);
        std::vector<std::string> expected = c.candidates;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(candidatesOf(reading, c.list, 0), expected) << c.board << " called " << c.called;
    }
}

TEST(Reading, TheLettersExpectedCountsShareOutTheHiddenCells)
{
    const WordList list(Language::English, {"the", "cat", "hat", "sat", "dog", "hello", "world"});
    for (const char* board : {"___ ___", "TH_ C_T", "_____ W_RLD", "Q_XZ_ ___", "_"}) {
        const TableView view = table(board, "");
        const Reading reading(view, list);
        double expected = 0.0;
        for (int code = 0; code < reading.letterCount(); ++code) {
            expected += reading.odds(code).expected;
            EXPECT_GE(reading.odds(code).presence, 0.0);
            EXPECT_LE(reading.odds(code).presence, 1.0);
        }
        EXPECT_NEAR(expected, reading.hiddenCells(), 1e-9) << board;
    }
    // A called letter has no odds, and the likeliest letter of a word that must be THE is H.
    const Reading reading(table("T_E", "TE"), list);
    EXPECT_EQ(reading.odds(reading.codeOf("T")).presence, 0.0);
    int likeliest = 0;
    for (int code = 0; code < reading.letterCount(); ++code) {
        if (reading.odds(code).presence > reading.odds(likeliest).presence) {
            likeliest = code;
        }
    }
    EXPECT_EQ(reading.letter(likeliest), "H");
    EXPECT_GT(reading.odds(likeliest).presence, 0.9);
}

TEST(Reading, ConfidenceIsTheProductOfTheBestCandidatesShares)
{
    const WordList list(Language::English, {"hello", "chirp", "word", "ward"});
    struct Case {
        const char* board;
        const char* called;
        double confidence;
    };
    // One candidate of five cells with one hidden weighs 1 against 0.5 * 1/5 for a word the list
    // lacks.
    const double one = 1.0 / 1.1;
    const Case cases[] = {
        {"HELLO CHIRP", "HELOCIRP", 1.0},
        {"H_LLO CHIRP", "HLOCIRP", one},
        {"H_LLO CH_RP", "HLOCRP", one * one},
        {"W_RD", "WRD", 1.0 / (2.0 + 0.5 / 4.0)},
        {"Z_RG", "ZRG", 0.0},  // no candidate
        {"HELLO Z_RG", "HELOZRG", 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Reading(table(c.board, c.called), list).confidence(), c.confidence, 1e-9) << c.board;
    }
}

TEST(Reading, ATableThatOnlyNarrowsTheLastReadsAsAFreshOne)
{
    WordList list(Language::English, {"hello", "cello", "jello", "world", "would", "wield", "held", "hold"});
    CandidateCache cache;
    const std::vector<TableView> rounds = {
        table("_____ _____", ""),       table("_____ _____", "X"), table("____O ____D", "XOD"),
        table("_ELLO W___D", "XODELW"), table("H___ _____", "H"),  // another phrase: nothing of the last carries over
        table("H__D _____", "HD"),
    };
    for (const TableView& view : rounds) {
        const Reading cached(view, list, &cache);
        const Reading fresh(view, list);
        for (std::size_t k = 0; k < fresh.words().size(); ++k) {
            EXPECT_EQ(candidatesOf(cached, list, k), candidatesOf(fresh, list, k)) << shownText(view.words);
        }
        EXPECT_EQ(cached.confidence(), fresh.confidence());
    }
    // A word learnt since is a candidate at once.
    list.learn("HEED");
    EXPECT_EQ(candidatesOf(Reading(table("H__D _____", "HD"), list, &cache), list, 0),
              (std::vector<std::string>{"HEED", "HELD", "HOLD"}));
}

TEST(Reading, ARefusedAnswerGivesWayToTheNextLikeliest)
{
    WordList list(Language::English, {"born", "burn", "barn", "oil", "ail"});
    list.learn("BURN");
    TableView view = table("B_RN _IL", "BRNL");
    EXPECT_EQ(Reading(view, list).bestGuess().answer, "BURN AIL");
    view.refused = {"burn ail"};
    const Reading::Guess second = Reading(view, list).bestGuess();
    EXPECT_EQ(second.answer, "BURN OIL");
    view.refused = {"BURN AIL", "BURN  OIL", "BARN AIL", "BARN OIL", "BORN AIL"};
    EXPECT_EQ(Reading(view, list).bestGuess().answer, "BORN OIL");
    // Every candidate refused, the hidden cells are filled with the letters not called, in a way
    // not yet refused, so that the table still gets somewhere.
    view.refused.emplace_back("BORN OIL");
    EXPECT_EQ(Reading(view, list).bestGuess().answer, "BURN UIL");
    view.refused.emplace_back("BURN UIL");
    const std::string next = Reading(view, list).bestGuess().answer;
    EXPECT_TRUE(next.size() == 8 && next != "BURN UIL") << next;
}

}  // namespace
}  // namespace talvoria::players

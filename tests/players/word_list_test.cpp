// The word list: entries folded into board letters, names and non-letters left out, files read
// in UTF-8 or Latin-1, and the Debian lists when they are installed.
#include "players/word_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace talvoria::players {
namespace {

using core::Language;

// A word list file written for one test and removed after it.
class ListFile {
public:
    // The file is named after the running test, so two tests with different names don't share one.
    // A second ListFile in the same test would get the same path and overwrite the first.
    explicit ListFile(const std::string& bytes)
        : m_path(std::filesystem::temp_directory_path() /
                 ("talvoria-words-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
    {
        // Binary mode writes the bytes exactly as given, which the Latin-1 test relies on. The
        // stream is a temporary, destroyed at the end of this statement, so the file is flushed
        // and closed before fromFile opens it.
        std::ofstream(m_path, std::ios::binary) << bytes;
    }
    ~ListFile() { std::filesystem::remove(m_path); }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

TEST(WordList, EntriesAreAdmittedAsTheBoardWritesThemAndNamesAndNonLettersLeftOut)
{
    struct Case {
        Language language;
        const char* entry;
        // Holds nullopt where the entry is left out, so a refused entry can't be mistaken for an
        // empty word.
        std::optional<std::string> word;
    };
    // A capital marks a name in English, French and Spanish, but in German a leading capital is
    // admitted, because nouns are written so; there a capital further in, as in McDonald or ABC,
    // drops the entry. Folding can lengthen a word: the five letters of Größe become the seven
    // cells of GROESSE. Spanish keeps Ñ but turns Ú into U.
    const Case cases[] = {
        {Language::English, "hello", "HELLO"},
        {Language::English, "  tree\r", "TREE"},
        {Language::English, "don't", std::nullopt},
        {Language::English, "r2d2", std::nullopt},
        {Language::English, "self-made", std::nullopt},
        {Language::English, "Aachen", std::nullopt},
        {Language::English, "iPod", std::nullopt},
        {Language::English, "café", std::nullopt},  // English keeps its accents, and É is no board letter
        {Language::English, "", std::nullopt},
        {Language::English, "abcdefghijklmnopqrstu", std::nullopt},  // 21 cells: longer than any row
        {Language::German, "Haus", "HAUS"},
        {Language::German, "Größe", "GROESSE"},
        {Language::German, "Straße", "STRASSE"},
        {Language::German, "über", "UEBER"},
        {Language::German, "McDonald", std::nullopt},
        {Language::German, "ABC", std::nullopt},
        {Language::French, "été", "ETE"},
        {Language::French, "cœur", "COEUR"},
        {Language::French, "Édith", std::nullopt},
        {Language::French, "aujourd'hui", std::nullopt},
        {Language::Spanish, "año", "AÑO"},
        {Language::Spanish, "pingüino", "PINGUINO"},
        {Language::Spanish, "Ñandú", std::nullopt},
        {Language::Spanish, "ñandú", "ÑANDU"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WordList::admit(c.entry, c.language), c.word) << c.entry;
    }
}

TEST(WordList, AFileIsFoldedDeduplicatedAndIndexedByItsWordsCells)
{
    // Nine lines yield five words: été and ete fold to the same ETE, Été is left out for its
    // capital, aujourd'hui for its apostrophe, and the blank line gives nothing.
    const ListFile file("été\nete\nÉté\naujourd'hui\nmaison\nmaisons\ncœur\n\nañadir\n");
    const std::optional<WordList> list = WordList::fromFile(file.path(), Language::French);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 5U);  // ETE, MAISON, MAISONS, COEUR, ANADIR
    EXPECT_EQ(list->ofLength(3).size(), 1U);
    // MAISON and ANADIR. The index goes by folded length: cœur has four letters in the file but
    // takes five cells as COEUR.
    EXPECT_EQ(list->ofLength(6).size(), 2U);
    // Lengths outside the range of a row, below and above, give an empty bucket instead of
    // failing.
    EXPECT_EQ(list->ofLength(0).size(), 0U);
    EXPECT_EQ(list->ofLength(21).size(), 0U);
    // In French ñ folds to N, whereas Spanish keeps it. A weight of 1.0 is that of a listed word
    // that is not a common one; 0.0 means the word is not in the list.
    EXPECT_EQ(list->weightOf("ANADIR"), 1.0);
    EXPECT_EQ(list->weightOf("AUJOURDHUI"), 0.0);
    // MAISON is one of the language's common words; MAISONS is not.
    EXPECT_GT(list->weightOf("MAISON"), list->weightOf("MAISONS"));
    EXPECT_EQ(list->weightOf("MAISONS"), 1.0);
}

TEST(WordList, AFileThatIsNotUtf8IsReadAsLatin1)
{
    // The literals are split after \xdf because a hex escape takes in as many hex digits as
    // follow, and the e of "Strasse" is one. \xe4s needs no split, since s is no hex digit. In
    // UTF-8 the byte DF must be followed by a continuation byte, and e is none, so the file can't
    // pass as UTF-8.
    const ListFile file("Stra\xdf"
                        "e\nGr\xf6\xdf"
                        "e\nK\xe4se\n");
    const std::optional<WordList> list = WordList::fromFile(file.path(), Language::German);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 3U);
    for (const char* word : {"STRASSE", "GROESSE", "KAESE"}) {
        EXPECT_EQ(list->weightOf(word), 1.0) << word;
    }
}

TEST(WordList, AFileThatCannotBeReadGivesNoList)
{
    // The result is an empty optional, not an exception and not a list without words, so a caller
    // can tell a missing file from an empty one.
    EXPECT_FALSE(WordList::fromFile("/nonexistent/talvoria/words", Language::English));
}

TEST(WordList, LearntWordsJoinAtACommonWordsWeightAndRaiseTheRevision)
{
    WordList list(Language::English, {"hello", "world"});
    // The phrase is split at its spaces. HELLO is already listed and ZEBRA-CROSSING is refused as
    // a whole, not split into two words, so the revision goes up by one.
    list.learn("HELLO ZEBRA-CROSSING WUG");
    EXPECT_EQ(list.revision(), 1U) << "only WUG is new: a word with a hyphen is no word of the list";
    EXPECT_EQ(list.weightOf("WUG"), list.weightOf("HELLO"));
    // WORLD is listed too, but was not in the learnt phrase, so it stays at the lower weight.
    EXPECT_GT(list.weightOf("WUG"), list.weightOf("WORLD"));
    EXPECT_EQ(list.ofLength(3).size(), 1U);
    // The lower-case form folds to the WUG already held: no new word, so no new revision.
    list.learn("wug");
    EXPECT_EQ(list.revision(), 1U);
}

TEST(WordList, TheDebianListsLoadWithTheirWordsInBoardLetters)
{
    struct Case {
        Language language;
        std::vector<std::string> present;
        std::vector<std::string> absent;  // names and entries with other characters
    };
    // DONT and CAFE would show up if an apostrophe were merely dropped or an English accent folded
    // away, so their absence shows that the whole entry is left out.
    const Case cases[] = {
        {Language::English, {"HOUSE", "THE", "A", "I"}, {"DONT", "AACHEN", "CAFE"}},
        {Language::German, {"HAUS", "STRASSE", "GROESSE", "KAESE", "UEBER"}, {}},
        {Language::French, {"ETE", "CAFES", "MAISON"}, {"AUJOURDHUI"}},
        {Language::Spanish, {"AÑO", "NIÑO", "PINGUINO", "ÑANDU"}, {}},
    };
    int loaded = 0;
    for (const Case& c : cases) {
        const std::filesystem::path path = WordList::debianPath(c.language);
        // A machine may have some of the lists and not others. The test skips just when it finds
        // none, so one installed list is enough for it to run.
        if (!std::filesystem::exists(path)) {
            continue;
        }
        ++loaded;
        const std::optional<WordList> list = WordList::fromFile(path, c.language);
        ASSERT_TRUE(list) << path;
        EXPECT_GT(list->size(), 50'000U) << path;
        for (const std::string& word : c.present) {
            // At least 1.0 and not exactly, because a common word such as HOUSE or THE may weigh
            // more than a plain listed one.
            EXPECT_GE(list->weightOf(word), 1.0) << word;
        }
        for (const std::string& word : c.absent) {
            EXPECT_EQ(list->weightOf(word), 0.0) << word;
        }
    }
    if (loaded == 0) {
        GTEST_SKIP() << "no Debian word list installed (wamerican, wngerman, wfrench, wspanish)";
    }
}

}  // namespace
}  // namespace talvoria::players

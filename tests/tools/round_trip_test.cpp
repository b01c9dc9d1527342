// export, then import into an empty folder, gives back every record of a list byte for byte.
#include "core/codepage.h"
#include "scripted_ui.h"
#include "storage/puzzle_files.h"
#include "storage/record_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace talvoria::storage {
namespace {

using testing::hex;
using testing::readFile;
using testing::TempFolder;
using testing::writeFile;

const char* listName(PuzzleList list)
{
    return list == PuzzleList::Regular ? "regular" : "bonus";
}

// Runs the puzzle tool in the folder; its exit status.
int runTool(const std::filesystem::path& folder, const std::string& arguments)
{
    const std::string command = "cd '" + folder.string() + "' && '" TALVORIA_PUZZLE_TOOL "' " + arguments;
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

class RoundTrip : public ::testing::Test {
protected:
    // Exports the list of `from` and imports the file into the empty folder `into`; the text
    // exported.
    std::string exportAndImport(PuzzleList list)
    {
        const std::string name = listName(list);
        EXPECT_EQ(runTool(from.path(), std::string("export ") + name + " > exported.txt"), 0);
        std::string exported = readFile(from.path() / "exported.txt");
        EXPECT_EQ(runTool(into.path(), std::string("import ") + name + " '" + (from.path() / "exported.txt").string() +
                                           "' > report.txt 2>&1"),
                  0)
            << readFile(into.path() / "report.txt");
        return exported;
    }

    // Both folders hold the same bytes for the count and every phrase record of the list.
    void expectSameRecords(PuzzleList list)
    {
        for (const char* name : {filesOf(list).countFile, filesOf(list).phraseFile}) {
            EXPECT_EQ(hex(readFile(into.path() / name)), hex(readFile(from.path() / name))) << name;
        }
        EXPECT_EQ(PuzzleFiles(into.path()).readAll(list), PuzzleFiles(from.path()).readAll(list));
    }

    TempFolder from;
    TempFolder into;
};

struct StoredCase {
    const char* name;
    PuzzleList list;
    std::vector<std::string> stored;    // the phrases as the files hold them (UTF-8)
    std::vector<std::string> exported;  // the lines export writes for them
};

void PrintTo(const StoredCase& c, std::ostream* out)
{
    *out << c.name;
}

class StoredPhrases : public RoundTrip, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredPhrases, ComeBackByteForByte)
{
    const StoredCase& c = GetParam();
    PuzzleFiles files(from.path());
    for (const std::string& phrase : c.stored) {
        files.append(c.list, phrase);  // what every writer of the files does: the text as it is
    }
    EXPECT_EQ(exportAndImport(c.list), joinLines(c.exported));
    expectSameRecords(c.list);
}

const std::string kUnlaidFullBoard = "ABCDEFGHIJKLMNOPQRSTUVWXYZ ABCDEFGHIJKLMNOPQRSTUVWXY";
static_assert(sizeof("ABCDEFGHIJKLMNOPQRSTUVWXYZ ABCDEFGHIJKLMNOPQRSTUVWXY") - 1 == 52);

INSTANTIATE_TEST_SUITE_P(
    Export, StoredPhrases,
    ::testing::Values(
        // Laid on the rows as import lays them: the words alone.
        StoredCase{"LaidOnTheRows",
                   PuzzleList::Regular,
                   {"A QUIET WALK IN   THE PINE FOREST", "SNOW DAY", "BACK\\SLASH"},
                   {"A QUIET WALK IN THE PINE FOREST", "SNOW DAY", "BACK\\SLASH"}},
        // The editor stores a phrase as typed, upper-cased.
        StoredCase{"TypedInTheEditor",
                   PuzzleList::Regular,
                   {"A QUIET WALK IN THE PINE FOREST", " HELLO  WORLD ", "HELLO WORLD", kUnlaidFullBoard},
                   {"\"A QUIET WALK IN THE PINE FOREST\"", "\" HELLO  WORLD \"", "HELLO WORLD",
                    "\"" + kUnlaidFullBoard + "\""}},
        StoredCase{"TypedInTheBonusEditor",
                   PuzzleList::Bonus,
                   {"GREEN TEA", "GREEN  TEA", "GREEN TEA "},
                   {"GREEN TEA", "\"GREEN  TEA\"", "\"GREEN TEA \""}},
        // A line that starts with # is a comment to import.
        StoredCase{"StartsLikeAComment",
                   PuzzleList::Regular,
                   {"#1 HIT", "# HASH", "NUMBER #9"},
                   {"\"#1 HIT\"", "\"# HASH\"", "NUMBER #9"}},
        StoredCase{"Windows1252Letters",
                   PuzzleList::Bonus,
                   {"CAF\u00c9", "CAF\u00c9 AU LAIT", "caf\u00e9", "NA\u00cfVE \u20ac5", "\u0152UVRE"},
                   {"CAF\u00c9", "CAF\u00c9 AU LAIT", "\"caf\u00e9\"", "NA\u00cfVE \u20ac5", "\u0152UVRE"}},
        StoredCase{"Windows1252LettersOnTheRows",
                   PuzzleList::Regular,
                   {"CAF\u00c9", "\u00c0 LA CARTE"},
                   {"CAF\u00c9", "\u00c0 LA CARTE"}},
        // A phrase that starts with a double quote, lower case, and the escapes themselves.
        StoredCase{"QuotedLowerCaseAndEscapes",
                   PuzzleList::Regular,
                   {"\"QUOTED\" WORDS", "lower case", "\\\"\\x41"},
                   {"\"\\\"QUOTED\\\" WORDS\"", "\"lower case\"", "\"\\\\\\\"\\\\x41\""}}),
    [](const ::testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

// Phrases that break the rule the editor keeps, as an older file or another program may hold
// them: export still writes each one, quoted, names it, and ends with status 1; import skips
// their lines and stores the rest.
struct RefusedCase {
    const char* name;
    PuzzleList list;
    std::vector<std::string> stored;
    std::vector<std::string> exported;
    std::vector<std::string> refusals;  // what export says on standard error
    std::vector<std::string> kept;      // what an import of the export stores
};

void PrintTo(const RefusedCase& c, std::ostream* out)
{
    *out << c.name;
}

class RefusedPhrases : public RoundTrip, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedPhrases, AreNamedByExportAndSkippedByImport)
{
    const RefusedCase& c = GetParam();
    PuzzleFiles files(from.path());
    for (const std::string& phrase : c.stored) {
        // What an older writer did: the text as it is, whatever it holds.
        const std::int32_t next = files.readCount(c.list) + 1;
        RecordFile phrases(from.path() / filesOf(c.list).phraseFile, "phrases", RecordFile::Mode::ReadWrite);
        phrases.write(next, *core::toCp1252(phrase));
        RecordFile counts(from.path() / filesOf(c.list).countFile, "count", RecordFile::Mode::ReadWrite);
        counts.write(1, next);
    }
    const std::string name = listName(c.list);
    EXPECT_EQ(runTool(from.path(), "export " + name + " > exported.txt 2> refused.txt"), 1);
    EXPECT_EQ(readFile(from.path() / "exported.txt"), joinLines(c.exported));
    EXPECT_EQ(readFile(from.path() / "refused.txt"), joinLines(c.refusals));
    EXPECT_EQ(
        runTool(into.path(), "import " + name + " '" + (from.path() / "exported.txt").string() + "' > report.txt 2>&1"),
        1);
    EXPECT_EQ(PuzzleFiles(into.path()).readAll(c.list), c.kept) << readFile(into.path() / "report.txt");
}

std::string refusal(int phrase, const std::string& why)
{
    return "talvoria-puzzles: phrase " + std::to_string(phrase) + " " + why + "; import would skip its line";
}

const std::string kCannotShow = "holds a character the board cannot show";

INSTANTIATE_TEST_SUITE_P(
    Export, RefusedPhrases,
    ::testing::Values(
        RefusedCase{"EmptyAndAllSpaces",
                    PuzzleList::Regular,
                    {"", "   ", "SNOW DAY", ""},
                    {"\"\"", "\"   \"", "SNOW DAY", "\"\""},
                    {refusal(1, "is empty"), refusal(2, "holds nothing but spaces"), refusal(4, "is empty")},
                    {"SNOW DAY"}},
        RefusedCase{"EmptyAndAllSpacesInTheBonusList",
                    PuzzleList::Bonus,
                    {" ", ""},
                    {"\" \"", "\"\""},
                    {refusal(1, "holds nothing but spaces"), refusal(2, "is empty")},
                    {}},
        RefusedCase{"ControlCharactersAndTooLong",
                    PuzzleList::Regular,
                    {"TAB\tAND\nLINE", std::string("NUL\0BYTE", 8), "ENDS\r", "\u0081 UNDEFINED BYTE",
                     std::string(124, 'X'), std::string(52, 'Y'), "SNOW DAY"},
                    {"\"TAB\\x09AND\\x0ALINE\"", "\"NUL\\x00BYTE\"", "\"ENDS\\x0D\"", "\"\\x81 UNDEFINED BYTE\"",
                     "\"" + std::string(124, 'X') + "\"", "\"" + std::string(52, 'Y') + "\"", "SNOW DAY"},
                    {refusal(1, kCannotShow), refusal(2, kCannotShow), refusal(3, kCannotShow), refusal(4, kCannotShow),
                     refusal(5, "is longer than the 52 cells of the board")},
                    {std::string(52, 'Y'), "SNOW DAY"}},
        RefusedCase{"TooLongForTheBonusBoard",
                    PuzzleList::Bonus,
                    {"TWENTY ONE CHARACTER", "TWENTY ONE CHARACTERS"},
                    {"TWENTY ONE CHARACTER", "\"TWENTY ONE CHARACTERS\""},
                    {refusal(2, "is longer than the 20 cells of the board")},
                    {"TWENTY ONE CHARACTER"}}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(RoundTrip, PhrasesTheToolStoredComeBackByteForByte)
{
    for (const PuzzleList list : {PuzzleList::Regular, PuzzleList::Bonus}) {
        const bool regular = list == PuzzleList::Regular;
        writeFile(from.path() / "lines.txt", std::string(regular ? "a quiet walk in the pine forest" : "green tea") +
                                                 "\n  Spaced   out  \ncaf\u00e9\n\"as typed \"\nsnow day\n");
        EXPECT_EQ(runTool(from.path(), std::string("import ") + listName(list) + " lines.txt > /dev/null"), 0);
        ASSERT_EQ(PuzzleFiles(from.path()).readCount(list), 5);
        exportAndImport(list);
        expectSameRecords(list);
    }
}

TEST_F(RoundTrip, ImportWritesThePhrasesInTheBoardLettersOfTheListsLanguage)
{
    writeFile(from.path() / "de.txt", "Schöne Grüße aus Köln\n");
    EXPECT_EQ(runTool(from.path(), "import --language de regular de.txt > report.txt 2>&1"), 0);
    EXPECT_EQ(readFile(from.path() / "report.txt"), "Added 1 phrase.\n") << "every cell can be called";
    EXPECT_EQ(PuzzleFiles(from.path()).readAll(PuzzleList::Regular),
              std::vector<std::string>{"SCHOENE GRUESSE   AUS KOELN"});

    writeFile(from.path() / "es.txt", "año nuevo\n");
    EXPECT_EQ(runTool(from.path(), "import --language=es bonus es.txt > report.txt 2>&1"), 0);
    EXPECT_EQ(readFile(from.path() / "report.txt"), "Added 1 phrase.\n") << "Ñ is a letter of the Spanish board";
    EXPECT_EQ(PuzzleFiles(from.path()).readAll(PuzzleList::Bonus), std::vector<std::string>{"AÑO NUEVO"});
    // Exported for Spanish, the words; for a language that folds Ñ, quoted, so that it comes back as it is.
    EXPECT_EQ(runTool(from.path(), "export --language es bonus > es-out.txt"), 0);
    EXPECT_EQ(readFile(from.path() / "es-out.txt"), "AÑO NUEVO\n");
    EXPECT_EQ(runTool(from.path(), "export --language de bonus > de-out.txt"), 0);
    EXPECT_EQ(readFile(from.path() / "de-out.txt"), "\"AÑO NUEVO\"\n");

    EXPECT_EQ(runTool(from.path(), "export --language it bonus 2> refused.txt"), 2);
    EXPECT_EQ(readFile(from.path() / "refused.txt"),
              "talvoria-puzzles: --language takes en, de, fr or es, not 'it'\nTry 'talvoria-puzzles --help'.\n");
    EXPECT_EQ(runTool(from.path(), "export bonus --language 2> /dev/null"), 2);
}

TEST_F(RoundTrip, StarterCollectionsComeBackByteForByte)
{
    for (const PuzzleList list : {PuzzleList::Regular, PuzzleList::Bonus}) {
        const std::string starters = std::string(TALVORIA_SOURCE_DIR "/data/") + listName(list) + ".txt";
        runTool(from.path(), std::string("import ") + listName(list) + " '" + starters + "' > /dev/null 2>&1");
        ASSERT_GT(PuzzleFiles(from.path()).readCount(list), 0) << starters;
        exportAndImport(list);
        expectSameRecords(list);
    }
}

TEST_F(RoundTrip, ExportSurvivesAWindowsEditor)
{
    PuzzleFiles files(from.path());
    for (const char* phrase : {" HELLO  WORLD ", "SNOW DAY", "SAY \"CHEESE\"", "CAF\u00c9"}) {
        files.append(PuzzleList::Regular, phrase);
    }
    ASSERT_EQ(runTool(from.path(), "export regular > exported.txt"), 0);
    std::string saved = "\xEF\xBB\xBF";  // a byte-order mark, and CR LF line breaks
    for (const char c : readFile(from.path() / "exported.txt")) {
        saved += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    writeFile(from.path() / "saved.txt", saved);
    EXPECT_EQ(runTool(into.path(), "import regular '" + (from.path() / "saved.txt").string() + "' > /dev/null"), 0);
    expectSameRecords(PuzzleList::Regular);
}

// A record the count covers but nobody wrote reads as the empty phrase, which the editor would
// not store: export writes it as an empty quoted phrase and names it, and import skips it.
TEST_F(RoundTrip, RecordNeverWrittenIsNamedByExportAndSkippedByImport)
{
    writeFile(from.path() / "stats.dat", testing::record("0200 0300"));
    writeFile(from.path() / "words.dat", testing::record("0800 0300 414243") + testing::record("0000"));
    EXPECT_EQ(runTool(from.path(), "export regular > exported.txt 2> refused.txt"), 1);
    EXPECT_EQ(readFile(from.path() / "exported.txt"), "ABC\n\"\"\n\"\"\n");
    EXPECT_EQ(readFile(from.path() / "refused.txt"), joinLines({refusal(2, "is empty"), refusal(3, "is empty")}));
    EXPECT_EQ(runTool(into.path(),
                      "import regular '" + (from.path() / "exported.txt").string() + "' > report.txt 2> skipped.txt"),
              1);
    EXPECT_EQ(readFile(into.path() / "report.txt"), "Added 1 phrase, skipped 2.\n");
    const std::string exported = (from.path() / "exported.txt").string();
    EXPECT_EQ(readFile(into.path() / "skipped.txt"), exported + ":2: skipped: the quoted phrase is empty\n" + exported +
                                                         ":3: skipped: the quoted phrase is empty\n");
    EXPECT_EQ(PuzzleFiles(into.path()).readAll(PuzzleList::Regular), std::vector<std::string>{"ABC"});
}

}  // namespace
}  // namespace talvoria::storage

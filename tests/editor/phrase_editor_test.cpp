#include "core/codepage.h"
#include "editor/phrase_editor.h"
#include "scripted_ui.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace talvoria::editor {
namespace {

using storage::PuzzleList;
using testing::hex;
using testing::readFile;
using testing::record;
using testing::writeFile;

constexpr const char* kAskNumber = "prompt: What phrase do you want to edit?";
constexpr const char* kFatal = "\r\nThe game cannot go on and will now close.";
constexpr const char* kAllFiles[] = {"stats.dat", "words.dat", "pstats.dat", "bonus.dat"};

std::string askNew(const std::string& old)
{
    return "prompt: The old puzzle: " + old + "\n\r\n\rNew Puzzle:";
}

std::string repeat(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

class PhraseEditorTest : public ::testing::Test {
protected:
    PhraseEditorTest()
    {
        // A prompt nobody scripted fails the test instead of answering Cancel for ever.
        ui.duringDialog = [this](const std::string& entry) {
            if (entry.rfind("prompt", 0) == 0 && ui.prompts.empty()) {
                throw std::logic_error("unscripted " + entry);
            }
            if (watch) {
                watch(entry);
            }
        };
    }
    void create()
    {
        editor = std::make_unique<PhraseEditor>(ui, ui, files);
        editor->setChangedHandler([this] { shown = editor->state(); });
    }
    // A loaded editor, with the log of its load cleared.
    void open()
    {
        create();
        editor->load();
        ui.log.clear();
    }
    void seed(PuzzleList list, const std::vector<std::string>& phrases)
    {
        for (const std::string& phrase : phrases) {
            files.append(list, phrase);
        }
    }
    void add(const std::string& text)
    {
        editor->setAddText(text);
        editor->addClicked();
    }
    void enter(const std::string& text)
    {
        editor->setAddText(text);
        editor->addEnter();
    }
    void replace(Mode mode, std::vector<std::string> answers)
    {
        ui.prompts.assign(answers.begin(), answers.end());
        mode == Mode::Regular ? editor->editRegular() : editor->editBonus();
    }
    std::filesystem::path file(const char* name) const { return folder.path() / name; }
    std::string bytes(const char* name) const { return hex(readFile(file(name))); }
    // Every byte of the four files, to see that an action wrote nothing.
    std::string allBytes() const
    {
        std::string out;
        for (const char* name : kAllFiles) {
            out += std::string(name) + "=" + bytes(name) + ";";
        }
        return out;
    }
    // Count records holding text: every read of a count fails.
    void damageCounts()
    {
        writeFile(file("stats.dat"), record("0800 0100 41"));
        writeFile(file("pstats.dat"), record("0800 0100 41"));
    }
    std::vector<std::string> takeLog() { return std::exchange(ui.log, {}); }
    const EditorState& s() const { return editor->state(); }

    testing::TempFolder folder;
    storage::PuzzleFiles files{folder.path()};
    testing::ScriptedUi ui;
    std::unique_ptr<PhraseEditor> editor;
    EditorState shown;                                    // the state as last told to the view
    std::function<void(const std::string& entry)> watch;  // runs while each dialog is open
};

TEST(PhraseEditorText, ListingPutsEachNumberedPhraseAfterALineBreak)
{
    EXPECT_EQ(listing({}), "");
    EXPECT_EQ(listing({"HELLO", "WORLD"}), "\r\n1. HELLO\r\n2. WORLD");
    EXPECT_EQ(listing({"", "B"}), "\r\n1. \r\n2. B") << "a record never written is a bare number";
}

TEST(PhraseEditorText, RecordNumberIsADecimalRoundedHalfToEvenWithinSixteenBits)
{
    const struct {
        const char* answer;
        std::optional<int> number;
    } cases[] = {
        // whole numbers, trimmed and signed
        {"2", 2},
        {"  7\t", 7},
        {"+7", 7},
        {"007", 7},
        {"-3", -3},
        {"1.", 1},
        // halves go to the even neighbour, anything past a half goes up
        {"2.5", 2},
        {"3.5", 4},
        {"0.5", 0},
        {".5", 0},
        {"-0.5", 0},
        {"-2.5", -2},
        {"-3.5", -4},
        {"2.5001", 3},
        {"2.4999", 2},
        // the 16-bit range, after rounding
        {"32767", 32767},
        {"32767.4", 32767},
        {"-32768", -32768},
        {"-32768.5", -32768},
        {"32767.5", std::nullopt},
        {"-32768.6", std::nullopt},
        {"40000", std::nullopt},
        {"123456789012345678901234", std::nullopt},
        // not a number
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"HELLO", std::nullopt},
        {"2a", std::nullopt},
        {"1 2", std::nullopt},
        {"- 1", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toRecordNumber(c.answer), c.number) << '"' << c.answer << '"';
    }
}

TEST_F(PhraseEditorTest, LoadListsTheRegularPuzzlesUnderTheDesignCaptions)
{
    seed(PuzzleList::Regular, {"HELLO", "WORLD"});
    seed(PuzzleList::Bonus, {"TEA"});
    open();
    EXPECT_EQ(s().existing, "\r\n1. HELLO\r\n2. WORLD");
    EXPECT_EQ(s().mode, Mode::Regular);
    EXPECT_EQ(s().frame1, "Existing Phrases");
    EXPECT_EQ(s().frame2, "Phrase to Add  (52 chr. Max)");
    EXPECT_EQ(shown.existing, s().existing) << "the view is told";
}

TEST_F(PhraseEditorTest, ViewsSwitchTheListTheModeAndBothCaptions)
{
    seed(PuzzleList::Regular, {"HELLO", "WORLD"});
    seed(PuzzleList::Bonus, {"TEA"});
    open();
    editor->viewBonus();
    EXPECT_EQ(s().frame1, "Existing Bonus Puzzles");
    EXPECT_EQ(s().mode, Mode::Bonus);
    EXPECT_EQ(s().existing, "\r\n1. TEA");
    EXPECT_EQ(s().frame2, "Phrase to Add  (20 chr. Max)");
    editor->viewRegular();
    EXPECT_EQ(s().frame1, "Existing Regular Puzzles");
    EXPECT_EQ(s().mode, Mode::Regular);
    EXPECT_EQ(s().existing, "\r\n1. HELLO\r\n2. WORLD");
    EXPECT_EQ(s().frame2, "Phrase to Add  (52 chr. Max)");
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(PhraseEditorTest, AddItStoresTheUpperCasedPhraseNextAndShowsItOnANewLine)
{
    seed(PuzzleList::Regular, {"ONE"});
    open();
    editor->activated();
    EXPECT_EQ(s().addwordFocusRequests, 1) << "activation focuses addword";
    add("hello world");
    EXPECT_EQ(files.readAll(PuzzleList::Regular), (std::vector<std::string>{"ONE", "HELLO WORLD"}));
    EXPECT_EQ(files.readCount(PuzzleList::Bonus), 0);
    EXPECT_EQ(s().existing, "\r\n1. ONE\r\n2. HELLO WORLD");
    EXPECT_EQ(s().addword, "");
    EXPECT_EQ(s().addwordFocusRequests, 2);
    EXPECT_EQ(shown.existing, s().existing);
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(PhraseEditorTest, AddAndReplaceWriteExactlyTheExpectedRecords)
{
    open();
    add("abc");
    add("caf\xC3\xA9");
    EXPECT_EQ(bytes("stats.dat"), hex(record("0200 0200")));
    EXPECT_EQ(bytes("words.dat"), hex(record("0800 0300 414243") + record("0800 0400 434146c9")));
    editor->viewBonus();
    add("tea");
    EXPECT_EQ(bytes("pstats.dat"), hex(record("0200 0100")));
    EXPECT_EQ(bytes("bonus.dat"), hex(record("0800 0300 544541")));
    replace(Mode::Regular, {"1", "xy"});
    EXPECT_EQ(bytes("stats.dat"), hex(record("0200 0200"))) << "a replace leaves the count alone";
    EXPECT_EQ(bytes("words.dat"), hex(record("0800 0200 5859") + record("0800 0400 434146c9")));
    EXPECT_EQ(bytes("bonus.dat"), hex(record("0800 0300 544541")));
}

TEST_F(PhraseEditorTest, PhrasesThatFillTheBoardExactlyAreStored)
{
    open();
    add(repeat("\xC3\xA9", 52));  // 52 characters, 104 bytes of UTF-8, 52 bytes in the file
    EXPECT_EQ(bytes("words.dat"), hex(record("0800 3400" + repeat("c9", 52))));
    editor->viewBonus();
    add(repeat("x", 20));
    EXPECT_EQ(bytes("bonus.dat"), hex(record("0800 1400" + repeat("58", 20))));
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(PhraseEditorTest, EnterAddsOnlyWhenTheBoxHoldsMoreThanTwoCharacters)
{
    open();
    const struct {
        Mode mode;
        const char* typed;
        std::optional<std::string> stored;
    } cases[] = {
        {Mode::Regular, "abc", "ABC"},  // right after opening, Enter adds to the regular list
        {Mode::Bonus, "ab", std::nullopt},
        {Mode::Bonus, "abc", "ABC"},
        {Mode::Bonus, "\xC3\xA9\xC3\xA9", std::nullopt},  // two characters in four bytes
        {Mode::Bonus, "\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\x89\xC3\x89\xC3\x89"},
    };
    for (const auto& c : cases) {
        c.mode == Mode::Regular ? editor->viewRegular() : editor->viewBonus();
        const PuzzleList list = c.mode == Mode::Regular ? PuzzleList::Regular : PuzzleList::Bonus;
        const PuzzleList other = c.mode == Mode::Regular ? PuzzleList::Bonus : PuzzleList::Regular;
        std::vector<std::string> expected = files.readAll(list);
        const std::vector<std::string> untouched = files.readAll(other);
        if (c.stored) {
            expected.push_back(*c.stored);
        }
        enter(c.typed);
        EXPECT_EQ(files.readAll(list), expected) << c.typed;
        EXPECT_EQ(files.readAll(other), untouched) << c.typed;
        EXPECT_EQ(s().addword, c.stored ? "" : c.typed) << "a short entry is left as typed";
    }
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(PhraseEditorTest, EditBonusSwitchesTheAddModeWhileFrame2KeepsTheRegularLimit)
{
    seed(PuzzleList::Bonus, {"TEA"});
    open();
    replace(Mode::Bonus, {"1", "sun"});
    EXPECT_EQ(s().mode, Mode::Bonus);
    EXPECT_EQ(s().frame1, "Existing Bonus Puzzles");
    EXPECT_EQ(s().frame2, "Phrase to Add  (52 chr. Max)");
    EXPECT_EQ(s().existing, "\r\n1. SUN");
    add("abc");
    EXPECT_EQ(files.readAll(PuzzleList::Bonus), (std::vector<std::string>{"SUN", "ABC"}));
    EXPECT_EQ(files.readCount(PuzzleList::Regular), 0);
}

struct ReplaceCase {
    const char* name;
    std::vector<std::string> numbers;  // the answers to the number prompt
    int asks;                          // how often the number prompt is shown
    std::string old;                   // the old puzzle shown
    int replaced;                      // the record that takes the new phrase, 0 for none
};

void PrintTo(const ReplaceCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReplaceSequence : public PhraseEditorTest, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(ReplaceSequence, AsksForANumberUntilItIsInTheListThenShowsTheOldPhrase)
{
    const ReplaceCase& c = GetParam();
    seed(PuzzleList::Regular, {"ONE", "TWO", "THREE"});
    open();
    editor->viewBonus();
    std::vector<std::string> answers = c.numbers;
    answers.push_back("new one");
    replace(Mode::Regular, answers);

    std::vector<std::string> expectedLog(static_cast<std::size_t>(c.asks), kAskNumber);
    expectedLog.push_back(askNew(c.old));
    EXPECT_EQ(takeLog(), expectedLog);
    std::vector<std::string> expected{"ONE", "TWO", "THREE"};
    if (c.replaced > 0) {
        expected[static_cast<std::size_t>(c.replaced - 1)] = "NEW ONE";
    }
    EXPECT_EQ(files.readAll(PuzzleList::Regular), expected);
    EXPECT_EQ(s().existing, listing(expected));
    EXPECT_EQ(s().frame1, "Existing Regular Puzzles");
    EXPECT_EQ(s().mode, Mode::Regular);
    EXPECT_EQ(s().frame2, "Phrase to Add  (20 chr. Max)") << "Frame2 keeps its caption";
}

INSTANTIATE_TEST_SUITE_P(
    PhraseEditor, ReplaceSequence,
    ::testing::Values(ReplaceCase{"AnswerInTheList", {"2"}, 1, "TWO", 2},
                      ReplaceCase{"TheLastPhrase", {"3"}, 1, "THREE", 3},
                      ReplaceCase{"PastTheCountAsksAgain", {"7", "2"}, 2, "TWO", 2},
                      ReplaceCase{"HalfRoundsDownToEven", {"2.5"}, 1, "TWO", 2},
                      ReplaceCase{"HalfRoundsUpToEvenPastTheCount", {"3.5", "3"}, 2, "THREE", 3},
                      ReplaceCase{"WordOnTheFirstPassGoesOnWithZero", {"word"}, 1, "", 0},
                      ReplaceCase{"WordLaterKeepsTheNumberBefore", {"7", "word", "1"}, 3, "ONE", 1},
                      ReplaceCase{"CancelLaterKeepsTheNumberBefore", {"7", "", "0"}, 3, "", 0},
                      ReplaceCase{"OutsideSixteenBitsGoesOnWithZero", {"40000"}, 1, "", 0},
                      ReplaceCase{"NegativeReplacesNothing", {"-3"}, 1, "", 0}),
    [](const ::testing::TestParamInfo<ReplaceCase>& info) { return std::string(info.param.name); });

TEST_F(PhraseEditorTest, ReplaceOnAnEmptyListAsksAgainForEveryPositiveNumber)
{
    open();
    replace(Mode::Bonus, {"1", "5", "0", "sun"});
    EXPECT_EQ(takeLog(), (std::vector<std::string>{kAskNumber, kAskNumber, kAskNumber, askNew("")}));
    EXPECT_EQ(bytes("bonus.dat"), "");
    EXPECT_EQ(s().existing, "");
}

TEST_F(PhraseEditorTest, ReplacePassesOverDamagedFilesWithoutAWord)
{
    seed(PuzzleList::Regular, {"ONE"});
    open();
    writeFile(file("stats.dat"), record("0200 0300"));
    writeFile(file("words.dat"), record("0800 0300 4f4e45") + record("0200 0500") + record("0200 0600"));
    replace(Mode::Regular, {"2", "mended"});
    EXPECT_EQ(takeLog(), (std::vector<std::string>{kAskNumber, askNew("")})) << "record 2 holds no phrase";
    EXPECT_EQ(bytes("words.dat"),
              hex(record("0800 0300 4f4e45") + record("0800 0600 4d454e444544") + record("0200 0600")));
    EXPECT_EQ(s().existing, "") << "record 3 cannot be listed";
    EXPECT_EQ(s().frame1, "Existing Regular Puzzles");

    damageCounts();
    replace(Mode::Regular, {"1", "0", "x"});
    EXPECT_EQ(takeLog(), (std::vector<std::string>{kAskNumber, kAskNumber, askNew("")}))
        << "an unreadable count counts as 0";
}

struct RefusalCase {
    const char* name;
    Mode mode;
    std::string typed;
    std::string message;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class Refusal : public PhraseEditorTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, AddShowsWhyAndStoresNothingWhileReplaceKeepsTheOldPhraseSilently)
{
    const RefusalCase& c = GetParam();
    seed(PuzzleList::Regular, {"ONE"});
    seed(PuzzleList::Bonus, {"TEA"});
    open();
    c.mode == Mode::Regular ? editor->viewRegular() : editor->viewBonus();
    const std::string before = allBytes();
    const std::string typed = core::upperCase(c.typed);
    std::string addwordBehindMessage;
    watch = [&](const std::string&) { addwordBehindMessage = shown.addword; };

    add(c.typed);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"message: " + c.message}));
    EXPECT_EQ(allBytes(), before);
    EXPECT_EQ(s().addword, typed) << "the upper-cased text stays to be corrected";
    EXPECT_EQ(addwordBehindMessage, typed) << "the view is current behind the message";

    replace(c.mode, {"1", c.typed});
    EXPECT_EQ(takeLog(), (std::vector<std::string>{kAskNumber, askNew(c.mode == Mode::Regular ? "ONE" : "TEA")}));
    EXPECT_EQ(allBytes(), before);
}

INSTANTIATE_TEST_SUITE_P(PhraseEditor, Refusal,
                         ::testing::Values(RefusalCase{"LongerThanTheBoard", Mode::Regular, repeat("a", 53),
                                                       "That phrase is longer than the 52 cells of the board."},
                                           RefusalCase{"LongerThanTheBonusBoard", Mode::Bonus, repeat("\xC3\xA9", 21),
                                                       "That phrase is longer than the 20 cells of the board."},
                                           RefusalCase{"OutsideTheCodePage", Mode::Regular, "snow \xE2\x98\x83",
                                                       "That phrase holds a character the puzzle files cannot store."},
                                           RefusalCase{"Tab", Mode::Regular, "fish\tchips",
                                                       "That phrase holds a character the board cannot show."},
                                           RefusalCase{"C1Control", Mode::Bonus, "tea\xC2\x81",
                                                       "That phrase holds a character the board cannot show."},
                                           RefusalCase{"Empty", Mode::Regular, "", "Type a phrase first."},
                                           RefusalCase{"OnlySpaces", Mode::Bonus, "   ", "Type a phrase first."}),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) {
                             return std::string(info.param.name);
                         });

struct FatalCase {
    const char* name;
    bool atLoad;       // the files are damaged before the editor loads
    const char* file;  // the file the error names
    std::function<void(PhraseEditor&)> action;
};

void PrintTo(const FatalCase& c, std::ostream* os)
{
    *os << c.name;
}

class FatalError : public PhraseEditorTest, public ::testing::WithParamInterface<FatalCase> {};

TEST_P(FatalError, IsShownThenEndsTheProgramAndTheEditorDoesNothingMore)
{
    const FatalCase& c = GetParam();
    if (c.atLoad) {
        create();
    } else {
        open();
    }
    damageCounts();
    c.action(*editor);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"message: " + file(c.file).string() +
                                                       ", record 1: holds text where the count belongs" + kFatal,
                                                   "end: 1"}));

    const std::string before = allBytes();
    const EditorState state = s();
    ui.prompts.assign({"1", "late"});
    editor->load();
    editor->activated();
    editor->viewRegular();
    editor->viewBonus();
    editor->editRegular();
    editor->editBonus();
    add("late");
    enter("late");
    editor->closeClicked();
    EXPECT_TRUE(takeLog().empty());
    EXPECT_EQ(allBytes(), before);
    EXPECT_EQ(s().addword, state.addword);
    EXPECT_EQ(s().existing, state.existing);
    EXPECT_EQ(s().addwordFocusRequests, state.addwordFocusRequests);
}

INSTANTIATE_TEST_SUITE_P(
    PhraseEditor, FatalError,
    ::testing::Values(FatalCase{"Load", true, "stats.dat", [](PhraseEditor& e) { e.load(); }},
                      FatalCase{"AddIt", false, "stats.dat",
                                [](PhraseEditor& e) {
                                    e.setAddText("abc");
                                    e.addClicked();
                                }},
                      FatalCase{"ViewRegular", false, "stats.dat", [](PhraseEditor& e) { e.viewRegular(); }},
                      FatalCase{"ViewBonus", false, "pstats.dat", [](PhraseEditor& e) { e.viewBonus(); }}),
    [](const ::testing::TestParamInfo<FatalCase>& info) { return std::string(info.param.name); });

TEST_F(PhraseEditorTest, CloseUnloadsTheEditorOnceAndThenItDoesNothingMore)
{
    open();
    editor->closeClicked();
    editor->closeClicked();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"unload: Editor"}));
    ui.prompts.assign({"0", "late"});
    editor->editRegular();
    add("late");
    EXPECT_TRUE(takeLog().empty());
    EXPECT_EQ(files.readCount(PuzzleList::Regular), 0);
}

}  // namespace
}  // namespace talvoria::editor

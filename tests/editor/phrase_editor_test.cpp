/*
 * Drives the phrase editor as its window would and checks four results: the bytes in the puzzle
 * files, the state the view is told, the dialogs shown and the lines announced. The fixture joins
 * real files in a temporary folder to a scripted interface that answers prompts from a queue and
 * logs each dialog as one string. A test seeds or damages the files, opens the editor, presses its
 * buttons, then compares the log and the files. Answers must be queued before a button is pressed,
 * because the prompts run inside that call. The listing model and the text helpers are also tested
 * without an editor.
 */
#include "core/codepage.h"
#include "editor/phrase_editor.h"
#include "scripted_ui.h"

#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace talvoria::editor {

// GoogleTest finds this by argument-dependent lookup in the namespace of Existing, which ignores
// names inside an unnamed namespace. Moved below into the unnamed one, it would no longer be used
// and failures would print raw bytes.
void PrintTo(const Existing& e, std::ostream* os)
{
    *os << (e.list == storage::PuzzleList::Regular ? "regular" : "bonus") << " list, " << e.count << " phrases, fill "
        << e.fills;
}

namespace {

using storage::PuzzleList;
using testing::hex;
using testing::readFile;
using testing::record;
using testing::writeFile;

// Log entries carry a prefix for their kind ("prompt: ", "message: ", "end: ", "unload: "), and
// the tests compare them whole, so a changed word or space in a dialog fails here.
constexpr const char* kAskNumber = "prompt: What phrase do you want to edit?";
// The tail of each message after which the program ends. An expected log that has it goes on with
// "end: 1".
constexpr const char* kFatal = "\r\nThe game cannot go on and will now close.";
// The count and phrase files of the regular list, then those of the bonus list.
constexpr const char* kAllFiles[] = {"stats.dat", "words.dat", "pstats.dat", "bonus.dat"};

// The breaks in this prompt are \n\r, the reverse of the \r\n in the listing and in kFatal. The
// comparison is exact, so they must not be made alike.
std::string askNew(const std::string& old)
{
    return "prompt: The old puzzle: " + old + "\n\r\n\rNew Puzzle:";
}

// Repeats a whole string, where std::string(n, c) repeats one byte. That lets a two-byte UTF-8
// letter or a pair of hex digits be multiplied. Zero times gives an empty string.
std::string repeat(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

// Members are built in the order they are declared and destroyed in reverse: files needs the path
// of folder, and the editor must go before the files and the interface it was given.
class PhraseEditorTest : public ::testing::Test {
protected:
    PhraseEditorTest()
    {
        // A prompt nobody scripted fails the test instead of answering Cancel for ever.
        ui.duringDialog = [this](const std::string& entry) {
            // The hook has to run before the answer is taken from the queue, or the last scripted
            // answer would already count as missing.
            if (entry.rfind("prompt", 0) == 0 && ui.prompts.empty()) {
                throw std::logic_error("unscripted " + entry);
            }
            // Empty unless a test sets it, and calling an empty std::function throws.
            if (watch) {
                watch(entry);
            }
        };
    }
    // Makes the editor without loading it, for tests that damage the files first. The scripted
    // interface stands in for two of the constructor's parameters.
    void create()
    {
        editor = std::make_unique<PhraseEditor>(ui, ui, files);
        // A copy, taken when the editor reports a change. If the editor changed its state without
        // reporting it, shown would differ from s(), which is how the tests notice a view left
        // behind.
        editor->setChangedHandler([this] { shown = editor->state(); });
    }
    // A loaded editor, with the log of its load cleared.
    void open()
    {
        create();
        editor->load();
        ui.log.clear();
    }
    // Appends straight to the files, past the editor's upper-casing and checks, so tests pass
    // phrases in the form they expect to read back. An editor already open is not told.
    void seed(PuzzleList list, const std::vector<std::string>& phrases)
    {
        for (const std::string& phrase : phrases) {
            files.append(list, phrase);
        }
    }
    // Adds to the list the editor is currently on, which the last view or edit button chose, not
    // to a list named here.
    void add(const std::string& text)
    {
        editor->setAddText(text);
        editor->addClicked();
    }
    // The same through the Enter key, which has a length rule of its own that the button lacks.
    void enter(const std::string& text)
    {
        editor->setAddText(text);
        editor->addEnter();
    }
    // The answers are used in turn: one or more for the number prompt, then the new phrase. They
    // replace whatever an earlier step left in the queue. The list picks the button pressed,
    // whatever list is on view.
    void replace(PuzzleList list, std::vector<std::string> answers)
    {
        ui.prompts.assign(answers.begin(), answers.end());
        list == PuzzleList::Regular ? editor->editRegular() : editor->editBonus();
    }
    std::filesystem::path file(const char* name) const { return folder.path() / name; }
    std::string bytes(const char* name) const { return hex(readFile(file(name))); }
    // Every byte of the four files, to see that an action wrote nothing.
    std::string allBytes() const
    {
        // The name goes before each file's bytes, so that the same bytes moving from one file to
        // another still make a different string.
        std::string out;
        for (const char* name : kAllFiles) {
            out += std::string(name) + "=" + bytes(name) + ";";
        }
        return out;
    }
    // Count records holding text: every read of a count fails.
    void damageCounts()
    {
        // Only the counts are harmed; the phrase files stay as they were. Both lists are hit, so
        // an action fails on whichever count it reads.
        writeFile(file("stats.dat"), record("0800 0100 41"));
        writeFile(file("pstats.dat"), record("0800 0100 41"));
    }
    // Empties the log as it returns it, so each check sees just what happened since the one
    // before. Announcements are kept apart in ui.announced and are not cleared here.
    std::vector<std::string> takeLog() { return std::exchange(ui.log, {}); }
    // A reference to the live state: a test that compares before and after has to copy it first.
    const EditorState& s() const { return editor->state(); }
    // The whole listing the box shows, read as the box reads it.
    std::string listed() const { return editor->listing().text(); }

    testing::TempFolder folder;
    storage::PuzzleFiles files{folder.path()};
    testing::ScriptedUi ui;
    std::unique_ptr<PhraseEditor> editor;
    EditorState shown;                                    // the state as last told to the view
    std::function<void(const std::string& entry)> watch;  // runs while each dialog is open
};

// Each line is preceded by its break, the first one too, so the box starts with a blank line and a
// further phrase is simply added at the end. An empty list gives no text at all, not a lone break.
TEST(PhraseEditorText, ListingPutsEachNumberedPhraseAfterALineBreak)
{
    EXPECT_EQ(listing({}), "");
    EXPECT_EQ(listing({"HELLO", "WORLD"}), "\r\n1. HELLO\r\n2. WORLD");
    EXPECT_EQ(listing({"", "B"}), "\r\n1. \r\n2. B") << "a record never written is a bare number";
}

// The range is judged after rounding. 32767.5 goes to the even 32768 and is refused, while
// -32768.5 goes to the even -32768 and is accepted. No value means the answer is not a record
// number, which differs from a valid 0.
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
        // The answer is printed in quotes because several cases differ only in blanks.
        EXPECT_EQ(toRecordNumber(c.answer), c.number) << '"' << c.answer << '"';
    }
}

TEST_F(PhraseEditorTest, LoadListsTheRegularPuzzlesUnderTheDesignCaptions)
{
    seed(PuzzleList::Regular, {"HELLO", "WORLD"});
    seed(PuzzleList::Bonus, {"TEA"});
    open();
    EXPECT_EQ(listed(), "\r\n1. HELLO\r\n2. WORLD");
    // The fields are the list, its count and how often the box has been filled. The last tells a
    // box filled anew from one that had a line appended.
    EXPECT_EQ(s().existing, (Existing{PuzzleList::Regular, 2, 1}));
    EXPECT_EQ(s().list, PuzzleList::Regular);
    EXPECT_EQ(core::english(s().listingCaption), "Existing Phrases");
    EXPECT_EQ(core::english(s().addCaption), "Phrase to Add  (52 chr. Max)");
    EXPECT_EQ(shown.existing, s().existing) << "the view is told";
}

// The fill number climbs by one with each view, 1 at load, 2 for bonus, 3 for regular again, even
// though the regular phrases have not changed. The listing caption after load differs from the one
// the regular view sets.
TEST_F(PhraseEditorTest, ViewsSwitchTheListTheModeAndBothCaptions)
{
    seed(PuzzleList::Regular, {"HELLO", "WORLD"});
    seed(PuzzleList::Bonus, {"TEA"});
    open();
    editor->viewBonus();
    EXPECT_EQ(core::english(s().listingCaption), "Existing Bonus Puzzles");
    EXPECT_EQ(s().list, PuzzleList::Bonus);
    EXPECT_EQ(listed(), "\r\n1. TEA");
    EXPECT_EQ(s().existing, (Existing{PuzzleList::Bonus, 1, 2}));
    EXPECT_EQ(core::english(s().addCaption), "Phrase to Add  (20 chr. Max)");
    editor->viewRegular();
    EXPECT_EQ(core::english(s().listingCaption), "Existing Regular Puzzles");
    EXPECT_EQ(s().list, PuzzleList::Regular);
    EXPECT_EQ(listed(), "\r\n1. HELLO\r\n2. WORLD");
    EXPECT_EQ(s().existing, (Existing{PuzzleList::Regular, 2, 3})) << "each view fills the box anew";
    EXPECT_EQ(core::english(s().addCaption), "Phrase to Add  (52 chr. Max)");
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(PhraseEditorTest, AddItStoresTheUpperCasedPhraseNextAndShowsItOnANewLine)
{
    seed(PuzzleList::Regular, {"ONE"});
    open();
    // Focus is asked for by raising a counter, so a second request can be told from the first: 1
    // after activation, 2 after the add.
    editor->activated();
    EXPECT_EQ(s().phraseFocusRequests, 1) << "activation focuses addword";
    add("hello world");
    EXPECT_EQ(files.readAll(PuzzleList::Regular), (std::vector<std::string>{"ONE", "HELLO WORLD"}));
    EXPECT_EQ(files.readCount(PuzzleList::Bonus), 0);
    EXPECT_EQ(listed(), "\r\n1. ONE\r\n2. HELLO WORLD");
    EXPECT_EQ(s().existing, (Existing{PuzzleList::Regular, 2, 1})) << "the line is appended, the box not filled anew";
    EXPECT_EQ(s().phraseToAdd, "");
    EXPECT_EQ(s().phraseFocusRequests, 2);
    EXPECT_EQ(shown.existing, s().existing);
    EXPECT_TRUE(takeLog().empty());
}

// Checks the files as bytes, since reading them back through PuzzleFiles could hide an error made
// the same way in writing and reading.
TEST_F(PhraseEditorTest, AddAndReplaceWriteExactlyTheExpectedRecords)
{
    open();
    add("abc");
    add("caf\xC3\xA9");
    EXPECT_EQ(bytes("stats.dat"), hex(record("0200 0200")));
    // Text records hold a type, a length with the low byte first, then one byte a character. The
    // second phrase has length 4 although its UTF-8 takes 5 bytes, because the accented letter
    // becomes the single byte c9.
    EXPECT_EQ(bytes("words.dat"), hex(record("0800 0300 414243") + record("0800 0400 434146c9")));
    editor->viewBonus();
    add("tea");
    EXPECT_EQ(bytes("pstats.dat"), hex(record("0200 0100")));
    EXPECT_EQ(bytes("bonus.dat"), hex(record("0800 0300 544541")));
    // Made while the bonus list is on view, to show that the button decides the file. The shorter
    // phrase must leave record 2 where it was.
    replace(PuzzleList::Regular, {"1", "xy"});
    EXPECT_EQ(bytes("stats.dat"), hex(record("0200 0200"))) << "a replace leaves the count alone";
    EXPECT_EQ(bytes("words.dat"), hex(record("0800 0200 5859") + record("0800 0400 434146c9")));
    EXPECT_EQ(bytes("bonus.dat"), hex(record("0800 0300 544541")));
}

TEST_F(PhraseEditorTest, PhrasesThatFillTheBoardExactlyAreStored)
{
    open();
    add(repeat("\xC3\xA9", 52));  // 52 characters, 104 bytes of UTF-8, 52 bytes in the file
    // The length 3400 is 0x34, or 52, with its low byte first. Had the limit been judged on the
    // 104 UTF-8 bytes, this phrase would be refused.
    EXPECT_EQ(bytes("words.dat"), hex(record("0800 3400" + repeat("c9", 52))));
    editor->viewBonus();
    add(repeat("x", 20));
    EXPECT_EQ(bytes("bonus.dat"), hex(record("0800 1400" + repeat("58", 20))));
    // One message for both adds: the 52 accented cells are named as a single character, and the
    // twenty X's can be called, so they cause none.
    EXPECT_EQ(takeLog(),
              (std::vector<std::string>{"message: The phrase was stored, but no letter call can show \xC3\x89 "
                                        "on the board: those cells stay hidden until the puzzle is "
                                        "solved."}))
        << "the accented letters are stored, with a word that no call shows them";
}

// The limit counts characters, not bytes: two accented letters take four bytes and are still too
// short. It belongs to Enter alone.
TEST_F(PhraseEditorTest, EnterAddsOnlyWhenTheBoxHoldsMoreThanTwoCharacters)
{
    open();
    const struct {
        PuzzleList list;
        const char* typed;
        std::optional<std::string> stored;
    } cases[] = {
        {PuzzleList::Regular, "abc", "ABC"},  // right after opening, Enter adds to the regular list
        {PuzzleList::Bonus, "ab", std::nullopt},
        {PuzzleList::Bonus, "abc", "ABC"},
        {PuzzleList::Bonus, "\xC3\xA9\xC3\xA9", std::nullopt},  // two characters in four bytes
        {PuzzleList::Bonus, "\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\x89\xC3\x89\xC3\x89"},
    };
    for (const auto& c : cases) {
        c.list == PuzzleList::Regular ? editor->viewRegular() : editor->viewBonus();
        const PuzzleList list = c.list;
        const PuzzleList other = c.list == PuzzleList::Regular ? PuzzleList::Bonus : PuzzleList::Regular;
        // Both lists are read before the key is pressed, since phrases from earlier cases are
        // still in the files.
        std::vector<std::string> expected = files.readAll(list);
        const std::vector<std::string> untouched = files.readAll(other);
        if (c.stored) {
            expected.push_back(*c.stored);
        }
        enter(c.typed);
        EXPECT_EQ(files.readAll(list), expected) << c.typed;
        EXPECT_EQ(files.readAll(other), untouched) << c.typed;
        // An entry that Enter passes over stays in the case it was typed in, unlike one the button
        // refuses, which is left upper-cased.
        EXPECT_EQ(s().phraseToAdd, c.stored ? "" : c.typed) << "a short entry is left as typed";
    }
    // The log was not emptied between cases, so this covers all five: the short entries were
    // passed over without any message.
    EXPECT_EQ(takeLog().size(), 1U) << "only the word that no call shows \xC3\x89";
}

// Editing the bonus list changes where the next add goes and the caption of the listing, yet the
// add caption keeps saying 52. The captions must therefore not be derived from the current list
// alone.
TEST_F(PhraseEditorTest, EditBonusSwitchesTheAddModeWhileFrame2KeepsTheRegularLimit)
{
    seed(PuzzleList::Bonus, {"TEA"});
    open();
    replace(PuzzleList::Bonus, {"1", "sun"});
    EXPECT_EQ(s().list, PuzzleList::Bonus);
    EXPECT_EQ(core::english(s().listingCaption), "Existing Bonus Puzzles");
    EXPECT_EQ(core::english(s().addCaption), "Phrase to Add  (52 chr. Max)");
    EXPECT_EQ(listed(), "\r\n1. SUN");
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

// Prints the case's name in failures in place of a dump of the struct's bytes.
void PrintTo(const ReplaceCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReplaceSequence : public PhraseEditorTest, public ::testing::WithParamInterface<ReplaceCase> {};

// Only a number above the count makes the prompt come back. Zero and negative numbers go on to the
// new-phrase prompt with an empty old phrase, and whatever is typed there is stored nowhere.
TEST_P(ReplaceSequence, AsksForANumberUntilItIsInTheListThenShowsTheOldPhrase)
{
    const ReplaceCase& c = GetParam();
    seed(PuzzleList::Regular, {"ONE", "TWO", "THREE"});
    open();
    // Starting from the bonus view makes the switch to the regular list visible, and leaves the
    // add caption at 20 to show that the edit does not touch it.
    editor->viewBonus();
    std::vector<std::string> answers = c.numbers;
    // The new phrase is the last answer. If the number prompt came once too often it would take
    // this one, and the next prompt would throw as unscripted.
    answers.emplace_back("new one");
    replace(PuzzleList::Regular, answers);

    std::vector<std::string> expectedLog(static_cast<std::size_t>(c.asks), kAskNumber);
    expectedLog.push_back(askNew(c.old));
    EXPECT_EQ(takeLog(), expectedLog);
    std::vector<std::string> expected{"ONE", "TWO", "THREE"};
    if (c.replaced > 0) {
        // Record numbers start at 1 and the vector at 0.
        expected[static_cast<std::size_t>(c.replaced - 1)] = "NEW ONE";
    }
    EXPECT_EQ(files.readAll(PuzzleList::Regular), expected);
    EXPECT_EQ(listed(), listing(expected));
    EXPECT_EQ(core::english(s().listingCaption), "Existing Regular Puzzles");
    EXPECT_EQ(s().list, PuzzleList::Regular);
    EXPECT_EQ(core::english(s().addCaption), "Phrase to Add  (20 chr. Max)") << "Frame2 keeps its caption";
}

// An answer that is no number keeps the number from the pass before, which starts at 0. With three
// phrases, "7" is past the count and asks again; "word" keeps 7, so it asks again; "1" is
// accepted: three prompts. On the first pass "word" keeps 0 and goes on at once. "3.5" rounds to
// 4, past the count, while "2.5" rounds to 2.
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

// With a count of 0 each positive number is past the end, so 0 is what gets the player out of the
// prompt. The phrase typed afterwards is dropped and the bonus file gets no bytes.
TEST_F(PhraseEditorTest, ReplaceOnAnEmptyListAsksAgainForEveryPositiveNumber)
{
    open();
    replace(PuzzleList::Bonus, {"1", "5", "0", "sun"});
    EXPECT_EQ(takeLog(), (std::vector<std::string>{kAskNumber, kAskNumber, kAskNumber, askNew("")}));
    EXPECT_EQ(bytes("bonus.dat"), "");
    EXPECT_EQ(listed(), "");
}

TEST_F(PhraseEditorTest, ReplacePassesOverDamagedFilesWithoutAWord)
{
    seed(PuzzleList::Regular, {"ONE"});
    open();
    // A count of 3 over one phrase and two records that hold numbers. The count fits the records,
    // so the replace is allowed to store.
    writeFile(file("stats.dat"), record("0200 0300"));
    writeFile(file("words.dat"), record("0800 0300 4f4e45") + record("0200 0500") + record("0200 0600"));
    replace(PuzzleList::Regular, {"2", "mended"});
    EXPECT_EQ(takeLog(), (std::vector<std::string>{kAskNumber, askNew("")})) << "record 2 holds no phrase";
    // Record 2 is overwritten with a good phrase, and the unreadable record 3 keeps its bytes.
    EXPECT_EQ(bytes("words.dat"),
              hex(record("0800 0300 4f4e45") + record("0800 0600 4d454e444544") + record("0200 0600")));
    EXPECT_EQ(listed(), "\r\n1. ONE\r\n2. MENDED\r\n3. ") << "record 3 cannot be read and lists as its number";
    // After a view, this call would report an unreadable line and end the program. After a replace
    // the same line is let pass.
    editor->listingRead();
    EXPECT_TRUE(takeLog().empty()) << "the replace passes over it";
    EXPECT_EQ(core::english(s().listingCaption), "Existing Regular Puzzles");

    damageCounts();
    // With the count taken as 0, even 1 is past the end, so the number is asked for again and 0
    // goes on. The view buttons treat the same damage as fatal.
    replace(PuzzleList::Regular, {"1", "0", "x"});
    EXPECT_EQ(takeLog(), (std::vector<std::string>{kAskNumber, kAskNumber, askNew("")}))
        << "an unreadable count counts as 0";
}

// The damage is noticed only when the phrase is about to be stored: both prompts are answered
// first and the old phrase is shown correctly. The count is then compared with the records
// present, 5 against 2, and the program ends.
TEST_F(PhraseEditorTest, AReplaceThatFindsTheListDamagedSaysSoAndStoresNothing)
{
    seed(PuzzleList::Regular, {"ONE", "TWO"});
    open();
    writeFile(file("stats.dat"), record("0200 0500"));  // a count of 5 beside two phrases
    // Taken after the count was damaged, so that it shows what the replace itself wrote.
    const std::string before = allBytes();
    replace(PuzzleList::Regular, {"2", "mended"});
    EXPECT_EQ(takeLog(),
              (std::vector<std::string>{
                  kAskNumber, askNew("TWO"),
                  "message: " + file("stats.dat").string() + ", record 1: the count 5 runs past the 2 records of " +
                      file("words.dat").string() + ": the list is damaged; nothing was stored" + kFatal,
                  "end: 1"}));
    EXPECT_EQ(allBytes(), before);
}

struct RefusalCase {
    const char* name;
    PuzzleList list;
    std::string typed;
    std::string message;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class Refusal : public PhraseEditorTest, public ::testing::WithParamInterface<RefusalCase> {};

// The same text goes through both ways in. The add button explains the refusal and keeps the text,
// while a replace drops it with no message and leaves the old phrase.
TEST_P(Refusal, AddShowsWhyAndStoresNothingWhileReplaceKeepsTheOldPhraseSilently)
{
    const RefusalCase& c = GetParam();
    seed(PuzzleList::Regular, {"ONE"});
    seed(PuzzleList::Bonus, {"TEA"});
    open();
    c.list == PuzzleList::Regular ? editor->viewRegular() : editor->viewBonus();
    const std::string before = allBytes();
    const std::string typed = core::upperCase(c.typed);
    std::string addwordBehindMessage;
    // Reads what the view had been told while the message is still open. It matches only if the
    // editor reports the upper-cased text before it opens the dialog.
    watch = [&](const std::string&) { addwordBehindMessage = shown.phraseToAdd; };

    add(c.typed);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"message: " + c.message}));
    EXPECT_EQ(allBytes(), before);
    EXPECT_EQ(s().phraseToAdd, typed) << "the upper-cased text stays to be corrected";
    EXPECT_EQ(addwordBehindMessage, typed) << "the view is current behind the message";

    replace(c.list, {"1", c.typed});
    // Just the two prompts and no message: this is the silent refusal.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{kAskNumber, askNew(c.list == PuzzleList::Regular ? "ONE" : "TEA")}));
    EXPECT_EQ(allBytes(), before);
}

// The 21 accented letters take 42 bytes but are refused as 21 characters against 20 cells. The tab
// and the C1 control get the board's message, not the one about the puzzle files, so the two
// reasons must stay apart.
INSTANTIATE_TEST_SUITE_P(
    PhraseEditor, Refusal,
    ::testing::Values(RefusalCase{"LongerThanTheBoard", PuzzleList::Regular, repeat("a", 53),
                                  "That phrase is longer than the 52 cells of the board."},
                      RefusalCase{"LongerThanTheBonusBoard", PuzzleList::Bonus, repeat("\xC3\xA9", 21),
                                  "That phrase is longer than the 20 cells of the board."},
                      RefusalCase{"OutsideTheCodePage", PuzzleList::Regular, "snow \xE2\x98\x83",
                                  "That phrase holds a character the puzzle files cannot store."},
                      RefusalCase{"Tab", PuzzleList::Regular, "fish\tchips",
                                  "That phrase holds a character the board cannot show."},
                      RefusalCase{"C1Control", PuzzleList::Bonus, "tea\xC2\x81",
                                  "That phrase holds a character the board cannot show."},
                      RefusalCase{"Empty", PuzzleList::Regular, "", "Type a phrase first."},
                      RefusalCase{"OnlySpaces", PuzzleList::Bonus, "   ", "Type a phrase first."}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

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
    // open() loads the editor, so for a failure at load it would come too early. The other cases
    // need a good load first and meet the damage at the button.
    if (c.atLoad) {
        create();
    } else {
        open();
    }
    damageCounts();
    c.action(*editor);
    // One message and one end with status 1, and nothing after them.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"message: " + file(c.file).string() +
                                                       ", record 1: holds text where the count belongs" + kFatal,
                                                   "end: 1"}));

    const std::string before = allBytes();
    // Copied, because s() refers to the state that the calls below could change.
    const EditorState state = s();
    // Answers are queued so that a prompt opened by mistake shows up as a log entry.
    ui.prompts.assign({"1", "late"});
    editor->load();
    editor->activated();
    editor->viewRegular();
    editor->viewBonus();
    editor->editRegular();
    editor->editBonus();
    add("late");
    enter("late");
    // Even closing does nothing now: no "unload: Editor" may follow the end of the program.
    editor->closeClicked();
    EXPECT_TRUE(takeLog().empty());
    EXPECT_EQ(allBytes(), before);
    // The adds above also called setAddText, so this shows that typing is ignored too once the
    // program is ending.
    EXPECT_EQ(s().phraseToAdd, state.phraseToAdd);
    EXPECT_EQ(s().existing, state.existing);
    EXPECT_EQ(s().phraseFocusRequests, state.phraseFocusRequests);
}

// Both counts are damaged, so the file named proves which list was read: pstats.dat for the bonus
// view, stats.dat for the rest. The edit buttons are not among the cases, since they take an
// unreadable count as 0.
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

// The window may ask to close more than once, but the unload is requested a single time. After it,
// edits open no prompt and adds store nothing.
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

// The count is believed although no phrase stands behind it, so opening must not take time or
// memory in proportion to it. The test asks for single lines and avoids listed(), which would
// build the text of all of them.
TEST_F(PhraseEditorTest, ADamagedButAcceptedCountListsEveryNumberWithoutReadingThemAll)
{
    writeFile(file("stats.dat"), record("0300 00000001"));  // 16,777,216 and no phrase at all
    open();
    EXPECT_TRUE(takeLog().empty());
    EXPECT_EQ(s().existing, (Existing{PuzzleList::Regular, 16'777'216, 1}));
    ListingModel& lines = editor->listing();
    EXPECT_EQ(lines.lineCount(), 16'777'217);
    EXPECT_EQ(lines.line(0), "");
    EXPECT_EQ(lines.line(1), "1. ");
    EXPECT_EQ(lines.line(16'777'216), "16777216. ");
    // A record that is simply absent gives a bare number and is not a read failure, unlike a
    // record of the wrong type.
    EXPECT_FALSE(lines.failed());
}

// Compares the model with the plain listing() of the same phrases while lines are read out of
// order and phrases are added between reads.
TEST(ListingModelTest, LinesReadInChunksStayRightAsPhrasesAreAppendedAndChunksForgotten)
{
    testing::TempFolder folder;
    storage::PuzzleFiles files(folder.path(), storage::PuzzleFiles::Flush::Never);
    std::vector<std::string> phrases;
    for (int i = 1; i <= 127; ++i) {
        phrases.emplace_back("P").append(std::to_string(i));
        files.append(PuzzleList::Bonus, phrases.back());
    }
    ListingModel lines(files);
    lines.fill(PuzzleList::Bonus);
    ASSERT_EQ(lines.text(), listing(phrases));
    // Reads ending inside a chunk, then appends that fill it and start the next one; reads far
    // enough apart that the first chunks are forgotten, then back.
    for (const std::int64_t read : {127, 1, 64, 65}) {
        EXPECT_EQ(lines.line(read), std::to_string(read) + ". P" + std::to_string(read));
    }
    for (int i = 128; i <= 130; ++i) {
        phrases.push_back("Q" + std::to_string(i));
        files.append(PuzzleList::Bonus, phrases.back());
        // The phrase is put in the file before the model is told. The model reads lines from the
        // file, so one it has forgotten must be there to be read again.
        lines.appended(phrases.back());
        EXPECT_EQ(lines.line(i), std::to_string(i) + ". Q" + std::to_string(i));
        EXPECT_EQ(lines.line(i - 1), std::to_string(i - 1) + ". " + phrases[static_cast<std::size_t>(i - 2)]);
    }
    for (std::int64_t read = 1; read <= 130; read += 13) {
        EXPECT_EQ(lines.line(read), std::to_string(read) + ". " + phrases[static_cast<std::size_t>(read - 1)]);
    }
    // Asking past the end gives empty text and does not mark the model as failed.
    EXPECT_EQ(lines.line(131), "") << "past the count";
    EXPECT_EQ(lines.text(), listing(phrases));
    EXPECT_FALSE(lines.failed());
}

// Reading a line only notes the failure. The message and the end come from listingRead(), so the
// view has to call it after it has read lines, or a damaged phrase would go unreported.
TEST_F(PhraseEditorTest, APhraseThatCannotBeReadEndsTheProgramOnceItsLineIsRead)
{
    writeFile(file("stats.dat"), record("0200 0300"));
    writeFile(file("words.dat"), record("0800 0100 41") + record("0200 0500") + record("0800 0100 43"));
    open();
    EXPECT_TRUE(takeLog().empty()) << "the count alone is read as the editor opens";
    editor->listingRead();
    EXPECT_TRUE(takeLog().empty()) << "nothing has failed yet";
    // A good line after the damaged record is still listed correctly.
    EXPECT_EQ(editor->listing().line(3), "3. C");
    EXPECT_EQ(editor->listing().line(2), "2. ") << "the line shows its number until the program ends";
    editor->listingRead();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"message: " + file("words.dat").string() +
                                                       ", record 2: holds a number where a phrase belongs" + kFatal,
                                                   "end: 1"}));
}

// Holds every kind of advisory lock a writer may take on the file (flock and the whole-file
// record locks, which even this process's own POSIX locks conflict with) until destroyed.
class HeldLock {
public:
    // O_CREAT lets a count file be locked before the list has one, and the write lock below needs
    // a descriptor open for writing.
    explicit HeldLock(const std::filesystem::path& path)
        : m_fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666))
    {
        // LOCK_NB makes a lock already held elsewhere fail the check at once instead of hanging
        // the test.
        EXPECT_EQ(::flock(m_fd, LOCK_EX | LOCK_NB), 0);
        // The word struct is needed because flock is also the name of the function. The braces set
        // the start and length to 0, and a length of 0 reaches to the end of the file however far
        // it grows. They also leave l_pid at 0, which the F_OFD_SETLK call requires.
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        EXPECT_EQ(::fcntl(m_fd, F_OFD_SETLK, &whole), 0);
    }
    // Both locks belong to this open file description, so closing its one descriptor releases
    // them.
    ~HeldLock() { ::close(m_fd); }
    // A copy would close the same descriptor a second time.
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

private:
    int m_fd;
};

TEST_F(PhraseEditorTest, AddWhileAnotherProgramChangesTheListSaysSoStoresNothingAndKeepsTheText)
{
    seed(PuzzleList::Regular, {"ONE"});
    seed(PuzzleList::Bonus, {"TEA"});
    // Each busy add waits this long before it gives up, so a short wait keeps the test quick.
    files.setLockWait(std::chrono::milliseconds(50));
    open();
    for (const PuzzleList list : {PuzzleList::Regular, PuzzleList::Bonus}) {
        list == PuzzleList::Regular ? editor->viewRegular() : editor->viewBonus();
        const std::string before = allBytes();
        const std::string listedBefore = listed();
        std::string addwordBehindMessage;
        watch = [&](const std::string&) { addwordBehindMessage = shown.phraseToAdd; };
        {
            // The count file is the one to lock, for either list. The block ends before the second
            // try so that the lock is gone by then.
            const HeldLock lock(file(storage::filesOf(list).countFile));
            add("sun");
        }
        // The hook holds a reference to a string that ends with this pass of the loop, so it must
        // not outlive it.
        watch = nullptr;
        EXPECT_EQ(takeLog(), (std::vector<std::string>{"message: Another program is changing the puzzle list. "
                                                       "Nothing was stored; try again in a moment."}));
        EXPECT_EQ(allBytes(), before);
        EXPECT_EQ(listed(), listedBefore);
        EXPECT_EQ(s().phraseToAdd, "SUN") << "the text stays to be added again";
        EXPECT_EQ(addwordBehindMessage, "SUN");
        // Presses the button without setting the text again: the phrase stored is the one the
        // refused add left in the box.
        editor->addClicked();
        EXPECT_TRUE(takeLog().empty()) << "once the lock is free the add goes through";
        EXPECT_EQ(files.readAll(list).back(), "SUN");
    }
}

struct WholeWordsCase {
    const char* name;
    bool keepWordsWhole;
    PuzzleList list;
    std::string typed;
    std::string stored;
    std::vector<std::string> rows;  // the add box's rows while the text is typed
};

void PrintTo(const WholeWordsCase& c, std::ostream* os)
{
    *os << c.name;
}

class WholeWords : public PhraseEditorTest, public ::testing::WithParamInterface<WholeWordsCase> {};

// The rows previewed while typing and the phrase stored must agree. The regular board has rows of
// 18, 16 and 18 cells, 52 in all, and the bonus board one row of 20.
TEST_P(WholeWords, TheChoiceDecidesHowAPhraseIsLaidAndTheAddBoxShowsTheRowsBeforeItIsStored)
{
    const WholeWordsCase& c = GetParam();
    // Set before the editor is opened, because it takes up the kept choice then.
    ui.choicesNow.keepWordsWhole = c.keepWordsWhole;
    open();
    EXPECT_EQ(s().keepWordsWhole, c.keepWordsWhole) << "the editor opens with the kept choice";
    c.list == PuzzleList::Regular ? editor->viewRegular() : editor->viewBonus();
    const PuzzleList list = c.list;
    editor->setAddText(c.typed);
    EXPECT_EQ(s().phraseRows, c.rows);
    EXPECT_EQ(shown.phraseRows, c.rows) << "the view is told as the text is typed";
    editor->addClicked();
    EXPECT_EQ(files.readAll(list), (std::vector<std::string>{c.stored}));
    // The add cleared the box, and an empty box has no rows.
    EXPECT_TRUE(s().phraseRows.empty());
    EXPECT_EQ(listed(), "\r\n1. " + c.stored);

    ui.prompts.assign({"1", c.typed});
    c.list == PuzzleList::Regular ? editor->editRegular() : editor->editBonus();
    EXPECT_EQ(files.readAll(list), (std::vector<std::string>{c.stored})) << "a replace stores it the same way";
    // Adding and replacing read the choice but must not save it.
    EXPECT_EQ(ui.choicesKept, 0);
}

const std::string kBrandNew = "a brand new test phrase";
const std::string kRow18(18, ' ');
const std::string kRow16(16, ' ');

// "A BRAND NEW TEST" takes 16 of the 18 cells, so as typed, a space and the P fill the row and
// split PHRASE. Kept whole, the row is padded with a second space, which is stored, and PHRASE
// starts the next one. INCOMPREHENSIBILITIES has 21 letters and fits no row, so the phrase is
// stored as typed. The choice has no effect on the bonus list.
INSTANTIATE_TEST_SUITE_P(
    PhraseEditor, WholeWords,
    ::testing::Values(WholeWordsCase{"OffStoresAsTyped",
                                     false,
                                     PuzzleList::Regular,
                                     kBrandNew,
                                     "A BRAND NEW TEST PHRASE",
                                     {"A BRAND NEW TEST P", "HRASE" + std::string(11, ' '), kRow18}},
                      WholeWordsCase{"OnLaysTheWordsOnTheRows",
                                     true,
                                     PuzzleList::Regular,
                                     kBrandNew,
                                     "A BRAND NEW TEST  PHRASE",
                                     {"A BRAND NEW TEST  ", "PHRASE" + std::string(10, ' '), kRow18}},
                      WholeWordsCase{"OnCollapsesSpaces",
                                     true,
                                     PuzzleList::Regular,
                                     "  hello   world ",
                                     "HELLO WORLD",
                                     {"HELLO WORLD" + std::string(7, ' '), kRow16, kRow18}},
                      WholeWordsCase{"OnStoresAsTypedAWordWiderThanARow",
                                     true,
                                     PuzzleList::Regular,
                                     "incomprehensibilities rule",
                                     "INCOMPREHENSIBILITIES RULE",
                                     {"INCOMPREHENSIBILIT", "IES RULE" + std::string(8, ' '), kRow18}},
                      WholeWordsCase{"OnLeavesTheBonusListAsTyped",
                                     true,
                                     PuzzleList::Bonus,
                                     "green  tea",
                                     "GREEN  TEA",
                                     {"GREEN  TEA" + std::string(10, ' ')}}),
    [](const ::testing::TestParamInfo<WholeWordsCase>& info) { return std::string(info.param.name); });

TEST_F(PhraseEditorTest, KeepWordsWholeIsKeptWithTheChoicesAndRedrawsTheRowsOfTheBoxAtOnce)
{
    open();
    EXPECT_FALSE(s().keepWordsWhole) << "off unless chosen";
    editor->setAddText("abc");
    EXPECT_EQ(s().phraseRows, (std::vector<std::string>{"ABC" + std::string(15, ' '), kRow16, kRow18}));
    // 63 characters, more than the board holds. The preview cuts them to the first 52, all spaces,
    // instead of refusing them.
    editor->setAddText(std::string(60, ' ') + "a b");
    EXPECT_EQ(s().phraseRows, (std::vector<std::string>{kRow18, kRow16, kRow18})) << "the board shows the start";
    // Collapsing the leading spaces leaves the three characters "A B". The rows change without the
    // text being typed again, and the choice is saved once.
    editor->setKeepWordsWhole(true);
    EXPECT_TRUE(s().keepWordsWhole);
    EXPECT_TRUE(ui.choicesNow.keepWordsWhole);
    EXPECT_EQ(ui.choicesKept, 1);
    EXPECT_EQ(s().phraseRows, (std::vector<std::string>{"A B" + std::string(15, ' '), kRow16, kRow18}));
    EXPECT_EQ(shown.phraseRows, s().phraseRows);
    editor->viewBonus();
    EXPECT_EQ(s().phraseRows, (std::vector<std::string>{std::string(20, ' ')})) << "the bonus board, as typed";
    editor->viewRegular();
    // The same 63 characters are accepted here because they are collapsed first. With the choice
    // off, the end of this test sees them refused as too long.
    editor->addClicked();
    EXPECT_EQ(files.readAll(PuzzleList::Regular), (std::vector<std::string>{"A B"}))
        << "spaces are collapsed before the length is judged";
    editor->setAddText("   ");
    EXPECT_TRUE(s().phraseRows.empty()) << "no rows for a blank box";
    editor->setKeepWordsWhole(false);
    EXPECT_FALSE(ui.choicesNow.keepWordsWhole);
    EXPECT_EQ(ui.choicesKept, 2);
    editor->setAddText(std::string(60, ' ') + "a b");
    editor->addClicked();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"message: That phrase is longer than the 52 cells of the board."}));
}

TEST_F(PhraseEditorTest, ReplaceWhileAnotherProgramChangesTheListSaysSoAndKeepsTheTypedPhrase)
{
    seed(PuzzleList::Regular, {"ONE", "TWO"});
    files.setLockWait(std::chrono::milliseconds(50));
    open();
    // Optional, so that the hook can release the lock in the middle of the replace.
    std::optional<HeldLock> lock;
    lock.emplace(file("stats.dat"));
    // The other program is done while the players read that it was busy.
    watch = [&](const std::string& entry) {
        // The hook also runs for the prompts, so the message is picked out by its opening words.
        // If the lock were released at a prompt, the first try would already succeed.
        if (entry.rfind("message: Another program", 0) == 0) {
            lock.reset();
        }
    };
    // "2" picks the record, "sun" meets the lock, and "SUN" answers the prompt that comes back.
    // That prompt holds the text as it was typed, and the number is not asked for again.
    replace(PuzzleList::Regular, {"2", "sun", "SUN"});
    watch = nullptr;
    EXPECT_EQ(takeLog(), (std::vector<std::string>{
                             kAskNumber,
                             askNew("TWO"),
                             "message: Another program is changing the puzzle list. Nothing was stored; try again in a "
                             "moment.",
                             askNew("TWO") + " (holding sun)",
                         }));
    EXPECT_EQ(files.readAll(PuzzleList::Regular), (std::vector<std::string>{"ONE", "SUN"}));
}

TEST_F(PhraseEditorTest, AFullListRefusesTheAddAndTheGameGoesOn)
{
    writeFile(file("stats.dat"), record("0300 00000001"));  // 16,777,216
    writeFile(file("words.dat"), "");
    // 16,777,217 records of 128 bytes come to 2,147,483,776 bytes. Growing the file by resizing
    // avoids writing them, and the test compares its size, as reading it all into hex would be far
    // too heavy.
    std::filesystem::resize_file(file("words.dat"), std::uintmax_t{16'777'217} * 128);  // every record there
    open();
    const std::string countBefore = bytes("stats.dat");
    add("one more");
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"message: The puzzle list is full: it holds 16,777,216 puzzles, "
                                                   "the most a list can hold. Nothing was stored."}));
    EXPECT_EQ(bytes("stats.dat"), countBefore);
    EXPECT_EQ(std::filesystem::file_size(file("words.dat")), std::uintmax_t{16'777'217} * 128) << "nothing stored";
    EXPECT_EQ(s().phraseToAdd, "ONE MORE") << "the text stays";
    // A second refusal shows that the first did not end the program, after which the editor would
    // have stayed silent.
    add("one more");
    EXPECT_EQ(takeLog().size(), 1U) << "the editor goes on refusing, and nothing ends the game";
}

// The warning names each such character once, in the order it appears, so the two hyphens give
// one. A space is no reason for it.
TEST_F(PhraseEditorTest, APhraseWithACharacterNoCallCanShowIsStoredWithAWarningNamingIt)
{
    seed(PuzzleList::Regular, {"ONE"});
    open();
    add("rock-n-roll's here");
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"message: The phrase was stored, but no letter call can show - ' "
                                                   "on the board: those cells stay hidden until the puzzle is "
                                                   "solved."}));
    EXPECT_EQ(files.readAll(PuzzleList::Regular).back(), "ROCK-N-ROLL'S HERE");
    add("plain words");
    EXPECT_TRUE(takeLog().empty()) << "letters and spaces only: nothing to say";
}

TEST_F(PhraseEditorTest, AddsReplacesAndTheListingLinesReachedAreAnnounced)
{
    seed(PuzzleList::Regular, {"HELLO", "WORLD"});
    open();
    add("green tea");
    replace(PuzzleList::Regular, {"1", "new phrase"});
    editor->lineReached(2);
    editor->lineReached(0);
    editor->lineReached(9);  // past the listing: nothing
    EXPECT_EQ(ui.announced, (std::vector<std::string>{"announce: Added as phrase 3: GREEN TEA.",
                                                      "announce: Phrase 1 is now NEW PHRASE.", "announce: 2. WORLD",
                                                      "announce: blank"}));
    // takeLog() does not empty this list, so it is cleared by hand before the refused attempts.
    ui.announced.clear();
    add("");
    replace(PuzzleList::Regular, {"0", "x"});
    EXPECT_TRUE(ui.announced.empty()) << "a refused add and a replace that stores nothing are not announced";
}

// Letters are respelled before the rows are laid, so the length grows: the 21 characters typed
// become 25 cells, and the first row breaks after "AU". The preview must use the respelled text or
// it would not match what is stored.
TEST_F(PhraseEditorTest, AGermanPhraseIsStoredAndPreviewedInTheBoardsLetters)
{
    ui.language = core::Language::German;
    open();
    editor->setAddText("Schöne Grüße aus Köln");
    EXPECT_EQ(s().phraseRows,
              (std::vector<std::string>{"SCHOENE GRUESSE AU", "S KOELN         ", std::string(18, ' ')}));
    editor->addClicked();
    EXPECT_EQ(files.readAll(PuzzleList::Regular), std::vector<std::string>{"SCHOENE GRUESSE AUS KOELN"});
    EXPECT_TRUE(takeLog().empty()) << "every cell can be called";

    // Changed while the editor is open: the next add already follows the new language, which
    // decides both the spelling stored and the characters the warning names.
    ui.language = core::Language::Spanish;
    add("año nuevo, ¿vida nueva?");
    EXPECT_EQ(files.readAll(PuzzleList::Regular).back(), "AÑO NUEVO, ¿VIDA NUEVA?");
    EXPECT_EQ(takeLog(),
              std::vector<std::string>{"message: The phrase was stored, but no letter call can show , ¿ ? on "
                                       "the board: those cells stay hidden until the puzzle is solved."})
        << "Ñ is a letter of the Spanish board; the marks are not";
}

}  // namespace
}  // namespace talvoria::editor

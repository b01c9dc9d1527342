#include "editor/widgets/editor_window.h"
#include "layout_check.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>

namespace talvoria::editor {

// Lets gtest print a position readably when a comparison fails. It stands outside the unnamed
// namespace because argument-dependent lookup, by which gtest finds it, does not search there.
void PrintTo(const ListingPosition& p, std::ostream* os)
{
    *os << "line " << p.line << ", column " << p.column;
}

namespace {

using storage::PuzzleList;
using testing::record;
using testing::writeFile;

// The editor window loaded on the regular list, as the File menu opens it.
class EditorWindowTest : public testing::WindowTest<EditorWindow> {
protected:
    // Phrases are added to what the folder already holds, so a call without any leaves files
    // written beforehand as they are. The tests on raw records depend on this.
    void open(const std::vector<std::string>& regular = {})
    {
        store(PuzzleList::Regular, regular);
        WindowTest::open([](PhraseEditor& editor) { editor.load(); });
    }
    // The regular list of phrases "PHRASE 1" to "PHRASE n", written straight into the files.
    void openOnPhrases(int n)
    {
        std::string words;
        for (int i = 1; i <= n; ++i) {
            // The records are joined without a gap, so the i-th record of the file is phrase i.
            words += phraseRecord("PHRASE " + std::to_string(i));
        }
        writeFile(folder.path() / "words.dat", words);
        // The number of phrases is kept apart from the phrases, so both files have to agree for
        // the listing to show all n.
        writeFile(folder.path() / "stats.dat", record(countHex(n)));
        open();
        // Lets the window settle its size and scroll range before a test asks which lines are in
        // sight.
        QApplication::processEvents();
    }
    static std::string phraseRecord(const std::string& text)
    {
        // Starts from a record beginning 08 00, sets byte 2 to the text's length and lays the text
        // over it from byte 4, so "A" gives 08 00 01 00 41. As many bytes are replaced as are put
        // in, so the record keeps its size while the text fits. The length goes into a single
        // byte, which limits a text to 255 characters.
        std::string r = record("0800");
        r[2] = static_cast<char>(text.size());
        r.replace(4, text.size(), text);
        return r;
    }
    static std::string countHex(int n)
    {
        const auto u = static_cast<unsigned>(n);
        char out[16];
        // The count is written with its lowest byte first: 300 is 0x12C and gives "0300 2c010000".
        // That is 13 characters and the closing null, which fits the 16 of the buffer.
        std::snprintf(out, sizeof out, "0300 %02x%02x%02x%02x", u & 0xFF, (u >> 8) & 0xFF, (u >> 16) & 0xFF, u >> 24);
        return out;
    }
    ListingView& listing() const { return *window->listing(); }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&listing(), static_cast<Qt::Key>(key), modifiers);
    }
};

TEST_F(EditorWindowTest, PhrasesTypedAndAddedShowInTheListingAndReachTheFiles)
{
    open({"HELLO"});
    EXPECT_EQ(window->windowTitle().toStdString(), "Edit Phrases");
    EXPECT_EQ(window->centralWidget()->size(), QSize(EditorWindow::kClientWidth, EditorWindow::kClientHeight));
    EXPECT_EQ(window->listing()->listingText().toStdString(), "\n1. HELLO");
    EXPECT_TRUE(window->addRegularButton()->isVisible());
    EXPECT_FALSE(window->addBonusButton()->isVisible());

    QTest::keyClicks(window->phraseBox(), QStringLiteral("world peace"));
    QTest::mouseClick(window->addRegularButton(), Qt::LeftButton);
    EXPECT_EQ(window->listing()->listingText().toStdString(), "\n1. HELLO\n2. WORLD PEACE");
    EXPECT_EQ(window->phraseBox()->text().toStdString(), "");
    EXPECT_EQ(files.readAll(PuzzleList::Regular), (std::vector<std::string>{"HELLO", "WORLD PEACE"}));

    // The menu action is found by its object name, so the test does not depend on the wording of
    // the menu.
    window->findChild<QAction*>(QStringLiteral("viewbon"))->trigger();
    EXPECT_EQ(window->addCaption()->text().toStdString(), "Phrase to Add  (20 chr. Max)");
    EXPECT_FALSE(window->addRegularButton()->isVisible());
    EXPECT_TRUE(window->addBonusButton()->isVisible());
    QTest::keyClicks(window->phraseBox(), QStringLiteral("tea"));
    QTest::keyClick(window->phraseBox(), Qt::Key_Return);
    EXPECT_EQ(window->listing()->listingText().toStdString(), "\n1. TEA");
    EXPECT_EQ(files.readAll(PuzzleList::Bonus), (std::vector<std::string>{"TEA"}));
    EXPECT_TRUE(ui.log.empty());
}

TEST_F(EditorWindowTest, EnterAfterTwoCharactersStoresNothingAndKeepsThem)
{
    open({"HELLO"});
    // One character short of "tea", which the test above adds with the same key.
    QTest::keyClicks(window->phraseBox(), QStringLiteral("ab"));
    QTest::keyClick(window->phraseBox(), Qt::Key_Return);
    EXPECT_EQ(window->phraseBox()->text().toStdString(), "ab");
    EXPECT_EQ(files.readAll(PuzzleList::Regular), (std::vector<std::string>{"HELLO"}));
    EXPECT_EQ(window->listing()->listingText().toStdString(), "\n1. HELLO");
    EXPECT_TRUE(ui.log.empty());
}

TEST_F(EditorWindowTest, EveryControlSitsWhereTheLayoutPutsIt)
{
    open();
    // The strings in the table below are not the accessor names used elsewhere in this file, so
    // renaming an accessor leaves the table as it is.
    EXPECT_EQ(window->objectName(), QStringLiteral("edit"));
    testing::expectLayout(*window, {
                                       {"Frame1", {16, 8, 393, 257}},
                                       {"existing", {56, 24, 281, 217}},
                                       {"Frame2", {16, 272, 393, 97}},
                                       {"addword", {64, 24, 265, 25}},
                                       {"Command1", {160, 64, 81, 25}},
                                       {"Command2", {160, 64, 81, 25}},
                                       {"Command4", {176, 376, 81, 25}},
                                   });
}

class CloseKeyTest : public EditorWindowTest, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(CloseKeyTest, PressesTheFocusedCloseButton)
{
    open();
    window->closeButton()->setFocus();
    QTest::keyClick(window->closeButton(), GetParam());
    EXPECT_EQ(ui.log, (std::vector<std::string>{"unload: Editor"}));
}

INSTANTIATE_TEST_SUITE_P(Keys, CloseKeyTest, ::testing::Values(Qt::Key_Space, Qt::Key_Return),
                         [](const ::testing::TestParamInfo<Qt::Key>& info) {
                             // Gives test names ending in /Space and /Return; gtest refuses names
                             // with other signs than letters, digits and underscores.
                             return QKeySequence(info.param).toString().toStdString();
                         });

TEST_F(EditorWindowTest, ALongListingScrollsALineAtATimeAndShowsTheLinesInSight)
{
    openOnPhrases(300);
    // 300 phrases and the empty line at the top make 301 lines, numbered 0 to 300.
    EXPECT_EQ(listing().lineCount(), 301);
    EXPECT_EQ(listing().topLine(), 0);
    EXPECT_TRUE(listing().verticalScrollBar()->isVisible());
    const QStringList top = listing().visibleText().split(u'\n');
    ASSERT_GT(top.size(), 3);
    // The exact number of lines in sight depends on the font, so the test sets only loose bounds
    // on both sides.
    EXPECT_LT(top.size(), 40) << "only the lines in sight";
    EXPECT_EQ(top.mid(0, 3), (QStringList{"", "1. PHRASE 1", "2. PHRASE 2"}));

    // The scroll bar counts in lines, so value 100 puts phrase 100 at the top.
    listing().verticalScrollBar()->setValue(100);
    EXPECT_EQ(listing().topLine(), 100);
    EXPECT_TRUE(listing().visibleText().startsWith("100. PHRASE 100\n101. PHRASE 101"));
    // At its maximum the bar has the last line at the bottom edge, with no blank space after it.
    listing().verticalScrollBar()->setValue(listing().verticalScrollBar()->maximum());
    EXPECT_EQ(listing().bottomLine(), 300);
    EXPECT_TRUE(listing().visibleText().endsWith("\n300. PHRASE 300")) << "the last line ends the box";
}

TEST_F(EditorWindowTest, AnAddShowsTheNewLineAndAViewShowsTheTop)
{
    openOnPhrases(300);
    QTest::keyClicks(window->phraseBox(), QStringLiteral("the new one"));
    QTest::mouseClick(window->addRegularButton(), Qt::LeftButton);
    // One more than the 301 lines before, which makes 301 the index of the new last line.
    EXPECT_EQ(listing().lineCount(), 302);
    EXPECT_EQ(listing().bottomLine(), 301);
    EXPECT_TRUE(listing().visibleText().endsWith("\n301. THE NEW ONE"));
    EXPECT_EQ(files.readPhrase(PuzzleList::Regular, 301), "THE NEW ONE");

    // Viewing the same list again loads it from the top, although the add had scrolled to its end.
    window->findChild<QAction*>(QStringLiteral("viewreg"))->trigger();
    EXPECT_EQ(listing().topLine(), 0);
    EXPECT_TRUE(listing().listingText().endsWith("\n300. PHRASE 300\n301. THE NEW ONE"));
}

TEST_F(EditorWindowTest, TheKeyboardSelectsTextWhichCopiesAsTheBoxShowsIt)
{
    openOnPhrases(300);
    listing().setFocus();
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Right);
    key(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(listing().selectedText(), ". PHRASE 2");
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(listing().selectedText(), ". PHRASE 2\n3. PHRASE 3");
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), ". PHRASE 2\n3. PHRASE 3");

    key(Qt::Key_End, Qt::ControlModifier);
    // "300. PHRASE 300" has 15 characters, and column 15 is the place after the last of them.
    EXPECT_EQ(listing().cursor(), (ListingPosition{300, 15})) << "the end of the last line";
    EXPECT_EQ(listing().bottomLine(), 300) << "the cursor is brought into sight";
    // Moving without Shift drops the selection made before.
    EXPECT_EQ(listing().selectedText(), "");
    // The selection keeps its fixed end at the end of the text while the cursor goes up a page, so
    // it must still end with the last line.
    key(Qt::Key_PageUp, Qt::ShiftModifier);
    EXPECT_LT(listing().cursor().line, 300);
    EXPECT_GE(listing().cursor().line, listing().topLine());
    EXPECT_TRUE(listing().selectedText().endsWith("\n300. PHRASE 300"));

    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_C, Qt::ControlModifier);
    // Select all takes in the lines out of sight and the empty first line as well.
    EXPECT_EQ(QApplication::clipboard()->text(), listing().listingText());
    EXPECT_TRUE(listing().listingText().startsWith("\n1. PHRASE 1\n2. PHRASE 2\n"));
}

TEST_F(EditorWindowTest, TheMouseSelectsFromWhereItIsPressedToWhereItIsReleased)
{
    openOnPhrases(3);
    QWidget* inside = listing().viewport();
    // Lines 1 and 3 as the box draws them.
    const QRect first = listing().characterRect({1, 0});
    const QRect third = listing().characterRect({3, 2});
    // An empty rectangle would mean that the character is not drawn, and the mouse points worked
    // out from it below would be meaningless.
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(third.isEmpty());
    // Half the width less one is taken from the centre, which lands within a pixel of the
    // character's left edge. For a width of 8 the centre is 3 pixels in and 3 are taken off. A
    // point there counts as the place before the character.
    QTest::mousePress(inside, Qt::LeftButton, {}, first.center() - QPoint(first.width() / 2 - 1, 0));
    QTest::mouseMove(inside, third.center() - QPoint(third.width() / 2 - 1, 0));
    QTest::mouseRelease(inside, Qt::LeftButton, {}, third.center() - QPoint(third.width() / 2 - 1, 0));
    EXPECT_EQ(listing().selectedText(), "1. PHRASE 1\n2. PHRASE 2\n3.");
    EXPECT_TRUE(listing().hasFocus());
}

TEST_F(EditorWindowTest, ADamagedCountOpensOnItsNumberedEmptyLines)
{
    // The count has its lowest byte first, so 00 00 00 01 is 0x01000000.
    writeFile(folder.path() / "stats.dat", record("0300 00000001"));  // 16,777,216 with no phrase file
    open();
    QApplication::processEvents();
    EXPECT_TRUE(ui.log.empty());
    EXPECT_EQ(listing().lineCount(), 16'777'217);
    listing().setFocus();
    key(Qt::Key_End, Qt::ControlModifier);
    // Lines without a phrase keep their number, full stop and blank. Only the lines in sight are
    // read, as the whole text would run to over 16 million lines.
    EXPECT_TRUE(listing().visibleText().endsWith("\n16777215. \n16777216. "));
}

TEST_F(EditorWindowTest, APhraseThatCannotBeReadEndsTheProgramOnceItComesIntoSight)
{
    // The second record begins 02 00 where a phrase record begins 08 00, which is why it is
    // reported as a number.
    writeFile(folder.path() / "words.dat", phraseRecord("A") + record("0200 0500"));
    writeFile(folder.path() / "stats.dat", record("0200 0200"));
    open();
    // The second phrase is read once its line is drawn, so the failure is logged only after the
    // events have been processed.
    QApplication::processEvents();
    // Exactly one message and one end, so drawing the line does not report the same record twice.
    ASSERT_EQ(ui.log.size(), 2u);
    EXPECT_NE(ui.log[0].find("words.dat, record 2: holds a number where a phrase belongs"), std::string::npos);
    EXPECT_EQ(ui.log[1], "end: 1");
}

TEST_F(EditorWindowTest, KeepWordsWholeInTheOptionsMenuLaysTheWordsAndTheBoxShowsTheRows)
{
    open();
    QStringList menus;
    for (QAction* menu : window->menuBar()->actions()) {
        menus << menu->text();
    }
    EXPECT_EQ(menus, (QStringList{"&Edit", "&View", "&Options"}));
    auto* keep = window->findChild<QAction*>(QStringLiteral("keepWordsWhole"));
    ASSERT_NE(keep, nullptr);
    EXPECT_EQ(keep->text(), "Keep &Words Whole");
    EXPECT_TRUE(keep->isCheckable());
    EXPECT_FALSE(keep->isChecked());
    EXPECT_TRUE(window->phraseBox()->toolTip().isEmpty());

    QTest::keyClicks(window->phraseBox(), QStringLiteral("a brand new test phrase"));
    // The first row holds 18 characters. "A BRAND NEW TEST " takes 17 of them, so the P of PHRASE
    // still fits and the rest goes to row 2.
    EXPECT_TRUE(window->phraseBox()->toolTip().contains("|A BRAND NEW TEST P|"));
    EXPECT_EQ(window->phraseBox()->accessibleDescription(),
              "Phrase to add, on the board as: row 1 \"A BRAND NEW TEST P\"; row 2 \"HRASE\"; row 3 empty");
    // Switching the option lays out the phrase already in the box again, without any more typing.
    keep->trigger();
    EXPECT_TRUE(keep->isChecked());
    EXPECT_TRUE(ui.choicesNow.keepWordsWhole);
    // One change of the option is saved once.
    EXPECT_EQ(ui.choicesKept, 1);
    EXPECT_TRUE(window->phraseBox()->toolTip().contains("|A BRAND NEW TEST  |"));
    EXPECT_TRUE(window->phraseBox()->toolTip().contains(" |PHRASE          |")) << "the middle row, centred";
    EXPECT_EQ(window->phraseBox()->accessibleDescription(),
              "Phrase to add, on the board as: row 1 \"A BRAND NEW TEST\"; row 2 \"PHRASE\"; row 3 empty");
    QTest::keyClick(window->phraseBox(), Qt::Key_Return);
    // The phrase is stored as it was laid out: "A BRAND NEW TEST" is 16 characters, and two blanks
    // fill the row to 18 so that PHRASE starts the next one.
    EXPECT_EQ(files.readAll(PuzzleList::Regular), (std::vector<std::string>{"A BRAND NEW TEST  PHRASE"}));
    EXPECT_EQ(listing().listingText(), "\n1. A BRAND NEW TEST  PHRASE");
    // Adding empties the box, and the preview and the row description go with the text.
    EXPECT_TRUE(window->phraseBox()->toolTip().isEmpty());
    EXPECT_EQ(window->phraseBox()->accessibleDescription(), "Phrase to add");
}

TEST_F(EditorWindowTest, TheRowsPreviewMarksACellNoLetterCallCanShow)
{
    open();
    QTest::keyClicks(window->phraseBox(), QStringLiteral("rock-n-roll"));
    const QString tip = window->phraseBox()->toolTip();
    // Each of the two hyphens gets its own mark, while the note under the rows names the character
    // once.
    EXPECT_EQ(tip.count(QStringLiteral("<u style='background:#ffd0d0'>-</u>")), 2) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("No letter call can show -."))) << tip.toStdString();
    EXPECT_EQ(window->phraseBox()->accessibleDescription(),
              "Phrase to add, on the board as: row 1 \"ROCK-N-ROLL\"; row 2 empty; row 3 empty No letter call can "
              "show -.");
    // Ctrl+A selects the old phrase, so the first key typed next replaces it.
    QTest::keyClick(window->phraseBox(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(window->phraseBox(), QStringLiteral("rock and roll"));
    EXPECT_FALSE(window->phraseBox()->toolTip().contains(QStringLiteral("<u"))) << "letters and spaces only";
}

}  // namespace
}  // namespace talvoria::editor

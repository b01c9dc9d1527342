// What assistive tools read from the windows through Qt's accessibility interface.
#include "bonus/widgets/bonus_window.h"
#include "editor/widgets/editor_window.h"
#include "game/widgets/main_window.h"
#include "scripted_ui.h"
#include "ui/qt/board_cell.h"
#include "ui/qt/stage.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace talvoria {
namespace {

// Every control of the window that has an accessible description, as "NAME | DESCRIPTION".
QStringList describedControls(QWidget& window)
{
    QStringList out;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        // A control without a description is left out of the list, so a description that gets lost
        // shows up in expectControls as a count of 0.
        if (accessible && !accessible->text(QAccessible::Description).isEmpty()) {
            out << accessible->text(QAccessible::Name) + " | " + accessible->text(QAccessible::Description);
        }
    }
    return out;
}

// Each expected line must appear exactly once, so two controls that read alike fail as well as a
// missing one. Controls that are not listed are ignored, which lets a test name only the ones its
// last step should have changed.
void expectControls(QWidget& window, const QStringList& expected)
{
    const QStringList controls = describedControls(window);
    for (const QString& control : expected) {
        EXPECT_EQ(controls.count(control), 1) << control.toStdString();
    }
}

class AccessibilityTest : public ::testing::Test {
protected:
    // On the offscreen platform accessibility never becomes active, so these tests read the
    // values an assistive tool would ask for, not the change announcements.
    static void SetUpTestSuite() { QAccessible::setActive(true); }
    static void TearDownTestSuite() { QAccessible::setActive(false); }

    // The order of these members matters: files is built from the folder's path, so folder has to
    // be constructed before it, and it is destroyed after it.
    testing::TempFolder folder;
    storage::PuzzleFiles files{folder.path()};
    testing::ScriptedUi ui;
    testing::FixedRandom random;
};

TEST_F(AccessibilityTest, MainWindowNamesWhatItShowsAndSaysWhatEachControlIs)
{
    files.append(storage::PuzzleList::Regular, "HELLO WORLD");
    // Loading the game asks for the three names in seat order, so the prompts must be in place
    // before load().
    ui.prompts = {"ANN", "BOB", "CY"};
    game::MainGame logic(ui, ui, files, random, ui.drawnRegular);
    game::MainWindow window(logic);
    window.logic().load();

    // The first and last cells of each row; row 2 starts at cell 19 and row 3 at cell 35.
    expectControls(window, {"blank | Row 1, cell 1", "blank | Row 1, cell 18", "blank | Row 2, cell 1",
                            "blank | Row 2, cell 16", "blank | Row 3, cell 1", "blank | Row 3, cell 18",
                            "ANN | Seat 1, whose turn it is", "BOB | Seat 2", "CY | Seat 3"});

    random.values = {testing::wheelDraw(6)};  // 300
    window.logic().spinClicked();
    expectControls(window, {"300 | Wheel result", "Enter a letter: | Letter to call"});
    QTest::keyClicks(window.letterBox(), "l");
    QTest::keyClick(window.letterBox(), Qt::Key_Return);
    // HELLO WORLD has three Ls, so 3 x 300 gives the 900. Cell 5 holds an O that nobody has called
    // and still reads as blank, and the called L leaves a space in the row of letters, between K
    // and M.
    expectControls(window, {
                               "L | Row 1, cell 3",
                               "L | Row 1, cell 4",
                               "blank | Row 1, cell 5",
                               "900 | Player 1 money this round",
                               "0 | Player 2 money this round",
                               "0 | Player 1 total",
                               "10 | Seconds left",
                               "ABCDEFGHIJK MNOPQRSTUVWXYZ | Letters not yet called",
                               "ANN | Player 1 name",
                           });

    // There is no Z in the phrase, so the turn passes to the second seat. Both seats' descriptions
    // are checked, since the words about the turn must leave one as they reach the other.
    random.values = {testing::wheelDraw(6)};
    window.logic().spinClicked();
    QTest::keyClicks(window.letterBox(), "z");
    QTest::keyClick(window.letterBox(), Qt::Key_Return);
    expectControls(window, {"ANN | Seat 1", "BOB | Seat 2, whose turn it is"});

    ui.prompts = {"BEA"};
    // Players are numbered from 1 here. The new name must reach both controls that show it, the
    // seat and the name beside the money, and the turn must stay where it was.
    window.logic().renameClicked(2);
    expectControls(window, {"BEA | Seat 2, whose turn it is", "BEA | Player 2 name"});
}

TEST_F(AccessibilityTest, BonusWindowNamesItsCellsAndSaysWhatEachBoxIsFor)
{
    files.append(storage::PuzzleList::Bonus, "GREEN TEA");
    bonus::BonusRound logic(ui, ui, files, random, ui.drawnBonus);
    bonus::BonusWindow window(logic);
    window.logic().load(900);
    // In GREEN TEA the R and N show from the start, while the A in cell 9 is still hidden. It
    // reads as blank, just like cell 20 beyond the end of the phrase, so the tool gives away no
    // more than the screen does.
    expectControls(window, {
                               "blank | Row 1, cell 1",
                               "R | Row 1, cell 2",
                               "N | Row 1, cell 5",
                               "blank | Row 1, cell 9",
                               "blank | Row 1, cell 20",
                               "Consonant 1 | One letter",
                               "Consonant 2 | One letter",
                               "Consonant 3 | One letter",
                               "Vowel | One letter",
                               "20 | Seconds left",
                               "Bonus answer | Your answer",
                           });

    // The boxes are numbered in the order of their descriptions: 0 to 2 take the consonants and 3
    // the vowel. C and D are not in the phrase, so only G and A turn cells.
    for (int k = 0; k < bonus::kBoxes; ++k) {
        QTest::keyClicks(window.box(k), QStringList{"g", "c", "d", "a"}[k]);
    }
    window.logic().doneClicked();
    expectControls(window, {"G | Row 1, cell 1", "A | Row 1, cell 9"});
}

TEST_F(AccessibilityTest, EditorNamesItsBoxesByTheCaptionsAboveThem)
{
    files.append(storage::PuzzleList::Regular, "HELLO");
    editor::PhraseEditor logic(ui, ui, files);
    editor::EditorWindow window(logic);
    window.logic().load();
    expectControls(window, {"Existing Phrases | Existing phrases", "Phrase to Add  (52 chr. Max) | Phrase to add"});
    // Switching lists changes the captions, and the names have to follow them: the limit goes from
    // 52, the cells of the main board, to 20, those of the bonus board. The descriptions stay the
    // same.
    window.logic().viewBonus();
    expectControls(window,
                   {"Existing Bonus Puzzles | Existing phrases", "Phrase to Add  (20 chr. Max) | Phrase to add"});
}

TEST_F(AccessibilityTest, EditorListingReadsTheLinesInSightAsTheTextOfAReadOnlyBox)
{
    files.append(storage::PuzzleList::Regular, "HELLO");
    files.append(storage::PuzzleList::Regular, "WORLD");
    editor::PhraseEditor logic(ui, ui, files);
    editor::EditorWindow window(logic);
    window.logic().load();
    window.show();
    QAccessibleInterface* listing = QAccessible::queryAccessibleInterface(window.listing());
    ASSERT_NE(listing, nullptr);
    EXPECT_EQ(listing->text(QAccessible::Name), "Existing Phrases");
    EXPECT_EQ(listing->text(QAccessible::Value), "\n1. HELLO\n2. WORLD");
    EXPECT_TRUE(listing->state().readOnly);
    EXPECT_TRUE(listing->state().multiLine);
    QAccessibleTextInterface* text = listing->textInterface();
    ASSERT_NE(text, nullptr);
    // The value starts with a line break, so offset 0 is that break, 1 to 8 are "1. HELLO", 9 is
    // the second break and 10 to 17 are "2. WORLD": 18 characters. The end of a range is
    // exclusive, hence 1 to 9 for the first line.
    EXPECT_EQ(text->characterCount(), 18);
    EXPECT_EQ(text->text(1, 9), "1. HELLO");
    int start = -1;
    int end = -1;
    // Offset 12 is the space after "2.", so the whole line around it is expected, not just the
    // text from there on.
    EXPECT_EQ(text->textAtOffset(12, QAccessible::LineBoundary, &start, &end), "2. WORLD");

    // Offsets 4 to 9 cover HELLO without its number, and the cursor ends up at the end of the
    // selection.
    text->setSelection(0, 4, 9);
    EXPECT_EQ(window.listing()->selectedText(), "HELLO") << "a selection made by the tool is the box's";
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(4, 9));
    EXPECT_EQ(text->selectionCount(), 1);
    EXPECT_EQ(text->cursorPosition(), 9);
    const QRect w = text->characterRect(13);  // the W of WORLD
    ASSERT_FALSE(w.isEmpty());
    // The point lies a quarter of the width left of the middle, in the left half of the W. Offset
    // 13 is then right whether the box looks for the character under the point or for the nearest
    // gap between two characters.
    EXPECT_EQ(text->offsetAtPoint(w.center() - QPoint(w.width() / 4, 0)), 13);
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);
}

// The two ways an assistive tool puts text into a box: setting its value, or editing its text.
struct ToolEdit {
    const char* name;
    std::function<void(QAccessibleInterface*, const QString&)> put;
};

void PrintTo(const ToolEdit& edit, std::ostream* out)
{
    *out << edit.name;
}

// Runs the same test once for each way of putting text into a box. The way comes from the
// parameter, so the test body does not depend on which one is in use.
class ToolTextTest : public AccessibilityTest, public ::testing::WithParamInterface<ToolEdit> {
protected:
    static void put(QLineEdit* box, const QString& text)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(accessible, nullptr);
        GetParam().put(accessible, text);
        // Shows that the edit reached the box before the test goes on to ask whether the window
        // counted it. A failed ASSERT leaves only this function, not the test that called it.
        ASSERT_EQ(box->text(), text);
    }
};

// Text put in by a tool must count like typed text in the letter box, the bonus boxes and the
// editor. Each window has a block of its own, so it and its logic are gone before the next one is
// built on the same files and ui.
TEST_P(ToolTextTest, CountsAsTypedInEveryWindow)
{
    files.append(storage::PuzzleList::Regular, "HELLO WORLD");
    files.append(storage::PuzzleList::Bonus, "GREEN TEA");
    {
        ui.prompts = {"ANN", "BOB", "CY"};
        game::MainGame logic(ui, ui, files, random, ui.drawnRegular);
        game::MainWindow window(logic);
        logic.load();
        random.values = {testing::wheelDraw(6)};  // 300
        logic.spinClicked();
        put(window.letterBox(), "l");
        QTest::keyClick(window.letterBox(), Qt::Key_Return);
        EXPECT_EQ(window.cell(2)->text(), "L");
        EXPECT_EQ(logic.state().roundMoney[0], 900);
    }
    {
        bonus::BonusRound logic(ui, ui, files, random, ui.drawnBonus);
        bonus::BonusWindow window(logic);
        logic.load(900);
        for (int k = 0; k < bonus::kBoxes; ++k) {
            put(window.box(k), QStringList{"g", "c", "d", "a"}[k]);
        }
        // Clearing the log here makes its first entry the first thing said after Done, which must
        // be the win: 25000 plus the 900 passed to load() gives 25900.
        ui.log.clear();
        QTest::mouseClick(window.doneButton(), Qt::LeftButton);
        ASSERT_TRUE(logic.state().answerVisible) << "the letters counted";
        put(window.answerBox(), "green tea");
        QTest::keyClick(window.answerBox(), Qt::Key_Return);
        EXPECT_EQ(ui.log.front(), "message: You Win $25,000\n\rYour grand total is $25900");
    }
    {
        editor::PhraseEditor logic(ui, ui, files);
        editor::EditorWindow window(logic);
        logic.load();
        put(window.phraseBox(), "world peace");
        QTest::mouseClick(window.addRegularButton(), Qt::LeftButton);
        // The phrase is stored in upper case and after the one already there, so reading the file
        // back shows both that the text counted and that nothing was overwritten.
        EXPECT_EQ(files.readAll(storage::PuzzleList::Regular),
                  (std::vector<std::string>{"HELLO WORLD", "WORLD PEACE"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ToolTextTest,
    ::testing::Values(ToolEdit{"SetValue", [](QAccessibleInterface* box,
                                              const QString& text) { box->setText(QAccessible::Value, text); }},
                      ToolEdit{"EditText",
                               [](QAccessibleInterface* box, const QString& text) {
                                   QAccessibleEditableTextInterface* editable = box->editableTextInterface();
                                   ASSERT_NE(editable, nullptr);
                                   // The length is read from the box before anything is deleted,
                                   // so the range covers all of the old text and the insertion at
                                   // 0 starts from an empty box.
                                   editable->deleteText(0, static_cast<int>(box->text(QAccessible::Value).size()));
                                   editable->insertText(0, text);
                               }}),
    [](const ::testing::TestParamInfo<ToolEdit>& info) { return std::string(info.param.name); });

TEST_F(AccessibilityTest, ExtentsFollowTheFittedLayout)
{
    files.append(storage::PuzzleList::Regular, "HELLO WORLD");
    // Set before the window is built and resized; the doubled sizes below hold only with this
    // choice on.
    ui.choicesNow.fitToWindow = true;
    game::MainGame logic(ui, ui, files, random, ui.drawnRegular);
    game::MainWindow window(logic);
    logic.load();
    window.show();
    // The height added is what the window has beyond its central widget, so that the central
    // widget itself gets 1144 x 874. The next line stops the test if it did not, since the sizes
    // below would then mean nothing.
    window.resize(QSize(1144, 874) + QSize(0, window.height() - window.centralWidget()->height()));
    ASSERT_EQ(window.centralWidget()->size(), QSize(1144, 874));
    struct Control {
        const char* name;
        QSize drawn;  // twice the design size
    };
    // Label2(1), for example, is 25 x 33 in the design and so 50 x 66 here.
    for (const Control c : {Control{"Label2(1)", {50, 66}}, Control{"Command1", {146, 66}},
                            Control{"Shape1", {210, 66}}, Control{"letleft", {482, 34}}}) {
        auto* control = window.findChild<QWidget*>(c.name);
        ASSERT_NE(control, nullptr) << c.name;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr) << c.name;
        // An accessible rectangle is in screen coordinates, so the control's corner is mapped to
        // the screen before comparing.
        EXPECT_EQ(accessible->rect(), QRect(control->mapToGlobal(QPoint(0, 0)), c.drawn)) << c.name;
    }
}

}  // namespace
}  // namespace talvoria

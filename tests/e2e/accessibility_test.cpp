// What assistive tools read from the windows through Qt's accessibility interface.
#include "bonus/widgets/bround.h"
#include "editor/widgets/edit.h"
#include "game/widgets/form1.h"
#include "scripted_ui.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace talvoria {
namespace {

// Every control of the window that has an accessible description, as "NAME | DESCRIPTION".
QStringList describedControls(QWidget& window)
{
    QStringList out;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        if (accessible && !accessible->text(QAccessible::Description).isEmpty()) {
            out << accessible->text(QAccessible::Name) + " | " + accessible->text(QAccessible::Description);
        }
    }
    return out;
}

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

    testing::TempFolder folder;
    storage::PuzzleFiles files{folder.path()};
    testing::ScriptedUi ui;
    testing::FixedRandom random;
};

TEST_F(AccessibilityTest, MainWindowNamesWhatItShowsAndSaysWhatEachControlIs)
{
    files.append(storage::PuzzleList::Regular, "HELLO WORLD");
    ui.prompts = {"ANN", "BOB", "CY"};
    game::MainGame logic(ui, ui, files, random);
    game::Form1 window(logic);
    window.logic().load();

    // The first and last cells of each row; row 2 starts at cell 19 and row 3 at cell 35.
    expectControls(window, {"blank | Row 1, cell 1", "blank | Row 1, cell 18", "blank | Row 2, cell 1",
                            "blank | Row 2, cell 16", "blank | Row 3, cell 1", "blank | Row 3, cell 18",
                            "ANN | Seat 1, whose turn it is", "BOB | Seat 2", "CY | Seat 3"});

    random.values = {testing::wheelDraw(6)};  // 300
    window.logic().spinClicked();
    expectControls(window, {"300 | Wheel result", "Enter a letter: | Letter to call"});
    QTest::keyClicks(window.entry(), "l");
    QTest::keyClick(window.entry(), Qt::Key_Return);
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

    random.values = {testing::wheelDraw(6)};
    window.logic().spinClicked();
    QTest::keyClicks(window.entry(), "z");
    QTest::keyClick(window.entry(), Qt::Key_Return);
    expectControls(window, {"ANN | Seat 1", "BOB | Seat 2, whose turn it is"});

    ui.prompts = {"BEA"};
    window.logic().renameClicked(2);
    expectControls(window, {"BEA | Seat 2, whose turn it is", "BEA | Player 2 name"});
}

TEST_F(AccessibilityTest, BonusWindowNamesItsCellsAndSaysWhatEachBoxIsFor)
{
    files.append(storage::PuzzleList::Bonus, "GREEN TEA");
    bonus::BonusRound logic(ui, ui, files, random);
    bonus::Bround window(logic);
    window.logic().load(900);
    expectControls(window, {
                               "blank | Row 1, cell 1",
                               "R | Row 1, cell 2",
                               "N | Row 1, cell 5",
                               "blank | Row 1, cell 9",
                               "blank | Row 1, cell 20",
                               "Enter a constanint : | Consonant 1",
                               "Enter a constanint : | Consonant 2",
                               "Enter a constanint : | Consonant 3",
                               "Enter a vowel : | Vowel",
                               "20 | Seconds left",
                               " | Your answer",
                           });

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
    editor::Edit window(logic);
    window.logic().load();
    expectControls(window, {"Existing Phrases | Existing phrases", "Phrase to Add  (52 chr. Max) | Phrase to add"});
    window.logic().viewBonus();
    expectControls(window,
                   {"Existing Bonus Puzzles | Existing phrases", "Phrase to Add  (20 chr. Max) | Phrase to add"});
}

TEST_F(AccessibilityTest, EditorListingReadsTheLinesInSightAsTheTextOfAReadOnlyBox)
{
    files.append(storage::PuzzleList::Regular, "HELLO");
    files.append(storage::PuzzleList::Regular, "WORLD");
    editor::PhraseEditor logic(ui, ui, files);
    editor::Edit window(logic);
    window.logic().load();
    window.show();
    QAccessibleInterface* listing = QAccessible::queryAccessibleInterface(window.existing());
    ASSERT_NE(listing, nullptr);
    EXPECT_EQ(listing->text(QAccessible::Name), "Existing Phrases");
    EXPECT_EQ(listing->text(QAccessible::Value), "\n1. HELLO\n2. WORLD");
    EXPECT_TRUE(listing->state().readOnly);
    EXPECT_TRUE(listing->state().multiLine);
    QAccessibleTextInterface* text = listing->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 18);
    EXPECT_EQ(text->text(1, 9), "1. HELLO");
    int start = -1;
    int end = -1;
    EXPECT_EQ(text->textAtOffset(12, QAccessible::LineBoundary, &start, &end), "2. WORLD");

    text->setSelection(0, 4, 9);
    EXPECT_EQ(window.existing()->selectedText(), "HELLO") << "a selection made by the tool is the box's";
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(4, 9));
    EXPECT_EQ(text->selectionCount(), 1);
    EXPECT_EQ(text->cursorPosition(), 9);
    const QRect w = text->characterRect(13);  // the W of WORLD
    ASSERT_FALSE(w.isEmpty());
    EXPECT_EQ(text->offsetAtPoint(w.center() - QPoint(w.width() / 4, 0)), 13);
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);
}

}  // namespace
}  // namespace talvoria

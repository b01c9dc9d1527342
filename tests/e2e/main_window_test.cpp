/*
 * Drives the main window with mouse clicks, typed letters and menu actions, then reads the outcome
 * from widgets, game state, puzzle files and the messages the driver has seen. Most tests begin
 * with start, which fills the puzzle file and queues the names before the session shows the
 * window; the other helpers need that window to exist. Wheel draws and prompt answers are likewise
 * queued before the action that uses them. The damaged-file test shows the session itself, and the
 * icon test needs no session at all.
 */
#include "app/qt/program.h"
#include "app/qt/session.h"
#include "layout_check.h"
#include "program_fixture.h"
#include "scripted_ui.h"
#include "ui/qt/board_cell.h"
#include "ui/qt/colours.h"
#include "ui/qt/qt_services.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace talvoria {
namespace {

// The whole program on puzzle files of a fresh folder, with real windows and dialogs.
class MainWindowTest : public ::testing::Test, protected testing::ProgramOnFolder {
protected:
    // The phrase and the names must be in place before show, because showing the main window asks
    // for the names and prepares round 1 at once.
    void start(const std::string& phrase, const std::vector<QString>& names = {"ANN", "BOB", "CY"})
    {
        files.append(storage::PuzzleList::Regular, phrase);
        for (const QString& name : names) {
            driver.prompts.push_back({name});
        }
        session.show(services::Window::Main);
        ASSERT_NE(session.mainWindow(), nullptr);
    }
    // Dereferences without a check, so it may be called only while the session has a main window.
    game::MainWindow& window() { return *session.mainWindow(); }
    // Matches the whole text exactly and passes over hidden labels, so null means the player
    // cannot see that text.
    QLabel* labelWithText(const QString& text)
    {
        for (QLabel* label : window().findChildren<QLabel*>()) {
            if (label->text() == text && label->isVisible()) {
                return label;
            }
        }
        return nullptr;
    }
    QPushButton* button(const QString& caption) { return testing::buttonIn(window(), caption); }
};

TEST_F(MainWindowTest, OpensMaximizedWithThePhraseOnTheBoard)
{
    start("HELLO WORLD");
    EXPECT_EQ(driver.seen,
              (QStringList{"Talvoria: Player 1, Please enter your name", "Talvoria: Player 2, Please enter your name",
                           "Talvoria: Player 3, Please enter your name", "Talvoria: Prepare to start round 1"}));
    EXPECT_EQ(window().windowTitle(), "Talvoria");
    EXPECT_TRUE(window().windowState() & Qt::WindowMaximized);
    // Lets pending events run, so that the cells are checked after the window has settled.
    QTest::qWait(0);
    for (int i = 0; i < 52; ++i) {
        // HELLO WORLD fills cells 0 to 10 with its space at 5, so ten cells show and the other 42
        // stay hidden. Cell numbers in the messages count from 1.
        const bool letter = i < 11 && i != 5;
        EXPECT_EQ(window().cell(i)->isVisible(), letter) << "cell " << i + 1;
        if (letter) {
            EXPECT_EQ(window().cell(i)->background(), ui::colour::blue) << "cell " << i + 1;
            EXPECT_EQ(window().cell(i)->text(), "");
        }
    }
    // Cells 21 and 18 lie beyond the phrase and are hidden, yet they still have their place and
    // size. Widths differ between cells, here 27 and 25.
    EXPECT_EQ(window().cell(21)->width(), 27);
    EXPECT_EQ(window().cell(18)->geometry(), QRect(48, 64, 25, 33));
    EXPECT_NE(labelWithText("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), nullptr);
    EXPECT_NE(labelWithText("ANN"), nullptr);
    EXPECT_NE(labelWithText("10"), nullptr);
}

TEST_F(MainWindowTest, NamesOutsideThePuzzleCodePageShowAsTyped)
{
    // The names are given as escaped UTF-8 bytes, so the test does not depend on the encoding the
    // source is read in. A lossy conversion on the way to the label would make the lookup fail.
    start("HELLO WORLD", {QString::fromUtf8("Zo\xC3\xAB"), QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC"), "CY"});
    EXPECT_NE(labelWithText(QString::fromUtf8("Zo\xC3\xAB")), nullptr);
    EXPECT_NE(labelWithText(QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC")), nullptr);
}

TEST_F(MainWindowTest, SpinTypeALetterAndEnterRevealsAndPays)
{
    start("HELLO WORLD");
    random.values = {testing::wheelDraw(6)};  // 300
    QTest::mouseClick(button("&SPIN"), Qt::LeftButton);
    QLineEdit* entry = window().letterBox();
    ASSERT_TRUE(entry->isVisible());
    EXPECT_EQ(window().focusWidget(), entry);
    auto* spin = window().findChild<QLabel*>(QStringLiteral("spin"));
    EXPECT_EQ(spin->accessibleName(), "300") << "the result is told at once, while the label still rolls";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window().rolling(); }));
    // The label's text shows the result only after the roll, so this lookup has to follow the
    // wait.
    EXPECT_EQ(labelWithText("300"), spin);
    // SPIN stays disabled until the letter has been entered, and is checked to be enabled again at
    // the end.
    EXPECT_FALSE(button("&SPIN")->isEnabled());
    QTest::keyClicks(entry, "l");
    QTest::keyClick(entry, Qt::Key_Return);
    // Counting from 0, the L's of HELLO WORLD stand at 2, 3 and 9. Revealing them also takes away
    // their blue background.
    for (const int i : {2, 3, 9}) {
        EXPECT_EQ(window().cell(i)->text(), "L");
        EXPECT_EQ(window().cell(i)->background(), ui::colour::windowBackground());
    }
    EXPECT_NE(labelWithText("900"), nullptr) << "three L's at 300";
    // A used letter leaves a space behind, so the rest of the alphabet keeps its position.
    EXPECT_NE(labelWithText("ABCDEFGHIJK MNOPQRSTUVWXYZ"), nullptr);
    EXPECT_FALSE(entry->isVisible());
    EXPECT_TRUE(button("&SPIN")->isEnabled());
}

TEST_F(MainWindowTest, EditorFromTheFileMenuAddsAPhraseTheNextRoundCanDraw)
{
    start("HELLO WORLD");
    QAction* editPhrases = nullptr;
    for (QAction* action : window().findChildren<QAction*>()) {
        if (action->text() == "&Edit Phrases") {
            editPhrases = action;
        }
    }
    ASSERT_NE(editPhrases, nullptr);
    editPhrases->trigger();
    editor::EditorWindow* edit = session.editorWindow();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->windowTitle(), "Edit Phrases");
    EXPECT_FALSE(window().logic().turnClock().running()) << "opening the editor stops the turn clock";
    // Each entry in the listing starts with a line break, including the first.
    EXPECT_EQ(edit->listing()->listingText(), "\n1. HELLO WORLD");

    QTest::keyClicks(edit->phraseBox(), "second round");
    QTest::mouseClick(edit->addRegularButton(), Qt::LeftButton);
    EXPECT_EQ(edit->listing()->listingText(), "\n1. HELLO WORLD\n2. SECOND ROUND");
    // Phrases count from 1, and the lower-case typing is stored in capitals.
    EXPECT_EQ(files.readPhrase(storage::PuzzleList::Regular, 2), "SECOND ROUND");

    editPhrases->trigger();
    EXPECT_EQ(session.editorWindow(), edit) << "a second choice brings the open editor forward";

    random.values = {0.99};
    // Draw and answer must both be queued before the click, since round 2 has already begun when
    // mouseClick returns.
    driver.prompts.push_back({"hello world"});
    QTest::mouseClick(button("SO&LVE"), Qt::LeftButton);
    EXPECT_EQ(window().logic().state().round, 2);
    // SECOND ROUND is 12 characters long, and only that much of the board's word is compared.
    EXPECT_EQ(window().logic().state().board.word().substr(0, 12), "SECOND ROUND");
}

TEST_F(MainWindowTest, DamagedPuzzleFileEndsTheProgramWithItsMessage)
{
    // The count ffff reads as -1 in a signed 16-bit number, which the message below reports. The
    // file must be written before show, and start is not used because it insists on a main window.
    testing::writeFile(folder.path() / "stats.dat", testing::record("0200 ffff"));
    session.show(services::Window::Main);
    ASSERT_FALSE(driver.seen.isEmpty());
    EXPECT_EQ(driver.seen.last(),
              "Talvoria: " + QString::fromStdString((folder.path() / "stats.dat").string()) +
                  ", record 1: the count -1 is negative\nThe game cannot go on and will now close.");
    EXPECT_EQ(endStatus, 1);
    EXPECT_TRUE(session.ended());
}

TEST(GameIcon, IsThereWhenTheGameRunsFromItsBuildFolder)
{
    const QIcon icon = app::gameIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 48, 256}) {
        // QIcon may return a smaller pixmap than requested but does not enlarge one, so an exact
        // match at 256 shows that the icon can supply that size.
        EXPECT_EQ(icon.pixmap(size).size(), QSize(size, size)) << size;
    }
}

}  // namespace
}  // namespace talvoria

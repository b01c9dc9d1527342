/*
 * Opens the editor window on stored phrases, types and clicks in it, and compares the listing, the
 * entry box and the puzzle files after each step. Phrases are stored before the window loads them,
 * so they are in the listing from the start. The scripted user interface keeps a log, which stays
 * empty while phrases are added and gets one entry when the window closes.
 */
#include "editor/widgets/edit.h"
#include "layout_check.h"
#include "window_fixture.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace talvoria::editor {
namespace {

using storage::PuzzleList;

// The editor window loaded on the regular list, as the File menu opens it.
class EditorWindowTest : public testing::WindowTest<Edit> {
protected:
    void open(const std::vector<std::string>& regular = {})
    {
        store(PuzzleList::Regular, regular);
        WindowTest::open([](PhraseEditor& editor) { editor.load(); });
    }
};

TEST_F(EditorWindowTest, PhrasesTypedAndAddedShowInTheListingAndReachTheFiles)
{
    open({"HELLO"});
    EXPECT_EQ(window->windowTitle().toStdString(), "Edit Phrases");
    EXPECT_EQ(window->centralWidget()->size(), QSize(Edit::kClientWidth, Edit::kClientHeight));
    // The listing text begins with an empty line, so phrase n stands on line n when lines are
    // counted from 0.
    EXPECT_EQ(window->existing()->toPlainText().toStdString(), "\n1. HELLO");
    EXPECT_TRUE(window->command1()->isVisible());
    EXPECT_FALSE(window->command2()->isVisible());

    // Typed in small letters, the phrase is listed and stored in capitals.
    QTest::keyClicks(window->addword(), QStringLiteral("world peace"));
    QTest::mouseClick(window->command1(), Qt::LeftButton);
    EXPECT_EQ(window->existing()->toPlainText().toStdString(), "\n1. HELLO\n2. WORLD PEACE");
    EXPECT_EQ(window->addword()->text().toStdString(), "");
    EXPECT_EQ(files.readAll(PuzzleList::Regular), (std::vector<std::string>{"HELLO", "WORLD PEACE"}));

    // Switching to the bonus list swaps the two add buttons, which share one place in the layout,
    // and changes the length limit in the caption.
    window->findChild<QAction*>(QStringLiteral("viewbon"))->trigger();
    EXPECT_EQ(window->frame2Caption()->text().toStdString(), "Phrase to Add  (20 chr. Max)");
    EXPECT_FALSE(window->command1()->isVisible());
    EXPECT_TRUE(window->command2()->isVisible());
    QTest::keyClicks(window->addword(), QStringLiteral("tea"));
    // Enter adds to the list in view, here the bonus list, just as a click on the visible button
    // would.
    QTest::keyClick(window->addword(), Qt::Key_Return);
    EXPECT_EQ(window->existing()->toPlainText().toStdString(), "\n1. TEA");
    EXPECT_EQ(files.readAll(PuzzleList::Bonus), (std::vector<std::string>{"TEA"}));
    EXPECT_TRUE(ui.log.empty());
}

TEST_F(EditorWindowTest, EnterAfterTwoCharactersStoresNothingAndKeepsThem)
{
    open({"HELLO"});
    // Two characters are refused without a message, while the three of "tea" are accepted in the
    // test above.
    QTest::keyClicks(window->addword(), QStringLiteral("ab"));
    QTest::keyClick(window->addword(), Qt::Key_Return);
    EXPECT_EQ(window->addword()->text().toStdString(), "ab");
    EXPECT_EQ(files.readAll(PuzzleList::Regular), (std::vector<std::string>{"HELLO"}));
    EXPECT_EQ(window->existing()->toPlainText().toStdString(), "\n1. HELLO");
    EXPECT_TRUE(ui.log.empty());
}

TEST_F(EditorWindowTest, EveryControlSitsWhereTheLayoutPutsIt)
{
    open();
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

// Each test of this class runs once for every key listed in the instantiation below.
class CloseKeyTest : public EditorWindowTest, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(CloseKeyTest, PressesTheFocusedCloseButton)
{
    open();
    window->command4()->setFocus();
    QTest::keyClick(window->command4(), GetParam());
    // Comparing the whole log also shows that one key press closes the window only once.
    EXPECT_EQ(ui.log, (std::vector<std::string>{"unload: Editor"}));
}

INSTANTIATE_TEST_SUITE_P(Keys, CloseKeyTest, ::testing::Values(Qt::Key_Space, Qt::Key_Return),
                         [](const ::testing::TestParamInfo<Qt::Key>& info) {
                             // The key's name becomes the end of the test name, where gtest takes
                             // only letters, digits and underscores; "Space" and "Return" both
                             // fit.
                             return QKeySequence(info.param).toString().toStdString();
                         });

}  // namespace
}  // namespace talvoria::editor

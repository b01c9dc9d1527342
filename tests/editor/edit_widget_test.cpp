/*
 * Checks the editor window without a fixture class: each test builds one struct that holds a
 * temporary folder, the puzzle files in it, a scripted user interface and the window itself.
 * Typing and clicking go to the window, and the results are read back from its controls, from the
 * files and from the interface's log. As nothing is shared between two such structs, every test
 * starts from its own files and an empty log.
 */
#include "edit.h"
#include "layout_check.h"
#include "scripted_ui.h"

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

// The editor window shown on the puzzle files of a fresh folder, holding `regular`.
struct ShownEditor {
    explicit ShownEditor(const std::vector<std::string>& regular = {})
    {
        for (const std::string& phrase : regular) {
            // The order of appending decides the numbers the phrases get in the listing.
            files.append(PuzzleList::Regular, phrase);
        }
        // The phrases must be in the files by now, as load fills the listing from them.
        window.logic().load();
        window.show();
    }

    // Members are built in this order and destroyed in reverse. The files need the folder's path,
    // and the window is made from the files and the interface, so it has to stay last.
    testing::TempFolder folder;
    storage::PuzzleFiles files{folder.path()};
    testing::ScriptedUi ui;
    // One scripted object fills both interface parameters, so whatever comes through either lands
    // in the same log. The window takes ownership of the editor logic.
    Edit window{std::make_unique<PhraseEditor>(ui, ui, files)};
};

TEST(EditorWindow, PhrasesTypedAndAddedShowInTheListingAndReachTheFiles)
{
    ShownEditor shown({"HELLO"});
    Edit& window = shown.window;
    // A const reference keeps the test from writing to the files itself, so new phrases can only
    // come through the window.
    const storage::PuzzleFiles& files = shown.files;

    EXPECT_EQ(window.windowTitle().toStdString(), "Edit Phrases");
    EXPECT_EQ(window.centralWidget()->size(), QSize(Edit::kClientWidth, Edit::kClientHeight));
    EXPECT_EQ(window.existing()->toPlainText().toStdString(), "\n1. HELLO");
    EXPECT_TRUE(window.command1()->isVisible());
    EXPECT_FALSE(window.command2()->isVisible());

    QTest::keyClicks(window.addword(), QStringLiteral("world peace"));
    QTest::mouseClick(window.command1(), Qt::LeftButton);
    EXPECT_EQ(window.existing()->toPlainText().toStdString(), "\n1. HELLO\n2. WORLD PEACE");
    EXPECT_EQ(window.addword()->text().toStdString(), "");
    EXPECT_EQ(files.readAll(PuzzleList::Regular), (std::vector<std::string>{"HELLO", "WORLD PEACE"}));

    // The listing now shows the bonus list, which starts out empty, so the phrase added next gets
    // number 1.
    window.findChild<QAction*>(QStringLiteral("viewbon"))->trigger();
    EXPECT_EQ(window.frame2Caption()->text().toStdString(), "Phrase to Add  (20 chr. Max)");
    EXPECT_FALSE(window.command1()->isVisible());
    EXPECT_TRUE(window.command2()->isVisible());
    QTest::keyClicks(window.addword(), QStringLiteral("tea"));
    QTest::keyClick(window.addword(), Qt::Key_Return);
    EXPECT_EQ(window.existing()->toPlainText().toStdString(), "\n1. TEA");
    EXPECT_EQ(files.readAll(PuzzleList::Bonus), (std::vector<std::string>{"TEA"}));
    EXPECT_TRUE(shown.ui.log.empty());
}

TEST(EditorWindow, EveryControlSitsWhereTheLayoutPutsIt)
{
    ShownEditor shown;
    // Command1 and Command2 have the same rectangle, which works because the window shows one of
    // them at a time.
    testing::expectLayout(shown.window, {
                                            {"Frame1", {16, 8, 393, 257}},
                                            {"existing", {56, 24, 281, 217}},
                                            {"Frame2", {16, 272, 393, 97}},
                                            {"addword", {64, 24, 265, 25}},
                                            {"Command1", {160, 64, 81, 25}},
                                            {"Command2", {160, 64, 81, 25}},
                                            {"Command4", {176, 376, 81, 25}},
                                        });
}

TEST(EditorWindow, SpaceOrEnterOnTheFocusedCloseClosesIt)
{
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        // A new editor for each key starts with an empty log; a shared one would still hold the
        // entry from the first key.
        ShownEditor shown;
        shown.window.command4()->setFocus();
        QTest::keyClick(shown.window.command4(), key);
        EXPECT_EQ(shown.ui.log, (std::vector<std::string>{"unload: Editor"}))
            << QKeySequence(key).toString().toStdString();
    }
}

}  // namespace
}  // namespace talvoria::editor

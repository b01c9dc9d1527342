// What the player first sees comes first: the first name prompt opens before the main window is
// built, and the icon is looked up only once a frame is on the screen.
#include "app/qt/program.h"
#include "program_fixture.h"

#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace talvoria {
namespace {

TEST(StartUp, TheFirstNamePromptOpensBeforeTheMainWindowIsBuilt)
{
    testing::ProgramOnFolder program;
    program.files.append(storage::PuzzleList::Regular, "HELLO WORLD");
    // Minus one stands for no prompt seen, so the check for 0 at the end fails both when a main
    // window was already there and when no prompt opened at all.
    int windowsAtFirstPrompt = -1;
    program.driver.inspect = [&](QWidget*) {
        // Only the first call counts windows; later prompts leave the number alone.
        if (windowsAtFirstPrompt < 0) {
            windowsAtFirstPrompt = 0;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                windowsAtFirstPrompt += qobject_cast<QMainWindow*>(widget) ? 1 : 0;
            }
            EXPECT_EQ(program.session.mainWindow(), nullptr);
        }
        return true;
    };
    program.session.show(services::Window::Main);
    EXPECT_EQ(program.driver.seen.first(), "Talvoria: Player 1, Please enter your name");
    EXPECT_EQ(windowsAtFirstPrompt, 0) << "no window was built before the first prompt";
    ASSERT_NE(program.session.mainWindow(), nullptr);
    EXPECT_TRUE(program.session.mainWindow()->isVisible());
    EXPECT_EQ(program.session.mainWindow()->logic().state().names[0], "Player 1");
}

TEST(StartUp, TheIconIsSetOnceTheFirstFrameIsPainted)
{
    // The application icon belongs to the whole process, so this test needs whatever ran before it
    // to have left the icon unset.
    ASSERT_TRUE(QApplication::windowIcon().isNull());
    app::setIconAfterFirstFrame();
    // A turn of the event loop with no window shown must not be enough to set the icon.
    QApplication::processEvents();
    EXPECT_TRUE(QApplication::windowIcon().isNull()) << "nothing was painted yet";
    QWidget window;
    window.resize(200, 100);
    window.show();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }));
    // A widget without an icon of its own returns the application's, so equal cache keys show that
    // the window has picked it up.
    EXPECT_EQ(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    EXPECT_EQ(QApplication::windowIcon().availableSizes().size(), app::gameIcon().availableSizes().size());
}

}  // namespace
}  // namespace talvoria

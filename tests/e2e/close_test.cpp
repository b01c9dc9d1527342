// The close control of each window, with and without one of its dialogs open.
#include "app/qt/session.h"
#include "program_fixture.h"
#include "scripted_ui.h"
#include "ui/qt/qt_services.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace talvoria {
namespace {

// The parameter names the window under test. SetUp plays the program up to that window, so both
// tests start with it open; files, driver, session and endStatus come from the base class.
class CloseTest : public ::testing::TestWithParam<services::Window>, protected testing::ProgramOnFolder {
protected:
    void SetUp() override
    {
        files.append(storage::PuzzleList::Regular, "HELLO WORLD");
        files.append(storage::PuzzleList::Bonus, "GREEN TEA");
        // The game asks for three names as it opens, so the answers are queued before show().
        driver.prompts = {{"ANN"}, {"BOB"}, {"CY"}};
        session.show(services::Window::Main);
        ASSERT_NE(session.mainWindow(), nullptr);
        switch (GetParam()) {
        case services::Window::Main: window = session.mainWindow(); break;
        case services::Window::Editor:
            session.mainWindow()->logic().editPhrasesClicked();
            window = session.editorWindow();
            break;
        case services::Window::Bonus:
            // Reaching the bonus window takes three rounds, each won by answering the solve prompt
            // with the phrase; small letters match the capitals in the file.
            for (int round = 1; round <= 3; ++round) {
                driver.prompts.push_back({"hello world"});
                session.mainWindow()->logic().solveClicked();
            }
            // Objects given to deleteLater() wait for a return to the event loop. Delivering the
            // event by hand destroys them now.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            window = session.bonusWindow();
            break;
        }
        ASSERT_FALSE(window.isNull());
        // Forgets the dialogs of the setup, so that whatever is in the list later came from
        // closing the window.
        driver.seen.clear();
    }

    // Runs an action of the window that opens a dialog: a prompt, or a refusal of empty boxes.
    void openDialog()
    {
        switch (GetParam()) {
        case services::Window::Main: session.mainWindow()->logic().solveClicked(); break;
        case services::Window::Bonus: session.bonusWindow()->logic().doneClicked(); break;
        case services::Window::Editor: session.editorWindow()->logic().editRegular(); break;
        }
    }

    // A QPointer turns null when its widget is destroyed, which is how the tests tell a closed
    // window from a destroyed one.
    QPointer<QWidget> window;
};

TEST_P(CloseTest, EndsTheProgramFromTheGameAndClosesOnlyTheEditor)
{
    if (GetParam() == services::Window::Bonus) {
        bonus::BonusRound& round = session.bonusWindow()->logic();
        // Box 0 gets G, box 1 C, box 2 D and box 3 the vowel A; doneClicked() then moves on to the
        // timed answer.
        for (int k = 0; k < bonus::kBoxes; ++k) {
            round.setBoxText(k, std::string(1, "GCDA"[k]));
        }
        round.doneClicked();
        ASSERT_TRUE(round.answerClock().running()) << "closed while the answer is timed";
    }
    EXPECT_TRUE(window->close());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(driver.seen.isEmpty()) << "no dialog on the way out";
    if (GetParam() == services::Window::Editor) {
        EXPECT_TRUE(window.isNull()) << "the editor is unloaded";
        EXPECT_EQ(session.editorWindow(), nullptr);
        EXPECT_FALSE(session.ended());
        EXPECT_NE(session.mainWindow(), nullptr);
    } else {
        // endStatus is set by the program's end, so 0 shows both that it ended and that it ended
        // normally.
        EXPECT_EQ(endStatus, 0);
    }
    if (GetParam() == services::Window::Main) {
        EXPECT_FALSE(session.mainWindow()->logic().turnClock().running());
    }
    if (GetParam() == services::Window::Bonus) {
        EXPECT_FALSE(session.bonusWindow()->logic().answerClock().running());
    }
}

TEST_P(CloseTest, IsRefusedWhileADialogIsOpen)
{
    // Empty means that no dialog came up, which is a different failure from a close that was
    // accepted.
    std::optional<bool> accepted;
    driver.inspect = [this, &accepted](QWidget*) {
        // The close is tried from inside the dialog's own run, and only for the first dialog, so a
        // later one cannot overwrite the result.
        if (!accepted) {
            accepted = window->close();
        }
        return true;
    };
    openDialog();
    // The callback refers to a local variable, so it is dropped before that variable goes out of
    // scope.
    driver.inspect = {};
    ASSERT_TRUE(accepted.has_value()) << "a dialog opened";
    EXPECT_FALSE(*accepted);
    // A close that had wrongly gone through could have left a deletion pending; carrying it out
    // here would turn the pointer null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(session.ended());
}

INSTANTIATE_TEST_SUITE_P(Windows, CloseTest,
                         ::testing::Values(services::Window::Main, services::Window::Bonus, services::Window::Editor),
                         [](const ::testing::TestParamInfo<services::Window>& info) {
                             switch (info.param) {
                             case services::Window::Main: return "Main";
                             case services::Window::Bonus: return "Bonus";
                             case services::Window::Editor: return "Editor";
                             }
                             return "";
                         });

// A session ended while a released window still waits for the event loop to destroy it.
TEST(SessionEnd, DestroysAReleasedWindowBeforeTheLogicItShows)
{
    testing::TempFolder folder;
    storage::PuzzleFiles files(folder.path());
    files.append(storage::PuzzleList::Regular, "HELLO WORLD");
    testing::FixedRandom random;
    ui::QtServices ui;
    testing::DialogDriver driver;
    driver.prompts = {{"ANN"}, {"BOB"}, {"CY"}};
    // Held by pointer so that the test chooses when the session dies, while the files, random
    // source and services it uses live on.
    auto session = std::make_unique<app::Session>(ui.all(), files, random);
    session->setEndHandler([](int) {});
    session->show(services::Window::Main);
    ASSERT_NE(session->mainWindow(), nullptr);
    session->mainWindow()->logic().editPhrasesClicked();
    const QPointer<editor::EditorWindow> editor = session->editorWindow();
    ASSERT_FALSE(editor.isNull());
    editor->logic().closeClicked();
    ASSERT_FALSE(editor.isNull()) << "released, destroyed once the event loop runs";
    // No event loop has run since closeClicked(), so the editor is still waiting for its deletion
    // when the session goes.
    session.reset();
    EXPECT_TRUE(editor.isNull());
    // Flushes what is still posted: a deletion left over for the destroyed editor would show
    // itself here.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace talvoria

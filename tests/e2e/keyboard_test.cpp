// A whole game played with the keyboard alone: access keys, typing, Tab, Space and Enter.
#include "app/qt/session.h"
#include "program_fixture.h"
#include "scripted_ui.h"
#include "ui/qt/qt_services.h"
#include "ui/qt/stage.h"

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace talvoria {
namespace {

// Keys go to whichever control has the focus, so each step depends on where the previous one left
// it. An ASSERT that fails inside a helper returns from that helper only, and the test itself
// carries on.
class KeyboardTest : public ::testing::Test, protected testing::ProgramOnFolder {
protected:
    // One phrase in each list leaves the draw no choice: round 1 is HELLO WORLD and the bonus
    // puzzle is GREEN TEA, so the answers can be scripted in advance.
    void SetUp() override
    {
        files.append(storage::PuzzleList::Regular, "HELLO WORLD");
        files.append(storage::PuzzleList::Bonus, "GREEN TEA");
    }

    // Shortcuts reach only the active window. The offscreen platform leaves no window active
    // once a dialog closes, where a desktop would activate the dialog's parent again.
    static void activate(QWidget* window)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Keys go where the player's typing would go: the focused control.
    static QWidget* focused()
    {
        QWidget* widget = QApplication::focusWidget();
        // ASSERT cannot be used here because it returns without a value, which works only in void
        // functions. After a failure the null still goes to the caller.
        EXPECT_NE(widget, nullptr) << "nothing has the keyboard focus";
        return widget;
    }

    // Gives an empty string when nothing has the focus or when the focused widget is no push
    // button, so a comparison with a caption fails cleanly. Captions keep their ampersand, as in
    // "&SPIN".
    static QString focusedCaption()
    {
        auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        return button ? button->text() : QString();
    }

    // An access key of the window presses its button once the button's press animation has run.
    static void accessKey(QWidget* window, Qt::Key key, const std::function<bool()>& done)
    {
        activate(window);
        QTest::keyClick(window, key, Qt::AltModifier);
        // The wait runs the event loop and calls done repeatedly until it is true or the time is
        // up, so done should only read state.
        ASSERT_TRUE(QTest::qWaitFor(done)) << "Alt+" << QKeySequence(key).toString().toStdString();
    }
};

TEST_F(KeyboardTest, AWholeGameWithTheEditorByKeysAlone)
{
    driver.prompts = {{"ANN"}, {"BOB"}, {"CY"}};
    // Answers the question about playing again that ends the game.
    driver.questions = {false};
    session.show(services::Window::Main);
    // A QPointer turns null when its window is deleted, so the checks further down can tell that
    // the window is gone.
    QPointer<game::MainWindow> main = session.mainWindow();
    ASSERT_NE(main, nullptr);
    activate(main);
    EXPECT_EQ(focusedCaption(), "&SPIN") << "the window opens with SPIN focused";

    random.values = {testing::wheelDraw(0)};  // 150
    accessKey(main, Qt::Key_S, [&] { return main->letterBox()->isVisible(); });
    EXPECT_EQ(focused(), main->letterBox()) << "the letter box takes the keys";
    QTest::keyClicks(focused(), "l");
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(main->logic().state().roundMoney[0], 450) << "three L's at 150";
    EXPECT_FALSE(main->letterBox()->isVisible());
    EXPECT_EQ(focusedCaption(), "&SPIN") << "the keys go back to SPIN when the letter box closes";

    QTest::keyClick(main, Qt::Key_F, Qt::AltModifier);
    auto* fileMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(fileMenu, nullptr) << "Alt+F opens the File menu";
    // No Alt here: the open menu takes the plain letter itself.
    QTest::keyClick(fileMenu, Qt::Key_E);
    QPointer<editor::EditorWindow> edit = session.editorWindow();
    ASSERT_NE(edit, nullptr) << "E chooses Edit Phrases";
    ASSERT_TRUE(QTest::qWaitForWindowActive(edit));
    ASSERT_EQ(focused(), edit->phraseBox());
    QTest::keyClicks(focused(), "second round");
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(files.readAll(storage::PuzzleList::Regular), (std::vector<std::string>{"HELLO WORLD", "SECOND ROUND"}));
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focusedCaption(), "Add It");
    QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_EQ(focusedCaption(), "Close");
    QTest::keyClick(focused(), Qt::Key_Space);
    // Deleting the closed window is only queued, so the queue is flushed before the pointer is
    // checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(edit.isNull()) << "Space on Close closes the editor";

    activate(main);
    ASSERT_EQ(focusedCaption(), "&SPIN");
    // The wheel gives 150 again and HELLO WORLD has one H, so the 450 already won grows to 600.
    random.values = {testing::wheelDraw(0)};
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_EQ(focused(), main->letterBox()) << "Enter on the focused SPIN spins";
    QTest::keyClicks(focused(), "h");
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(main->logic().state().roundMoney[0], 600);

    // No puzzle comes up twice before both were played: round 2 gets the phrase just added.
    for (int round = 1; round <= 3; ++round) {
        // The answer has to be queued before Alt+L asks for it. With two phrases in the file,
        // round 3 returns to HELLO WORLD.
        driver.prompts.push_back({round == 2 ? "second round" : "hello world"});
        // The null check must come first, because the third solve takes the main window away and
        // its state can no longer be read. In round 1 the wait ends once the state says round 2.
        accessKey(main, Qt::Key_L, [&] { return main.isNull() || main->logic().state().round > round; });
        if (round < 3) {
            EXPECT_EQ(main->logic().state().round, round + 1) << "Alt+L solved round " << round;
        }
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(main.isNull()) << "the third solve leads to the bonus round";

    bonus::BonusWindow* bonus = session.bonusWindow();
    ASSERT_NE(bonus, nullptr);
    activate(bonus);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(focused(), bonus->box(k)) << "Tab leads through the letter boxes in order";
        // Boxes 0 to 2 get the consonants g, c and d, and box 3 gets the vowel a.
        QTest::keyClicks(focused(), QStringList{"g", "c", "d", "a"}[k]);
        QTest::keyClick(focused(), Qt::Key_Tab);
    }
    ASSERT_EQ(focused(), bonus->doneButton()) << "and from the vowel to Done";
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_TRUE(bonus->answerBox()->isVisible()) << "Enter on Done presses it";
    EXPECT_EQ(focused(), bonus->answerBox());
    QTest::keyClicks(focused(), "green tea");
    QTest::keyClick(focused(), Qt::Key_Return);

    // The 600 won in round 1 plus 25,000 makes 25600; rounds 2 and 3 were solved without a spin
    // and add nothing.
    EXPECT_TRUE(driver.seen.contains("Talvoria: You Win $25,000\nYour grand total is $25600"));
    EXPECT_EQ(driver.seen.last(), "Talvoria: Do you wish to play again?");
    EXPECT_EQ(endStatus, 0);
}

TEST_F(KeyboardTest, AltOOpensTheOptionsAndFTurnsFitToWindowOnAndOff)
{
    driver.prompts = {{"ANN"}, {"BOB"}, {"CY"}};
    session.show(services::Window::Main);
    QPointer<game::MainWindow> main = session.mainWindow();
    ASSERT_NE(main, nullptr);
    // The first pass expects the option to turn on, so it must be off at the start; the second
    // pass turns it off again. Each pass compares the stage, the choices in memory and the choices
    // loaded afresh, which must all agree.
    for (const bool fitted : {true, false}) {
        activate(main);
        QTest::keyClick(main, Qt::Key_O, Qt::AltModifier);
        auto* options = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(options, nullptr) << "Alt+O opens the Options menu";
        EXPECT_EQ(options->title(), "&Options");
        QTest::keyClick(options, Qt::Key_F);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "F chooses Fit to Window";
        EXPECT_EQ(main->stage()->fitted(), fitted);
        EXPECT_EQ(ui.choices.choices().fitToWindow, fitted);
        EXPECT_EQ(ui::loadChoices().fitToWindow, fitted) << "kept for the next run";
    }
}

}  // namespace
}  // namespace talvoria

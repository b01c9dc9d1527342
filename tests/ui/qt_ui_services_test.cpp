/*
 * Drives the Qt dialogs, clocks and kept choices without a user at the screen. A dialog call
 * blocks until it is closed, so each test first arms whenDialogOpens, whose timer fires inside the
 * dialog's own event loop, looks at the open window and dismisses it. The call then returns and
 * the test checks what was seen and what came back. The last test opens no dialog and instead
 * passes choices through the settings file.
 */
#include "ui/qt/qt_ui_services.h"

#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <gtest/gtest.h>

namespace talvoria::ui {
namespace {

// Runs `inside` once the next modal dialog is open, then dismisses it with `button`
// (Cancel/No/OK); for an input dialog, `typed` is entered first.
void whenDialogOpens(std::function<void(QWidget*)> inside, const QString& typed = {}, bool accept = true)
{
    // On the heap because it must outlive this function: the dialog opens only after the return.
    // The lambda copies its captures, so `typed` may be a temporary.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            return;
        }
        // Stopped before `inside` runs, since that may spin the event loop itself and a further
        // tick would run it twice.
        poll->stop();
        poll->deleteLater();
        inside(modal);
        if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            input->setTextValue(typed);
            accept ? input->accept() : input->reject();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // A message has no Yes button, so accepting falls back to Ok. Declining needs a box
            // that has a No button.
            box->button(accept ? (box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok) : QMessageBox::No)
                ->click();
        }
    });
    poll->start(5);
}

// Spins the event loop for a while, as a dialog left open would.
void waitInLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(QtUiServices, ClocksStandStillWhileADialogIsOpenAndResumeAfter)
{
    QtUiServices ui(10);
    int ticks = 0;
    auto running = ui.createClock([&] { ++ticks; });
    int restartedTicks = 0;
    auto restarted = ui.createClock([&] { ++restartedTicks; });
    running->start();
    // Starts at -1 so that the check for 0 fails if the dialog callback never ran.
    int ticksWhileOpen = -1;
    whenDialogOpens([&](QWidget*) {
        const int before = ticks;
        restarted->start();  // a start during the dialog takes effect when it closes
        waitInLoop(150);
        // Only ticks made during the wait count for the first clock, which was already running;
        // the second had never been started, so its whole count is used.
        ticksWhileOpen = ticks - before + restartedTicks;
    });
    ui.message("hold");
    EXPECT_EQ(ticksWhileOpen, 0);
    EXPECT_TRUE(running->running());
    EXPECT_TRUE(restarted->running());
    // Waits at most 500 rounds of 10 ms, about 5 seconds, and stops once both clocks have ticked.
    for (int i = 0; i < 500 && (ticks == 0 || restartedTicks == 0); ++i) {
        waitInLoop(10);
    }
    EXPECT_GT(ticks, 0);
    EXPECT_GT(restartedTicks, 0);
}

TEST(QtUiServices, DialogsAreTitledAndShowBothLineBreakOrders)
{
    QtUiServices ui;
    QString title;
    QString text;
    whenDialogOpens([&](QWidget* w) {
        title = w->windowTitle();
        text = static_cast<QMessageBox*>(w)->text();
        EXPECT_EQ(static_cast<QMessageBox*>(w)->icon(), QMessageBox::NoIcon);
    });
    ui.message("You Win $25,000\n\rline two\r\nline three");
    EXPECT_EQ(title, "Talvoria");
    EXPECT_EQ(text, "You Win $25,000\nline two\nline three");

    whenDialogOpens([](QWidget*) {}, {}, false);
    EXPECT_FALSE(ui.ask("Do you wish to play again?"));
    whenDialogOpens([](QWidget*) {});
    EXPECT_TRUE(ui.ask("Do you wish to play again?"));
}

TEST(QtUiServices, PromptGivesTheTypedTextOrEmptyOnCancel)
{
    QtUiServices ui;
    QString title;
    whenDialogOpens([&](QWidget* w) { title = w->windowTitle(); }, QString::fromUtf8("Zo\xC3\xAB \xE6\x97\xA5"));
    EXPECT_EQ(ui.prompt("Player 1, Please enter your name", kTitle), "Zo\xC3\xAB \xE6\x97\xA5");
    EXPECT_EQ(title, "Talvoria");
    // Text is entered before the cancel, so the empty answer shows that it was dropped.
    whenDialogOpens([&](QWidget* w) { title = w->windowTitle(); }, QStringLiteral("typed"), false);
    EXPECT_EQ(ui.prompt("Solve the puzzle", "Solve"), "");
    EXPECT_EQ(title, "Solve");
}

TEST(QtUiServices, ChoicesAreKeptInTheUsersConfigFolderForTheNextRun)
{
    const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/talvoria/talvoria.ini");
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) << "the tests keep choices in a folder of their own";
    {
        // The scope ends the first service, so the one built below has to get its choices from the
        // file.
        QtUiServices first;
        EXPECT_EQ(first.choices(), Choices{}) << "the game as designed until a choice is made";
        first.choices().fitToWindow = true;
        first.choices().clockFactor = 2;
        first.keepChoices();
    }
    EXPECT_TRUE(QFile::exists(file));
    Choices kept;
    kept.fitToWindow = true;
    kept.clockFactor = 2;
    EXPECT_EQ(QtUiServices().choices(), kept);

    for (const char* nonsense : {"0", "4", "fast"}) {
        // The temporary QSettings writes its value out when destroyed, before loadChoices reads.
        // The file held 2 until now, so a 1 can't be left over.
        QSettings(file, QSettings::IniFormat).setValue(QStringLiteral("clockFactor"), nonsense);
        EXPECT_EQ(loadChoices().clockFactor, 1) << nonsense;
    }
    // Puts the defaults back, which the first check of this test needs if it runs again on the
    // same folder.
    saveChoices({});
    EXPECT_EQ(loadChoices(), Choices{});
}

}  // namespace
}  // namespace talvoria::ui

/*
 * Runs the Qt services for real: modal dialogs, clocks that halt behind them, long texts fitted to
 * the screen, and choices kept in a settings file. A dialog call blocks until the dialog closes,
 * so a test first arms whenDialogOpens(), which looks at the dialog and answers it from inside the
 * dialog's own event loop, and checks what it captured once the call has returned. The settings
 * tests share one file below XDG_CONFIG_HOME, so each clears or overwrites it before relying on
 * what it holds.
 */
#include "core/catalogue.h"
#include "ui/qt/dialog_text.h"
#include "ui/qt/qt_services.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace talvoria::ui {
namespace {

using core::Text;
using services::Choices;

// Runs `inside` once the next modal dialog is open, then dismisses it with `button`
// (Cancel/No/OK); for an input dialog, `typed` is entered first.
void whenDialogOpens(const std::function<void(QWidget*)>& inside, const QString& typed = {}, bool accept = true)
{
    // The timer lives on the heap because this function returns before the dialog opens. It goes
    // on polling until it meets a modal dialog, so arm it once for each dialog: one left over
    // would answer the next.
    auto* poll = new QTimer;
    // Everything is captured by copy, since the arguments may be gone by the time the timer fires.
    QObject::connect(poll, &QTimer::timeout, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            return;
        }
        // Stopped before `inside` runs, because `inside` may spin the event loop itself and a
        // second timeout would then run it again on the same dialog. The deletion is put off
        // because the timer is still in the middle of its own signal.
        poll->stop();
        poll->deleteLater();
        inside(modal);
        if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            // The text is entered even when the dialog is then cancelled, so a test can see that
            // it is thrown away.
            input->setTextValue(typed);
            accept ? input->accept() : input->reject();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // Accepting clicks Yes if the box has one, else OK. Refusing clicks No, so `accept`
            // may be false only for a box that asks a question: button() gives null for a button
            // the box does not have.
            box->button(accept ? (box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok) : QMessageBox::No)
                ->click();
        }
    });
    poll->start(5);
}

// Spins the event loop for a while, as a dialog left open would.
void waitInLoop(int ms)
{
    // A nested loop lets timers fire while it waits, which a plain sleep would not; clocks that
    // should stand still get a real chance to tick.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(QtServices, ClocksStandStillWhileADialogIsOpenAndResumeAfter)
{
    QtServices ui(10);
    int ticks = 0;
    auto running = ui.clocks.createClock([&] { ++ticks; });
    int restartedTicks = 0;
    auto restarted = ui.clocks.createClock([&] { ++restartedTicks; });
    running->start();
    // Stays at -1 if the dialog is never seen, so the check for 0 below cannot pass by accident.
    int ticksWhileOpen = -1;
    whenDialogOpens([&](QWidget*) {
        const int before = ticks;
        restarted->start();  // a start during the dialog takes effect when it closes
        waitInLoop(150);
        // The running clock may have ticked before the dialog was seen, so only the difference
        // counts. The other clock had not been started before, so all of its ticks count.
        ticksWhileOpen = ticks - before + restartedTicks;
    });
    ui.dialogs.message({Text::TimeUp});
    EXPECT_EQ(ticksWhileOpen, 0);
    // Both clocks must be running as soon as message() returns, though their ticks come only when
    // the event loop turns again.
    EXPECT_TRUE(running->running());
    EXPECT_TRUE(restarted->running());
    // Waits at most 500 times 10 ms, about five seconds, and stops once both clocks have ticked,
    // so a slow machine passes and a fast one loses no time.
    for (int i = 0; i < 500 && (ticks == 0 || restartedTicks == 0); ++i) {
        waitInLoop(10);
    }
    EXPECT_GT(ticks, 0);
    EXPECT_GT(restartedTicks, 0);
}

TEST(QtServices, DialogsAreTitledAndShowBothLineBreakOrders)
{
    QtServices ui;
    QString title;
    QString text;
    // The title and text are copied out while the box is open, as it is gone after message()
    // returns. The cast holds because message() opens a QMessageBox.
    whenDialogOpens([&](QWidget* w) {
        title = w->windowTitle();
        text = static_cast<QMessageBox*>(w)->text();
        EXPECT_EQ(static_cast<QMessageBox*>(w)->icon(), QMessageBox::NoIcon);
    });
    ui.dialogs.message({.text = Text::BonusWon, .amount = 25900});
    EXPECT_EQ(title, "Talvoria");
    EXPECT_EQ(text, "You Win $25,000\nYour grand total is $25900");
    whenDialogOpens([&](QWidget* w) { text = static_cast<QMessageBox*>(w)->text(); });
    ui.dialogs.message({.text = Text::BonusLost, .amount = 900, .phrase = "GREEN TEA"});
    EXPECT_EQ(text, "You lose\nThe word was GREEN TEA\nYou still won $900");

    // The same question is answered twice, first with No and then with Yes.
    whenDialogOpens([](QWidget*) {}, {}, false);
    EXPECT_FALSE(ui.dialogs.ask({Text::PlayAgain}));
    whenDialogOpens([](QWidget*) {});
    EXPECT_TRUE(ui.dialogs.ask({Text::PlayAgain}));
}

TEST(QtServices, PromptGivesTheTypedTextOrEmptyOnCancel)
{
    QtServices ui;
    QString title;
    // The name mixes letters of one, two and three bytes in UTF-8, so a conversion through a
    // narrower encoding would lose some of them.
    whenDialogOpens([&](QWidget* w) { title = w->windowTitle(); }, QString::fromUtf8("Zo\xC3\xAB \xE6\x97\xA5"));
    EXPECT_EQ(ui.dialogs.prompt({.text = Text::EnterName, .player = 1}, {Text::Title}), "Zo\xC3\xAB \xE6\x97\xA5");
    EXPECT_EQ(title, "Talvoria");
    whenDialogOpens([&](QWidget* w) { title = w->windowTitle(); }, QStringLiteral("typed"), false);
    EXPECT_EQ(ui.dialogs.prompt({Text::SolvePrompt}, {Text::SolveTitle}), "");
    EXPECT_EQ(title, "Solve");
}

TEST(QtServices, TextsThatFitTheScreenAreShownAsTheyAre)
{
    // The font labels use, so that the widths measured are those of the dialog's text.
    const QFont font = QApplication::font("QLabel");
    // The empty text must stay empty, the run of blank lines must not shrink, and the long
    // sentence must get no breaks added.
    for (const QString& text : {QStringLiteral("Player 1, Please enter your name"),
                                QStringLiteral("The old puzzle: HELLO WORLD\n\n\nNew Puzzle:"), QString(),
                                QStringLiteral("Talvoria: stats.dat: is missing while words.dat holds phrases: the "
                                               "list is damaged\nThe game cannot go on and will now close.")}) {
        EXPECT_EQ(fitToScreen(text, font, QSize(800, 600)), text);
    }
}

// One shape of text too long for the screen, with the name the test case goes by.
struct LongText {
    const char* what;
    QString text;
    QString word;  // when set, every full line is made of whole copies of it
};

// Prints the case by its name, where GoogleTest would otherwise dump the object's bytes.
void PrintTo(const LongText& c, std::ostream* out)
{
    *out << c.what;
}

// Wrapping may turn a space into a line break, so both are dropped before texts are compared:
// "LINE LINE" and "LINE\nLINE" become the same. The text comes by value, so the caller's stays
// whole.
QString withoutSpaces(QString text)
{
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\n'));
    return text;
}

class LongTextTest : public ::testing::TestWithParam<LongText> {};

TEST_P(LongTextTest, IsWrappedToTheScreenAndCutWhereItRunsPastItsFoot)
{
    const LongText& c = GetParam();
    const QFont font = QApplication::font("QLabel");
    const QFontMetrics metrics(font);
    const QSize room(800, 600);
    const QString shown = fitToScreen(c.text, font, room);
    const QStringList lines = shown.split(QLatin1Char('\n'));
    EXPECT_GT(lines.size(), 1);
    // Of the 600 pixels 500 are left for text: at a line spacing of 20, 25 lines pass and 26 do
    // not.
    EXPECT_LE(lines.size() * metrics.lineSpacing(), room.height() - 100) << "room is left for the buttons";
    for (qsizetype i = 0; i < lines.size(); ++i) {
        EXPECT_LE(metrics.horizontalAdvance(lines[i]), room.width() / 2) << lines[i].toStdString();
        // The last line is left out, since the cut may fall inside a word there and the ellipsis
        // follows.
        if (!c.word.isEmpty() && i + 1 < lines.size()) {
            // The line is built again from the number of words counted in it. "WORD WO" counts one
            // and gives "WORD", so a split word fails, as does a space left at the end.
            EXPECT_EQ(lines[i], QStringList(lines[i].count(c.word), c.word).join(QLatin1Char(' ')))
                << "whole words only";
        }
    }
    // U+2026 is the ellipsis that marks the cut. The test stops here if it is missing, because the
    // next step takes the last character off as that mark.
    ASSERT_TRUE(shown.endsWith(QChar(0x2026)));
    // Without the ellipsis, what is shown must be the beginning of the full text, so nothing is
    // lost or changed before the cut.
    EXPECT_TRUE(withoutSpaces(c.text).startsWith(withoutSpaces(shown.chopped(1)))) << "only breaks are added";
}

// The first text has a name with no space in it, which must be broken inside the word, so it sets
// no word to check. The second can break at its spaces; the third has its breaks already and is
// too long only in height.
INSTANTIATE_TEST_SUITE_P(
    EveryShape, LongTextTest,
    ::testing::Values(LongText{"OneLongName", QStringLiteral("Rename ") + QString(35000, QLatin1Char('W')), {}},
                      LongText{"ManyWords", QStringLiteral("WORD ").repeated(3000).trimmed(), QStringLiteral("WORD")},
                      LongText{"ManyLines", QStringLiteral("LINE\n").repeated(500).trimmed(), QStringLiteral("LINE")}),
    [](const ::testing::TestParamInfo<LongText>& info) { return std::string(info.param.what); });

// A dialog whose frame and every button lie on the screen's free part.
void expectOnScreen(QWidget* dialog, const char* what)
{
    // The available part leaves out what the desktop keeps for itself, such as a panel, and the
    // frame measured against it includes the title bar.
    const QRect free = dialog->screen()->availableGeometry();
    EXPECT_LE(dialog->frameGeometry().width(), free.width()) << what;
    EXPECT_LE(dialog->frameGeometry().height(), free.height()) << what;
    const auto buttons = dialog->findChildren<QAbstractButton*>();
    // Without this a dialog with no buttons would pass, as the loop would have nothing to check.
    EXPECT_FALSE(buttons.isEmpty()) << what;
    for (const QAbstractButton* button : buttons) {
        if (button->isVisible()) {
            // A button's position is relative to its parent, so it is mapped to screen
            // coordinates, the ones `free` is in.
            EXPECT_TRUE(free.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
                << what << ": " << button->text().toStdString();
        }
    }
}

TEST(QtServices, DialogsWithHugeTextsFitTheScreen)
{
    QtServices ui;
    const std::string name(35000, 'W');
    // The check runs while the dialog is open, when its frame and buttons have their real places.
    whenDialogOpens([](QWidget* w) { expectOnScreen(w, "prompt"); });
    ui.dialogs.prompt({.text = Text::RenamePrompt, .name = name}, {Text::Title});
    whenDialogOpens([](QWidget* w) { expectOnScreen(w, "message"); });
    ui.dialogs.message({.text = Text::Closing, .detail = "Player " + name + " wins"});
    whenDialogOpens([](QWidget* w) { expectOnScreen(w, "question"); });
    // The question has no space to break at, as in the name above, but goes through the box with
    // Yes and No.
    ui.dialogs.ask({.text = Text::Closing, .detail = std::string(40000, 'Q') + "?"});
}

TEST(QtServices, DialogTextOnAWideScreenIsWrappedToAReadableWidth)
{
    const QFont font = QApplication::font("QLabel");
    const QFontMetrics metrics(font);
    const QString shown = fitToScreen(QStringLiteral("WORD ").repeated(3000).trimmed(), font, QSize(3840, 2160));
    const QStringList lines = shown.split(QLatin1Char('\n'));
    ASSERT_GT(lines.size(), 1);
    for (const QString& line : lines) {
        // Half of this screen would be 1920 pixels, so a fixed limit must take over here, while on
        // the 800 pixel screen above the half, 400, is the smaller.
        EXPECT_LE(metrics.horizontalAdvance(line), 520) << "a message box's line, not the screen's width";
    }
}

// The settings file the choices are kept in, for this test's config folder.
QString settingsFile()
{
    // Put together by hand instead of asking choicesFile(), so a change in where the choices are
    // kept shows up in the tests.
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/talvoria/talvoria.ini");
}

TEST(QtServices, ChoicesAreKeptInTheUsersConfigFolderForTheNextRun)
{
    const QString file = settingsFile();
    // Checked before the file is removed: without a folder of its own the test must not touch any
    // settings.
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) << "the tests keep choices in a folder of their own";
    QFile::remove(file);
    {
        // The block ends this object before the file is looked at, and a new one then has to read
        // the choices back.
        QtChoices first;
        EXPECT_EQ(first.choices(), Choices{}) << "the game as designed until a choice is made";
        first.change([](Choices& c) {
            c.fitToWindow = true;
            c.clockFactor = 2;
        });
    }
    EXPECT_TRUE(QFile::exists(file));
    // The whole struct is compared, so a change to any other choice would show too.
    Choices kept;
    kept.fitToWindow = true;
    kept.clockFactor = 2;
    EXPECT_EQ(QtChoices().choices(), kept);

    // Every choice away from its default comes back as it was kept.
    const Choices away{.fitToWindow = true,
                       .clockFactor = 3,
                       .sound = false,
                       .animations = false,
                       .keepWordsWhole = true,
                       .seat2 = static_cast<int>(services::SeatPlayer::Hard),
                       .seat3 = static_cast<int>(services::SeatPlayer::Easy)};
    QtChoices().change([&](Choices& c) { c = away; });
    EXPECT_EQ(QtChoices().choices(), away) << "Unhurried and every switch read back as kept";

    // 0 and 4 lie just outside the factors 1 to 3, and "fast" is no number; each falls back to 1.
    for (const char* nonsense : {"0", "4", "fast"}) {
        QSettings(file, QSettings::IniFormat).setValue(QStringLiteral("clockFactor"), nonsense);
        EXPECT_EQ(loadChoices().clockFactor, 1) << nonsense;
    }
    // A seat kept as anything but a person or a computer's skill is a person's.
    for (const char* nonsense : {"-1", "4", "hard"}) {
        // Seats are kept as numbers, so the word "hard" is as unknown as -1 or 4.
        QSettings(file, QSettings::IniFormat).setValue(QStringLiteral("seat1"), nonsense);
        EXPECT_EQ(loadChoices().seat(1), services::SeatPlayer::Person) << nonsense;
    }
    saveChoices({});
    EXPECT_EQ(loadChoices(), Choices{});
}

TEST(QtServices, MotionFollowsTheAnimationsChoiceAlone)
{
    QFile::remove(settingsFile());
    QtChoices choices;
    // All four pairs are tried, so a mix-up of the two switches would show where they differ.
    for (const bool sound : {false, true}) {
        for (const bool animations : {false, true}) {
            choices.change([&](Choices& c) {
                c.sound = sound;
                c.animations = animations;
            });
            EXPECT_EQ(choices.drawsMotion(), animations) << "sound " << sound << ", animations " << animations;
        }
    }
}

TEST(QtServices, ChoicesThatCannotBeKeptAreSaidOnceAndHoldForTheGame)
{
    const QString file = settingsFile();
    QFile::remove(file);
    // A folder cannot be opened as a file by any user, whereas a write-protected file could still
    // be written by root.
    ASSERT_TRUE(QDir().mkpath(file)) << "a folder where the settings file belongs";
    std::vector<std::string> said;
    {
        QtChoices choices([&](const core::Message& m) { said.push_back(core::english(m)); });
        choices.change([](Choices& c) { c.fitToWindow = true; });
        // This change cannot be kept either, but the list compared below holds one message, so the
        // second failure must stay silent.
        choices.change([](Choices& c) { c.clockFactor = 2; });
        EXPECT_TRUE(choices.choices().fitToWindow) << "the change holds for this game";
        EXPECT_EQ(choices.choices().clockFactor, 2);
    }
    // The folder has to go, or later tests could not put a settings file at this path.
    QDir(file).removeRecursively();
    EXPECT_EQ(said, (std::vector<std::string>{"talvoria: the choices cannot be kept in " + file.toStdString() +
                                              "; they hold until the game ends"}));
}

TEST(QtServices, APipeWhereTheSettingsFileBelongsIsNeitherReadNorWritten)
{
    const QString file = settingsFile();
    QFile::remove(file);
    // mkfifo() makes the pipe only, so the folder around it must be there first.
    QDir().mkpath(QFileInfo(file).path());
    ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    std::vector<std::string> said;
    {
        // Opening the pipe to read or write would wait for a writer or a reader that never comes.
        QtChoices choices([&](const core::Message& m) { said.push_back(core::english(m)); });
        EXPECT_EQ(choices.choices(), Choices{}) << "the defaults";
        choices.change([](Choices& c) { c.clockFactor = 2; });
        EXPECT_EQ(choices.choices().clockFactor, 2) << "the change holds for this game";
    }
    EXPECT_EQ(loadChoices(), Choices{});
    // A pipe exists but is not a regular file. Had saving replaced it with a new settings file,
    // isFile() would be true.
    EXPECT_TRUE(QFileInfo(file).exists() && !QFileInfo(file).isFile()) << "the pipe is left as it is";
    QFile::remove(file);
    // Done after the pipe is removed, so that the QSettings made here does not meet it.
    // choicesFile() must name the very file Qt picks for this organization and application.
    EXPECT_EQ(
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("talvoria"), QStringLiteral("talvoria"))
            .fileName(),
        choicesFile())
        << "the file the choices are kept in";
    // The only message is about the change that could not be kept; falling back to the defaults at
    // the start says nothing.
    EXPECT_EQ(said, (std::vector<std::string>{"talvoria: the choices cannot be kept in " + file.toStdString() +
                                              "; they hold until the game ends"}));
}

TEST(QtServices, ASettingsFileOverAMegabyteIsNotReadAndLeftAsItIs)
{
    const QString file = settingsFile();
    QDir().mkpath(QFileInfo(file).path());
    // The head is valid and sets fitToWindow, so if the file were read after all, the choices
    // would differ from the defaults. The filling of 2097152 bytes takes it past the limit.
    const QByteArray big = "[General]\nfitToWindow=true\n" + QByteArray(qsizetype{2} * 1024 * 1024, '#');
    {
        // The block closes the file, so all its bytes are written before QtChoices looks at it.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(big);
    }
    std::vector<std::string> said;
    QtChoices choices([&](const core::Message& m) { said.push_back(core::english(m)); });
    EXPECT_EQ(choices.choices(), Choices{}) << "the defaults";
    choices.change([](Choices& c) { c.clockFactor = 3; });
    EXPECT_EQ(choices.choices().clockFactor, 3);
    // The message comes from loading; the change made afterwards is not kept and adds no second
    // one.
    EXPECT_EQ(said, (std::vector<std::string>{"talvoria: " + file.toStdString() +
                                              " is larger than 1 MB and is not read; the game starts with the usual "
                                              "choices"}));
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // Equal to the byte, so the change of the clock was not written into it either.
    EXPECT_EQ(in.readAll(), big) << "the file is left alone";
    in.close();
    QFile::remove(file);
}

}  // namespace
}  // namespace talvoria::ui

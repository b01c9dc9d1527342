// Plays a game by keyboard alone, through the X server as a player's keys arrive, so that a
// screen reader beside it hears what a player would: the names, a round of spins, a miss, the
// clock, the editor's add, replace and listing, three solves and the bonus round. Writes every
// announcement the game made, and the names it expects the screen reader to read at the reading
// stops, one a line, to the file given. Run by orca_test.sh through with_orca.sh.
#include "app/qt/session.h"
#include "scripted_ui.h"
#include "ui/qt/qt_services.h"
#include "ui/qt/reading_stop.h"

#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <iostream>

namespace {

using namespace talvoria;

// Keys as a player presses them: through xdotool, one at a time at a human pace, an access key
// with Alt held for a moment. xdotool runs beside the game, whose event loop goes on meanwhile
// (Qt hands each key to the screen reader and waits for its answer).
using Keys = std::vector<QStringList>;  // xdotool commands, run one after another

Keys typed(const QString& text)
{
    return {{"type", "--delay", "150", text}};
}
Keys pressed(const QString& names)
{
    QStringList command{"key", "--delay", "200"};
    command += names.split(u' ');
    return {command};
}
Keys withAlt(const QString& letter)
{
    return {{"keydown", "alt", "sleep", "0.12", "key", letter, "sleep", "0.05", "keyup", "alt", "sleep", "0.3"}};
}
Keys operator+(Keys a, const Keys& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
void xdotool(const Keys& commands)
{
    QStringList script;
    for (const QStringList& command : commands) {
        QStringList quoted{QStringLiteral("xdotool")};
        for (const QString& arg : command) {
            quoted << u'\'' + QString(arg).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
        }
        script << quoted.join(u' ');
    }
    QProcess::startDetached(QStringLiteral("sh"), {QStringLiteral("-c"), script.join(QStringLiteral("; "))});
}
void type(const QString& text)
{
    xdotool(typed(text) + pressed(QStringLiteral("Return")));
}
void key(const QString& names)
{
    xdotool(pressed(names));
}
void accessKey(const QString& letter, const QString& then = {})
{
    xdotool(then.isEmpty() ? withAlt(letter) : withAlt(letter) + pressed(then));
}

struct Step {
    const char* what;
    std::function<bool()> ready;
    std::function<void()> act;
    // Pressed again while the step still waits to take effect: with a screen reader listening,
    // Qt 6.4 now and then drops a key whose answer from the reader came late.
    bool again = false;
    // How long a player listens once the step is ready before acting, where no clock runs: a
    // name read where the focus lands is spoken only while the focus is still there, and a
    // loaded screen reader may take a few seconds to get to it.
    int listenMs = 0;
};

QWidget* modal()
{
    QWidget* w = QApplication::activeModalWidget();
    return w && w->isVisible() ? w : nullptr;
}

bool promptSays(const QString& text)
{
    auto* input = qobject_cast<QInputDialog*>(modal());
    return input && input->isActiveWindow() && input->labelText().contains(text);
}

bool messageSays(const QString& text)
{
    auto* box = qobject_cast<QMessageBox*>(modal());
    return box && box->isActiveWindow() && box->text().contains(text);
}

}  // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: orca_play EXPECTED-FILE\n";
        return 2;
    }
    testing::TempFolder folder;
    storage::PuzzleFiles files(folder.path());
    files.append(storage::PuzzleList::Regular, "HELLO WORLD");
    files.append(storage::PuzzleList::Bonus, "GREEN TEA");
    testing::FixedRandom random;
    ui::QtServices services;
    app::Session session(services.all(), files, random);
    int status = -1;
    session.setEndHandler([&](int s) {
        status = s;
        QApplication::exit(s);
    });

    const auto mainWindow = [&] { return session.mainWindow(); };
    const auto mainReady = [&] {
        game::MainWindow* m = mainWindow();
        return m && !modal() && m->isActiveWindow() && !m->letterBox()->isVisible() &&
               m->logic().state().buttonsEnabled;
    };
    const auto letterBoxReady = [&] {
        game::MainWindow* m = mainWindow();
        return m && !modal() && QApplication::focusWidget() == m->letterBox();
    };
    const auto dismiss = [](const char* text) {
        return Step{text, [text] { return messageSays(QString::fromUtf8(text)); }, [] { key("Return"); }, true};
    };
    QStringList expectedNames;
    constexpr int kListenMs = 4000;

    std::vector<Step> steps{
        {"name 1", [] { return promptSays("Player 1"); }, [] { type("ANN"); }},
        {"name 2", [] { return promptSays("Player 2"); }, [] { type("BOB"); }},
        {"name 3", [] { return promptSays("Player 3"); }, [] { type("CY"); }},
        dismiss("Prepare to start round 1"),
        // The reading stops: Shift+Tab from SPIN to the board, again to the status, back to SPIN.
        {"board", mainReady, [] { key("shift+Tab"); }},
        {"status", [&] { return mainWindow() && QApplication::focusWidget() == mainWindow()->boardStop(); },
         [&] {
             expectedNames << mainWindow()->boardStop()->spokenName();
             key("shift+Tab");
         }},
        {"back to SPIN", [&] { return mainWindow() && QApplication::focusWidget() == mainWindow()->statusStop(); },
         [&] {
             // The seconds may have moved on by the time it is read: the turn and the money are checked.
             const QStringList parts = mainWindow()->statusStop()->spokenName().split(QStringLiteral("; "));
             expectedNames << parts.front() << parts.back();
             key("Tab Tab");
         }},
        // The editor: an add, the listing read by the arrows, a replace, then Close.
        {"editor", mainReady, [] { accessKey("f", "e"); }},
        {"add",
         [&] {
             editor::EditorWindow* e = session.editorWindow();
             return e && e->isActiveWindow() && QApplication::focusWidget() == e->phraseBox();
         },
         [] { type("second try"); }},
        {"listing", [&] { return files.readCount(storage::PuzzleList::Regular) == 2; },
         [] { key("shift+Tab Down Down"); }},
        {"replace", [&] { return session.editorWindow() && !modal(); }, [] { accessKey("e", "r"); }},
        {"which phrase", [] { return promptSays("What phrase"); }, [] { type("2"); }},
        {"new phrase", [] { return promptSays("The old puzzle"); }, [] { type("second try"); }},
        {"editor again", [&] { return session.editorWindow() && !modal(); },
         [&] { session.editorWindow()->activateWindow(); }},
        {"close", [&] { return session.editorWindow() && session.editorWindow()->isActiveWindow(); },
         [&] {
             session.editorWindow()->closeButton()->setFocus();
             key("space");
         }},
        {"back to the game", [&] { return !session.editorWindow(); }, [&] { mainWindow()->activateWindow(); }},
        // Player 1 spins 300 and finds three L's, then misses.
        {"spin", mainReady,
         [&] {
             random.values = {testing::wheelDraw(6)};
             accessKey("s");
         },
         true},
        {"call L", letterBoxReady, [] { type("l"); }},
        {"spin again", mainReady,
         [&] {
             random.values = {testing::wheelDraw(6)};
             accessKey("s");
         },
         true},
        {"call Z", letterBoxReady, [] { type("z"); }},
        dismiss("Sorry there are no Z"),
        dismiss("Player 2's Turn"),
        // Player 2 waits until the clock is told, then solves.
        {"the clock", [&] { return mainReady() && mainWindow()->logic().state().secondsLeft <= 4; },
         [] { accessKey("l"); }, true},
        {"solve 1", [] { return promptSays("Solve the puzzle"); }, [] { type("hello world"); }},
        dismiss("Player 2 Wins"),
        dismiss("Prepare to start round 2"),
        {"solve round 2", mainReady, [] { accessKey("l"); }, true},
        {"solve 2", [] { return promptSays("Solve the puzzle"); }, [] { type("second try"); }},
        dismiss("Player 2 Wins"),
        dismiss("Prepare to start round 3"),
        {"solve round 3", mainReady, [] { accessKey("l"); }, true},
        {"solve 3", [] { return promptSays("Solve the puzzle"); }, [] { type("hello world"); }},
        dismiss("Player 3 Wins"),
        dismiss("0"),
        dismiss("0"),
        dismiss("0"),
        dismiss("tied"),
        dismiss("Congratulations"),
        dismiss("0"),
        // The bonus round: three consonants and a vowel, Done, then the answer once 10 s were told.
        {"letters",
         [&] {
             bonus::BonusWindow* b = session.bonusWindow();
             return b && !modal() && QApplication::focusWidget() == b->box(0);
         },
         [] {
             xdotool(typed("g") + pressed("Tab") + typed("c") + pressed("Tab") + typed("d") + pressed("Tab") +
                     typed("a") + pressed("Tab Return"));
         },
         false, kListenMs},
        {"answer",
         [&] {
             bonus::BonusWindow* b = session.bonusWindow();
             return b && !modal() && QApplication::focusWidget() == b->answerBox() &&
                    b->logic().state().secondsLeft <= 9;
         },
         [] { type("green tea"); }},
        dismiss("You Win"),
        {"no more", [] { return qobject_cast<QMessageBox*>(modal()) && messageSays("play again"); },
         [] { key("Escape"); }, true},
    };
    expectedNames << QStringLiteral("Consonant 1") << QStringLiteral("Bonus answer");
    // What this scripted game must have announced, whatever the announcer joined: a sentence the
    // game stops saying fails here, before the screen reader's log is read at all.
    const QStringList scripted{
        QStringLiteral("Round 1, ANN opens; letters per word: 5, 5."),
        QStringLiteral("Added as phrase 2: SECOND TRY."),
        QStringLiteral("2. SECOND TRY"),
        QStringLiteral("Phrase 2 is now SECOND TRY."),
        QStringLiteral("ANN spun 300."),
        QStringLiteral("There are 3 L's; ANN has $900 this round."),
        QStringLiteral("There is no Z in the puzzle. The turn passes to BOB."),
        QStringLiteral("5 seconds left."),
        QStringLiteral("BOB solves HELLO WORLD and has $0 in all."),
        QStringLiteral("Round 2, BOB opens; letters per word: 6, 3."),
        QStringLiteral("BOB solves SECOND TRY and has $0 in all."),
        QStringLiteral("Round 3, CY opens; letters per word: 5, 5."),
        QStringLiteral("CY solves HELLO WORLD and has $0 in all."),
        QStringLiteral("R, S, T, L, N and E show on 6 cells."),
        QStringLiteral("G C D A show on 2 more cells; you have 20 seconds to type the answer."),
        QStringLiteral("10 seconds left."),
    };

    std::size_t at = 0;
    int waited = 0;
    int readyFor = 0;  // how long the waiting step has been ready without a break
    constexpr int kPollMs = 100;
    constexpr int kStepTimeoutMs = 20000;
    constexpr int kStepGapMs = 700;
    constexpr int kAgainMs = 4000;
    QTimer poll;
    bool failed = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (at == steps.size()) {
            return;
        }
        waited += kPollMs;
        // A player's pace: the screen reader has a moment to speak between two steps.
        if (at > 0 && steps[at - 1].again && waited >= kAgainMs && waited % kAgainMs < kPollMs &&
            steps[at - 1].ready() && !steps[at].ready()) {
            std::cout << "again: " << steps[at - 1].what << std::endl;
            steps[at - 1].act();
            return;
        }
        readyFor = steps[at].ready() ? readyFor + kPollMs : 0;
        if (waited >= kStepGapMs && readyFor > steps[at].listenMs) {
            std::cout << "step: " << steps[at].what << std::endl;
            waited = 0;
            readyFor = 0;
            steps[at++].act();
            return;
        }
        // ORCA_PLAY_TRACE=1 says each second what the game shows while a step waits.
        if (qEnvironmentVariableIsSet("ORCA_PLAY_TRACE") && waited % 1000 == 0) {
            auto* input = qobject_cast<QInputDialog*>(modal());
            auto* box = qobject_cast<QMessageBox*>(modal());
            std::cout << "waiting: modal " << (modal() ? modal()->metaObject()->className() : "none") << " active "
                      << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className()
                                                       : "none")
                      << " "
                      << (input ? input->labelText().toStdString() + " [" + input->textValue().toStdString() + "]" : "")
                      << (box ? box->text().toStdString() : "") << std::endl;
        }
        if (waited > kStepTimeoutMs) {
            std::cout << "orca_play: gave up waiting for the step \"" << steps[at].what << "\"" << std::endl;
            failed = true;
            at = steps.size();
            QApplication::exit(1);
        }
    });
    poll.start(kPollMs);
    session.show(services::Window::Main);
    if (status < 0 && !failed) {
        QApplication::exec();
    }
    // What waits to be said, then a moment for the screen reader to say it.
    QTest::qWait(2000);
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return 2;
    }
    for (const QString& line : services.announcer.said() + expectedNames) {
        out.write((line + u'\n').toUtf8());
    }
    std::cout << "orca_play: " << services.announcer.said().size() << " announcements, status " << status << std::endl;
    const QString announced = services.announcer.said().join(u'\n');
    bool unannounced = false;
    for (const QString& sentence : scripted) {
        if (!announced.contains(sentence)) {
            std::cout << "orca_play: the game never announced: " << sentence.toStdString() << std::endl;
            unannounced = true;
        }
    }
    return failed || unannounced || at != steps.size() || status != 0 ? 1 : 0;
}

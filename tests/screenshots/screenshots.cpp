// Plays the real windows to a few telling states and saves each as a PNG in the given folder,
// in the language given (English unless one is).
#include "app/qt/program.h"
#include "app/qt/session.h"
#include "core/board.h"
#include "dialog_driver.h"
#include "scripted_ui.h"
#include "ui/qt/language.h"
#include "ui/qt/qt_services.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <iostream>

namespace {

using namespace talvoria;

void click(QWidget& window, const char* name)
{
    QTest::mouseClick(window.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}

// The puzzles the pictures play in one language, and what the players call and answer.
struct Play {
    const char* language;
    const char* regular[2];  // laid on the rows with their words whole unless already laid
    const char* bonus[2];
    const char* calls[3];  // a consonant called three times or more, another one, a vowel
    const char* typed;     // the letter typed, not yet entered, in round.png
    const char* bonusLetters[4];
    const char* bonusAnswer;  // typed, not yet entered, in bonus-answer.png
};

// Phrases of our own in each language, written as its board writes them.
constexpr Play kPlays[] = {
    {"en",
     {"A QUIET WALK IN   THE PINE FOREST", "FRESH BREAD FROM  THE CORNER      BAKERY"},
     {"GREEN TEA", "PUMPKIN PATCH"},
     {"t", "r", "e"},
     "w",
     {"g", "c", "d", "a"},
     "green t"},
    {"de",
     {"WER ZULETZT LACHT LACHT AM BESTEN", "FRISCHE BROETCHEN VOM BAECKER"},
     {"GRUENER TEE", "APFELKUCHEN"},
     {"t", "r", "e"},
     "w",
     {"g", "h", "d", "u"},
     "gruener t"},
    {"fr",
     {"TOUT VIENT A POINT A QUI SAIT ATTENDRE", "DU PAIN FRAIS DE LA BOULANGERIE DU COIN"},
     {"THE VERT", "CHAMP DE CITROUILLES"},
     {"t", "r", "e"},
     "s",
     {"v", "h", "d", "a"},
     "the v"},
    {"es",
     {"MAS VALE PAJARO EN MANO QUE CIENTO VOLANDO", "UN AÑO NUEVO LLENO DE ALEGRIA"},
     {"TE VERDE", "CAMPO DE CALABAZAS"},
     {"n", "l", "a"},
     "ñ",
     {"v", "d", "c", "o"},
     "te v"},
};

// Whether the window manager has given the window the whole width of the screen.
bool spansScreen(const QWidget& window)
{
    return window.frameGeometry().width() >= window.screen()->availableGeometry().width() - 8;
}

// The window restored from the maximised state it opens in. A window manager maximises it when
// it maps it; a restore asked for before then would be lost.
bool restore(QWidget& window)
{
    if (!QTest::qWaitFor([&] { return spansScreen(window); }, 5000)) {
        std::cout << "the window manager did not maximise " << window.windowTitle().toStdString() << "\n";
        return false;
    }
    window.showNormal();
    return QTest::qWaitFor([&] { return !spansScreen(window); }, 5000);
}

bool save(QWidget& window, const QString& path)
{
    // Under a window manager a resize takes effect once it has handled it.
    const QSize size = window.sizeHint().expandedTo(window.minimumSizeHint());
    window.resize(size);
    if (!QTest::qWaitFor([&] { return window.size() == size; }, 5000)) {
        std::cout << "the window did not take its size for " << path.toStdString() << "\n";
        return false;
    }
    QTest::qWait(50);
    // The still pictures show the state, not a motion caught halfway.
    if (auto* main = dynamic_cast<game::MainWindow*>(&window)) {
        main->settle();
    } else if (auto* bonus = dynamic_cast<bonus::BonusWindow*>(&window)) {
        bonus->settle();
    }
    const bool ok = window.grab().save(path);
    std::cout << (ok ? "saved " : "could not save ") << path.toStdString() << "\n";
    return ok;
}

// The whole screen, the window manager's frame and title with the game's icon included, once
// the window is maximised and painted.
bool saveScreen(QWidget& window, const QString& path)
{
    if (!QTest::qWaitFor([&] { return window.isMaximized() && spansScreen(window); }, 5000)) {
        std::cout << "the window manager did not maximise the window for " << path.toStdString() << "\n";
        return false;
    }
    QTest::qWait(500);
    const bool ok = window.screen()->grabWindow(0).save(path);
    std::cout << (ok ? "saved " : "could not save ") << path.toStdString() << "\n";
    return ok;
}

// The Options menu open on its Language menu, as the screen shows them over the window.
bool saveLanguageMenu(QMainWindow& window, const QString& path)
{
    auto* options = window.findChild<QMenu*>(QStringLiteral("options"));
    auto* languages = window.findChild<QMenu*>(QStringLiteral("language"));
    window.activateWindow();
    window.menuBar()->setActiveAction(options->menuAction());
    bool shown = QTest::qWaitFor([&] { return options->isVisible(); }, 5000);
    options->setActiveAction(languages->menuAction());
    QTest::keyClick(options, Qt::Key_Right);
    shown = shown && QTest::qWaitFor([&] { return languages->isVisible(); }, 5000);
    QTest::qWait(300);
    const QRect area = window.frameGeometry().united(options->geometry()).united(languages->geometry());
    const bool ok = shown && window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(path);
    std::cout << (ok ? "saved " : "could not save ") << path.toStdString() << "\n";
    languages->hide();
    options->hide();
    return ok;
}

QAction* actionNamed(QWidget& window, const QString& name)
{
    return window.findChild<QAction*>(name);
}

// Types the text into the widget as a keyboard would, a letter beyond ASCII (ñ) included.
void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClicks(widget, QString(c));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// The phrase as a player types it: its words, one space apart, in lower case.
std::string answerTo(const char* phrase)
{
    return QString::fromUtf8(phrase).simplified().toLower().toStdString();
}

// Saves the dialog once, the first time one of its kind opens.
void saveDialog(QWidget* dialog, const QString& out, bool& ok)
{
    static bool promptSaved = false;
    static bool questionSaved = false;
    const auto* box = qobject_cast<QMessageBox*>(dialog);
    const bool question = box && box->button(QMessageBox::Yes);
    bool* saved = qobject_cast<QInputDialog*>(dialog) ? &promptSaved : question ? &questionSaved : nullptr;
    if (!saved || *saved) {
        return;
    }
    *saved = true;
    const QString path = out + (question ? "/play-again.png" : "/name-prompt.png");
    const bool grabbed = dialog->grab().save(path);
    std::cout << (grabbed ? "saved " : "could not save ") << path.toStdString() << "\n";
    ok &= grabbed;
}

// The choices for everyone at the table, each in a picture of its own: a message with the
// players' names, the clock that is off, a pause, the high-contrast palette and text for the room.
// Pictures only these, so that the design's pictures are left as they are.
bool everyone(const QString& out)
{
    testing::TempFolder folder;
    storage::PuzzleFiles files(folder.path());
    files.append(storage::PuzzleList::Regular, "A QUIET WALK IN   THE PINE FOREST");
    files.append(storage::PuzzleList::Bonus, "GREEN TEA");
    testing::FixedRandom random;
    ui::QtServices ui;
    ui.choices.change([](services::Choices& c) {
        c.playerNames = true;
        c.clocksOff = true;
    });
    app::Session session(ui.all(), files, random);
    session.setEndHandler([](int) {});
    testing::DialogDriver driver;
    driver.prompts = {{"ANN"}, {"BOB"}, {"CY"}};
    bool ok = true;
    bool grabbed = false;
    driver.inspect = [&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (box && box->text() == QStringLiteral("BOB's Turn") && !grabbed) {
            grabbed = true;
            QTest::qWait(300);
            // With the window manager's frame and title, over the board it speaks of.
            const QRect around = box->frameGeometry().adjusted(-120, -60, 120, 60);
            const bool saved = box->screen()
                                   ->grabWindow(0, around.x(), around.y(), around.width(), around.height())
                                   .save(out + "/names-message.png");
            std::cout << (saved ? "saved " : "could not save ") << (out + "/names-message.png").toStdString() << "\n";
            ok &= saved;
        }
        return true;
    };
    session.show(services::Window::Main);
    game::MainWindow& main = *session.mainWindow();
    ok &= restore(main);
    for (const auto& [position, letter] : {std::pair{6, "t"}, std::pair{9, "n"}}) {
        random.values = {testing::wheelDraw(position)};
        click(main, "Command1");
        QTest::keyClicks(main.letterBox(), letter);
        QTest::keyClick(main.letterBox(), Qt::Key_Return);
    }
    ok &= save(main, out + "/clocks-off.png");
    main.logic().pause();
    ok &= save(main, out + "/paused.png");
    main.logic().resume();
    random.values = {testing::wheelDraw(6)};
    click(main, "Command1");
    QTest::keyClicks(main.letterBox(), "z");
    QTest::keyClick(main.letterBox(), Qt::Key_Return);
    ok &= grabbed;
    ui.choices.change([](services::Choices& c) { c.highContrast = true; });
    random.values = {testing::wheelDraw(41)};
    click(main, "Command1");
    QTest::keyClicks(main.letterBox(), "l");
    QTest::keyClick(main.letterBox(), Qt::Key_Return);
    ok &= save(main, out + "/high-contrast.png");

    // The same round for the room: Fit to Window and Text for the Room, maximised.
    ui.choices.change([](services::Choices& c) {
        c.highContrast = false;
        c.fitToWindow = true;
        c.roomText = true;
    });
    main.showMaximized();
    ok &= saveScreen(main, out + "/room.png");
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    // The choices start at their defaults, whatever the machine's user has chosen.
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setWindowIcon(app::gameIcon());
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("--everyone")) {
        QDir().mkpath(out);
        return everyone(out) ? 0 : 1;
    }
    const QString language = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("en");
    // A language without puzzles of its own here plays the English ones.
    const Play* play = &kPlays[0];
    for (const Play& each : kPlays) {
        if (language == QLatin1String(each.language)) {
            play = &each;
        }
    }
    ui::speak(language);
    if (ui::spokenLanguage() != language) {
        std::cout << "the game does not speak " << language.toStdString() << "\n";
        return 1;
    }
    QDir().mkpath(out);

    testing::TempFolder folder;
    storage::PuzzleFiles files(folder.path());
    for (const char* phrase : play->regular) {
        const std::optional<std::string> laid = core::layOnRows(phrase, core::kMainBoard);
        if (!laid) {
            std::cout << "the words of " << phrase << " do not lay whole on the board\n";
            return 1;
        }
        files.append(storage::PuzzleList::Regular, *laid);
    }
    for (const char* phrase : play->bonus) {
        files.append(storage::PuzzleList::Bonus, phrase);
    }
    testing::FixedRandom random;
    ui::QtServices ui;
    app::Session session(ui.all(), files, random);
    session.setEndHandler([](int) {});
    testing::DialogDriver driver;
    driver.prompts = {{"ANN"}, {"BOB"}, {"CY"}};
    bool ok = true;
    driver.inspect = [&](QWidget* dialog) {
        saveDialog(dialog, out, ok);
        return true;
    };

    session.show(services::Window::Main);
    game::MainWindow& main = *session.mainWindow();
    ok &= restore(main);
    // The spin label rolling to 750: a frame every 100 ms from the click, one under the other.
    random.values = {testing::wheelDraw(37)};
    click(main, "Command1");
    auto* wheel = main.findChild<QLabel*>(QStringLiteral("spin"));
    const QRect around = wheel->geometry().adjusted(-48, -8, 48, 8);
    std::vector<QPixmap> frames;
    for (int k = 0; k <= 7; ++k) {
        frames.push_back(main.centralWidget()->grab(around));
        QTest::qWait(100);
    }
    QImage strip(around.width() + 64, around.height() * static_cast<int>(frames.size()), QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    for (std::size_t k = 0; k < frames.size(); ++k) {
        const int y = around.height() * static_cast<int>(k);
        painter.drawText(QRect(0, y, 60, around.height()), Qt::AlignCenter, QStringLiteral("%1 ms").arg(100 * k));
        painter.drawPixmap(64, y, frames[k]);
    }
    painter.end();
    ok &= strip.save(out + "/roll.png");
    std::cout << "saved " << (out + "/roll.png").toStdString() << "\n";
    // Player 1 calls a letter three times in the phrase: 200 ms on, the first fades, the second
    // has just lit, the third waits.
    QTest::keyClicks(main.letterBox(), play->calls[0]);
    QTest::keyClick(main.letterBox(), Qt::Key_Return);
    QTest::qWait(200);
    ok &= main.grab().save(out + "/fade.png");
    std::cout << "saved " << (out + "/fade.png").toStdString() << "\n";
    main.settle();

    // Player 1 calls another consonant and buys a vowel, then spins and is about to call a letter.
    random.values = {testing::wheelDraw(6)};
    click(main, "Command1");
    QTest::keyClicks(main.letterBox(), play->calls[1]);
    QTest::keyClick(main.letterBox(), Qt::Key_Return);
    random.values = {};
    main.logic().buyVowelClicked();
    QTest::keyClicks(main.letterBox(), play->calls[2]);
    QTest::keyClick(main.letterBox(), Qt::Key_Return);
    random.values = {testing::wheelDraw(41)};
    click(main, "Command1");
    typeText(main.letterBox(), QString::fromUtf8(play->typed));
    ok &= save(main, out + "/round.png");
    ok &= saveLanguageMenu(main, out + "/language-menu.png");

    // The same round maximised as it opens, then with Fit to Window chosen.
    main.showMaximized();
    ok &= saveScreen(main, out + "/maximised.png");
    actionNamed(main, QStringLiteral("fitToWindow"))->trigger();
    ok &= saveScreen(main, out + "/fit-to-window.png");
    actionNamed(main, QStringLiteral("fitToWindow"))->trigger();

    actionNamed(main, QStringLiteral("ediephrase"))->trigger();
    ok &= save(*session.editorWindow(), out + "/editor.png");
    session.editorWindow()->logic().viewBonus();
    ok &= save(*session.editorWindow(), out + "/editor-bonus.png");
    session.editorWindow()->close();

    QTest::keyClick(main.letterBox(), Qt::Key_Return);
    random.values = {0.0, 0.0, 0.0, 0.0};
    // A puzzle played is not drawn again until both have been: the second round plays the other.
    for (const char* answer : {play->regular[0], play->regular[1], play->regular[0]}) {
        driver.prompts.push_back({QString::fromStdString(answerTo(answer))});
        random.values = {0.0};
        click(*session.mainWindow(), "Command3");
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!session.bonusWindow()) {
        std::cout << "the bonus round did not open\n";
        return 1;
    }
    bonus::BonusWindow& bonus = *session.bonusWindow();
    ok &= restore(bonus);
    ok &= save(bonus, out + "/bonus.png");
    for (int k = 0; k < 4; ++k) {
        QTest::keyClicks(bonus.box(k), play->bonusLetters[k]);
    }
    QTest::mouseClick(bonus.doneButton(), Qt::LeftButton);
    QTest::keyClicks(bonus.answerBox(), play->bonusAnswer);
    ok &= save(bonus, out + "/bonus-answer.png");
    // The answer given short: the round is lost, and the players are asked to play again.
    driver.questions = {false};
    QTest::keyClick(bonus.answerBox(), Qt::Key_Return);
    return ok ? 0 : 1;
}

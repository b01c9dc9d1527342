// The windows for everyone at the table: the reading stops, the pause by key and click, the clock
// that is off, the screen reader's notification and the contrast of every text in both palettes.
#include "bonus/widgets/bonus_window.h"
#include "dialog_driver.h"
#include "editor/widgets/editor_window.h"
#include "game/widgets/main_window.h"
#include "layout_check.h"
#include "records/widgets/records_window.h"
#include "scripted_ui.h"
#include "ui/qt/board_cell.h"
#include "ui/qt/colours.h"
#include "ui/qt/fonts.h"
#include "ui/qt/language.h"
#include "ui/qt/qt_announcer.h"
#include "ui/qt/qt_services.h"
#include "ui/qt/reading_stop.h"
#include "ui/qt/stage.h"
#include "ui/qt/words.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace talvoria {
namespace {

// Opens the real windows over a scripted user interface, fixed random draws and a temporary
// folder. The order of the members matters: each one uses those above it, and destruction runs
// backwards, so the window goes before the game it shows.
class EveryoneWindowTest : public ::testing::Test {
protected:
    // The phrase and the three names must be in place before load(), which uses them. A failed
    // assertion in here returns only from this helper, not from the test that called it.
    void openMain(const std::string& phrase = "HELLO WORLD")
    {
        files.append(storage::PuzzleList::Regular, phrase);
        ui.prompts = {"ANN", "BOB", "CY"};
        game = std::make_unique<game::MainGame>(ui, ui, files, random, ui.drawnRegular);
        main = std::make_unique<game::MainWindow>(*game);
        game->load();
        main->show();
        main->activateWindow();
        // Keys are later sent to the widget with the focus, and there is none until the window is
        // active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        // The log starts empty for the test, without the entries of the opening.
        ui.log.clear();
    }
    // Gives null when no label has this object name.
    static QLabel* label(QWidget& window, const char* name)
    {
        return window.findChild<QLabel*>(QString::fromLatin1(name));
    }

    testing::TempFolder folder;
    storage::PuzzleFiles files{folder.path()};
    testing::ScriptedUi ui;
    testing::FixedRandom random;
    std::unique_ptr<game::MainGame> game;
    std::unique_ptr<game::MainWindow> main;
};

TEST_F(EveryoneWindowTest, TheBoardAndTheStatusAreStopsOfTheTabKeyThatReadTheStateAsItStands)
{
    openMain();
    random.values = {testing::wheelDraw(6)};  // 300
    game->spinClicked();
    QTest::keyClicks(main->letterBox(), "l");
    QTest::keyClick(main->letterBox(), Qt::Key_Return);
    // The small l counts as L. It stands three times in HELLO WORLD, twice in the first word and
    // once in the second; the other letters are read as blank.
    EXPECT_EQ(main->boardStop()->spokenName(),
              "word 1: blank, blank, L, L, blank; word 2: blank, blank, blank, L, blank");
    random.values = {testing::wheelDraw(9)};  // 500
    game->spinClicked();
    // One second passes, so the clock goes from 10 to 9. The $900 below are the three Ls at $300
    // each.
    ui.tick();
    EXPECT_EQ(main->statusStop()->spokenName(),
              "ANN's turn; 9 seconds left; wheel 500; ANN $900 this round, $0 in all; BOB $0 this round, $0 in all; "
              "CY $0 this round, $0 in all");
    // A screen reader asks the accessibility interface, not the widget, so both have to give the
    // same text.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(main->statusStop())->text(QAccessible::Name),
              main->statusStop()->spokenName());

    // Tab reaches both; the window still opens on SPIN and comes back to it.
    QTest::keyClick(main->letterBox(), Qt::Key_Return);  // a refused empty entry keeps the box
    QWidget* start = QApplication::focusWidget();
    QSet<QWidget*> reached;
    // The widgets are collected without regard to their order. That the starting one is among them
    // shows that the Tab order is a ring of at most eight stops.
    for (int k = 0; k < 8; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
    }
    EXPECT_TRUE(reached.contains(main->boardStop()));
    EXPECT_TRUE(reached.contains(main->statusStop()));
    EXPECT_TRUE(reached.contains(start));
}

TEST_F(EveryoneWindowTest, PauseCoversTheBoardAndAnyKeyOrClickGoesOnWithoutDoingAnythingElse)
{
    openMain();
    QLabel* cover = label(*main, "paused");
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(cover->isVisible());
    auto* options = main->findChild<QMenu*>(QStringLiteral("options"));
    auto* pause = main->findChild<QAction*>(QStringLiteral("pause"));
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(options->actions().contains(pause));
    EXPECT_EQ(pause->text(), "&Pause");
    EXPECT_EQ(pause->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));

    // Sent to the focused widget, where a real key press would arrive, and not straight to the
    // window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(game->state().paused) << "Ctrl+P pauses";
    EXPECT_TRUE(cover->isVisible());
    EXPECT_EQ(cover->text(), "Paused");
    EXPECT_TRUE(ui.held());
    // The shortcut that pauses must not pause again here: while paused it counts as any other key.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_FALSE(game->state().paused) << "as any key, Ctrl+P goes on";
    EXPECT_FALSE(cover->isVisible());

    // A draw is ready, so a click that did reach SPIN would spin $300 and open the letter box. The
    // hidden box is what shows that the click was used up by going on.
    random.values = {testing::wheelDraw(6)};
    pause->trigger();
    auto* spin = main->findChild<QPushButton*>(QStringLiteral("Command1"));
    QTest::mouseClick(spin, Qt::LeftButton);
    EXPECT_FALSE(game->state().paused) << "a click goes on";
    EXPECT_FALSE(main->letterBox()->isVisible()) << "and does nothing else";
    pause->trigger();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(game->state().paused);
    EXPECT_FALSE(main->letterBox()->isVisible()) << "Space on SPIN only went on";
    // Nothing was logged since openMain() emptied the log, so no pause or return left a trace
    // there.
    EXPECT_TRUE(ui.log.empty());
}

TEST_F(EveryoneWindowTest, TheGamePausesWhenAnotherProgramTakesTheKeyboardOnlyWhenChosen)
{
    openMain();
    // Stands in for the event Qt sends when the program loses the keyboard; no other program is
    // needed. sendEvent does not take ownership, so the event can live on the stack.
    QApplicationStateChangeEvent away(Qt::ApplicationInactive);
    QCoreApplication::sendEvent(qApp, &away);
    EXPECT_FALSE(game->state().paused) << "off by default";
    main->findChild<QAction*>(QStringLiteral("pauseWhenAway"))->trigger();
    EXPECT_TRUE(ui.choicesNow.pauseWhenAway);
    QCoreApplication::sendEvent(qApp, &away);
    EXPECT_TRUE(game->state().paused);
    // Only the player ends a pause: the returning focus must leave the game as it is.
    QApplicationStateChangeEvent back(Qt::ApplicationActive);
    QCoreApplication::sendEvent(qApp, &back);
    EXPECT_TRUE(game->state().paused) << "coming back does not go on by itself";
}

TEST_F(EveryoneWindowTest, WithTheClocksOffTheClockSaysOffOnAFaceOfItsOwn)
{
    openMain();
    QLabel* time = label(*main, "time");
    EXPECT_EQ(time->text(), "10");
    // The face of the running clock is kept, to be compared with the one it shows when off.
    const QColor counting = time->palette().color(QPalette::Window);
    EXPECT_EQ(counting, ui::colour::brightGreen);
    main->findChild<QAction*>(QStringLiteral("clockOff"))->trigger();
    EXPECT_TRUE(ui.choicesNow.clocksOff);
    EXPECT_EQ(time->text(), "Off");
    EXPECT_NE(time->palette().color(QPalette::Window), counting);
    EXPECT_GE(ui::contrastRatio(time->palette().color(QPalette::WindowText), time->palette().color(QPalette::Window)),
              7.0);
    EXPECT_NE(main->statusStop()->spokenName().indexOf("the clock is off"), -1);
    // Choosing a speed also turns the clock on again. The factor 2 makes the full time of 10
    // seconds 20.
    main->findChild<QAction*>(QStringLiteral("clockRelaxed"))->trigger();
    EXPECT_FALSE(ui.choicesNow.clocksOff);
    EXPECT_EQ(ui.choicesNow.clockFactor, 2);
    EXPECT_EQ(time->text(), "20");
}

TEST_F(EveryoneWindowTest, TheChoicesForEveryoneAreOneGroupOfTheOptionsMenuAllOffByDefault)
{
    openMain();
    auto* options = main->findChild<QMenu*>(QStringLiteral("options"));
    QStringList captions;
    for (QAction* item : options->actions()) {
        captions << item->text();
    }
    const QStringList group{"Use Player &Names", "High &Contrast", "Text for the &Room", "Pause &When Away", "&Pause"};
    // indexOf gives -1 for a missing caption. Comparing the next five entries in one piece checks
    // their order too, and that nothing stands between them.
    const auto at = captions.indexOf(group.front());
    ASSERT_GE(at, 0);
    EXPECT_EQ(captions.mid(at, group.size()), group);
    for (const char* name : {"playerNames", "highContrast", "roomText", "pauseWhenAway"}) {
        auto* item = main->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr) << name;
        EXPECT_TRUE(item->isCheckable()) << name;
        EXPECT_FALSE(item->isChecked()) << name;
    }
    // The clock setting lies outside the group but must be off at the start as well.
    EXPECT_FALSE(main->findChild<QAction*>(QStringLiteral("clockOff"))->isChecked());
}

TEST_F(EveryoneWindowTest, TheBonusBoxesAreNamedForWhatTheyTakeAndCtrlPPausesTheAnswer)
{
    files.append(storage::PuzzleList::Bonus, "GREEN TEA");
    bonus::BonusRound round(ui, ui, files, random, ui.drawnBonus);
    bonus::BonusWindow window(round);
    round.load(0);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The boxes have names of their own for screen readers, because the caption in the window is
    // kept with its spelling and would be read out wrongly.
    EXPECT_EQ(window.box(0)->accessibleName(), "Consonant 1");
    EXPECT_EQ(window.box(3)->accessibleName(), "Vowel");
    EXPECT_EQ(label(window, "Label3(0)")->text(), "Enter a constanint :") << "the caption keeps its words";
    EXPECT_EQ(window.answerBox()->accessibleName(), "Bonus answer");
    // Of GREEN TEA only G and A are hidden at the start, so the reading begins and ends with a
    // blank.
    EXPECT_EQ(window.boardStop()->spokenName(), "word 1: blank, R, E, E, N; word 2: T, E, blank");
    for (int k = 0; k < bonus::kBoxes; ++k) {
        // Three consonants and the vowel, in the order of the boxes; DONE then shows the answer
        // box.
        QTest::keyClicks(window.box(k), QStringList{"g", "c", "d", "a"}[k]);
    }
    QTest::mouseClick(window.doneButton(), Qt::LeftButton);
    ASSERT_TRUE(round.state().answerVisible);
    QTest::keyClick(window.answerBox(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(round.state().paused);
    EXPECT_TRUE(label(window, "paused")->isVisible());
    // An ordinary letter is used because the box would accept it: the empty text below shows that
    // the pause took the key.
    QTest::keyClick(window.answerBox(), Qt::Key_G);
    EXPECT_FALSE(round.state().paused);
    EXPECT_EQ(window.answerBox()->text(), "") << "the key only went on";
    QTest::keyClick(window.answerBox(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.boardStop()) << "the board follows the answer box";
}

TEST_F(EveryoneWindowTest, TheNotificationSpeaksEachAnnouncementOnceTheDialogsHaveClosed)
{
    openMain();
    ui::QtAnnouncer announcer;
    announcer.announce({.text = core::Text::SpokenTurn, .name = "BOB"});
    // An announcement is not said at once, so the test lets the event loop run until it has been.
    ASSERT_TRUE(QTest::qWaitFor([&] { return announcer.said().size() == 1; }));
    QWidget* notification = ui::notificationOf(main.get());
    ASSERT_NE(notification, nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(notification);
    EXPECT_EQ(accessible->role(), QAccessible::Notification);
    EXPECT_EQ(accessible->text(QAccessible::Name), "The turn passes to BOB.");
    EXPECT_TRUE(notification->isVisible());
    // The widget has to be visible for the screen reader, so it is kept to a single pixel at most.
    EXPECT_LE(notification->width() * notification->height(), 1) << "it paints nothing a player sees";

    // While a dialog is open the announcements wait, and are said together once it has closed.
    QTimer::singleShot(0, [&] {
        announcer.announce({.text = core::Text::SpokenNotThere, .letter = "Z"});
        announcer.announce({.text = core::Text::SpokenTurn, .name = "CY"});
        // exec() below blocks, so everything that happens during the dialog is started by timers
        // that its event loop runs. This one waits as long as the announcer does after a dialog,
        // checks that nothing was said meanwhile, and only then closes the dialog and lets exec()
        // return.
        QTimer::singleShot(ui::QtAnnouncer::kAfterDialogMs, [&] {
            EXPECT_EQ(announcer.said().size(), 1) << "nothing is said over the dialog";
            QApplication::activeModalWidget()->close();
        });
    });
    QDialog dialog(main.get());
    dialog.exec();
    // The two waiting announcements make one entry, so the count goes from 1 to 2 and not to 3.
    ASSERT_TRUE(QTest::qWaitFor([&] { return announcer.said().size() == 2; }));
    EXPECT_EQ(announcer.said().back(), "There is no Z in the puzzle. The turn passes to CY.");
}

// Every text of the three windows against what it is drawn on, in the designed and the
// high-contrast palette.
struct Drawn {
    QString name;
    QColor text;
    QColor background;
    // Only buttons set this to false. The lowest contrast is worked out a second time without
    // them.
    bool enabled = true;
};

// What is painted behind the control's middle: the nearest control below it, or an ancestor,
// that fills its background.
QColor backgroundBehind(const QWidget* control)
{
    const QPoint middle = control->rect().center();
    // Goes up from the control to the window. On the first pass only the control's own fill is
    // looked at; from its parent on, the widgets lying under it are checked before the parent
    // itself.
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        if (w != control) {
            // Siblings below `child` in the stacking order that cover the point.
            const QWidget* child = nullptr;
            // Qt keeps child widgets in stacking order, the lowest first, so the last match is the
            // uppermost one still below the control.
            for (const QObject* o : w->children()) {
                const auto* sibling = qobject_cast<const QWidget*>(o);
                if (!sibling || !sibling->isVisible()) {
                    continue;
                }
                // From the control, or the child that contains it, everything further on lies
                // above and cannot be its background.
                if (sibling->isAncestorOf(control) || sibling == control) {
                    break;
                }
                // The point is brought into the coordinates of w, in which the siblings' geometry
                // is given.
                const QPoint at = control->mapTo(w, middle);
                if (sibling->geometry().contains(at)) {
                    child = sibling;
                }
            }
            if (child) {
                // A board cell reports its own background, so its palette is not asked.
                if (const auto* cell = dynamic_cast<const ui::BoardCell*>(child)) {
                    return cell->background();
                }
                if (child->autoFillBackground()) {
                    return child->palette().color(QPalette::Window);
                }
                // A shape's colour is taken from what it paints, by drawing it into an image and
                // reading the middle pixel. The const_cast is needed because grab() is not const;
                // the widget is not changed otherwise.
                if (child->objectName().startsWith(QStringLiteral("Shape"))) {
                    return const_cast<QWidget*>(child)->grab().toImage().pixelColor(child->width() / 2,
                                                                                    child->height() / 2);
                }
            }
        }
        if (w->autoFillBackground()) {
            return w->palette().color(w->backgroundRole());
        }
    }
    // Nothing on the way up fills its background, so the application's window colour remains.
    return QApplication::palette().color(QPalette::Window);
}

std::vector<Drawn> textsOf(const QWidget& window)
{
    std::vector<Drawn> out;
    // Each kind of control keeps its text and background under different palette roles, hence one
    // branch per kind. The board cell comes first because it supplies its background itself. Cells
    // and labels without text are left out; buttons and entry boxes are counted even when empty.
    for (const QWidget* control : window.findChildren<const QWidget*>()) {
        if (!control->isVisible()) {
            continue;
        }
        const QString name = control->objectName();
        if (const auto* cell = dynamic_cast<const ui::BoardCell*>(control)) {
            if (!cell->text().isEmpty()) {
                out.push_back({name, cell->palette().color(QPalette::WindowText), cell->background()});
            }
        } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
            if (!label->text().trimmed().isEmpty()) {
                const QColor own =
                    label->autoFillBackground() ? label->palette().color(QPalette::Window) : backgroundBehind(label);
                out.push_back({name, label->palette().color(QPalette::WindowText), own});
            }
        } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            // A disabled button is drawn with colours of its own, and those are the ones a player
            // sees.
            const QPalette::ColorGroup group = button->isEnabled() ? QPalette::Active : QPalette::Disabled;
            out.push_back({name, button->palette().color(group, QPalette::ButtonText),
                           button->palette().color(group, QPalette::Button), button->isEnabled()});
        } else if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
            out.push_back({name, box->palette().color(QPalette::Text), box->palette().color(QPalette::Base)});
        } else if (const auto* header = qobject_cast<const QHeaderView*>(control)) {
            out.push_back(
                {name, header->palette().color(QPalette::ButtonText), header->palette().color(QPalette::Button)});
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(control)) {
            out.push_back({name, tabs->palette().color(QPalette::WindowText), tabs->palette().color(QPalette::Window)});
        }
    }
    return out;
}

class ContrastTest : public EveryoneWindowTest, public ::testing::WithParamInterface<bool> {
protected:
    // Every text of the windows in the states that show them all: a round with letters shown, a
    // seat's turn, the letter box open, the bonus round's boxes and its answer, the editor.
    std::vector<Drawn> everyText()
    {
        std::vector<Drawn> texts;
        openMain();
        random.values = {testing::wheelDraw(6)};
        game->spinClicked();
        QTest::keyClicks(main->letterBox(), "l");
        QTest::keyClick(main->letterBox(), Qt::Key_Return);
        random.values = {testing::wheelDraw(9)};
        game->spinClicked();
        // The colours are copied, so they stay valid after the windows further down are destroyed.
        // A control visible in several states is counted once for each.
        const auto add = [&](const QWidget& w) {
            const std::vector<Drawn> more = textsOf(w);
            texts.insert(texts.end(), more.begin(), more.end());
        };
        add(*main);
        // Shows the cover with its own text; the game goes on again before the clocks are
        // switched.
        game->pause();
        add(*main);
        game->resume();
        main->findChild<QAction*>(QStringLiteral("clockOff"))->trigger();
        add(*main);

        files.append(storage::PuzzleList::Bonus, "GREEN TEA");
        bonus::BonusRound round(ui, ui, files, random, ui.drawnBonus);
        bonus::BonusWindow bonus(round);
        round.load(0);
        bonus.show();
        add(bonus);
        for (int k = 0; k < bonus::kBoxes; ++k) {
            round.setBoxText(k, std::vector<std::string>{"G", "C", "D", "A"}[static_cast<std::size_t>(k)]);
        }
        // The menu turned the clocks off above, and that choice holds for the bonus round too.
        // They are on again before the answer is timed.
        ui.change([](services::Choices& c) { c.clocksOff = false; });
        round.doneClicked();
        add(bonus);

        editor::PhraseEditor phrases(ui, ui, files);
        editor::EditorWindow editor(phrases);
        phrases.load();
        editor.show();
        add(editor);

        // The Records window with its notice, and a message as the dialogs show it.
        records::RecordsWindow records(records::NoRecords::shared(), game->services());
        records.show();
        add(records);
        // Opened with show() and not exec(), which would wait for an answer that nobody gives.
        QMessageBox message(QMessageBox::NoIcon, QStringLiteral("Talvoria"), QStringLiteral("Player 2's Turn"),
                            QMessageBox::Yes | QMessageBox::No);
        message.show();
        add(message);
        return texts;
    }
};

TEST_P(ContrastTest, EveryTextReadsAgainstWhatItIsDrawnOn)
{
    const bool high = GetParam();
    // Set before any window exists, so that all of them are built with the chosen palette.
    ui.choicesNow.highContrast = high;
    // The dialogs' and buttons' palette, as the program's services set it for the choice.
    const QPalette normal = QApplication::palette();
    if (high) {
        QApplication::setPalette(ui::highContrastApplicationPalette(normal));
    }
    const std::vector<Drawn> texts = everyText();
    // Put back before the first assertion that can end the test, so that a failure does not leave
    // later tests in high contrast.
    QApplication::setPalette(normal);
    // A walk that found no texts would pass every check below, so a minimum number is demanded.
    ASSERT_GT(texts.size(), 100U);
    // Above any possible ratio, since black on white gives 21, so the first text always replaces
    // it.
    double lowest = 100;
    double lowestEnabled = 100;
    QString lowestName;
    for (const Drawn& d : texts) {
        const double ratio = ui::contrastRatio(d.text, d.background);
        if (ratio < lowest) {
            lowest = ratio;
            lowestName = d.name;
        }
        if (d.enabled) {
            lowestEnabled = std::min(lowestEnabled, ratio);
        }
        // The limit holds for the high-contrast palette only. For the designed one the lowest
        // values are just printed.
        if (high) {
            EXPECT_GE(ratio, 7.0) << d.name.toStdString() << " " << d.text.name().toStdString() << " on "
                                  << d.background.name().toStdString();
        }
    }
    std::cout << (high ? "high contrast" : "designed") << ": lowest " << lowest << ":1 (" << lowestName.toStdString()
              << "), lowest of enabled controls " << lowestEnabled << ":1, over " << texts.size() << " texts\n";
}

INSTANTIATE_TEST_SUITE_P(Palettes, ContrastTest, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "HighContrast" : "Designed");
});

TEST(Palette, TheDesignedPaletteKeepsTheDesignsColoursAndTheirMeasuredContrast)
{
    // The colours are written out as numbers so that a change to the palette cannot pass
    // unnoticed.
    const ui::Palette p = ui::designPalette();
    EXPECT_EQ(p.background, QColor(0x00, 0x80, 0x80));
    EXPECT_EQ(p.bonusBackground, QColor(0x40, 0x00, 0x00));
    EXPECT_EQ(p.boardFrame, QColor(0x00, 0x80, 0x00));
    EXPECT_EQ(p.hiddenCell, QColor(0x00, 0x00, 0xFF));
    EXPECT_EQ(p.caption, QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(p.wheel, QColor(0x00, 0xFF, 0xFF));
    EXPECT_EQ(p.clock, QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(p.seats, (std::array<QColor, 3>{QColor(0xFF, 0, 0), QColor(0xFF, 0xFF, 0), QColor(0, 0, 0xFF)}));
    EXPECT_EQ(p.turnFrame, QColor(0x00, 0xFF, 0xFF));
    // An invalid colour stands for no inner frame: the designed turn frame is a single line.
    EXPECT_FALSE(p.turnInnerFrame.isValid());
    // The figures that asked for the high-contrast palette: yellow and black on teal.
    EXPECT_NEAR(ui::contrastRatio(p.caption, p.background), 4.45, 0.01);
    // The ratio is the lighter luminance plus 0.05 over the darker plus 0.05. Teal has about 0.17,
    // so black on it gives 0.22 / 0.05 = 4.40, and black on white 1.05 / 0.05 = 21.
    EXPECT_NEAR(ui::contrastRatio(Qt::black, p.background), 4.40, 0.01);
    EXPECT_DOUBLE_EQ(ui::contrastRatio(Qt::black, Qt::white), 21.0);
}

TEST_F(EveryoneWindowTest, InHighContrastTheTurnIsMarkedByAFrameThatShowsWithoutColour)
{
    ui.choicesNow.highContrast = true;
    openMain();
    const ui::Palette p = ui::highContrastPalette();
    for (int seat = 1; seat <= 3; ++seat) {
        auto* box = main->findChild<QWidget*>(QStringLiteral("Shape%1").arg(seat));
        const QImage image = box->grab().toImage();
        // The row at half height crosses the frame on the left side, away from the corners. Pixel
        // 1 lies in the outer line, pixel 5 further in, where a second line would be.
        const int y = image.height() / 2;
        const QColor edge = image.pixelColor(1, y);
        const QColor inside = image.pixelColor(5, y);
        // Seats count from 1, the palette's array from 0.
        const QColor fill = p.seats[static_cast<std::size_t>(seat - 1)];
        if (seat == game->state().activePlayer) {
            EXPECT_GE(ui::contrastRatio(edge, p.background), 3.0) << "the frame stands out from the window";
            // One of the two lines has to stand out from the fill. Where the outer one is close to
            // the seat's colour, the inner one does the work.
            EXPECT_GE(std::max(ui::contrastRatio(edge, fill), ui::contrastRatio(inside, fill)), 3.0)
                << "and from the seat " << seat;
        } else {
            EXPECT_EQ(edge, fill) << "no frame on seat " << seat;
        }
    }
}

// Text for the room: with Fit to Window, the board's capitals at least 4.2% of the window's
// height and every other text's at least 3.1%, each text inside its box, in every language; at
// design size the design.
struct RoomCase {
    const char* name;
    // The size of the area below the menu bar, not of the whole window.
    QSize client;
};

// Lets GoogleTest print the name of the case in place of its bytes.
void PrintTo(const RoomCase& c, std::ostream* out)
{
    *out << c.name;
}

class RoomTextTest : public EveryoneWindowTest,
                     public ::testing::WithParamInterface<std::tuple<RoomCase, std::string_view>> {
protected:
    // The language is set before a window is built. A string_view need not end in a zero byte, so
    // its length is passed along.
    void SetUp() override
    {
        ui::speak(QString::fromUtf8(language().data(), static_cast<qsizetype>(language().size())));
    }
    // The language belongs to the whole process, so English is restored for the tests that follow.
    // The window goes first and does not live through the change.
    void TearDown() override
    {
        main.reset();
        ui::speak(QStringLiteral("en"));
    }
    static const RoomCase& size() { return std::get<0>(GetParam()); }
    static std::string_view language() { return std::get<1>(GetParam()); }
    // Describes the state in failure messages and in the printed figures, as in "main window
    // FullHd in de".
    static QString named(const char* what)
    {
        return QStringLiteral("%1 %2 in %3")
            .arg(QString::fromLatin1(what), QString::fromLatin1(size().name),
                 QString::fromUtf8(language().data(), static_cast<qsizetype>(language().size())));
    }

    static void resizeClient(QMainWindow& window, QSize size)
    {
        window.showNormal();
        // The difference between window and central widget is the height of the menu bar, which is
        // added on top. With a bar of 20 pixels, a client height of 1061 needs a window of 1081.
        window.resize(size + QSize(0, window.height() - window.centralWidget()->height()));
        ASSERT_EQ(window.centralWidget()->size(), size);
    }
    // Every visible text's capitals against the window's height: the board's and the others'.
    static void expectReadableFromTheRoom(QMainWindow& window, const QString& context)
    {
        // Both start at 1, the full height of the window, which no text reaches.
        double board = 1;
        double other = 1;
        for (const QWidget* control : window.centralWidget()->findChildren<const QWidget*>()) {
            if (!control->isVisible()) {
                continue;
            }
            const bool cell = dynamic_cast<const ui::BoardCell*>(control) != nullptr;
            // Only these kinds of control show text here; frames, shapes and the stage itself are
            // passed over.
            const bool text = qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control) ||
                              qobject_cast<const QLineEdit*>(control);
            if (!cell && !text) {
                continue;
            }
            // Stays empty for an entry box, whose font is then measured without regard to its
            // content.
            QString shown;
            if (const auto* label = qobject_cast<const QLabel*>(control)) {
                shown = label->text();
            } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
                shown = button->text();
            }
            // The font is the one used for this very text, which may be smaller than the control's
            // own when the text is long. The height includes the menu bar: in a window 1000 pixels
            // high, 3.1% means capitals of 31 pixels.
            const double share = QFontMetricsF(ui::drawnFont(*control, shown)).capHeight() / window.height();
            (cell ? board : other) = std::min(cell ? board : other, share);
            EXPECT_GE(share, cell ? 0.042 : 0.031)
                << control->objectName().toStdString() << " " << context.toStdString();
        }
        std::cout << context.toStdString() << ": board capitals " << 100 * board << "%, other texts " << 100 * other
                  << "% of the window's height " << window.height() << "\n";
        // Large letters alone are not enough: the texts must also stay within their boxes.
        testing::expectTextsFit(window, context);
    }
};

TEST_P(RoomTextTest, EveryTextCanBeReadAcrossTheRoom)
{
    ui.choicesNow.fitToWindow = true;
    ui.choicesNow.roomText = true;
    openMain();
    // A very long name for seat 2, so that the sizes are measured where room is scarcest.
    ui.prompts = {"BARTHOLOMEW AUGUSTUS FITZWILLIAM"};
    game->renameClicked(2);
    resizeClient(*main, size().client);
    // Without this check the figures might be those of the fitted design.
    ASSERT_TRUE(main->stage()->inRoomLayout());
    random.values = {testing::wheelDraw(13)};  // Lose a Turn: the widest wedge in English
    main->settle();
    game->spinClicked();
    expectReadableFromTheRoom(*main, named("main window"));
    // This draw lands on $300 and opens the letter box, which adds controls to the window.
    random.values = {testing::wheelDraw(6)};
    game->spinClicked();
    main->settle();
    expectReadableFromTheRoom(*main, named("main window with the letter box,"));
    // Both rarer texts are measured together: the word on the stopped clock and the cover of the
    // pause.
    main->findChild<QAction*>(QStringLiteral("clockOff"))->trigger();
    game->pause();
    main->settle();
    ASSERT_TRUE(label(*main, "paused")->isVisible());
    expectReadableFromTheRoom(*main, named("main window paused with the clocks off,"));
    game->resume();

    files.append(storage::PuzzleList::Bonus, "GREEN TEA");
    bonus::BonusRound round(ui, ui, files, random, ui.drawnBonus);
    bonus::BonusWindow bonus(round);
    round.load(0);
    bonus.show();
    // The bonus window has a stage of its own and has to switch to the room layout by itself.
    resizeClient(bonus, size().client);
    ASSERT_TRUE(bonus.stage()->inRoomLayout());
    expectReadableFromTheRoom(bonus, named("bonus round"));
}

// Every size is combined with every language; the tests get names such as FullHd_de.
INSTANTIATE_TEST_SUITE_P(Sizes, RoomTextTest,
                         ::testing::Combine(::testing::Values(RoomCase{"FullHd", {1920, 1061}},
                                                              RoomCase{"Hd", {1280, 690}},
                                                              RoomCase{"FourByThree", {1024, 748}}),
                                            ::testing::ValuesIn(services::kLanguages)),
                         [](const ::testing::TestParamInfo<std::tuple<RoomCase, std::string_view>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::string(std::get<1>(info.param));
                         });

TEST_F(EveryoneWindowTest, DialogsOverTheRoomLayoutAreReadAsFarAsTheWindow)
{
    ui.choicesNow.fitToWindow = true;
    ui.choicesNow.roomText = true;
    openMain();
    // The real dialogs are needed here, as the scripted interface opens none that could be
    // measured. The driver answers them.
    ui::QtClocks clocks;
    ui::QtDialogs dialogs(clocks);
    testing::DialogDriver driver;
    // The capitals of what each dialog says, against the window's height.
    std::vector<double> shares;
    // Called while a dialog is open. It notes the smallest visible label, measured against the
    // main window's height and not the dialog's, since both are seen from the same distance.
    driver.inspect = [&](QWidget* dialog) {
        double smallest = 1;
        for (const QLabel* label : dialog->findChildren<const QLabel*>()) {
            if (label->isVisible() && !label->text().isEmpty()) {
                smallest = std::min(smallest, QFontMetricsF(label->font()).capHeight() / main->height());
            }
        }
        shares.push_back(smallest);
        return true;
    };
    // Begins with the small window, so the second pass also shows that the dialogs follow a change
    // of layout.
    for (const bool room : {false, true}) {
        main->showNormal();
        main->resize(room ? QSize(1920, 1080) : QSize(572, 460));
        ASSERT_EQ(main->stage()->inRoomLayout(), room);
        shares.clear();
        // A dialog opens over the active window, which the window manager makes the main
        // window again once a dialog closes.
        const auto over = [&] {
            main->activateWindow();
            return QTest::qWaitForWindowActive(main.get());
        };
        ASSERT_TRUE(over());
        dialogs.message({.text = core::Text::Turn, .player = 2});
        ASSERT_TRUE(over());
        driver.questions = {false};
        dialogs.ask({core::Text::PlayAgain});
        ASSERT_TRUE(over());
        driver.prompts = {{QStringLiteral("ANN")}};
        dialogs.prompt({.text = core::Text::EnterName, .player = 1}, {core::Text::Title});
        // One share for each dialog. A missing one would otherwise leave the loop below with too
        // little to check.
        ASSERT_EQ(shares.size(), 3U);
        for (const double share : shares) {
            if (room) {
                EXPECT_GE(share, 0.031) << "a dialog over the room layout";
            } else {
                EXPECT_LT(share, 0.031) << "a dialog over the design keeps its usual font";
            }
        }
    }
}

TEST_F(EveryoneWindowTest, TextForTheRoomLeavesTheDesignSizeAndSmallWindowsAsTheyWere)
{
    ui.choicesNow.fitToWindow = true;
    ui.choicesNow.roomText = true;
    openMain();
    main->showNormal();
    // The design measures 572 by 437 without the menu bar, so the stage fills it at scale 1 and
    // each control keeps its designed place.
    main->resize(QSize(572, 437) + QSize(0, main->height() - main->centralWidget()->height()));
    EXPECT_FALSE(main->stage()->inRoomLayout());
    EXPECT_EQ(main->stage()->geometry(), QRect(0, 0, 572, 437));
    EXPECT_EQ(main->findChild<QWidget*>(QStringLiteral("Command1"))->geometry(), QRect(184, 184, 73, 33));
    main->resize(QSize(1920, 1061) + QSize(0, main->height() - main->centralWidget()->height()));
    ASSERT_TRUE(main->stage()->inRoomLayout());
    main->findChild<QAction*>(QStringLiteral("roomText"))->trigger();
    EXPECT_FALSE(main->stage()->inRoomLayout()) << "turned off, the fitted design is back";
    // The height is the limit: 1061 / 437 is about 2.43, while the width would allow 1920 / 572,
    // about 3.36. The smaller factor is used so that the whole design fits.
    EXPECT_DOUBLE_EQ(main->stage()->scale(), 1061.0 / 437);
    // Font sizes are whole pixels, rounded down so that a text does not outgrow its scaled box: 13
    // pixels would give 31.56 and so 31.
    EXPECT_EQ(main->findChild<QWidget*>(QStringLiteral("letleft"))->font().pixelSize(),
              static_cast<int>(std::floor(QFontInfo(main->centralWidget()->font()).pixelSize() * 1061.0 / 437)));
}

}  // namespace
}  // namespace talvoria

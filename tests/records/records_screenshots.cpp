// Saves pictures of the Records window over a few kept games, one per tab, in the given folder;
// with "fitted", maximised with Fit to Window on. Run under Xvfb with a window manager.
#include "dialog_driver.h"
#include "records/sqlite_records.h"
#include "records/widgets/records_window.h"
#include "records_fixture.h"
#include "scripted_ui.h"
#include "ui/qt/language.h"
#include "ui/qt/qt_services.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <iostream>

namespace {

using namespace talvoria;

// Plays the games below into the records in order, each with its bonus round where it has a
// puzzle.
void keepGames(records::GameRecords& records)
{
    struct Played {
        std::array<std::string, 3> names;
        std::array<long long, 3> totals;
        std::array<int, 3> rounds;
        int bonusSeat;
        const char* puzzle;
        bool won;
    };
    const Played games[] = {
        {{"Ann", "Bob", "Cy"}, {2350, 900, 400}, {1, 1, 1}, 1, "SPARE TIRE", true},
        {{"Dee", "Ann", "Bob"}, {600, 4100, 1750}, {1, 2, 0}, 2, "HOT COCOA", false},
        {{"Bob", "Cy", "Evangeline Montgomery-Smythe"}, {5200, 300, 0}, {2, 1, 0}, 1, "BIRD SONG", true},
        {{"Cy", "ann", "Dee"}, {1200, 850, 3300}, {1, 0, 2}, 3, "PAPER KITE", false},
        {{"Ann", "Dee", "Cy"}, {7800, 0, 1500}, {2, 0, 1}, 1, "GOLDEN HOUR", true},
        {{"Bob", "Dee", "Ann"}, {950, 2600, 400}, {1, 1, 1}, 2, "", false},
    };
    int minutes = 0;
    for (const Played& game : games) {
        const auto entry =
            records.gameFinished(testing::aGame(game.names, game.totals, game.rounds, game.bonusSeat, minutes));
        // Each game ends a day and 37 minutes after the one before, so the second falls on 2 March
        // at 20:52:04 UTC and no two share a time.
        minutes += 24 * 60 + 37;
        // The last game has an empty puzzle, so its bonus round is never reported and stays
        // without a result.
        if (entry && game.puzzle[0] != '\0') {
            // Seats count from 1 and the array from 0. In the first game seat 1 carries 2350 and
            // wins, giving 27350; in the second, seat 2 carries 4100, loses and stays at 4100.
            const long long carried = game.totals.at(static_cast<std::size_t>(game.bonusSeat - 1));
            records.bonusFinished(*entry, {game.puzzle, game.won, carried + (game.won ? 25000 : 0)});
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir config;
    // Set before the application and its settings exist, so that the run works on a temporary
    // configuration and leaves the user's own alone.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    // The language of the environment, as the game speaks it: LANGUAGE=de for the German pictures.
    ui::speakTheChosenLanguage();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    const bool fitted = argc > 2 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("fitted");
    QDir().mkpath(out);

    testing::TempFolder folder;
    records::SqliteRecords records(folder.path() / "records.sqlite");
    keepGames(records);
    ui::QtServices ui;
    // Chosen before the window is built, so that it opens with the setting already in place.
    ui.choices.change([&](services::Choices& c) { c.fitToWindow = fitted; });
    testing::DialogDriver driver;

    auto* window = new records::RecordsWindow(records, ui.all());
    if (fitted) {
        window->showMaximized();
    } else {
        window->show();
    }
    bool ok = QTest::qWaitForWindowExposed(window);
    // Maximising is only a request to the window manager, so this waits up to five seconds for the
    // width to pass the design width. On failure the pictures are still taken, but the program
    // returns 1.
    if (fitted && !QTest::qWaitFor([&] { return window->width() > records::RecordsWindow::kDesignWidth; }, 5000)) {
        std::cout << "the window manager did not maximise the window\n";
        ok = false;
    }
    // Used by tab index, so the order must match the window's tabs and there must be a name for
    // each.
    const QStringList names = {QStringLiteral("best"), QStringLiteral("bonus"), QStringLiteral("players")};
    for (int tab = 0; tab < window->tabs()->count(); ++tab) {
        window->tabs()->setCurrentIndex(tab);
        // Runs the event loop for a moment so that the new tab is painted before the screen is
        // grabbed.
        QTest::qWait(300);
        const QString path = out + QStringLiteral("/records-%1%2.png").arg(names.at(tab), fitted ? "-fitted" : "");
        // The screen's picture is in device pixels; the window's frame with its title is in logical ones.
        const QPixmap screen = window->screen()->grabWindow(0);
        const QRect frame = window->frameGeometry();
        const qreal ratio = screen.devicePixelRatio();
        // With a ratio of 2, a frame at 100, 50 of 800 by 600 is cut out at 200, 100 as 1600 by
        // 1200.
        const QRect inPixels(QPoint(qRound(frame.x() * ratio), qRound(frame.y() * ratio)),
                             QSize(qRound(frame.width() * ratio), qRound(frame.height() * ratio)));
        const bool saved = screen.copy(inPixels).save(path);
        std::cout << (saved ? "saved " : "could not save ") << path.toStdString() << "\n";
        // One failed save doesn't stop the remaining tabs, but it makes the exit status 1.
        ok &= saved;
    }
    window->close();
    return ok ? 0 : 1;
}

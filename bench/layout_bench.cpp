// The main window fitted to a 1920 x 1080 window, beside laying it back at its design size.
#include "game/main_game.h"
#include "game/widgets/main_window.h"
#include "scripted_ui.h"
#include "storage/puzzle_files.h"
#include "ui/qt/stage.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace talvoria::bench {
namespace {

// A main window on a one-puzzle list with Fit to Window chosen, shown and painted.
class FittedWindow {
public:
    FittedWindow() : m_game(m_ui, m_ui, m_files, m_random, m_ui.drawnRegular)
    {
        m_files.append(storage::PuzzleList::Regular, "A QUIET WALK IN   THE PINE FOREST");
        m_ui.choicesNow.fitToWindow = true;
        m_ui.prompts = {"ANN", "BOB", "CY"};
        m_window = std::make_unique<game::MainWindow>(m_game);
        m_game.load();
        m_window->show();
        QApplication::processEvents();
    }

    game::MainWindow& window() { return *m_window; }

    // The window's size whose area below the menu bar is `client`.
    QSize around(QSize client) const
    {
        return client + QSize(0, m_window->height() - m_window->centralWidget()->height());
    }

private:
    testing::TempFolder m_folder;
    storage::PuzzleFiles m_files{m_folder.path()};
    testing::ScriptedUi m_ui;
    testing::FixedRandom m_random;
    game::MainGame m_game;
    std::unique_ptr<game::MainWindow> m_window;
};

const QSize kDesign{game::MainWindow::kClientWidth, game::MainWindow::kClientHeight};
const QSize kFullHd{1920, 1080};

// One re-layout from the other size: every control placed, sized and given its font for the new
// scale, at 1920 x 1080 or back at the design size. Painting is left to the next benchmark.
void relay(benchmark::State& state, bool toFullHd)
{
    FittedWindow fitted;
    game::MainWindow& window = fitted.window();
    const QSize design = fitted.around(kDesign);
    const QSize to = toFullHd ? kFullHd : design;
    const QSize from = toFullHd ? design : kFullHd;
    for (auto _ : state) {
        state.PauseTiming();
        window.resize(from);
        state.ResumeTiming();
        window.resize(to);
    }
    if (window.size() != to || toFullHd != (window.stage()->scale() > 1.0)) {
        state.SkipWithError("the window did not take the size or the stage did not follow");
    }
    state.counters["scale"] = window.stage()->scale();
}

void BM_RelayAt1920x1080(benchmark::State& state)
{
    relay(state, true);
}
BENCHMARK(BM_RelayAt1920x1080)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RelayAtDesignSize(benchmark::State& state)
{
    relay(state, false);
}
BENCHMARK(BM_RelayAtDesignSize)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The whole frame after a resize to 1920 x 1080: the re-layout and the paint of every control.
void BM_RelayAndPaintAt1920x1080(benchmark::State& state)
{
    FittedWindow fitted;
    game::MainWindow& window = fitted.window();
    const QSize design = fitted.around(kDesign);
    for (auto _ : state) {
        state.PauseTiming();
        window.resize(design);
        QApplication::processEvents();
        state.ResumeTiming();
        window.resize(kFullHd);
        window.repaint();
    }
}
BENCHMARK(BM_RelayAndPaintAt1920x1080)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace talvoria::bench

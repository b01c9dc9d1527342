// The main window's start-up against a bare window with as many plain controls, and the
// editor opened on the whole list.
#include "bench_list.h"

#include "editor/widgets/edit.h"
#include "game/main_game.h"
#include "game/widgets/form1.h"
#include "scripted_ui.h"
#include "storage/puzzle_files.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace talvoria::bench {
namespace {

class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Shows the window and lets the event loop deliver its first exposure, which paints it.
bool showAndPaint(QMainWindow& window)
{
    PaintCounter counter;
    window.centralWidget()->installEventFilter(&counter);
    window.show();
    QApplication::processEvents();
    window.centralWidget()->removeEventFilter(&counter);
    return counter.paints > 0;
}

bool startUpMainWindow(storage::PuzzleFiles& files)
{
    testing::ScriptedUi ui;
    ui.prompts = {"ANN", "BOB", "CY"};
    testing::FixedRandom random{0.5};
    game::MainGame logic(ui, ui, files, random);
    auto window = std::make_unique<game::Form1>(logic);
    logic.load();
    // A failed start-up would end the game with an error message instead of dealing round 1.
    if (ui.log.empty() || ui.log.back() != "message: Prepare to start round 1") {
        return false;
    }
    return showAndPaint(*window);
}

bool startUpBareWindow()
{
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Talvoria"));
    auto* client = new QWidget(&window);
    client->setMinimumSize(game::Form1::kClientWidth, game::Form1::kClientHeight);
    window.setCentralWidget(client);
    for (int i = 0; i < game::kCells; ++i) {
        auto* cell = new QLabel(client);
        const int row = i < 18 ? 0 : i < 34 ? 1 : 2;
        const int column = i < 18 ? i : i < 34 ? i - 18 : i - 34;
        cell->setGeometry(104 + 24 * column, 40 + 40 * row, 25, 33);
    }
    for (int i = 0; i < 20; ++i) {
        auto* label = new QLabel(QStringLiteral("Label %1").arg(i), client);
        label->setGeometry(32 + 128 * (i % 4), 232 + 36 * (i / 4), 89, 17);
    }
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(QStringLiteral("Button %1").arg(i), client);
        button->setGeometry(184 + 96 * i, 184, 73, 33);
    }
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Edit Phrases"));
    file->addAction(QStringLiteral("E&xit"));
    QMenu* options = window.menuBar()->addMenu(QStringLiteral("&Options"));
    QMenu* rename = options->addMenu(QStringLiteral("Rename Players"));
    for (int k = 0; k < game::kPlayers; ++k) {
        rename->addAction(QStringLiteral("Player %1").arg(k + 1));
    }
    options->addAction(QStringLiteral("&Fit to Window"))->setCheckable(true);
    QMenu* clocks = options->addMenu(QStringLiteral("&Clocks"));
    for (const char* pace : {"Normal", "Relaxed", "Unhurried"}) {
        clocks->addAction(QString::fromLatin1(pace))->setCheckable(true);
    }
    return showAndPaint(window);
}

long statusKb(const char* key)
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) {
        return -1;
    }
    char line[256];
    long value = -1;
    const std::size_t keyLength = std::strlen(key);
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, key, keyLength) == 0 && line[keyLength] == ':') {
            value = std::strtol(line + keyLength + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return value;
}

struct Memory {
    long startKb;
    long peakKb;
};

// Runs one start-up in a forked child, which reports its resident size at the fork and its
// peak. The children's own peak is read in each child: RUSAGE_CHILDREN keeps the largest child
// seen so far, which would hide a smaller one run later.
template <class StartUp> std::optional<Memory> memoryOfOne(StartUp&& startUp)
{
    int channel[2];
    if (::pipe(channel) != 0) {
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(channel[0]);
        Memory memory{statusKb("VmRSS"), -1};
        if (startUp()) {
            memory.peakKb = statusKb("VmHWM");
        }
        const ssize_t written = ::write(channel[1], &memory, sizeof memory);
        ::_exit(written == sizeof memory ? 0 : 1);
    }
    ::close(channel[1]);
    Memory memory{-1, -1};
    const ssize_t got = ::read(channel[0], &memory, sizeof memory);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (got != sizeof memory || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || memory.peakKb < 0) {
        return std::nullopt;
    }
    return memory;
}

template <class StartUp> void measure(benchmark::State& state, StartUp startUp)
{
    for (auto _ : state) {
        if (!startUp()) {
            state.SkipWithError("the window did not start up and paint");
            return;
        }
    }
    const std::optional<Memory> memory = memoryOfOne(startUp);
    if (!memory) {
        state.SkipWithError("the child measuring the memory failed");
        return;
    }
    state.counters["peak_rss_kb"] = static_cast<double>(memory->peakKb);
    state.counters["rss_growth_kb"] = static_cast<double>(memory->peakKb - memory->startKb);
}

void BM_StartUp(benchmark::State& state)
{
    storage::PuzzleFiles files(listFolder());
    measure(state, [&files] { return startUpMainWindow(files); });
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareWindow(benchmark::State& state)
{
    measure(state, [] { return startUpBareWindow(); });
}
BENCHMARK(BM_BareWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// The editor opened on the whole list: its listing read and shown, and the window painted.
void BM_EditorOnTheWholeList(benchmark::State& state)
{
    storage::PuzzleFiles files(listFolder());
    testing::ScriptedUi ui;
    for (auto _ : state) {
        editor::PhraseEditor logic(ui, ui, files);
        editor::Edit window(logic);
        logic.load();
        if (!showAndPaint(window) || window.existing()->document()->blockCount() != kListSize + 1) {
            state.SkipWithError("the editor did not show the whole listing");
            return;
        }
    }
}
BENCHMARK(BM_EditorOnTheWholeList)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace talvoria::bench

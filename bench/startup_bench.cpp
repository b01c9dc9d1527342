// The first sound, and the editor opened on the whole list and adding to it, each beside the
// least the same work costs. The game's start-up is timed as a whole process by
// talvoria_startup_bench (first_frame.cpp).
#include "bench_list.h"

#include "editor/widgets/editor_window.h"
#include "scripted_ui.h"
#include "storage/puzzle_files.h"
#include "storage/record_file.h"
#include "ui/qt/language.h"
#include "ui/qt/qt_sound.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPushButton>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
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

// Runs one start-up and reports the resident size before it and its peak during it. The peak is
// first brought down to the size now (clear_refs 5), so that it is this start-up's own. It is
// measured in this process: a forked child would wait for ever on the threads Qt's painting
// started in the parent, which a child does not have.
template <class StartUp> std::optional<Memory> memoryOfOne(StartUp&& startUp)
{
    std::FILE* clearRefs = std::fopen("/proc/self/clear_refs", "w");
    if (!clearRefs) {
        return std::nullopt;
    }
    const bool reset = std::fputs("5", clearRefs) >= 0;
    if (std::fclose(clearRefs) != 0 || !reset) {
        return std::nullopt;
    }
    Memory memory{statusKb("VmRSS"), -1};
    if (!startUp()) {
        return std::nullopt;
    }
    memory.peakKb = statusKb("VmHWM");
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
        state.SkipWithError("the memory could not be measured");
        return;
    }
    state.counters["peak_rss_kb"] = static_cast<double>(memory->peakKb);
    state.counters["rss_growth_kb"] = static_cast<double>(memory->peakKb - memory->startKb);
}

// What main() adds to the start-up in another language: the game's translation and Qt's own
// loaded and installed.
void BM_Speak(benchmark::State& state, const char* language)
{
    for (auto _ : state) {
        ui::speak(QString::fromLatin1(language));
        ui::speak(QStringLiteral("en"));
    }
}
BENCHMARK_CAPTURE(BM_Speak, de, "de")->Unit(benchmark::kMicrosecond)->UseRealTime();

// What the game defers past its start-up: the sound output opened by the first sound asked for
// (the sounds' folder found and the output's thread started; the time measured), and how long
// the output then takes to open on its own thread (open_ms). Without an audio output, or without
// the sounds, that opens nothing, and there is nothing to measure.
void BM_FirstSound(benchmark::State& state)
{
    const services::Choices choices;
    {
        ui::QtSound probe(choices);
        probe.play(services::Sound::Tick);
        if (probe.settle(std::chrono::seconds(90)) != ui::QtSound::Output::Open) {
            state.SkipWithError(ui::findSounds(QCoreApplication::applicationDirPath()).isEmpty()
                                    ? "the sounds were not found, so nothing is opened: nothing to measure"
                                    : "no audio output (no sound card or sound server), so the game stays silent "
                                      "and opens nothing: nothing to measure");
            return;
        }
    }
    double openMs = 0;
    for (auto _ : state) {
        ui::QtSound sound(choices);
        const auto start = std::chrono::steady_clock::now();
        sound.play(services::Sound::Tick);
        const auto played = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(played - start).count());
        if (sound.settle(std::chrono::seconds(90)) != ui::QtSound::Output::Open) {
            state.SkipWithError("the audio output went away during the measurement");
            return;
        }
        openMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["open_ms"] = openMs;
}
// A fixed count: each run opens and closes the output, which the time leaves out.
BENCHMARK(BM_FirstSound)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// The editor as the File menu opens it on a list, shown and painted.
struct OpenEditor {
    explicit OpenEditor(storage::PuzzleFiles& files) : logic(ui, ui, files), window(logic) {}

    // Whether the window shows the listing of `count` phrases, from its top.
    bool shows(std::int32_t count)
    {
        logic.load();
        return showAndPaint(window) && ui.log.empty() && window.listing()->lineCount() == std::int64_t{count} + 1 &&
               (count == 0 || window.listing()->visibleText().startsWith(QStringLiteral("\n1. ")));
    }
    // One phrase typed and added with the button, and the window painted with its new line.
    bool adds(const QString& phrase, std::int32_t count)
    {
        logic.setAddText(phrase.toStdString());
        window.addRegularButton()->click();
        QApplication::processEvents();
        return ui.log.empty() && window.listing()->bottomLine() == count &&
               window.listing()->visibleText().endsWith(QStringLiteral(". ") + phrase.toUpper());
    }

    testing::ScriptedUi ui;
    editor::PhraseEditor logic;
    editor::EditorWindow window;
};

// The editor opened on the whole list: the window built, the count read, the lines in sight read
// and the window painted. A list of 0 shows what the window alone costs.
void BM_EditorOnTheWholeList(benchmark::State& state)
{
    const auto count = static_cast<std::int32_t>(state.range(0));
    const testing::TempFolder empty;
    storage::PuzzleFiles files(count == 0 ? empty.path() : listFolder(count));
    measure(state, [&] { return OpenEditor(files).shows(count); });
}
BENCHMARK(BM_EditorOnTheWholeList)
    ->Arg(0)
    ->Arg(kListSize)
    ->Arg(kLongListSize)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Memory the least a listing of the whole list needs, aligned for the copy.
struct AlignedBuffer {
    explicit AlignedBuffer(std::size_t size)
        : bytes(static_cast<char*>(std::aligned_alloc(64, (size + 63) / 64 * 64))), capacity(size)
    {
    }
    ~AlignedBuffer() { std::free(bytes); }
    AlignedBuffer(const AlignedBuffer&) = delete;
    AlignedBuffer& operator=(const AlignedBuffer&) = delete;

    char* bytes;
    std::size_t capacity;
};

// "\r\n", the number, ". " and the phrase's bytes, written at `out`; returns the end.
char* putLine(char* out, std::int64_t n, const unsigned char* record)
{
    *out++ = '\r';
    *out++ = '\n';
    out = std::to_chars(out, out + 20, n).ptr;
    *out++ = '.';
    *out++ = ' ';
    if ((record[0] | record[1] << 8) == storage::kTagText) {
        const std::size_t length = std::min<std::size_t>(record[2] | record[3] << 8, storage::kMaxTextBytes);
        std::memcpy(out, record + 4, length);
        out += length;
    }
    return out;
}

// The floor of any listing built whole: every record read in one pass into an aligned buffer,
// and the listing text written into fresh aligned memory. Bytes written, or 0 on a failure.
std::size_t wholeListingFloor(const std::filesystem::path& folder, std::int32_t count)
{
    constexpr std::size_t kLineMost = 2 + 20 + 2 + storage::kMaxTextBytes;
    const AlignedBuffer text(static_cast<std::size_t>(count) * kLineMost);
    constexpr std::size_t kChunk = 512 * storage::kRecordSize;
    alignas(64) static unsigned char chunk[kChunk];
    const int fd = ::open((folder / "words.dat").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || !text.bytes) {
        return 0;
    }
    char* out = text.bytes;
    std::int64_t n = 1;
    for (off_t offset = 0; n <= count; offset += kChunk) {
        const ssize_t got = ::pread(fd, chunk, kChunk, offset);
        if (got <= 0) {
            break;
        }
        for (std::size_t at = 0; at + storage::kRecordSize <= static_cast<std::size_t>(got) && n <= count;
             at += storage::kRecordSize) {
            out = putLine(out, n++, chunk + at);
        }
    }
    ::close(fd);
    benchmark::DoNotOptimize(text.bytes);
    benchmark::ClobberMemory();
    return n == std::int64_t{count} + 1 ? static_cast<std::size_t>(out - text.bytes) : 0;
}

void BM_WholeListingFloor(benchmark::State& state)
{
    const auto count = static_cast<std::int32_t>(state.range(0));
    const std::filesystem::path& folder = listFolder(count);
    measure(state, [&] { return wholeListingFloor(folder, count) > 0; });
}
BENCHMARK(BM_WholeListingFloor)->Arg(kListSize)->Arg(kLongListSize)->Unit(benchmark::kMillisecond)->UseRealTime();

// A copy of the list that adds may grow.
struct ListCopy {
    explicit ListCopy(std::int32_t count)
    {
        for (const char* name : {"stats.dat", "words.dat"}) {
            std::filesystem::copy_file(listFolder(count) / name, folder.path() / name);
        }
    }
    testing::TempFolder folder;
};

const QString kAdded = QStringLiteral("a penny saved is a penny earned");

// One add in the open editor, as the player waits for it: the phrase stored, each write synced
// to the disk as the game does, and the window painted with the new line in sight.
void BM_EditorAdd(benchmark::State& state)
{
    const auto count = static_cast<std::int32_t>(state.range(0));
    const ListCopy list(count);
    storage::PuzzleFiles files(list.folder.path());
    OpenEditor open(files);
    if (!open.shows(count)) {
        state.SkipWithError("the editor did not open on the list");
        return;
    }
    std::int32_t listed = count;
    for (auto _ : state) {
        if (!open.adds(kAdded, ++listed)) {
            state.SkipWithError("the add did not show its line");
            return;
        }
    }
    const std::optional<Memory> memory = memoryOfOne([&] {
        OpenEditor another(files);
        return another.shows(listed) && another.adds(kAdded, listed + 1);
    });
    if (!memory) {
        state.SkipWithError("the memory could not be measured");
        return;
    }
    state.counters["peak_rss_kb"] = static_cast<double>(memory->peakKb);
    state.counters["rss_growth_kb"] = static_cast<double>(memory->peakKb - memory->startKb);
}
BENCHMARK(BM_EditorAdd)->Arg(kListSize)->Arg(kLongListSize)->Unit(benchmark::kMillisecond)->UseRealTime();

bool readRecord(int fd, std::int64_t record, unsigned char* into)
{
    return ::pread(fd, into, storage::kRecordSize, static_cast<off_t>((record - 1) * storage::kRecordSize)) >= 0;
}

bool writeRecord(int fd, std::int64_t record, const unsigned char* from)
{
    return ::pwrite(fd, from, storage::kRecordSize, static_cast<off_t>((record - 1) * storage::kRecordSize)) ==
               static_cast<ssize_t>(storage::kRecordSize) &&
           ::fdatasync(fd) == 0;
}

// The floor of an add: the count read, the phrase record and then the count written, each synced,
// and the new line written into fresh aligned memory.
bool addFloor(const std::filesystem::path& folder, const storage::RecordBytes& phrase)
{
    alignas(64) unsigned char count[storage::kRecordSize];
    const int stats = ::open((folder / "stats.dat").c_str(), O_RDWR | O_CLOEXEC);
    const int words = ::open((folder / "words.dat").c_str(), O_RDWR | O_CLOEXEC);
    bool ok = stats >= 0 && words >= 0 && readRecord(stats, 1, count);
    std::uint32_t n = 0;
    std::memcpy(&n, count + 2, sizeof n);  // a 32-bit count, little-endian like the machine
    ++n;
    ok = ok && writeRecord(words, n, phrase.data());
    std::memcpy(count + 2, &n, sizeof n);
    ok = ok && writeRecord(stats, 1, count);
    ::close(words);
    ::close(stats);
    const AlignedBuffer line(2 + 20 + 2 + storage::kMaxTextBytes);
    benchmark::DoNotOptimize(putLine(line.bytes, n, phrase.data()));
    benchmark::ClobberMemory();
    return ok;
}

void BM_AddFloor(benchmark::State& state)
{
    const auto count = static_cast<std::int32_t>(state.range(0));
    const ListCopy list(count);
    const storage::RecordBytes phrase = storage::encodeRecord(storage::Value(kAdded.toUpper().toStdString()));
    for (auto _ : state) {
        if (!addFloor(list.folder.path(), phrase)) {
            state.SkipWithError("the bare add failed");
            return;
        }
    }
    const storage::PuzzleFiles files(list.folder.path());
    if (files.readCount(storage::PuzzleList::Regular) != count + static_cast<std::int32_t>(state.iterations())) {
        state.SkipWithError("the bare adds did not raise the count");
    }
}
BENCHMARK(BM_AddFloor)->Arg(kListSize)->Arg(kLongListSize)->Unit(benchmark::kMillisecond)->UseRealTime();

// The editor opened on the largest count the files accept, 16,777,216, with no phrase file (0)
// or a sparse one whose last record alone was written (1).
void BM_EditorOnADamagedCount(benchmark::State& state)
{
    const testing::TempFolder folder;
    {
        storage::RecordFile stats(folder.path() / "stats.dat", "stats.dat", storage::RecordFile::Mode::ReadWrite);
        stats.write(1, storage::kMaxCount);
        if (state.range(0) == 1) {
            storage::RecordFile words(folder.path() / "words.dat", "words.dat", storage::RecordFile::Mode::ReadWrite);
            words.write(storage::kMaxCount, std::string("THE LAST ONE"));
        }
    }
    storage::PuzzleFiles files(folder.path());
    measure(state, [&] { return OpenEditor(files).shows(storage::kMaxCount); });
}
BENCHMARK(BM_EditorOnADamagedCount)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace talvoria::bench

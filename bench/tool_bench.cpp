// The puzzle tool, run as a program, beside the floors of its work: import of 100,000 lines
// beside writing the same bytes with one fdatasync per file, export of 100,000 phrases and list
// of 1,000,000 beside copying the phrase file in 64 KiB blocks. Each reports the floor's time
// of the same iteration and the ratio of the two.
#include "bench_list.h"

#include "core/phrase.h"
#include "scripted_ui.h"
#include "storage/record_file.h"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace talvoria::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kBlock = std::size_t{64} * 1024;

void check(bool ok, const std::string& what)
{
    if (!ok) {
        throw std::runtime_error("tool benchmark: " + what);
    }
}

// Runs the tool in `folder` with `arguments`, its standard output into `output`; its status.
int runTool(const fs::path& folder, const std::vector<std::string>& arguments, const fs::path& output)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> words{"talvoria-puzzles"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size());
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, TALVORIA_PUZZLES_TOOL, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    check(spawned == 0, "cannot start the tool");
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The floor of export and list: the phrase file read in 64 KiB blocks, each written to `output`.
void copyInBlocks(const fs::path& from, const fs::path& output)
{
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    check(in >= 0 && out >= 0, "cannot open the files of the copy");
    std::vector<char> block(kBlock);
    for (;;) {
        const ssize_t got = ::read(in, block.data(), block.size());
        check(got >= 0, "cannot read " + from.string());
        if (got == 0) {
            break;
        }
        check(::write(out, block.data(), static_cast<std::size_t>(got)) == got, "cannot write " + output.string());
    }
    ::close(in);
    ::close(out);
}

// The floor of import: the bytes of each file written into a new file, one fdatasync per file.
void writeSynced(const fs::path& path, const std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    check(fd >= 0, "cannot create " + path.string());
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, std::min(bytes.size() - done, std::size_t{1} << 20));
        check(n > 0, "cannot write " + path.string());
        done += static_cast<std::size_t>(n);
    }
    check(::fdatasync(fd) == 0, "cannot flush " + path.string());
    ::close(fd);
}

void report(benchmark::State& state, double tool, double floor, std::int64_t items)
{
    state.SetItemsProcessed(items * static_cast<std::int64_t>(state.iterations()));
    state.counters["floor_ms"] = benchmark::Counter(floor * 1000.0 / static_cast<double>(state.iterations()));
    state.counters["ratio"] = floor > 0 ? tool / floor : 0;
}

// import of 100,000 lines into an empty folder.
void BM_ToolImport(benchmark::State& state)
{
    const testing::TempFolder work;
    const fs::path lines = work.path() / "lines.txt";
    {
        std::string text;
        for (std::int32_t n = 1; n <= kListSize; ++n) {
            text += core::unlay(phraseFor(n));
            text += '\n';
        }
        testing::writeFile(lines, text);
    }
    const fs::path into = work.path() / "into";
    const fs::path floorFolder = work.path() / "floor";
    fs::create_directory(into);
    fs::create_directory(floorFolder);
    const fs::path output = work.path() / "report.txt";
    check(runTool(into, {"import", "regular", lines.string()}, output) == 0, "the import failed");
    // What the floor writes: the very bytes the import left.
    const std::string words = testing::readFile(into / "words.dat");
    const std::string stats = testing::readFile(into / "stats.dat");
    check(words == testing::readFile(listFolder() / "words.dat"), "the import stores another list");
    double tool = 0;
    double floor = 0;
    for (auto _ : state) {
        for (const fs::path& folder : {into, floorFolder}) {
            fs::remove(folder / "words.dat");
            fs::remove(folder / "stats.dat");
        }
        Clock::time_point start = Clock::now();
        const int status = runTool(into, {"import", "regular", lines.string()}, output);
        const double took = secondsSince(start);
        start = Clock::now();
        writeSynced(floorFolder / "words.dat", words);
        writeSynced(floorFolder / "stats.dat", stats);
        floor += secondsSince(start);
        tool += took;
        state.SetIterationTime(took);
        if (status != 0) {
            state.SkipWithError("the import failed");
            break;
        }
    }
    report(state, tool, floor, kListSize);
}
BENCHMARK(BM_ToolImport)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5)->DisplayAggregatesOnly();

// export or list of the list of `size` puzzles to a file.
void runLook(benchmark::State& state, const char* command, std::int32_t size)
{
    const fs::path& folder = listFolder(size);
    const testing::TempFolder work;
    const fs::path output = work.path() / "out.txt";
    const fs::path copy = work.path() / "copy.dat";
    double tool = 0;
    double floor = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        const int status = runTool(folder, {command, "regular"}, output);
        const double took = secondsSince(start);
        start = Clock::now();
        copyInBlocks(folder / "words.dat", copy);
        floor += secondsSince(start);
        tool += took;
        state.SetIterationTime(took);
        if (status != 0) {
            state.SkipWithError("the tool failed");
            break;
        }
    }
    report(state, tool, floor, size);
    state.counters["output_bytes"] = static_cast<double>(fs::file_size(output));
}

void BM_ToolExport(benchmark::State& state)
{
    runLook(state, "export", kListSize);
}
BENCHMARK(BM_ToolExport)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5)->DisplayAggregatesOnly();

void BM_ToolList(benchmark::State& state)
{
    runLook(state, "list", kLongListSize);
}
BENCHMARK(BM_ToolList)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5)->DisplayAggregatesOnly();

}  // namespace
}  // namespace talvoria::bench

// The puzzle files against bare system calls doing the same reads and writes.
#include "bench_list.h"

#include "core/board.h"
#include "core/draw_memory.h"
#include "core/phrase.h"
#include "core/random_source.h"
#include "editor/phrase_editor.h"
#include "scripted_ui.h"
#include "storage/puzzle_files.h"
#include "storage/record_file.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace talvoria::bench {
namespace {

using storage::PuzzleList;

// One timed iteration of BM_Append is a batch of this many appends. The list is cut back between
// batches, so while timed it grows only from 100,000 to 110,000 records, however many iterations
// run.
constexpr std::size_t kAppendsPerBatch = 10'000;

std::string pathOf(const char* name)
{
    return (listFolder() / name).string();
}

// Records have a fixed size, so a full list is exactly this many bytes. The result is used as a
// read size, as the length the file is cut back to and as the basis of the byte rate.
std::uint64_t phraseFileSize()
{
    return static_cast<std::uint64_t>(kListSize) * storage::kRecordSize;
}

// The same draws for the product and for the bare reads, so both touch the same records.
const std::vector<double>& draws()
{
    // Built once, on the first call, from a fixed seed, so the values repeat from run to run.
    // Callers wrap round after 4096 of them, and each value lies in [0, 1).
    static const std::vector<double> values = [] {
        std::mt19937_64 engine(20240601);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        std::vector<double> out(4096);
        std::generate(out.begin(), out.end(), [&] { return uniform(engine); });
        return out;
    }();
    return values;
}

// Opens and closes the file on each call, because those system calls are part of the cost being
// compared. The buffer must have room for kRecordSize bytes.
void readRecord(const std::string& path, off_t offset, unsigned char* buffer)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const ssize_t got = ::pread(fd, buffer, storage::kRecordSize, offset);
    ::close(fd);
    benchmark::DoNotOptimize(got);
}

// What the game's draw does with nothing around it: two opens, two record reads, two closes.
std::string_view barePick(const std::string& countPath, const std::string& phrasePath, double r, unsigned char* buffer)
{
    readRecord(countPath, 0, buffer);
    // Stays 0 when the record does not carry the integer tag; the index below then comes out as 1.
    std::int32_t count = 0;
    if ((buffer[0] | buffer[1] << 8) == storage::kTagInt32) {
        // The value sits in bytes 2 to 5, low byte first: A0 86 01 00 gives 0x000186A0, which is
        // 100,000. Each byte is widened to unsigned before its shift, so the top one never shifts
        // into a sign bit.
        count = static_cast<std::int32_t>(
            static_cast<std::uint32_t>(buffer[2]) | static_cast<std::uint32_t>(buffer[3]) << 8 |
            static_cast<std::uint32_t>(buffer[4]) << 16 | static_cast<std::uint32_t>(buffer[5]) << 24);
    }
    // Turns a value in [0, 1) into a record number from 1 to count: with a count of 100,000, 0.25
    // gives 25,000 + 1 = 25,001. The upper bound is at least 1 because std::clamp needs its bounds
    // in order, even for an empty list.
    const auto index = std::clamp<std::int64_t>(static_cast<std::int64_t>(std::floor(count * r)) + 1, 1,
                                                std::max<std::int32_t>(count, 1));
    // Record numbers start at 1, so record 25,001 begins after 25,000 whole records. This read
    // overwrites the count record, which has been decoded by now.
    readRecord(phrasePath, static_cast<off_t>((index - 1) * static_cast<std::int64_t>(storage::kRecordSize)), buffer);
    // The length is in bytes 2 and 3, low byte first, and the text starts at byte 4. The cap
    // limits the view whatever length the record claims.
    const std::size_t length = std::min<std::size_t>(buffer[2] | buffer[3] << 8, storage::kMaxTextBytes);
    // The view points into the caller's buffer, so it holds only until the next pick into that
    // buffer.
    return {reinterpret_cast<const char*>(buffer) + 4, length};
}

// The editor's listing of the whole list: one pass over the files, no string per phrase.
void BM_ReadAllListing(benchmark::State& state)
{
    const storage::PuzzleFiles files(listFolder());
    auto build = [&] {
        editor::Listing listing;
        files.forEachPhrase(PuzzleList::Regular, [&](std::string_view phrase) { listing.add(phrase); });
        return listing.take();
    };
    // Checked once before the timing: the listing built phrase by phrase must equal the one built
    // from the vector of strings, or the timed loop does not run.
    if (build() != editor::listing(files.readAll(PuzzleList::Regular))) {
        state.SkipWithError("the listing differs from the one built from the phrases");
    }
    std::size_t listingBytes = 0;
    for (auto _ : state) {
        const std::string listing = build();
        benchmark::DoNotOptimize(listing.data());
        listingBytes = listing.size();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kListSize);
    // The rate counts the bytes of the phrase file read, not those of the text built, which
    // listing_bytes reports.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * phraseFileSize()));
    state.counters["listing_bytes"] = static_cast<double>(listingBytes);
}
BENCHMARK(BM_ReadAllListing)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole list as one string per phrase, as the puzzle tool reads it.
void BM_ReadAll(benchmark::State& state)
{
    const storage::PuzzleFiles files(listFolder());
    for (auto _ : state) {
        const std::vector<std::string> phrases = files.readAll(PuzzleList::Regular);
        benchmark::DoNotOptimize(phrases.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kListSize);
}
BENCHMARK(BM_ReadAll)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SequentialRead(benchmark::State& state)
{
    const std::string path = pathOf("words.dat");
    // The buffer outlives the loop: the floor is the reading alone.
    std::vector<char> buffer(phraseFileSize());
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        std::size_t got = 0;
        // A read may return fewer bytes than asked for, so the loop goes on from where the last
        // one stopped, until the buffer is full or a read gives nothing or fails.
        while (got < buffer.size()) {
            const ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
            if (n <= 0) {
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        ::close(fd);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
        if (got != buffer.size()) {
            state.SkipWithError("words.dat is shorter than the list");
            break;
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kListSize);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * phraseFileSize()));
}
BENCHMARK(BM_SequentialRead)->Unit(benchmark::kMillisecond)->UseRealTime();

enum class Source { Fixed, TimeSeeded };

// The game's draw of a regular puzzle: reseeded, then one value over the puzzles not drawn yet.
std::string drawPuzzle(const storage::PuzzleFiles& files, core::DrawMemory& drawn, core::RandomSource& random)
{
    random.reseed();
    // The count is read from its file for every draw and the phrase after it, the same two reads
    // that barePick makes.
    return files.readPhrase(PuzzleList::Regular, drawn.draw(files.readCount(PuzzleList::Regular), random.next()));
}

void BM_PickRandom(benchmark::State& state, Source source)
{
    const storage::PuzzleFiles files(listFolder());
    const std::vector<double>& values = draws();
    testing::FixedRandom fixed;
    core::TimeSeededRandom timeSeeded;
    // The two sources are different types, so one arm is cast to their common base to give the
    // conditional a single type.
    core::RandomSource& random = source == Source::Fixed ? static_cast<core::RandomSource&>(fixed) : timeSeeded;
    core::DrawMemory drawn;
    std::size_t next = 0;
    for (auto _ : state) {
        // Supplied before the draw asks for it, and pushed for the time-seeded source too, so both
        // cases carry the same loop cost.
        fixed.values.push_back(values[next++ % values.size()]);
        const std::string phrase = drawPuzzle(files, drawn, random);
        benchmark::DoNotOptimize(phrase.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK_CAPTURE(BM_PickRandom, fixed_random, Source::Fixed)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PickRandom, time_seeded_random, Source::TimeSeeded)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_BarePick(benchmark::State& state)
{
    const std::string countPath = pathOf("stats.dat");
    const std::string phrasePath = pathOf("words.dat");
    const std::vector<double>& values = draws();
    unsigned char buffer[storage::kRecordSize];
    {
        const storage::PuzzleFiles files(listFolder());
        testing::FixedRandom random{values[0]};
        core::DrawMemory drawn;
        // With a fresh DrawMemory nothing has been drawn yet, so the game's draw covers the whole
        // list and the same value must lead both to the same phrase.
        if (barePick(countPath, phrasePath, values[0], buffer) != drawPuzzle(files, drawn, random)) {
            state.SkipWithError("the bare pick reads another phrase than the game's draw");
        }
    }
    std::size_t next = 0;
    for (auto _ : state) {
        const std::string_view phrase = barePick(countPath, phrasePath, values[next++ % values.size()], buffer);
        benchmark::DoNotOptimize(phrase.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_BarePick)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Brings the copy back to the full list, so that every batch appends after record 100,000.
void resetList(const std::filesystem::path& folder)
{
    // Drops the records the last batch added; the count is then set back to match the shortened
    // file.
    std::filesystem::resize_file(folder / "words.dat", phraseFileSize());
    storage::RecordFile stats(folder / "stats.dat", "stats.dat", storage::RecordFile::Mode::ReadWrite);
    stats.write(1, kListSize);
}

// EachWrite is how the game stores phrases; Never leaves out the two disk syncs, to show what
// the rest of an append costs.
void BM_Append(benchmark::State& state, storage::PuzzleFiles::Flush flush)
{
    // The appends go to a private copy, so the list the other benchmarks read keeps its size.
    const testing::TempFolder folder;
    for (const char* name : {"stats.dat", "words.dat"}) {
        std::filesystem::copy_file(listFolder() / name, folder.path() / name);
    }
    storage::PuzzleFiles files(folder.path(), flush);
    // Laid out once, outside the timing. The result is dereferenced directly, so the text must be
    // one that layOnRows can place on the board.
    const std::string phrase = *core::layOnRows("A PENNY SAVED IS A PENNY EARNED", core::kMainBoard);
    for (auto _ : state) {
        state.PauseTiming();
        resetList(folder.path());
        state.ResumeTiming();
        for (std::size_t i = 0; i < kAppendsPerBatch; ++i) {
            files.append(PuzzleList::Regular, phrase);
        }
    }
    // Each batch starts from the full list, so the count must end at 110,000 whatever the number
    // of iterations.
    if (files.readCount(PuzzleList::Regular) != kListSize + static_cast<std::int32_t>(kAppendsPerBatch)) {
        state.SkipWithError("the appends did not raise the count");
    }
    const auto appends = static_cast<double>(kAppendsPerBatch);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kAppendsPerBatch));
    // The rate flag gives appends per second over all iterations, and the invert flag turns it
    // into seconds per append: 10,000 appends in 50 ms are 200,000 a second, shown as 5
    // microseconds.
    state.counters["per_append"] =
        benchmark::Counter(appends, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Real time matters here, since waiting for a disk sync uses hardly any processor time.
BENCHMARK_CAPTURE(BM_Append, flush_each_write, storage::PuzzleFiles::Flush::EachWrite)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Append, flush_never, storage::PuzzleFiles::Flush::Never)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace talvoria::bench

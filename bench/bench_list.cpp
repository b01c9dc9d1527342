/*
 * Makes puzzle lists on disk whose content depends on the record number alone, so a phrase can be
 * recomputed instead of stored. A list is begun through PuzzleFiles, which creates its files, then
 * filled in with one block of hand-built records and a corrected count. Samples are read back
 * through PuzzleFiles, so a mismatch between the two layouts throws before a measurement uses the
 * list. Finished folders are kept by size and shared by later callers.
 */
#include "bench_list.h"

#include "core/board.h"
#include "core/phrase.h"
#include "scripted_ui.h"
#include "storage/puzzle_files.h"
#include "storage/record_file.h"

#include <array>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace talvoria::bench {
namespace {

constexpr std::array<std::string_view, 32> kWords = {
    "APPLE", "RIVER",   "MOUNTAIN", "GOLDEN", "HARVEST", "WINTER", "BRIGHT", "CASTLE",  "SILVER",  "GARDEN", "THUNDER",
    "OCEAN", "LANTERN", "FOREST",   "MEADOW", "PUZZLE",  "PEBBLE", "TIMBER", "CANDLE",  "ORCHARD", "VALLEY", "MARKET",
    "HONEY", "BRIDGE",  "STORM",    "KNIGHT", "FEATHER", "ISLAND", "COPPER", "SPARROW", "CLOUD",   "HARBOR"};

// The first records go through the product's own append; the bulk is written by hand for speed.
constexpr std::int32_t kAppended = 3;

// Stores the low byte first; the string must already reach past at + 1, since indexing does not
// grow it.
void putU16(std::string& out, std::size_t at, std::uint16_t v)
{
    out[at] = static_cast<char>(v & 0xFF);
    out[at + 1] = static_cast<char>(v >> 8);
}

// The tag takes bytes 0 and 1, the count bytes 2 to 5, low byte first: 100,000 (0x186A0) becomes
// A0 86 01 00.
std::string countRecord(std::int32_t count)
{
    std::string out(storage::kRecordSize, '\0');
    putU16(out, 0, storage::kTagInt32);
    const auto u = static_cast<std::uint32_t>(count);
    for (std::size_t i = 0; i < 4; ++i) {
        out[2 + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
    }
    return out;
}

void check(bool ok, const std::string& what)
{
    if (!ok) {
        throw std::runtime_error("the benchmark list is wrong: " + what);
    }
}

}  // namespace

std::string phraseFor(std::int32_t n)
{
    // A fixed generator, so that every run measures the same list.
    std::uint64_t state = 0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(n) + 1;
    auto nextWord = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // With 32 words the remainder keeps just five bits, and the lowest bits of such a
        // generator repeat quickly, hence the shift.
        return kWords[(state >> 33) % kWords.size()];
    };
    // From 12 to 44 characters: n = 100 gives 13. The last word may overshoot this.
    const std::size_t wanted = 12 + static_cast<std::size_t>(n % 33);
    std::vector<std::string_view> words;
    std::size_t length = 0;
    do {
        const std::string_view word = nextWord();
        length += (words.empty() ? 0 : 1) + word.size();
        words.push_back(word);
    } while (length < wanted);
    while (!words.empty()) {
        std::string text;
        for (const std::string_view word : words) {
            if (!text.empty()) {
                text += ' ';
            }
            text += word;
        }
        if (auto laid = core::layOnRows(text, core::kMainBoard)) {
            return *laid;
        }
        // The text did not fit the board, so retry with one word fewer.
        words.pop_back();
    }
    return "APPLE";
}

// Needs size above kAppended, as record kAppended + 1 is among the samples read back.
void writeList(const std::filesystem::path& folder, std::int32_t size)
{
    storage::PuzzleFiles files(folder);
    for (std::int32_t n = 1; n <= kAppended; ++n) {
        files.append(storage::PuzzleList::Regular, phraseFor(n));
    }
    std::string bulk(static_cast<std::size_t>(size - kAppended) * storage::kRecordSize, '\0');
    for (std::int32_t n = kAppended + 1; n <= size; ++n) {
        const std::string phrase = phraseFor(n);
        // Record 4 is at offset 0 of the block, which itself goes after the three appended
        // records.
        const std::size_t at = static_cast<std::size_t>(n - kAppended - 1) * storage::kRecordSize;
        putU16(bulk, at, storage::kTagText);
        putU16(bulk, at + 2, static_cast<std::uint16_t>(phrase.size()));
        bulk.replace(at + 4, phrase.size(), phrase);
    }
    {
        // Opening with in and out keeps the appended records; out alone would truncate the file.
        std::fstream words(folder / "words.dat", std::ios::binary | std::ios::in | std::ios::out);
        words.seekp(static_cast<std::streamoff>(kAppended * storage::kRecordSize));
        words.write(bulk.data(), static_cast<std::streamsize>(bulk.size()));
        std::fstream stats(folder / "stats.dat", std::ios::binary | std::ios::in | std::ios::out);
        const std::string count = countRecord(size);
        stats.write(count.data(), static_cast<std::streamsize>(count.size()));
        check(words.good() && stats.good(), "cannot write " + folder.string());
    }
    check(files.readCount(storage::PuzzleList::Regular) == size, "count");
    // Covers both sides of the seam between appended and bulk records, the middle and the end.
    for (const std::int32_t n : {1, kAppended, kAppended + 1, size / 2, size}) {
        check(files.readPhrase(storage::PuzzleList::Regular, n) == phraseFor(n), "phrase " + std::to_string(n));
    }
    check(std::filesystem::file_size(folder / "words.dat") == static_cast<std::uintmax_t>(size) * storage::kRecordSize,
          "size of words.dat");
}

const std::filesystem::path& listFolder(std::int32_t size)
{
    static std::map<std::int32_t, std::unique_ptr<testing::TempFolder>> folders;
    std::unique_ptr<testing::TempFolder>& folder = folders[size];
    if (!folder) {
        folder = std::make_unique<testing::TempFolder>();
        writeList(folder->path(), size);
    }
    return folder->path();
}

}  // namespace talvoria::bench

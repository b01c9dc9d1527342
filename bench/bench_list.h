// The lists of regular puzzles the storage and start-up benchmarks run on: 100,000 puzzles, and
// a million for the editor.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace talvoria::bench {

inline constexpr std::int32_t kListSize = 100'000;
inline constexpr std::int32_t kLongListSize = 1'000'000;

// The phrase stored as record n (from 1): words laid on the main board's rows.
std::string phraseFor(std::int32_t n);

// Writes stats.dat and words.dat of a list of `size` puzzles into an empty folder; the other two
// files stay absent.
void writeList(const std::filesystem::path& folder, std::int32_t size = kListSize);

// One folder holding the list of `size` puzzles, written on first use and removed when the
// program ends.
const std::filesystem::path& listFolder(std::int32_t size = kListSize);

}  // namespace talvoria::bench

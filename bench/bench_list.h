// The list of 100,000 regular puzzles every storage and start-up benchmark runs on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace talvoria::bench {

inline constexpr std::int32_t kListSize = 100'000;

// The phrase stored as record n (from 1): words laid on the main board's rows.
std::string phraseFor(std::int32_t n);

// Writes stats.dat and words.dat of the list into an empty folder; the other two files stay absent.
void writeList(const std::filesystem::path& folder);

// One folder holding the list, written on first use and removed when the program ends.
const std::filesystem::path& listFolder();

}  // namespace talvoria::bench

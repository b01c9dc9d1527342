/*
 * Steps a 64-bit state by a fixed odd constant and scrambles a copy of it into each draw.
 */
#include "core/random_source.h"

#include <chrono>

namespace talvoria::core {

TimeSeededRandom::TimeSeededRandom()
{
    reseed();
}

void TimeSeededRandom::reseed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    m_state = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

double TimeSeededRandom::next()
{
    m_state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // Dropping 11 bits leaves 53, which a double holds exactly, so the largest result stays below
    // 1.
    return static_cast<double>(z >> 11) * 0x1.0p-53;  // 53 random bits in [0, 1)
}

}  // namespace talvoria::core

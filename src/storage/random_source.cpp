/*
 * Draws come from a 64-bit Mersenne Twister that the constructor already seeds from the system
 * clock.
 */
#include "random_source.h"

#include <chrono>

namespace talvoria::storage {

TimeSeededRandom::TimeSeededRandom()
{
    reseed();
}

void TimeSeededRandom::reseed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    m_engine.seed(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

double TimeSeededRandom::next()
{
    // 53 bits fill a double's significand, so one 64-bit engine output suffices.
    return std::generate_canonical<double, 53>(m_engine);
}

}  // namespace talvoria::storage

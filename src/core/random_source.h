// The one source of random draws: uniform values in [0, 1), reseeded from the time of day.
#pragma once

#include <cstdint>

namespace talvoria::core {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    // A uniform value in [0, 1).
    virtual double next() = 0;
};

// A small generator (splitmix64): reseeding it before every draw costs next to nothing.
class TimeSeededRandom final : public RandomSource {
public:
    TimeSeededRandom();
    void reseed() override;
    double next() override;

private:
    std::uint64_t m_state = 0;
};

}  // namespace talvoria::core

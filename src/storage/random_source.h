// The one source of random draws: uniform values in [0, 1), reseeded from the time of day.
#pragma once

#include <random>

namespace talvoria::storage {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    // A uniform value in [0, 1).
    virtual double next() = 0;
};

class TimeSeededRandom final : public RandomSource {
public:
    TimeSeededRandom();
    void reseed() override;
    double next() override;

private:
    std::mt19937_64 m_engine;
};

}  // namespace talvoria::storage

/*
 * Draws 10000 numbers, reseeding before each, and sorts them into ten buckets; about 1000 are
 * expected in each, so 700 leaves room for chance.
 */
#include "core/random_source.h"

#include <gtest/gtest.h>

#include <array>

namespace talvoria::core {
namespace {

TEST(TimeSeededRandom, DrawsStayInTheUnitIntervalAndSpreadOverIt)
{
    TimeSeededRandom random;
    std::array<int, 10> buckets{};
    for (int i = 0; i < 10000; ++i) {
        random.reseed();
        const double r = random.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        // The assertions above keep this index within 0 to 9.
        ++buckets[static_cast<std::size_t>(r * 10)];
    }
    for (const int count : buckets) {
        EXPECT_GT(count, 700) << "a reseed before every draw still spreads the draws";
    }
}

}  // namespace
}  // namespace talvoria::core

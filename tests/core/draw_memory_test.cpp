#include "core/draw_memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace talvoria::core {
namespace {

struct Draw {
    std::int64_t count;  // the list's count at this draw
    double r;
    std::int64_t record;  // the record drawn
};

struct DrawCase {
    const char* name;
    std::vector<Draw> draws;
};

void PrintTo(const DrawCase& c, std::ostream* out)
{
    *out << c.name;
}

class DrawMemoryTable : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawMemoryTable, DrawsTheRecordsNotDrawnYet)
{
    DrawMemory memory;
    int step = 0;
    for (const Draw& d : GetParam().draws) {
        EXPECT_EQ(memory.draw(d.count, d.r), d.record) << "draw " << ++step << " of " << d.count << " at " << d.r;
    }
}

INSTANTIATE_TEST_SUITE_P(
    DrawMemory, DrawMemoryTable,
    ::testing::Values(
        // r = 0 walks the list in order, then starts over.
        DrawCase{"LowestFirstThenStartsOver", {{4, 0.0, 1}, {4, 0.0, 2}, {4, 0.0, 3}, {4, 0.0, 4}, {4, 0.0, 1}}},
        // 0.5 of 4 is record 3; then k = floor(3 x 0.5) = 1 of {1, 2, 4}, then 1 of {1, 4}, then {1}.
        DrawCase{"MidpointOverWhatIsLeft", {{4, 0.5, 3}, {4, 0.5, 2}, {4, 0.5, 4}, {4, 0.99, 1}, {4, 0.99, 4}}},
        DrawCase{"HighestOfWhatIsLeft", {{5, 0.9999, 5}, {5, 0.9999, 4}, {5, 0.0, 1}, {5, 0.5, 3}, {5, 0.3, 2}}},
        // The first draw is floor(N x r) + 1 exactly.
        DrawCase{"FirstDrawIsTheWholeListFormula", {{8, 0.375, 4}}},
        // The sweep starts over without the record just drawn, which is back for the draw after.
        DrawCase{"NeverTheSameTwiceInARowAcrossSweeps",
                 {{2, 0.99, 2}, {2, 0.0, 1}, {2, 0.0, 2}, {2, 0.0, 1}, {3, 0.0, 3}, {3, 0.0, 1}, {3, 0.0, 2}}},
        DrawCase{"ListOfOneRepeatsItsOnlyRecord", {{1, 0.7, 1}, {1, 0.2, 1}}},
        DrawCase{"EmptyListReadsRecordOne", {{0, 0.7, 1}, {0, 0.0, 1}, {2, 0.0, 1}, {2, 0.0, 2}}},
        // Records added after every one was drawn are drawn before the list starts over.
        DrawCase{"GrowsAfterAllWereDrawn",
                 {{3, 0.0, 1}, {3, 0.0, 2}, {3, 0.0, 3}, {5, 0.0, 4}, {5, 0.0, 5}, {5, 0.0, 1}}},
        DrawCase{"GrowsWhileSomeAreLeft", {{3, 0.0, 1}, {4, 0.99, 4}, {4, 0.0, 2}, {4, 0.0, 3}, {4, 0.0, 1}}},
        // Record 5 is gone when the list shrinks to 3; grown again, 4 and 5 are new records.
        DrawCase{"ShrinksAndGrowsAgain",
                 {{5, 0.9, 5}, {5, 0.0, 1}, {3, 0.0, 2}, {3, 0.0, 3}, {5, 0.99, 5}, {5, 0.0, 4}}},
        DrawCase{"ValuesOutsideTheUnitIntervalStayInTheList",
                 {{3, std::numeric_limits<double>::quiet_NaN(), 1}, {3, -0.5, 2}, {3, 1.5, 3}}}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

TEST(DrawMemory, MapsTheUnitIntervalEvenlyOverTheRecordsLeft)
{
    DrawMemory memory;
    for (const double r : {0.15, 0.45, 0.85}) {
        memory.draw(10, r);
    }
    for (const std::int64_t record : {2, 6, 9}) {
        ASSERT_TRUE(memory.wasDrawn(record)) << record;
    }
    ASSERT_EQ(memory.drawnCount(), 3);
    const std::vector<std::int64_t> left = {1, 3, 4, 5, 7, 8, 10};
    std::vector<std::int64_t> drawn;
    for (std::size_t k = 0; k < left.size(); ++k) {
        // Each of the seven equal parts of [0, 1) draws its own record, from one end to the other.
        const double low = (static_cast<double>(k) + 1e-9) / 7.0;
        const double high = (static_cast<double>(k + 1) - 1e-9) / 7.0;
        drawn.push_back(DrawMemory(memory).draw(10, low));
        EXPECT_EQ(DrawMemory(memory).draw(10, high), drawn.back()) << "part " << k;
    }
    EXPECT_EQ(drawn, left);
}

// A long list takes the draw through words and blocks of records; a plain list of the records
// left is the reference.
TEST(DrawMemory, LongListDrawsEveryRecordOnceAgreeingWithAPlainList)
{
    constexpr std::int64_t kCount = 9000;  // past two blocks of 4096 and not a whole word
    DrawMemory memory;
    std::vector<std::int64_t> left(kCount);
    for (std::int64_t i = 0; i < kCount; ++i) {
        left[static_cast<std::size_t>(i)] = i + 1;
    }
    std::uint64_t state = 12345;
    std::int64_t expectedLast = 0;
    for (std::int64_t n = 0; n < kCount; ++n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const double r = static_cast<double>(state >> 11) / 9007199254740992.0;
        const auto k = static_cast<std::size_t>(std::floor(static_cast<double>(left.size()) * r));
        const std::int64_t expected = left[k];
        expectedLast = expected;
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
        ASSERT_EQ(memory.draw(kCount, r), expected) << "draw " << n + 1;
    }
    EXPECT_EQ(memory.drawnCount(), kCount);
    EXPECT_TRUE(memory.wasDrawn(kCount));
    const std::int64_t last = expectedLast;
    const std::int64_t midpoint = (kCount - 1) / 2 + 1;  // of the records but the last one drawn
    EXPECT_EQ(memory.draw(kCount, 0.5), midpoint < last ? midpoint : midpoint + 1)
        << "every record was drawn: the draw starts over, without the one drawn last";
    EXPECT_EQ(memory.drawnCount(), 1);
    EXPECT_FALSE(memory.wasDrawn(last)) << "the record drawn last is back for the draw after";
}

}  // namespace
}  // namespace talvoria::core

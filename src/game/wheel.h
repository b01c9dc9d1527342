// The prize wheel: fifty equally likely positions, each a wedge.
#pragma once

namespace talvoria::game {

inline constexpr int kWheelPositions = 50;

// What the wheel stops on: an amount paid for each letter shown, or a penalty.
class Wedge {
public:
    enum class Kind { Amount, Bankrupt, LoseATurn };

    static constexpr Wedge amount(long long dollars) { return {Kind::Amount, dollars}; }
    static constexpr Wedge bankrupt() { return {Kind::Bankrupt, 0}; }
    static constexpr Wedge loseATurn() { return {Kind::LoseATurn, 0}; }

    constexpr Kind kind() const { return m_kind; }
    // What each letter shown pays; 0 for a penalty.
    constexpr long long dollars() const { return m_dollars; }

    constexpr bool operator==(const Wedge&) const = default;

private:
    constexpr Wedge(Kind kind, long long dollars) : m_kind(kind), m_dollars(dollars) {}
    Kind m_kind;
    long long m_dollars;
};

// The wedge at a position, found by ordered tests where the first match wins: position 25 is
// in both the 250 and the 400 range and gives 250.
constexpr Wedge wedgeAt(int position)
{
    struct Range {
        int first;
        int last;
        Wedge wedge;
    };
    // clang-format off
    constexpr Range tests[] = {
        {1, 5, Wedge::amount(250)},  {21, 25, Wedge::amount(250)},
        {6, 8, Wedge::amount(300)},  {15, 20, Wedge::amount(300)},
        {9, 10, Wedge::amount(500)}, {41, 48, Wedge::amount(500)},
        {11, 12, Wedge::bankrupt()},  {35, 36, Wedge::bankrupt()},
        {13, 14, Wedge::loseATurn()}, {39, 40, Wedge::loseATurn()},
        {25, 30, Wedge::amount(400)},
        {31, 34, Wedge::amount(600)},
        {37, 38, Wedge::amount(750)},
        {49, 49, Wedge::amount(1000)},
    };
    // clang-format on
    for (const Range& r : tests) {
        if (position >= r.first && position <= r.last) {
            return r.wedge;
        }
    }
    return Wedge::amount(150);
}

}  // namespace talvoria::game

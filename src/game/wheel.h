// The prize wheel: fifty equally likely positions.
#pragma once

#include <string_view>

namespace talvoria::game {

inline constexpr int kWheelPositions = 50;
inline constexpr std::string_view kBankrupt = "Bankcrupt";
inline constexpr std::string_view kLoseATurn = "Lose a Turn";

// The wedge at a position, found by ordered tests where the first match wins: position 25 is
// in both the 250 and the 400 range and gives 250.
constexpr std::string_view wedgeAt(int position)
{
    struct Range {
        int first;
        int last;
        std::string_view wedge;
    };
    // clang-format off
    constexpr Range tests[] = {
        {1, 5, "250"},  {21, 25, "250"},
        {6, 8, "300"},  {15, 20, "300"},
        {9, 10, "500"}, {41, 48, "500"},
        {11, 12, kBankrupt},  {35, 36, kBankrupt},
        {13, 14, kLoseATurn}, {39, 40, kLoseATurn},
        {25, 30, "400"},
        {31, 34, "600"},
        {37, 38, "750"},
        {49, 49, "1000"},
    };
    // clang-format on
    for (const Range& r : tests) {
        if (position >= r.first && position <= r.last) {
            return r.wedge;
        }
    }
    return "150";
}

}  // namespace talvoria::game

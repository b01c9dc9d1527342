// A computer player's pace at the table, in steps of its pause clock: people must be able to
// follow what it does.
#pragma once

#include <chrono>

namespace talvoria::players {

inline constexpr std::chrono::milliseconds kComputerStep{100};
// It thinks 1.2 to 2 seconds before each move: 12 steps, and up to 8 more drawn each time.
inline constexpr int kThinkingSteps = 12;
inline constexpr int kThinkingStepsMore = 8;
// A letter or an answer it has typed waits 0.6 seconds before it is entered.
inline constexpr int kTypingSteps = 6;

}  // namespace talvoria::players

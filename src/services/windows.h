// The windows' lifecycle, kept by the program's entry.
#pragma once

#include "services/choices.h"

#include <cstdint>
#include <optional>
#include <string>

namespace talvoria::services {

enum class Window { Main, Bonus, Editor };

// What the main game hands the bonus round: the winner's total and the record of the game that
// the bonus round completes, where records are kept.
struct BonusStart {
    long long carriedTotal = 0;
    std::optional<std::int64_t> recordEntry{};
    // Who plays the bonus round, and the winner's name where a computer plays it.
    SeatPlayer player = SeatPlayer::Person;
    std::string name{};
};

class WindowHost {
public:
    virtual ~WindowHost() = default;
    // Shows the window, loading it first (with its dialogs) when it is not loaded.
    virtual void show(Window window) = 0;
    // Loads the bonus round for the winner and shows it.
    virtual void showBonusRound(const BonusStart& start) = 0;
    // Destroys the window and its state once the running handler has returned; the caller
    // must return without touching the window.
    virtual void unload(Window window) = 0;
    // Ends the program; the caller must return at once without opening any dialog.
    virtual void endProgram(int status) = 0;
};

}  // namespace talvoria::services

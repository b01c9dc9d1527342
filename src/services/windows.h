// The windows' lifecycle, kept by the program's entry.
#pragma once

namespace talvoria::services {

enum class Window { Main, Bonus, Editor };

class WindowHost {
public:
    virtual ~WindowHost() = default;
    // Shows the window, loading it first (with its dialogs) when it is not loaded.
    virtual void show(Window window) = 0;
    // Loads the bonus round for the winner's total and shows it.
    virtual void showBonusRound(long long carriedTotal) = 0;
    // Destroys the window and its state once the running handler has returned; the caller
    // must return without touching the window.
    virtual void unload(Window window) = 0;
    // Ends the program; the caller must return at once without opening any dialog.
    virtual void endProgram(int status) = 0;
};

}  // namespace talvoria::services

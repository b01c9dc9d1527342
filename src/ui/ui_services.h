// What the window logic needs from the user interface: modal dialogs, clocks, sounds and windows.
#pragma once

#include "ui/sound.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace talvoria::ui {

inline constexpr const char* kTitle = "Talvoria";

// The message that tells the players a puzzle-file failure ends the program.
inline std::string closingMessage(const std::string& failure)
{
    return failure + "\r\nThe game cannot go on and will now close.";
}

// A one-second clock. While started it calls its tick handler once a second.
class Clock {
public:
    virtual ~Clock() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool running() const = 0;
    void restart()
    {
        stop();
        start();
    }
};

// The players' choices from the Options menus, kept for the user across runs. The defaults are
// the game as designed.
struct Choices {
    bool fitToWindow = false;  // the layouts drawn at the largest scale the window allows
    int clockFactor = 1;       // every clock runs 1 (Normal), 2 (Relaxed) or 3 (Unhurried) times as long
    bool sound = true;
    bool animations = true;
    bool keepWordsWhole = false;  // the editor lays a regular phrase's words whole on the rows

    // What a clock of `normal` seconds starts from at the chosen pace.
    int clockSeconds(int normal) const { return normal * std::clamp(clockFactor, 1, 3); }

    bool operator==(const Choices&) const = default;
};

// Modal dialogs. Each returns only once the player has dismissed it. Texts are UTF-8 and may
// hold line breaks written as CR LF or LF CR.
class UiServices {
public:
    virtual ~UiServices() = default;
    virtual void message(const std::string& text) = 0;
    // Yes (the default) or No.
    virtual bool ask(const std::string& text) = 0;
    // The typed text; Cancel gives the empty text.
    virtual std::string prompt(const std::string& text, const std::string& title = kTitle) = 0;
    // A stopped clock that calls `onTick` once a second while started. A tick never arrives
    // while one of these dialogs is open: clocks are suspended until it closes.
    virtual std::unique_ptr<Clock> createClock(std::function<void()> onTick) = 0;

    // The players' choices as they stand now; a change is kept for the next run by keepChoices.
    virtual Choices& choices() = 0;
    virtual void keepChoices() = 0;

    // The game's sounds; they are heard only while the players' Sound choice is on.
    virtual SoundService& sounds() = 0;
    // Whether the windows draw their motion (a revealed cell's fade, the wheel's roll). Motion
    // only shows a change the state has already made; without it every change shows at once.
    virtual bool drawsMotion() = 0;
};

enum class Window { Main, Bonus, Editor };

// The windows' lifecycle, kept by the program's entry.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    // Shows the window, loading it first (with its dialogs) when it is not loaded.
    virtual void show(Window window) = 0;
    // Destroys the window and its state once the running handler has returned; the caller
    // must return without touching the window.
    virtual void unload(Window window) = 0;
    // Ends the program; the caller must return at once without opening any dialog.
    virtual void endProgram(int status) = 0;
};

}  // namespace talvoria::ui

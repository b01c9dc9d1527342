// One-second clocks, and the rule that no tick arrives while a dialog is open.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace talvoria::services {

// While started, calls its tick handler once a second, or at the interval it was made with.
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

class Clocks {
public:
    virtual ~Clocks() = default;
    // A stopped clock that calls `onTick` once a second while started. A tick never arrives
    // while a dialog is open: clocks are suspended until it closes.
    std::unique_ptr<Clock> createClock(std::function<void()> onTick)
    {
        return createClock(std::move(onTick), std::chrono::seconds(1));
    }
    // The same at another interval: the steps of a computer player's pause, held as every clock is.
    virtual std::unique_ptr<Clock> createClock(std::function<void()> onTick, std::chrono::milliseconds interval) = 0;
    // A pause holds every clock still, as an open dialog does, until it is released; a start or
    // stop meanwhile takes effect then. Holds nest.
    virtual void hold() = 0;
    virtual void release() = 0;
};

}  // namespace talvoria::services

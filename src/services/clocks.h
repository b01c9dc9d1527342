// One-second clocks, and the rule that no tick arrives while a dialog is open.
#pragma once

#include <functional>
#include <memory>

namespace talvoria::services {

// While started, calls its tick handler once a second.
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
    virtual std::unique_ptr<Clock> createClock(std::function<void()> onTick) = 0;
    // A pause holds every clock still, as an open dialog does, until it is released; a start or
    // stop meanwhile takes effect then. Holds nest.
    virtual void hold() = 0;
    virtual void release() = 0;
};

}  // namespace talvoria::services

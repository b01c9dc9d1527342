// One-second clocks on QTimer, held still while a dialog is open.
#pragma once

#include "services/clocks.h"

#include <vector>

namespace talvoria::ui {

class QtClock;

class QtClocks final : public services::Clocks {
public:
    // `intervalMs` is one second except in tests of the clocks themselves.
    explicit QtClocks(int intervalMs = 1000) : m_interval(intervalMs) {}
    ~QtClocks() override;
    QtClocks(const QtClocks&) = delete;
    QtClocks& operator=(const QtClocks&) = delete;

    using Clocks::createClock;
    // A clock of `interval`, in the seconds of the interval the clocks were made with.
    std::unique_ptr<services::Clock> createClock(std::function<void()> onTick,
                                                 std::chrono::milliseconds interval) override;
    void hold() override;
    void release() override;

    // While a hold lasts no clock ticks; a start or stop meanwhile takes effect when the last
    // hold ends. Dialogs hold the clocks while they are open.
    class Hold {
    public:
        explicit Hold(QtClocks& clocks);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        QtClocks& m_clocks;
    };
    bool held() const { return m_holds > 0; }

private:
    friend class QtClock;
    void forget(QtClock* clock);

    int m_interval;
    int m_holds = 0;
    std::vector<QtClock*> m_clocks;
};

}  // namespace talvoria::ui

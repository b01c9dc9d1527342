/*
 * Runs repeating timers that all stand still while at least one hold lasts. The caller owns each
 * clock, while QtClocks keeps a plain pointer to it for hold() and release() to reach. Either side
 * may go first: a dying clock takes itself off the list, and dying QtClocks detach the clocks
 * left.
 */
#include "ui/qt/qt_clocks.h"

#include <QTimer>
#include <algorithm>

namespace talvoria::ui {

// A QTimer that stands still while its clocks are held.
class QtClock final : public services::Clock {
public:
    QtClock(QtClocks& clocks, std::function<void()> onTick, int intervalMs) : m_clocks(&clocks)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(intervalMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this, onTick = std::move(onTick)] {
            // A timeout that arrives during a hold, or after detach(), calls nothing.
            if (m_clocks && !m_clocks->held()) {
                onTick();
            }
        });
    }
    ~QtClock() override
    {
        if (m_clocks) {
            m_clocks->forget(this);
        }
    }
    QtClock(const QtClock&) = delete;
    QtClock& operator=(const QtClock&) = delete;

    void start() override
    {
        m_started = true;
        if (!m_clocks || !m_clocks->held()) {
            m_timer.start();
        }
    }
    void stop() override
    {
        m_started = false;
        m_timer.stop();
    }
    bool running() const override { return m_started; }

    void suspend() { m_timer.stop(); }
    void resume()
    {
        if (m_started) {
            // The timer begins a whole interval again: the part that ran before the hold is not
            // credited.
            m_timer.start();
        }
    }
    void detach() { m_clocks = nullptr; }

private:
    QtClocks* m_clocks;
    QTimer m_timer;
    bool m_started = false;
};

QtClocks::~QtClocks()
{
    for (QtClock* clock : m_clocks) {
        clock->detach();
    }
}

// With m_interval 10, 250 ms gives 250 * 10 / 1000 = 2, and 50 ms gives 0, raised to 1 because a
// zero QTimer fires at every pass of the event loop.
std::unique_ptr<services::Clock> QtClocks::createClock(std::function<void()> onTick, std::chrono::milliseconds interval)
{
    // A shorter clock keeps its share of the one-second clocks' interval.
    const int ms = std::max(1, static_cast<int>(interval.count() * m_interval / 1000));
    auto clock = std::make_unique<QtClock>(*this, std::move(onTick), ms);
    m_clocks.push_back(clock.get());
    return clock;
}

void QtClocks::forget(QtClock* clock)
{
    std::erase(m_clocks, clock);
}

void QtClocks::hold()
{
    if (m_holds++ == 0) {
        for (QtClock* clock : m_clocks) {
            clock->suspend();
        }
    }
}

void QtClocks::release()
{
    // Holds nest: after two, the first release leaves the count at 1 and the clocks still.
    if (m_holds > 0 && --m_holds == 0) {
        for (QtClock* clock : m_clocks) {
            clock->resume();
        }
    }
}

QtClocks::Hold::Hold(QtClocks& clocks) : m_clocks(clocks)
{
    m_clocks.hold();
}

QtClocks::Hold::~Hold()
{
    m_clocks.release();
}

}  // namespace talvoria::ui

// How a game window pauses and goes on: Ctrl+P, the game left for another program, any key or click.
#pragma once

#include <QObject>

#include <functional>

class QAction;
class QWidget;

namespace talvoria::ui {

// Pauses the window's logic when the game loses the keyboard to another program while
// `pauseWhenAway` says so, and, while the window shows a pause, turns every key and click in the
// window into going on: the key or click does nothing else.
class PauseKeeper final : public QObject {
public:
    PauseKeeper(QWidget* window, std::function<void()> pause, std::function<void()> resume,
                std::function<bool()> pauseWhenAway);
    ~PauseKeeper() override;
    PauseKeeper(const PauseKeeper&) = delete;
    PauseKeeper& operator=(const PauseKeeper&) = delete;

    // The window shows the logic's pause, or no pause.
    void setPaused(bool paused);
    bool paused() const { return m_paused; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    std::function<void()> m_pause;
    std::function<void()> m_resume;
    std::function<bool()> m_pauseWhenAway;
    bool m_paused = false;
};

// The action that pauses the window, Ctrl+P, for its Options menu or, without one, the window.
QAction* makePauseAction(QWidget* window, const std::function<void()>& pause);

}  // namespace talvoria::ui

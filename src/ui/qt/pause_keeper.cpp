/*
 * Watches the whole application's events through one filter on qApp and turns them into calls of
 * the pause and resume callbacks. The application losing its active state can pause a visible
 * window; once setPaused(true) has been called, key and mouse presses inside the window call
 * resume and are swallowed. The filter never changes m_paused itself, so the owner must report the
 * start and the end of each pause through setPaused.
 */
#include "ui/qt/pause_keeper.h"

#include "ui/qt/words.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace talvoria::ui {

PauseKeeper::PauseKeeper(QWidget* window, std::function<void()> pause, std::function<void()> resume,
                         std::function<bool()> pauseWhenAway)
    : QObject(window), m_window(window), m_pause(std::move(pause)), m_resume(std::move(resume)),
      m_pauseWhenAway(std::move(pauseWhenAway))
{
    qApp->installEventFilter(this);
}

PauseKeeper::~PauseKeeper()
{
    qApp->removeEventFilter(this);
}

void PauseKeeper::setPaused(bool paused)
{
    // Only the step from running to paused moves the filter; a repeated setPaused(true) leaves the
    // order of filters alone.
    if (paused && !m_paused) {
        // Installed again, the filter sees the keys before any other of the application's.
        qApp->removeEventFilter(this);
        qApp->installEventFilter(this);
    }
    m_paused = paused;
}

bool PauseKeeper::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ApplicationStateChange && watched == qApp) {
        const auto* change = static_cast<QApplicationStateChangeEvent*>(event);
        if (change->applicationState() != Qt::ApplicationActive && m_window->isVisible() && m_pauseWhenAway()) {
            m_pause();
        }
        return false;
    }
    if (!m_paused) {
        return false;
    }
    const auto* widget = qobject_cast<QWidget*>(watched);
    // A dialog is a window of its own, so keys and clicks in it pass through even during a pause.
    if (!widget || widget->window() != m_window) {
        return false;
    }
    // Ctrl+P during a pause: Ctrl passes by here, the ShortcutOverride for P is accepted so that
    // the pause action stays quiet, and the KeyPress for P then resumes.
    if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) {
        // A modifier held alone is no key of its own: Ctrl, then P, goes on once.
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Control:
        case Qt::Key_Shift:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_AltGr: return false;
        default: break;
        }
    }
    switch (type) {
    case QEvent::ShortcutOverride:
        // Taken as a key, so that no shortcut fires: its key press goes on with the game.
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so it has to be listed beside the
    // plain press.
    case QEvent::MouseButtonDblClick: m_resume(); return true;
    default: return false;
    }
}

QAction* makePauseAction(QWidget* window, const std::function<void()>& pause)
{
    auto* action = new QAction(words(core::Text::PauseItem), window);
    action->setObjectName(QStringLiteral("pause"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, window, [pause] {
        if (!QApplication::activeModalWidget()) {
            pause();
        }
    });
    return action;
}

}  // namespace talvoria::ui

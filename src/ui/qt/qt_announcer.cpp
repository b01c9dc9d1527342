/*
 * Queues announcements and speaks them through a tiny widget whose accessible name is the text.
 * announce() adds words to m_waiting and starts a single-shot timer; deliver() runs on its timeout
 * and either starts the timer again, while a dialog is open or the focus is not yet back, or hands
 * the joined words to the speaking window's notification. The accessibility factory links that
 * widget to its text and is installed before the first announcement can be made.
 */
#include "ui/qt/qt_announcer.h"

#include "ui/qt/words.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMainWindow>
#include <QWidget>

namespace talvoria::ui {
namespace {

// Holds the words of the last announcement; paints nothing.
class Notification final : public QWidget {
public:
    explicit Notification(QWidget* window) : QWidget(window)
    {
        setObjectName(QStringLiteral("announcement"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
    }
    void say(const QString& text)
    {
        // The text is set before the widget shows, since a screen reader asks for the name in
        // answer to the showing.
        m_text = text;
        // Shown anew, the notification is spoken again even when its words are the same.
        hide();
        show();
    }
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

class NotificationAccessible final : public QAccessibleWidget {
public:
    explicit NotificationAccessible(Notification* n) : QAccessibleWidget(n, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        const auto* n = dynamic_cast<const Notification*>(widget());
        if (n && t == QAccessible::Name) {
            return n->text();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* notificationAccessible(const QString& /*key*/, QObject* object)
{
    auto* n = dynamic_cast<Notification*>(object);
    // Null for any other object lets Qt go on to its other factories.
    return n ? new NotificationAccessible(n) : nullptr;
}

// The window the players are in: the active one, else the last game window shown.
QWidget* speakingWindow()
{
    QWidget* active = QApplication::activeWindow();
    if (qobject_cast<QMainWindow*>(active)) {
        return active;
    }
    QWidget* found = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(top) && top->isVisible()) {
            // No break: the last visible main window in the list wins, and null is returned when
            // there is none.
            found = top;
        }
    }
    return found;
}

}  // namespace

QWidget* notificationOf(QWidget* window)
{
    if (!window) {
        return nullptr;
    }
    for (QObject* child : window->children()) {
        if (auto* found = dynamic_cast<Notification*>(child)) {
            return found;
        }
    }
    return new Notification(window);
}

QtAnnouncer::QtAnnouncer()
{
    // A function-local static installs the factory once per process, however many announcers are
    // made.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(notificationAccessible);
        return true;
    }();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &QtAnnouncer::deliver);
}

void QtAnnouncer::announce(const core::Message& message)
{
    m_waiting << words(message);
    // A zero timeout delivers from the event loop, so announcements made in one go are joined. A
    // timer already running is left alone, or a new message would cut short the wait after a
    // dialog.
    if (!m_timer.isActive()) {
        m_timer.start(0);
    }
}

void QtAnnouncer::deliver()
{
    if (m_waiting.isEmpty()) {
        return;
    }
    constexpr int kCheckMs = 50;
    if (QApplication::activeModalWidget()) {
        m_afterDialog = 20;  // a second at most, where no window takes the focus back
        m_timer.start(kCheckMs);
        return;
    }
    if (m_afterDialog > 0) {
        const bool focusBack = qobject_cast<QMainWindow*>(QApplication::activeWindow()) != nullptr;
        // Counts down from 20 at 50 ms a check while no main window is active. Once one is, or the
        // count reaches 0, one last wait of kAfterDialogMs follows, and the next call gets past
        // this block unless another dialog has opened.
        m_afterDialog = focusBack ? 0 : m_afterDialog - 1;
        m_timer.start(focusBack || m_afterDialog == 0 ? kAfterDialogMs : kCheckMs);
        return;
    }
    auto* notification = dynamic_cast<Notification*>(notificationOf(speakingWindow()));
    if (!notification) {
        m_timer.start(50);  // no window shows yet
        return;
    }
    m_said << m_waiting.join(u' ');
    m_waiting.clear();
    notification->say(m_said.back());
}

}  // namespace talvoria::ui

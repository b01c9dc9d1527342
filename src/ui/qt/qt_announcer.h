// Announcements on Qt: a notification that assistive tools speak each time it shows.
#pragma once

#include "services/announcer.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QWidget;

namespace talvoria::ui {

// Each window of the game holds an invisible notification (accessible role Notification, one
// pixel, painted nothing). An announcement sets its text and shows it anew, which a screen
// reader speaks every time. Announcements made while a dialog is open wait until it has closed
// and the focus is back, so that neither cuts the other short; those that waited are said
// together, in order.
class QtAnnouncer final : public QObject, public services::Announcer {
public:
    QtAnnouncer();

    void announce(const core::Message& message) override;

    // Everything said, each time the notification showed, for tests.
    const QStringList& said() const { return m_said; }

    // The time between the focus's coming back from a dialog and the announcements that waited:
    // a screen reader says where the focus is first, and would cut an announcement short.
    static constexpr int kAfterDialogMs = 400;

private:
    void deliver();

    QStringList m_waiting;
    QTimer m_timer;
    int m_afterDialog = 0;  // the checks left for the focus to come back from a dialog
    QStringList m_said;
};

// The notification of the window: made on the first announcement it shows.
QWidget* notificationOf(QWidget* window);

}  // namespace talvoria::ui

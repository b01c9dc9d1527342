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

    // The words said last, and how many times anything was said, for tests.
    const QString& lastSaid() const { return m_lastSaid; }
    int saidCount() const { return m_saidCount; }

    // The time between a dialog's closing and the announcements that waited for it.
    static constexpr int kAfterDialogMs = 300;

private:
    void deliver();

    QStringList m_waiting;
    QTimer m_timer;
    bool m_afterDialog = false;
    QString m_lastSaid;
    int m_saidCount = 0;
};

// The notification of the window: made on the first announcement it shows.
QWidget* notificationOf(QWidget* window);

}  // namespace talvoria::ui

// Answers the real modal dialogs of a test as a player would, and keeps what they said.
#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

namespace talvoria::testing {

class DialogDriver final : public QObject {
public:
    struct Answer {
        QString typed;       // entered into a prompt
        bool accept = true;  // OK or Yes; otherwise Cancel or No
    };

    DialogDriver();

    // Answers given in order; once they run out every dialog is accepted with nothing typed.
    std::deque<Answer> answers;
    // Each dialog as "TITLE: TEXT", in the order they opened.
    QStringList seen;
    // Runs while each dialog is open, before it is answered; return false to leave it open.
    std::function<bool(QWidget*)> inspect;

private:
    void poll();
    QTimer m_timer;
};

}  // namespace talvoria::testing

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
        QString typed;       // entered into the prompt
        bool accept = true;  // OK; otherwise Cancel
    };

    DialogDriver();

    // Prompts are answered from `prompts` and questions from `questions`, in order; once a
    // queue runs out its dialogs are accepted with nothing typed. Messages are dismissed.
    std::deque<Answer> prompts;
    std::deque<bool> questions;
    // Each dialog as "TITLE: TEXT", in the order they opened.
    QStringList seen;
    // Runs while each dialog is open, before it is answered; return false to leave it open.
    std::function<bool(QWidget*)> inspect;

private:
    void poll();
    QTimer m_timer;
};

}  // namespace talvoria::testing

// Button clicks that never start an action inside another one's dialog.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QObject>

#include <utility>

namespace talvoria::ui {

// Runs `action` on each click of the button made while no modal dialog is open. An access key
// clicks its button a moment after the key is pressed, and a dialog may have opened in between:
// an action must never start inside another one's dialog.
template <class Action> void onClick(QAbstractButton* button, QObject* context, Action action)
{
    QObject::connect(button, &QAbstractButton::clicked, context, [action = std::move(action)] {
        if (!QApplication::activeModalWidget()) {
            action();
        }
    });
}

}  // namespace talvoria::ui

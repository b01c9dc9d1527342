// Every service on Qt, made together for one run of the program.
#pragma once

#include "services/services.h"
#include "ui/qt/qt_announcer.h"
#include "ui/qt/qt_choices.h"
#include "ui/qt/qt_clocks.h"
#include "ui/qt/qt_dialogs.h"
#include "ui/qt/qt_sound.h"

namespace talvoria::ui {

struct QtServices {
    // `clockIntervalMs` is one second except in tests of the clocks themselves.
    explicit QtServices(int clockIntervalMs = 1000) : clocks(clockIntervalMs) {}
    QtServices(const QtServices&) = delete;
    QtServices& operator=(const QtServices&) = delete;

    services::Services all() { return {dialogs, clocks, choices, sound, announcer}; }

    QtClocks clocks;
    QtDialogs dialogs{clocks};
    QtChoices choices;
    // Opened on the first sound asked for while the Sound choice is on.
    QtSound sound{choices.choices()};
    QtAnnouncer announcer;

private:
    // Turning the sound off stops what plays.
    services::ChoiceStore::Subscription m_silence = choices.listen([this](const services::Choices& now) {
        if (!now.sound) {
            sound.silence();
        }
    });
};

}  // namespace talvoria::ui

// Every service on Qt, made together for one run of the program.
#pragma once

#include "services/services.h"
#include "ui/qt/colours.h"
#include "ui/qt/qt_announcer.h"
#include "ui/qt/qt_choices.h"
#include "ui/qt/qt_clocks.h"
#include "ui/qt/qt_dialogs.h"
#include "ui/qt/qt_sound.h"

#include <QApplication>
#include <QPalette>

namespace talvoria::ui {

struct QtServices {
    // `clockIntervalMs` is one second except in tests of the clocks themselves.
    explicit QtServices(int clockIntervalMs = 1000) : clocks(clockIntervalMs) {}
    ~QtServices()
    {
        if (m_highContrast) {
            QApplication::setPalette(m_normalPalette);
        }
    }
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
    void showContrast(bool highContrast);
    QPalette m_normalPalette;
    bool m_highContrast = false;
    // Turning the sound off stops what plays; high contrast reaches the dialogs and menus too.
    services::ChoiceStore::Subscription m_silence = choices.listen([this](const services::Choices& now) {
        if (!now.sound) {
            sound.silence();
        }
        showContrast(now.highContrast);
    });
    // Made before any window listens, so that the windows recolour on the palette already set.
    bool m_contrastShown = [this] {
        showContrast(choices.choices().highContrast);
        return true;
    }();
};

inline void QtServices::showContrast(bool highContrast)
{
    if (highContrast == m_highContrast) {
        return;
    }
    if (highContrast) {
        m_normalPalette = QApplication::palette();
        QApplication::setPalette(highContrastApplicationPalette(m_normalPalette));
    } else {
        QApplication::setPalette(m_normalPalette);
    }
    m_highContrast = highContrast;
}

}  // namespace talvoria::ui

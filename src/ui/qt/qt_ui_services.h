// The user-interface services on Qt: real modal dialogs and QTimer clocks.
#pragma once

#include "ui/ui_services.h"

#include <QString>
#include <vector>

class QFont;
class QSize;
class QWidget;

namespace talvoria::ui {

class QtClock;
class QtSound;

// Texts cross into Qt here: UTF-8 to QString, and CR LF or LF CR to one line break.
QString toDisplay(const std::string& text);
std::string fromQt(const QString& text);

// The text as a dialog shows it in `room` (the free part of its screen): unchanged while every
// line fits well within the width and the lines within the height; otherwise wrapped at word
// boundaries, inside a word too wide for a line, and cut short with "…" after the lines that fit.
QString fitToScreen(const QString& text, const QFont& font, const QSize& room);

class QtUiServices final : public UiServices {
public:
    // `clockIntervalMs` is one second except in tests of the clocks themselves.
    explicit QtUiServices(int clockIntervalMs = 1000);
    ~QtUiServices() override;

    void message(const std::string& text) override;
    bool ask(const std::string& text) override;
    std::string prompt(const std::string& text, const std::string& title) override;
    std::unique_ptr<Clock> createClock(std::function<void()> onTick) override;
    // Read from the user's settings when the services are created.
    Choices& choices() override { return m_choices; }
    void keepChoices() override;
    // Opened on the first sound asked for while the Sound choice is on.
    SoundService& sounds() override;
    QtSound& qtSound() { return *m_sound; }
    bool drawsMotion() override { return m_choices.animations; }

    bool dialogOpen() const { return m_dialogDepth > 0; }

private:
    friend class QtClock;
    class DialogScope;
    void forget(QtClock* clock);

    int m_interval;
    int m_dialogDepth = 0;
    std::vector<QtClock*> m_clocks;
    Choices m_choices;
    std::unique_ptr<QtSound> m_sound;
};

// The choices kept in the user's config folder ($XDG_CONFIG_HOME/talvoria/talvoria.ini); the
// defaults where none is kept or a kept value makes no sense.
Choices loadChoices();
void saveChoices(const Choices& choices);

}  // namespace talvoria::ui

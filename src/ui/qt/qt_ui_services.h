// The user-interface services on Qt: real modal dialogs and QTimer clocks.
#pragma once

#include "ui/ui_services.h"

#include <QString>
#include <vector>

class QWidget;

namespace talvoria::ui {

class QtClock;

// Texts cross into Qt here: UTF-8 to QString, and CR LF or LF CR to one line break.
QString toDisplay(const std::string& text);
std::string fromQt(const QString& text);

class QtUiServices final : public UiServices {
public:
    // `clockIntervalMs` is one second except in tests of the clocks themselves.
    explicit QtUiServices(int clockIntervalMs = 1000);
    ~QtUiServices() override;

    void message(const std::string& text) override;
    bool ask(const std::string& text) override;
    std::string prompt(const std::string& text, const std::string& title) override;
    std::unique_ptr<Clock> createClock(std::function<void()> onTick) override;

    bool dialogOpen() const { return m_dialogDepth > 0; }

private:
    friend class QtClock;
    class DialogScope;
    void forget(QtClock* clock);

    int m_interval;
    int m_dialogDepth = 0;
    std::vector<QtClock*> m_clocks;
};

}  // namespace talvoria::ui

// Modal dialogs on Qt: message boxes and input dialogs that hold the clocks while open.
#pragma once

#include "services/dialogs.h"
#include "ui/qt/qt_clocks.h"

#include <QMessageBox>

namespace talvoria::ui {

class QtDialogs final : public services::Dialogs {
public:
    explicit QtDialogs(QtClocks& clocks) : m_clocks(clocks) {}

    void message(const core::Message& text) override;
    bool ask(const core::Message& question, Preferred preferred = Preferred::Yes) override;
    std::string prompt(const core::Message& text, const core::Message& title, const std::string& typed = {}) override;
    std::string words(const core::Message& message) const override;
    // Those of the language installed by speak().
    const core::Letters& letters() const override;
    void setUnattended(bool unattended) override { m_unattended = unattended; }

    bool dialogOpen() const { return m_clocks.held(); }

private:
    // How long a message stays open with nobody at the table.
    static constexpr int kUnattendedMs = 3000;
    // With nobody at the table, the box gives `answer` after a few seconds.
    void closeUnattended(QMessageBox& box, QMessageBox::StandardButton answer) const;

    QtClocks& m_clocks;
    bool m_unattended = false;
};

}  // namespace talvoria::ui

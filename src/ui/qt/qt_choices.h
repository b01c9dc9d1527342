// The players' choices kept in the user's config folder ($XDG_CONFIG_HOME/talvoria/talvoria.ini).
#pragma once

#include "core/message.h"
#include "services/choices.h"

#include <QString>
#include <functional>

namespace talvoria::ui {

// The largest settings file that is read; a larger one is left alone and the defaults stand.
inline constexpr qint64 kLargestSettingsFile = qint64{1024} * 1024;

// The file the choices are kept in.
QString choicesFile();
// The choices kept, with the default for any that is not kept or makes no sense.
services::Choices loadChoices();
// Whether the choices were written to the file.
bool saveChoices(const services::Choices& choices);

class QtChoices final : public services::ChoiceStore {
public:
    // Where a trouble with the file is told; standard error unless a test listens.
    using Report = std::function<void(const core::Message&)>;

    // Read from the user's settings unless the file is too large to be the game's own; that is
    // told at once, and the choices then last only as long as the game.
    explicit QtChoices(Report report = {});

    const services::Choices& choices() const override { return m_choices; }

private:
    // A change the file cannot keep is told once, and holds until the game ends.
    void keep(const services::Choices& next) override;
    void tell(core::Text text);

    Report m_report;
    bool m_fileUsable = true;
    bool m_told = false;
    services::Choices m_choices;
};

}  // namespace talvoria::ui

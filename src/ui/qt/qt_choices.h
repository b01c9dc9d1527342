// The players' choices kept in the user's config folder ($XDG_CONFIG_HOME/talvoria/talvoria.ini).
#pragma once

#include "services/choices.h"

namespace talvoria::ui {

// The choices kept, with the default for any that is not kept or makes no sense.
services::Choices loadChoices();
void saveChoices(const services::Choices& choices);

class QtChoices final : public services::ChoiceStore {
public:
    // Read from the user's settings.
    QtChoices() : m_choices(loadChoices()) {}

    const services::Choices& choices() const override { return m_choices; }

private:
    void keep(const services::Choices& next) override;

    services::Choices m_choices;
};

}  // namespace talvoria::ui

#include "ui/qt/qt_choices.h"

#include <QSettings>

namespace talvoria::ui {
namespace {

QSettings userSettings()
{
    return {QSettings::IniFormat, QSettings::UserScope, QStringLiteral("talvoria"), QStringLiteral("talvoria")};
}

}  // namespace

services::Choices loadChoices()
{
    const QSettings settings = userSettings();
    services::Choices choices;
    for (const services::ChoiceKey& key : services::kChoiceKeys) {
        const QString name = QString::fromLatin1(key.key);
        if (key.flag) {
            choices.*key.flag = settings.value(name, choices.*key.flag).toBool();
        } else {
            const int value = settings.value(name, choices.*key.number).toInt();
            if (value >= key.lowest && value <= key.highest) {
                choices.*key.number = value;
            }
        }
    }
    return choices;
}

void saveChoices(const services::Choices& choices)
{
    QSettings settings = userSettings();
    for (const services::ChoiceKey& key : services::kChoiceKeys) {
        const QString name = QString::fromLatin1(key.key);
        if (key.flag) {
            settings.setValue(name, choices.*key.flag);
        } else {
            settings.setValue(name, choices.*key.number);
        }
    }
}

void QtChoices::keep(const services::Choices& next)
{
    m_choices = next;
    saveChoices(m_choices);
}

}  // namespace talvoria::ui

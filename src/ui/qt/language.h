// The language the game speaks, and the translations that make Qt speak it.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

namespace talvoria::ui {

// The system's languages, most wanted first, from the environment as gettext reads it: the
// list in LANGUAGE, then the locale of messages (LC_ALL, else LC_MESSAGES, else LANG). Under
// the C or POSIX locale, or none, there is none: the texts stay the catalogue's English.
QStringList systemLanguages(const std::function<QString(const char*)>& variable);
QStringList systemLanguages();

// The code of the language the game speaks: `chosen` where it is one of services::kLanguages,
// else the first of `system` the game speaks ("de_AT.UTF-8" speaks "de"), else English.
QString languageFor(const std::string& chosen, const QStringList& system);

// Installs the game's translation and Qt's own (the dialogs' buttons) for the language, in place
// of any installed before; English installs none. Needs a QCoreApplication and must be called
// before the windows are made: a window keeps the words it was made with.
void speak(const QString& language);
// The language installed last; English until one is.
QString spokenLanguage();

// Speaks the language of the choice kept in the settings file, or of the system: the language
// the program starts in. Returns its code.
QString speakTheChosenLanguage();

}  // namespace talvoria::ui

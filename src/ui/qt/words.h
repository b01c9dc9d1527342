// The words of the catalogue's texts in the players' language, and texts crossing into Qt.
#pragma once

#include "core/message.h"

#include <QString>
#include <QStringList>
#include <string>

namespace talvoria::ui {

// The message in the language of the installed translation (English where there is none).
QString words(const core::Message& message);
QString words(core::Text text);
// An amount of dollars as the players' language writes money: $1850 in English, 1850 $ in German.
QString money(long long dollars);

// UTF-8 to QString, with CR LF or LF CR as one line break.
QString toDisplay(const std::string& text);
std::string fromQt(const QString& text);
// The text's characters, a pair of surrogates kept together.
QStringList characters(const QString& text);

}  // namespace talvoria::ui

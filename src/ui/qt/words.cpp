/*
 * Turns messages into text in the language spoken now, and carries strings between UTF-8 and Qt.
 * The language is looked up on each call, so a later call follows a change of language. A
 * message's pattern is chosen first, then its values are filled in.
 */
#include "ui/qt/words.h"

#include "core/catalogue.h"

#include "ui/qt/language.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

namespace talvoria::ui {

QString words(const core::Message& message)
{
    const core::CatalogueEntry& entry = core::catalogueEntry(message.text);
    const core::Language language = core::languageOfCode(spokenLanguage().toStdString());
    // English has no translation to give a counted text its form for one.
    const int count =
        entry.counted ? static_cast<int>(std::clamp<long long>(core::countOf(entry, message), -1, INT_MAX)) : -1;
    const QString pattern =
        language == core::Language::English
            ? QString::fromUtf8(core::englishPattern(message))
            : QCoreApplication::translate(core::kTextContext, entry.source, entry.disambiguation, count);
    // A message carried inside this one is worded by the same function, so it comes out in the
    // same language.
    return QString::fromStdString(core::fill(
        pattern.toStdString(), message, [](const core::Message& cause) { return words(cause).toStdString(); },
        language));
}

QString words(core::Text text)
{
    return words(core::Message{text});
}

QString money(long long dollars)
{
    return QString::fromStdString(core::money(dollars, core::languageOfCode(spokenLanguage().toStdString())));
}

QString toDisplay(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // Only two different characters pair up: CR LF CR LF gives two breaks, and so does LF
            // LF.
            const bool pair = i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c;
            out += '\n';
            if (pair) {
                ++i;
            }
        } else {
            out += c;
        }
    }
    return QString::fromStdString(out);
}

std::string fromQt(const QString& text)
{
    return text.toStdString();
}

QStringList characters(const QString& text)
{
    QStringList out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate at the very end stands alone; otherwise "A" and an emoji, three units,
        // give two entries.
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size();
        out << text.mid(i, pair ? 2 : 1);
        i += pair ? 1 : 0;
    }
    return out;
}

}  // namespace talvoria::ui

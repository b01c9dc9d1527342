/*
 * Turns the core's messages into translated text and converts strings between the core and Qt.
 */
#include "ui/qt/words.h"

#include "core/catalogue.h"

#include <QCoreApplication>

namespace talvoria::ui {

QString words(const core::Message& message)
{
    const core::CatalogueEntry& entry = core::catalogueEntry(message.text);
    const QString pattern = QCoreApplication::translate(core::kTextContext, entry.source, entry.disambiguation);
    // The cause handed to the callback is put into words by this same function, so it is
    // translated like the message itself.
    return QString::fromStdString(core::fill(pattern.toStdString(), message,
                                             [](const core::Message& cause) { return words(cause).toStdString(); }));
}

QString words(core::Text text)
{
    return words(core::Message{text});
}

QString toDisplay(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // CR LF and LF CR give one break, LF LF gives two.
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
        // A high surrogate and the QChar after it are kept together, so that a character outside
        // the 16-bit range is one entry; a high surrogate at the very end of the text stands
        // alone.
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size();
        out << text.mid(i, pair ? 2 : 1);
        i += pair ? 1 : 0;
    }
    return out;
}

}  // namespace talvoria::ui

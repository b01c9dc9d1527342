/*
 * Picks the language from the player's choice and the environment, and keeps the matching
 * translators installed. speakTheChosenLanguage runs the whole path: languageFor settles on a
 * code, speak swaps the translators, and spokenLanguage reports what came of it. The translators
 * and the current code live in one object shared by the whole process.
 */
#include "ui/qt/language.h"

#include "services/choices.h"
#include "ui/qt/qt_choices.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace talvoria::ui {
namespace {

// The language part of a locale or language name: "de" of "de_AT.UTF-8@euro" or "de-AT".
QString languageOf(const QString& name)
{
    static const QRegularExpression end(QStringLiteral("[_.@-]"));
    return name.section(end, 0, 0).toLower();
}

bool spoken(const QString& code)
{
    return std::find(services::kLanguages.begin(), services::kLanguages.end(), code.toStdString()) !=
           services::kLanguages.end();
}

struct Installed {
    QString language = QStringLiteral("en");
    std::unique_ptr<QTranslator> game;
    std::unique_ptr<QTranslator> qt;
};

Installed& installed()
{
    static Installed translators;
    return translators;
}

void remove(std::unique_ptr<QTranslator>& translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

// The translator of `file` in `folder`, installed; none where the file is missing.
std::unique_ptr<QTranslator> install(const QString& file, const QString& folder)
{
    // Qt doesn't take ownership of an installed translator, so the returned pointer must live as
    // long as the translation is wanted; on failure it is freed here.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator.get())) {
        return nullptr;
    }
    return translator;
}

}  // namespace

QStringList systemLanguages(const std::function<QString(const char*)>& variable)
{
    QString messages;
    // The first variable that isn't empty wins; one set to an empty string counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = variable(name);
        if (!messages.isEmpty()) {
            break;
        }
    }
    // The encoding goes first, so "C.UTF-8" counts as "C" and gives no languages even where
    // LANGUAGE is set.
    const QString locale = messages.section(QRegularExpression(QStringLiteral("[.@]")), 0, 0);
    if (locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX")) {
        return {};
    }
    QStringList languages = variable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // With LANGUAGE "fr:de" and LANG "de_AT.UTF-8" the list is fr, de, de_AT.UTF-8; languageFor
    // cuts each name down to its code.
    languages << messages;
    return languages;
}

QStringList systemLanguages()
{
    return systemLanguages([](const char* name) { return qEnvironmentVariable(name); });
}

QString languageFor(const std::string& chosen, const QStringList& system)
{
    QString wanted = QString::fromStdString(chosen);
    // The choice must match a code exactly; an empty or unknown one falls through to the system's
    // list.
    if (spoken(wanted)) {
        return wanted;
    }
    for (const QString& name : system) {
        QString code = languageOf(name);
        if (spoken(code)) {
            return code;
        }
    }
    return QStringLiteral("en");
}

void speak(const QString& language)
{
    Installed& now = installed();
    remove(now.game);
    remove(now.qt);
    // English is the state until a translation loads, so the early return below leaves it
    // standing.
    now.language = QStringLiteral("en");
    if (language == QLatin1String("en") || !spoken(language)) {
        return;
    }
    now.game = install(QStringLiteral("talvoria_") + language, QStringLiteral(":/i18n"));
    now.qt = install(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The game's own translation decides the language reported; if only Qt's is missing,
    // `language` still counts as spoken.
    if (now.game) {
        now.language = language;
    }
}

QString spokenLanguage()
{
    return installed().language;
}

QString speakTheChosenLanguage()
{
    // The code returned can differ from the one picked here: it is "en" when the game's
    // translation fails to load.
    speak(languageFor(loadChoices().language, systemLanguages()));
    return spokenLanguage();
}

}  // namespace talvoria::ui

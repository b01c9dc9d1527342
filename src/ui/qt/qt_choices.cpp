/*
 * Loads and saves the players' choices as an INI file, driven by the table services::kChoiceKeys,
 * and keeps the current set in memory. The size and kind of the file are checked before a
 * QSettings object is made, because making one already reads the file. QtChoices loads once when
 * constructed; each later change goes through keep(), which updates memory first and then tries
 * the file, and troubles go through tell().
 */
#include "ui/qt/qt_choices.h"

#include "ui/qt/words.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>

namespace talvoria::ui {
namespace {

QSettings userSettings()
{
    return {QSettings::IniFormat, QSettings::UserScope, QStringLiteral("talvoria"), QStringLiteral("talvoria")};
}

bool tooLarge()
{
    const QFileInfo file(choicesFile());
    // A file of exactly 1,048,576 bytes is still read; one byte more is too large.
    return file.isFile() && file.size() > kLargestSettingsFile;
}

// A pipe, a device or a socket where the settings file belongs: reading it could wait for ever.
bool notAFile()
{
    const QFileInfo file(choicesFile());
    // A missing file is no trouble: loading then gives the defaults, and the first save creates
    // it.
    return file.exists() && !file.isFile() && !file.isDir();
}

}  // namespace

QString choicesFile()
{
    // Where the settings above keep their file, found without opening it: a settings object
    // reads its file as it is made.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/talvoria/talvoria.ini");
}

services::Choices loadChoices()
{
    services::Choices choices;
    if (tooLarge() || notAFile()) {
        return choices;
    }
    const QSettings settings = userSettings();
    for (const services::ChoiceKey& key : services::kChoiceKeys) {
        const QString name = QString::fromLatin1(key.key);
        // Each key points to one member of Choices, and the first pointer set, flag, word or
        // number, decides how the value is read.
        if (key.flag) {
            choices.*key.flag = settings.value(name, choices.*key.flag).toBool();
        } else if (key.word) {
            const std::string value = fromQt(settings.value(name).toString());
            // An empty word is let through as well as a listed one; any other leaves the default.
            if (value.empty() || std::find(key.words.begin(), key.words.end(), value) != key.words.end()) {
                choices.*key.word = value;
            }
        } else {
            const int value = settings.value(name, choices.*key.number).toInt();
            // Text that is no number reads as 0 and must pass the range test like any other value.
            if (value >= key.lowest && value <= key.highest) {
                choices.*key.number = value;
            }
        }
    }
    return choices;
}

bool saveChoices(const services::Choices& choices)
{
    // Checked again at each save, so a file that has outgrown the limit since loading is not
    // touched.
    if (tooLarge() || notAFile()) {
        return false;
    }
    QSettings settings = userSettings();
    for (const services::ChoiceKey& key : services::kChoiceKeys) {
        const QString name = QString::fromLatin1(key.key);
        if (key.flag) {
            settings.setValue(name, choices.*key.flag);
        } else if (key.word) {
            settings.setValue(name, QString::fromStdString(choices.*key.word));
        } else {
            settings.setValue(name, choices.*key.number);
        }
    }
    // Writes at once, so that status() tells of this save; otherwise QSettings would write later.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QtChoices::QtChoices(Report report) : m_report(std::move(report))
{
    // The fallback must be in place before the checks below, which may already call tell().
    if (!m_report) {
        m_report = [](const core::Message& message) {
            std::fprintf(stderr, "%s\n", words(message).toLocal8Bit().constData());
        };
    }
    if (tooLarge()) {
        m_fileUsable = false;
        tell(core::Text::ChoicesFileTooLarge);
    } else if (notAFile()) {
        m_fileUsable = false;
        tell(core::Text::ChoicesNotKept);
    } else {
        m_choices = loadChoices();
    }
}

void QtChoices::keep(const services::Choices& next)
{
    m_choices = next;
    // An unusable file is never tried again by this object; the new choices still hold in memory.
    if (!m_fileUsable || !saveChoices(m_choices)) {
        tell(core::Text::ChoicesNotKept);
    }
}

void QtChoices::tell(core::Text text)
{
    if (!m_told) {
        m_told = true;
        m_report({.text = text, .detail = fromQt(choicesFile())});
    }
}

}  // namespace talvoria::ui

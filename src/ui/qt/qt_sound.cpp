/*
 * Plays the game's sounds through an audio output that is opened only when the first sound is
 * asked for. play() goes through open(), which finds the folder of sound files and then either
 * creates the output or notes in m_noSounds that there is nothing to play, so that a later call
 * repeats neither the search nor the message. output() and settle() report on those two members
 * and open nothing.
 */
#include "ui/qt/qt_sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace talvoria::ui {

QStringList soundFolders(const QString& programDir)
{
    QStringList folders{QDir::cleanPath(programDir + QStringLiteral("/../share/talvoria/sounds"))};
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        folders << QDir::cleanPath(data + QStringLiteral("/talvoria/sounds"));
    }
#ifdef TALVORIA_BUILD_SOUNDS_DIR
    folders << QStringLiteral(TALVORIA_BUILD_SOUNDS_DIR);
#endif
    folders.removeDuplicates();
    return folders;
}

QString findSounds(const QString& programDir)
{
    for (const QString& folder : soundFolders(programDir)) {
        bool all = true;
        for (const Sound sound : kSounds) {
            all = all && QFileInfo::exists(folder + u'/' + QLatin1String(soundFile(sound).data()));
        }
        if (all) {
            return folder;
        }
    }
    return {};
}

// Keeps a reference to `choices`, not a copy, so that a change of the Sound choice counts at the
// next play(); `choices` must outlive this object.
QtSound::QtSound(const Choices& choices, QString folder) : m_choices(choices), m_folder(std::move(folder)) {}

QtSound::~QtSound() = default;

bool QtSound::open()
{
    if (m_output) {
        return true;
    }
    if (m_noSounds) {
        return false;
    }
    const QString programDir = QCoreApplication::applicationDirPath();
    if (m_folder.isEmpty()) {
        m_folder = findSounds(programDir);
    }
    if (m_folder.isEmpty()) {
        m_noSounds = true;
        saySilent({.text = core::Text::SilentSoundsNotFound,
                   .detail = soundFolders(programDir).join(QStringLiteral(", ")).toStdString()});
        return false;
    }
    std::array<std::string, kSounds.size()> files;
    for (const Sound sound : kSounds) {
        // The sound's own value is its index, so the values must run from 0 without gaps.
        files[static_cast<std::size_t>(sound)] =
            (m_folder + u'/' + QLatin1String(soundFile(sound).data())).toStdString();
    }
    m_output = std::make_unique<AudioOutput>(files);
    return true;
}

void QtSound::play(Sound sound)
{
    if (!m_choices.sound || !open()) {
        return;
    }
    auto due = SoundClock::now();
    if (sound == Sound::Chime) {
        // Three chimes asked for together at 0 ms are due at 0, 150 and 300 ms; one asked for at
        // 1000 ms is due at once.
        due = std::max(due, m_lastChime + std::chrono::milliseconds(kChimeSpacingMs));
        m_lastChime = due;
    }
    m_output->play(sound, due);
}

void QtSound::silence()
{
    // Without this the next chime would still wait behind the dropped ones.
    m_lastChime = {};
    if (m_output) {
        m_output->stopAll();
    }
}

namespace {

QtSound::Output outputIn(AudioOutput::State state)
{
    switch (state) {
    case AudioOutput::State::Opening: return QtSound::Output::Opening;
    case AudioOutput::State::Open: return QtSound::Output::Open;
    case AudioOutput::State::Silent: return QtSound::Output::Silent;
    }
    return QtSound::Output::Silent;
}

}  // namespace

QtSound::Output QtSound::output() const
{
    if (m_noSounds) {
        return Output::Silent;
    }
    return m_output ? outputIn(m_output->state()) : Output::Closed;
}

QtSound::Output QtSound::settle(std::chrono::milliseconds timeout) const
{
    if (m_output) {
        m_output->settle(timeout);
    }
    return output();
}

}  // namespace talvoria::ui

// The game's sounds: the Sound choice, the sounds' folder and the chimes' turns, in front of the
// audio output that plays them on a thread of its own.
#pragma once

#include "services/services.h"
#include "ui/qt/audio_output.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>

namespace talvoria::ui {

using services::Choices;
using services::kSounds;
using services::Sound;

// The folders where the sounds are looked for, in order: share/talvoria/sounds beside the
// program's bin folder `programDir` (an installed game), the desktop's data folders
// (talvoria/sounds under each), and the build tree's folder (a game run where it was built).
QStringList soundFolders(const QString& programDir);
// The first of those folders that holds every sound, or empty.
QString findSounds(const QString& programDir);

class QtSound final : public services::SoundService {
public:
    enum class Output {
        Closed,   // nothing asked for yet, or only while the sound was off
        Opening,  // the output is being opened; what is asked for meanwhile plays once it is open
        Open,     // the sounds play
        Silent,   // no audio device, no sounds, or the device was lost: nothing is heard
    };

    // Sounds are heard while `choices.sound` is on. `folder` holds the sound files; empty
    // looks for them from the program's folder when the first sound is asked for.
    explicit QtSound(const Choices& choices, QString folder = {});
    ~QtSound() override;
    QtSound(const QtSound&) = delete;
    QtSound& operator=(const QtSound&) = delete;

    // Returns at once: the sound starts on the output's thread. Nothing is opened, and nothing
    // is heard, while the sound is off.
    void play(Sound sound) override;
    // Stops what plays and drops the chimes still waiting their turn.
    void silence();

    Output output() const;
    // Waits at most `timeout` for an output being opened to open or fall silent.
    Output settle(std::chrono::milliseconds timeout) const;

    // The time between the starts of two chimes asked for one after another, as the cells light.
    static constexpr int kChimeSpacingMs = 150;

private:
    bool open();

    const Choices& m_choices;
    QString m_folder;
    bool m_noSounds = false;
    std::unique_ptr<AudioOutput> m_output;
    // When the last chime asked for starts: a chime asked for before then waits its turn.
    SoundClock::time_point m_lastChime{};
};

}  // namespace talvoria::ui

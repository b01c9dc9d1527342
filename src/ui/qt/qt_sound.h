// The game's sounds on Qt Multimedia: short effects, opened on the first sound asked for.
#pragma once

#include "services/services.h"

#include <QString>
#include <QStringList>
#include <QTimer>
#include <array>
#include <memory>
#include <vector>

class QSoundEffect;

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
        Closed,  // nothing asked for yet, or only while the sound was off
        Open,    // the effects are made and play
        Silent,  // no audio device or no sounds: nothing is heard, and nothing is tried again
    };

    // Sounds are heard while `choices.sound` is on. `folder` holds the sound files; empty
    // looks for them from the program's folder when the first sound is asked for.
    explicit QtSound(const Choices& choices, QString folder = {});
    ~QtSound() override;
    QtSound(const QtSound&) = delete;
    QtSound& operator=(const QtSound&) = delete;

    // Nothing is opened, and nothing is heard, while the sound is off.
    void play(Sound sound) override;
    // Stops what plays and drops the chimes still waiting their turn.
    void silence();

    Output output() const { return m_output; }

    // The time between the starts of two chimes asked for one after another, as the cells light.
    static constexpr int kChimeSpacingMs = 150;

private:
    bool open();
    void start(Sound sound);

    const Choices& m_choices;
    QString m_folder;
    Output m_output = Output::Closed;
    // One effect per sound; chimes overlap, so they take turns on a few.
    std::array<std::vector<std::unique_ptr<QSoundEffect>>, kSounds.size()> m_effects;
    std::array<std::size_t, kSounds.size()> m_nextEffect{};
    // Runs from a chime until kChimeSpacingMs after the last: a chime asked for meanwhile waits
    // its turn.
    QTimer m_chimeTurns;
    int m_waitingChimes = 0;
};

}  // namespace talvoria::ui

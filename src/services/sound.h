// The game's sounds, asked for by name, and the service that plays them.
#pragma once

#include <array>
#include <string_view>

namespace talvoria::services {

enum class Sound { Ratchet, Chime, Buzzer, Penalty, RoundWon, BonusWon, BonusLost, Tick };

inline constexpr std::array<Sound, 8> kSounds{Sound::Ratchet,  Sound::Chime,    Sound::Buzzer,    Sound::Penalty,
                                              Sound::RoundWon, Sound::BonusWon, Sound::BonusLost, Sound::Tick};

constexpr std::string_view soundName(Sound sound)
{
    switch (sound) {
    case Sound::Ratchet: return "Ratchet";
    case Sound::Chime: return "Chime";
    case Sound::Buzzer: return "Buzzer";
    case Sound::Penalty: return "Penalty";
    case Sound::RoundWon: return "RoundWon";
    case Sound::BonusWon: return "BonusWon";
    case Sound::BonusLost: return "BonusLost";
    case Sound::Tick: return "Tick";
    }
    return "?";
}

// The file of the sound in the game's sounds folder.
constexpr std::string_view soundFile(Sound sound)
{
    switch (sound) {
    case Sound::Ratchet: return "ratchet.wav";
    case Sound::Chime: return "chime.wav";
    case Sound::Buzzer: return "buzzer.wav";
    case Sound::Penalty: return "penalty.wav";
    case Sound::RoundWon: return "round-won.wav";
    case Sound::BonusWon: return "bonus-won.wav";
    case Sound::BonusLost: return "bonus-lost.wav";
    case Sound::Tick: return "tick.wav";
    }
    return "";
}

// Plays the game's sounds. A sound starts and play returns at once: nothing waits for it.
// Chimes asked for one after another sound one after another, a moment apart, as the cells
// they go with light up. Where there is no audio device, or the players turned the sound off,
// nothing is heard and nothing fails.
class SoundService {
public:
    virtual ~SoundService() = default;
    virtual void play(Sound sound) = 0;
};

}  // namespace talvoria::services

// The game's one audio output: an OpenAL device that mixes the sounds, run on a thread of its own.
#pragma once

#include "core/message.h"
#include "services/sound.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace talvoria::ui {

using services::kSounds;
using services::Sound;

using SoundClock = std::chrono::steady_clock;

// A sound as a WAV file holds it: 16-bit PCM samples, interleaved when there are two channels.
struct SoundClip {
    std::vector<std::int16_t> samples;
    int rate = 0;
    int channels = 0;
};

// Why the game is silent, said on standard error once in a run, however many outputs give up.
void saySilent(const core::Message& why);

// The clip of a RIFF/WAVE file of 16-bit PCM with one or two channels; otherwise nothing, and
// `error` says what is wrong.
std::optional<SoundClip> readClip(const std::string& path, core::Message& error);

// Everything that talks to the sound server runs on the output's own thread: reading the files,
// opening the device, starting and stopping sounds, closing. The calls below only hand requests
// to that thread and return at once, whatever the server does; a stalled or vanished server
// costs the caller nothing, and the output falls silent with one line on standard error.
class AudioOutput {
public:
    enum class State {
        Opening,  // the thread reads the sounds and opens the device
        Open,     // sounds are heard
        Silent,   // no device, no sounds, or the device was lost: nothing is heard
    };

    // Starts the thread, which reads `files` (one for each sound, in the order of kSounds) and
    // opens the default output device.
    explicit AudioOutput(const std::array<std::string, kSounds.size()>& files);
    // Closes the device. A thread held up by a stalled server is waited for only a moment, then
    // left to finish by itself.
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // The sound starts at `due`, or as soon as the device is open if that is later. A sound that
    // could not start within kMostLate of `due` is dropped: no burst of old sounds after a stall.
    void play(Sound sound, SoundClock::time_point due);
    // Stops every sound that plays and drops those still waiting.
    void stopAll();

    State state() const;
    // Waits until the output is open or silent, at most `timeout`; whether it is.
    bool settle(std::chrono::milliseconds timeout) const;

    static constexpr std::chrono::milliseconds kMostLate{1000};

    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
};

}  // namespace talvoria::ui

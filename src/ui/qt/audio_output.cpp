/*
 * Reads WAV clips and plays them through OpenAL on a detached worker thread. The constructor
 * starts run, which loads the clips, opens a Mixer and stays in mix until it is told to quit or
 * the device is gone. Callers and the thread meet only in Shared: play and stopAll change the
 * queue or a flag under its mutex and notify, and mix picks the change up, unlocking before it
 * calls the Mixer so that callers need not wait for OpenAL. The worker holds its own reference to
 * Shared, which therefore outlives an AudioOutput that has stopped waiting for it.
 */
#include "ui/qt/audio_output.h"

#include "ui/qt/words.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

namespace talvoria::ui {

void saySilent(const core::Message& why)
{
    // The flag is static, so it is shared by all outputs of the process, and the first reason
    // given is the one printed.
    static std::once_flag said;
    std::call_once(said, [&] { std::fprintf(stderr, "%s\n", words(why).toUtf8().constData()); });
}

namespace {

std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        // Goes from the last byte to the first: 44 AC 00 00 gives 0, 0, 0xAC, then 0xAC44, which
        // is 44100. The cast keeps bytes above 0x7F from being sign-extended. The caller must have
        // checked that the bytes exist.
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

}  // namespace

std::optional<SoundClip> readClip(const std::string& path, core::Message& error)
{
    const auto refuse = [&](core::Text text) {
        error = {.text = text, .file = path};
        return std::nullopt;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return refuse(core::Text::SilentClipCannotBeOpened);
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return refuse(core::Text::SilentClipNotWav);
    }
    SoundClip clip;
    int bits = 0;
    int format = 0;
    bool haveData = false;
    // Walks the chunks, each an eight-byte header and a body; fewer than eight bytes left at the
    // end are ignored.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = littleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // Compared with what is left rather than by adding to body, so a huge size cannot wrap
        // round; body is at most bytes.size() here.
        if (size > bytes.size() - body) {
            return refuse(core::Text::SilentClipEndsInsideChunk);
        }
        if (bytes.compare(at, 4, "fmt ") == 0 && size >= 16) {
            format = static_cast<int>(littleEndian(bytes, body, 2));
            clip.channels = static_cast<int>(littleEndian(bytes, body + 2, 2));
            clip.rate = static_cast<int>(littleEndian(bytes, body + 4, 4));
            bits = static_cast<int>(littleEndian(bytes, body + 14, 2));
        } else if (bytes.compare(at, 4, "data") == 0) {
            clip.samples.resize(size / 2);
            for (std::size_t i = 0; i < clip.samples.size(); ++i) {
                clip.samples[i] = static_cast<std::int16_t>(littleEndian(bytes, body + 2 * i, 2));
            }
            haveData = true;
        }
        // Chunks start on even offsets, so an odd body is followed by a pad byte: a body of 5
        // bytes at 20 puts the next header at 26.
        at = body + size + (size % 2);
    }
    // Checked after the walk, so the order of the chunks does not matter, and a missing or short
    // "fmt " chunk fails because format is still 0. The channel test comes before the remainder,
    // which would otherwise divide by zero.
    if (format != 1 || bits != 16 || (clip.channels != 1 && clip.channels != 2) || clip.rate <= 0 || !haveData ||
        clip.samples.size() % static_cast<std::size_t>(clip.channels) != 0) {
        return refuse(core::Text::SilentClipNotPcm);
    }
    return clip;
}

struct AudioOutput::Shared {
    struct Request {
        Sound sound;
        SoundClock::time_point due;
    };

    mutable std::mutex mutex;
    // One condition serves the worker, the destructor and settle, which wait for different things,
    // so it is signalled with notify_all.
    mutable std::condition_variable changed;
    std::deque<Request> waiting;  // in the order they are due
    bool stopRequested = false;
    bool quit = false;
    bool finished = false;
    // Leaves Opening once, for Open or Silent; Open can still become Silent, and Silent is final.
    State state = State::Opening;

    void setState(State now)
    {
        {
            const std::lock_guard lock(mutex);
            state = now;
        }
        changed.notify_all();
    }
};

namespace {

// Sounds that can play at once; when all are busy the one playing longest gives way.
constexpr std::size_t kVoices = 16;
// How often the thread asks whether the device is still there while nothing is due.
constexpr std::chrono::milliseconds kConnectionCheck{250};
// What a period of the mixer lasts: what a sound can wait for the mixer at most.
constexpr ALCint kMixesPerSecond = 100;
constexpr ALCint kRate = 44100;

void ignoreAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                ...)
{
}

// The desktop's sound libraries speak to standard error of their own accord when there is no
// device; the game says why it is silent in one line itself.
void quietLibraries()
{
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Kept loaded for the rest of the run: OpenAL uses it from here on.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (alsa == nullptr) {
        return;
    }
    void* symbol = dlsym(alsa, "snd_lib_error_set_handler");
    if (symbol != nullptr) {
        int (*setHandler)(Handler) = nullptr;
        static_assert(sizeof(setHandler) == sizeof(symbol));
        // Copies the bits because dlsym returns an object pointer, which C++ does not promise to
        // convert to a function pointer.
        std::memcpy(&setHandler, &symbol, sizeof(symbol));
        setHandler(&ignoreAlsa);
    }
}

// The device, its context, a buffer for each sound and the voices that play them; released in
// the thread that made them.
class Mixer {
public:
    Mixer() = default;
    ~Mixer() { close(); }
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Whether the default device opened and took every clip.
    bool open(const std::array<SoundClip, kSounds.size()>& clips, core::Message& why)
    {
        // Must come before the device is opened, since that is when the libraries would print.
        quietLibraries();
        m_device = alcOpenDevice(nullptr);
        if (m_device == nullptr) {
            why = {core::Text::SilentNoOutput};
            return false;
        }
        const ALCint attributes[] = {ALC_FREQUENCY, kRate, ALC_REFRESH, kMixesPerSecond, 0};
        m_context = alcCreateContext(m_device, attributes);
        // The al calls below act on the current context, so it has to be set first. On failure
        // here or later, the destructor releases what was made.
        if (m_context == nullptr || !makeCurrent(m_context)) {
            why = {core::Text::SilentOutputNotSetUp};
            return false;
        }
        alGenBuffers(static_cast<ALsizei>(m_buffers.size()), m_buffers.data());
        for (std::size_t i = 0; i < clips.size(); ++i) {
            const SoundClip& clip = clips[i];
            alBufferData(m_buffers[i], clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.samples.data(),
                         static_cast<ALsizei>(clip.samples.size() * sizeof(std::int16_t)), clip.rate);
        }
        alGenSources(static_cast<ALsizei>(m_voices.size()), m_voices.data());
        for (const ALuint voice : m_voices) {
            // Fixes each voice at the listener with no fall-off, so that mono clips, which OpenAL
            // would place in space, play centred and at an even level.
            alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
            alSource3f(voice, AL_POSITION, 0.0F, 0.0F, 0.0F);
            alSourcef(voice, AL_ROLLOFF_FACTOR, 0.0F);
        }
        // OpenAL keeps the first error until it is read, so this one check covers the buffers, the
        // uploads and the voices.
        if (alGetError() != AL_NO_ERROR) {
            why = {core::Text::SilentSoundsRefused};
            return false;
        }
        return true;
    }

    void start(Sound sound)
    {
        const auto now = SoundClock::now();
        std::size_t pick = 0;
        // Takes the first voice that is not playing. If all are, pick ends at the earliest start:
        // times 5, 3, 9 choose index 1.
        for (std::size_t i = 0; i < m_voices.size(); ++i) {
            ALint state = AL_STOPPED;
            alGetSourcei(m_voices[i], AL_SOURCE_STATE, &state);
            if (state != AL_PLAYING) {
                pick = i;
                break;
            }
            if (m_started[i] < m_started[pick]) {
                pick = i;
            }
        }
        const ALuint voice = m_voices[pick];
        // OpenAL refuses to change the buffer of a playing source, so the voice is stopped first.
        alSourceStop(voice);
        alSourcei(voice, AL_BUFFER, static_cast<ALint>(m_buffers[static_cast<std::size_t>(sound)]));
        alSourcePlay(voice);
        m_started[pick] = now;
    }

    void stopAll() { alSourceStopv(static_cast<ALsizei>(m_voices.size()), m_voices.data()); }

    bool connected() const
    {
        ALCint connected = ALC_TRUE;
        // Without the extension a loss cannot be detected, and the device counts as connected.
        if (alcIsExtensionPresent(m_device, "ALC_EXT_disconnect") == ALC_TRUE) {
            alcGetIntegerv(m_device, ALC_CONNECTED, 1, &connected);
        }
        return connected == ALC_TRUE;
    }

private:
    // The context is this thread's alone where OpenAL allows it, so that outputs never share one.
    static bool makeCurrent(ALCcontext* context)
    {
        if (alcIsExtensionPresent(nullptr, "ALC_EXT_thread_local_context") == ALC_TRUE) {
            void* symbol = alcGetProcAddress(nullptr, "alcSetThreadContext");
            if (symbol != nullptr) {
                ALCboolean (*setThreadContext)(ALCcontext*) = nullptr;
                static_assert(sizeof(setThreadContext) == sizeof(symbol));
                std::memcpy(&setThreadContext, &symbol, sizeof(symbol));
                return setThreadContext(context) == ALC_TRUE;
            }
        }
        return alcMakeContextCurrent(context) == ALC_TRUE;
    }

    void close()
    {
        // Goes in reverse order of creation: a buffer attached to a source cannot be deleted, and
        // a device cannot be closed while it has contexts.
        if (m_context != nullptr) {
            alSourceStopv(static_cast<ALsizei>(m_voices.size()), m_voices.data());
            alDeleteSources(static_cast<ALsizei>(m_voices.size()), m_voices.data());
            alDeleteBuffers(static_cast<ALsizei>(m_buffers.size()), m_buffers.data());
            makeCurrent(nullptr);
            alcDestroyContext(m_context);
            m_context = nullptr;
        }
        if (m_device != nullptr) {
            alcCloseDevice(m_device);
            m_device = nullptr;
        }
    }

    ALCdevice* m_device = nullptr;
    ALCcontext* m_context = nullptr;
    std::array<ALuint, kSounds.size()> m_buffers{};
    std::array<ALuint, kVoices> m_voices{};
    std::array<SoundClock::time_point, kVoices> m_started{};
};

// Plays what is due until asked to quit.
void mix(AudioOutput::Shared& shared, Mixer& mixer)
{
    std::vector<AudioOutput::Shared::Request> due;
    auto nextCheck = SoundClock::now() + kConnectionCheck;
    std::unique_lock lock(shared.mutex);
    while (!shared.quit) {
        const auto now = SoundClock::now();
        // Stops are handled before due sounds, so a sound queued after stopAll is not cut off by
        // it. The flag is cleared before unlocking, which keeps a stop requested meanwhile for the
        // next round.
        if (shared.stopRequested) {
            shared.stopRequested = false;
            lock.unlock();
            mixer.stopAll();
            lock.lock();
            continue;
        }
        due.clear();
        while (!shared.waiting.empty() && shared.waiting.front().due <= now) {
            due.push_back(shared.waiting.front());
            shared.waiting.pop_front();
        }
        if (!due.empty()) {
            lock.unlock();
            for (const auto& request : due) {
                // A sound exactly 1000 ms late still starts; one later than that is dropped.
                if (now - request.due <= AudioOutput::kMostLate) {
                    mixer.start(request.sound);
                }
            }
            lock.lock();
            // Starts over instead of waiting, because a notification sent while the lock was
            // released would have been missed.
            continue;
        }
        if (now >= nextCheck) {
            lock.unlock();
            const bool connected = mixer.connected();
            lock.lock();
            if (!connected) {
                // Said before the output counts as silent, so that whoever waits for the silence
                // finds the line written.
                lock.unlock();
                saySilent({core::Text::SilentOutputLost});
                lock.lock();
                // Emptied under the same lock that sets Silent; play tests the state under that
                // lock, so nothing is queued afterwards.
                shared.waiting.clear();
                shared.state = AudioOutput::State::Silent;
                return;
            }
            nextCheck = now + kConnectionCheck;
        }
        // Sleeps until the next check or the first due sound: with 250 ms to the check and a sound
        // due in 40, it wakes after 40.
        auto until = nextCheck;
        if (!shared.waiting.empty()) {
            until = std::min(until, shared.waiting.front().due);
        }
        shared.changed.wait_until(lock, until);
    }
}

void run(const std::shared_ptr<AudioOutput::Shared>& shared, const std::array<std::string, kSounds.size()>& files)
{
    std::array<SoundClip, kSounds.size()> clips;
    core::Message why;
    bool ready = true;
    // Stops at the first clip that fails, so why keeps its reason and the device is never opened.
    for (std::size_t i = 0; i < files.size() && ready; ++i) {
        std::optional<SoundClip> clip = readClip(files[i], why);
        ready = clip.has_value();
        if (clip) {
            clips[i] = std::move(*clip);
        }
    }
    {
        // The inner scope destroys the Mixer, closing the device, before finished is set below.
        Mixer mixer;
        ready = ready && mixer.open(clips, why);
        if (ready) {
            shared->setState(AudioOutput::State::Open);
            mix(*shared, mixer);
        } else {
            saySilent(why);  // before the silence, as above
            {
                const std::lock_guard lock(shared->mutex);
                shared->waiting.clear();
            }
            shared->setState(AudioOutput::State::Silent);
        }
    }
    {
        const std::lock_guard lock(shared->mutex);
        shared->finished = true;
    }
    shared->changed.notify_all();
}

}  // namespace

AudioOutput::AudioOutput(const std::array<std::string, kSounds.size()>& files) : m_shared(std::make_shared<Shared>())
{
    // OpenAL reports a missing device itself unless told not to; the game says it once.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // The thread gets copies of the pointer and the paths, so it does not depend on this object's
    // lifetime.
    std::thread([shared = m_shared, files] { run(shared, files); }).detach();
}

AudioOutput::~AudioOutput()
{
    std::unique_lock lock(m_shared->mutex);
    m_shared->quit = true;
    m_shared->waiting.clear();
    m_shared->changed.notify_all();
    // Waiting releases the mutex, which the thread needs to see quit and to set finished.
    m_shared->changed.wait_for(lock, std::chrono::milliseconds(500), [this] { return m_shared->finished; });
}

void AudioOutput::play(Sound sound, SoundClock::time_point due)
{
    {
        const std::lock_guard lock(m_shared->mutex);
        if (m_shared->state == State::Silent) {
            return;
        }
        auto& waiting = m_shared->waiting;
        // Finds the first request due later, so equal times keep the order of the calls: 20 added
        // to 10, 20, 30 goes just before 30.
        const auto later =
            std::upper_bound(waiting.begin(), waiting.end(), due,
                             [](SoundClock::time_point t, const Shared::Request& r) { return t < r.due; });
        waiting.insert(later, {sound, due});
    }
    m_shared->changed.notify_all();
}

void AudioOutput::stopAll()
{
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->waiting.clear();
        m_shared->stopRequested = true;
    }
    m_shared->changed.notify_all();
}

AudioOutput::State AudioOutput::state() const
{
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->state;
}

bool AudioOutput::settle(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_shared->mutex);
    // Returns at once if opening is already over, and false only if the time runs out first.
    return m_shared->changed.wait_for(lock, timeout, [this] { return m_shared->state != State::Opening; });
}

}  // namespace talvoria::ui

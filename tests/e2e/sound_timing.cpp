// sound_timing heard|stalled [SECONDS [timed]]: plays a scripted game's sounds through the game's sound
// service for SECONDS (60 unless given) at a pace that changes from hurried to idle, while a timer
// watches the event loop as the game's clock would.
//   heard:   on the null sink that with_null_sink.sh starts, records the sink's monitor and finds
//            in it when each sound started; passes when none was lost, and, timed (the
//            benchmark), when at least 99% started within 150 ms.
//   stalled: against a server that never answers (with_stalled_server.sh); passes when the event
//            loop was never held up and at most one line came on standard error.
// Either way it prints the figures. bench/sound-timing.sh runs both for ten minutes.
#include "core/catalogue.h"
#include "ui/qt/audio_output.h"
#include "ui/qt/qt_sound.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace talvoria {
namespace {

using namespace std::chrono_literals;
using Clock = ui::SoundClock;
using Ms = std::chrono::duration<double, std::milli>;

constexpr int kRate = 44100;
constexpr auto kGoal = 150ms;

struct Step {
    Clock::duration at;  // from the start of the script
    services::Sound sound;
    int count;  // chimes for a letter found; one for anything else
};

// A game's sounds: spins, letters found, misses, penalties, the last seconds of a clock and the
// fanfares, in phases that go from hurried play to a pause for thought and back.
std::vector<Step> script(Clock::duration length, std::uint32_t seed)
{
    std::mt19937 rng(seed);
    auto between = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(rng); };
    std::vector<Step> steps;
    auto at = Clock::duration(1s);
    auto add = [&](double gapSeconds, services::Sound sound, int count = 1) {
        at += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(gapSeconds));
        steps.push_back({at, sound, count});
    };
    int turn = 0;
    while (at < length) {
        const int phase = (turn++ / 12) % 3;  // hurried, steady, idle
        const double gap = phase == 0 ? between(0.1, 0.6) : phase == 1 ? between(0.8, 2.5) : between(3.0, 8.0);
        const double roll = between(0.0, 1.0);
        add(gap, services::Sound::Ratchet);
        if (roll < 0.08) {
            add(0.05, services::Sound::Penalty);
        } else if (roll < 0.5) {
            add(between(0.2, 1.5), services::Sound::Chime, static_cast<int>(between(1.0, 5.99)));
        } else if (roll < 0.8) {
            add(between(0.2, 1.5), services::Sound::Buzzer);
        } else if (roll < 0.92) {
            add(7.0, services::Sound::Tick);
            add(1.0, services::Sound::Tick);
            add(1.0, services::Sound::Tick);
            add(1.0, services::Sound::Buzzer);
        } else {
            const double which = between(0.0, 1.0);
            add(between(0.3, 1.0), which < 0.6   ? services::Sound::RoundWon
                                   : which < 0.8 ? services::Sound::BonusWon
                                                 : services::Sound::BonusLost);
        }
    }
    return steps;
}

// One sound the script asked for and when it was due: at once, or at its turn for a chime.
struct Event {
    services::Sound sound;
    Clock::time_point due;
};

// Runs the script on the event loop; measures how long each play call took and how late a
// 10 ms timer ever came, as a sign of anything holding the loop up.
struct Run {
    std::vector<Event> events;
    double longestPlayMs = 0;
    double longestStallMs = 0;
    double clockLateMs = 0;  // how far a one-second clock fell behind over the run
    Clock::time_point began;
    Clock::time_point ended;
};

Run play(ui::QtSound& sound, const std::vector<Step>& steps, Clock::duration length)
{
    Run run;
    run.began = Clock::now();
    Clock::time_point lastChime{};
    std::size_t next = 0;
    QTimer stepper;
    stepper.setTimerType(Qt::PreciseTimer);
    stepper.setSingleShot(true);
    auto schedule = [&] {
        if (next < steps.size() && steps[next].at < length) {
            const auto wait = run.began + steps[next].at - Clock::now();
            stepper.start(static_cast<int>(
                std::max<std::int64_t>(0, std::chrono::ceil<std::chrono::milliseconds>(wait).count())));
        }
    };
    QObject::connect(&stepper, &QTimer::timeout, [&] {
        const Step& step = steps[next++];
        for (int k = 0; k < step.count; ++k) {
            const auto now = Clock::now();
            auto due = now;
            if (step.sound == services::Sound::Chime) {
                due = std::max(now, lastChime + std::chrono::milliseconds(ui::QtSound::kChimeSpacingMs));
                lastChime = due;
            }
            sound.play(step.sound);
            run.longestPlayMs = std::max(run.longestPlayMs, Ms(Clock::now() - now).count());
            run.events.push_back({step.sound, due});
        }
        schedule();
    });
    QTimer watch;
    watch.setTimerType(Qt::PreciseTimer);
    watch.setInterval(10);
    auto lastWatch = Clock::now();
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const auto now = Clock::now();
        run.longestStallMs = std::max(run.longestStallMs, Ms(now - lastWatch).count() - 10.0);
        lastWatch = now;
    });
    QTimer second;
    second.setTimerType(Qt::PreciseTimer);
    second.setInterval(1000);
    int seconds = 0;
    QObject::connect(&second, &QTimer::timeout, [&] {
        ++seconds;
        run.clockLateMs = std::max(run.clockLateMs, Ms(Clock::now() - run.began).count() - 1000.0 * seconds);
    });
    QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(length), QCoreApplication::instance(),
                       &QCoreApplication::quit);
    watch.start();
    second.start();
    schedule();
    QCoreApplication::exec();
    run.ended = Clock::now();
    return run;
}

// The null sink's monitor, read by parec on a thread of its own; each read notes when it came, so
// that a sample can be placed in time.
class Recorder {
public:
    Recorder()
    {
        const char* sinkName = std::getenv("TALVORIA_NULL_SINK");
        const std::string sink = sinkName ? sinkName : "";
        const std::string command =
            "exec parec --device=" + sink +
            ".monitor --format=s16le --rate=44100 --channels=1 --raw --latency-msec=10 2>/dev/null";
        m_pipe = popen(command.c_str(), "r");
        if (m_pipe != nullptr) {
            m_thread = std::thread([this] { read(); });
        }
    }
    ~Recorder() { stop(); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    bool started()
    {
        for (int i = 0; i < 500 && count() == 0; ++i) {
            std::this_thread::sleep_for(10ms);
        }
        return count() > 0;
    }
    void stop()
    {
        if (m_pipe != nullptr) {
            m_stop = true;
            m_thread.join();
            pclose(m_pipe);
            m_pipe = nullptr;
        }
    }

    // When sample 0 was made, as seen from reads near `when`: the earliest any of them allows.
    Clock::time_point origin(Clock::time_point when) const
    {
        auto best = Clock::time_point::max();
        for (const auto& [at, total] : m_reads) {
            if (at > when - 5s && at < when + 5s) {
                best = std::min(best, at - std::chrono::duration_cast<Clock::duration>(
                                               std::chrono::duration<double>(static_cast<double>(total) / kRate)));
            }
        }
        return best;
    }
    const std::vector<float>& samples() const { return m_samples; }

private:
    std::size_t count()
    {
        const std::lock_guard lock(m_mutex);
        return m_samples.size();
    }
    void read()
    {
        std::vector<std::int16_t> block(441);
        while (!m_stop) {
            const std::size_t got = std::fread(block.data(), sizeof(std::int16_t), block.size(), m_pipe);
            if (got == 0) {
                return;
            }
            const auto now = Clock::now();
            const std::lock_guard lock(m_mutex);
            for (std::size_t i = 0; i < got; ++i) {
                m_samples.push_back(static_cast<float>(block[i]) / 32768.0F);
            }
            m_reads.emplace_back(now, m_samples.size());
        }
    }

    FILE* m_pipe = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::vector<float> m_samples;
    std::vector<std::pair<Clock::time_point, std::size_t>> m_reads;
};

// Finds each sound in the recording in the order they were due: the first place after its due
// time where the recording matches the sound's opening; the match found is then taken out of the
// recording, so that a sound still ringing never hides or fakes the next.
std::vector<double> latencies(const std::vector<Event>& events, const Recorder& recorder,
                              const std::array<ui::SoundClip, services::kSounds.size()>& clips)
{
    std::vector<float> rest = recorder.samples();
    std::vector<double> found;
    double typicalGain = 0.5;
    for (const Event& event : events) {
        const ui::SoundClip& clip = clips[static_cast<std::size_t>(event.sound)];
        std::vector<float> wave(clip.samples.size());
        std::transform(clip.samples.begin(), clip.samples.end(), wave.begin(),
                       [](std::int16_t s) { return static_cast<float>(s) / 32768.0F; });
        const std::size_t head = std::min<std::size_t>(1024, wave.size());
        double headEnergy = 0;
        for (std::size_t i = 0; i < head; ++i) {
            headEnergy += double(wave[i]) * wave[i];
        }
        const double seconds = std::chrono::duration<double>(event.due - recorder.origin(event.due)).count();
        const auto dueAt = static_cast<std::int64_t>(std::llround(seconds * kRate));
        const std::int64_t from = std::max<std::int64_t>(0, dueAt - kRate / 100);
        const std::int64_t to = std::min<std::int64_t>(dueAt + kRate, static_cast<std::int64_t>(rest.size()) -
                                                                          static_cast<std::int64_t>(wave.size()));
        auto match = [&](std::int64_t at) {
            double dot = 0;
            double energy = 0;
            for (std::size_t i = 0; i < head; ++i) {
                const double r = rest[static_cast<std::size_t>(at) + i];
                dot += r * wave[i];
                energy += r * r;
            }
            const double quietest = 0.04 * typicalGain * typicalGain * headEnergy;
            return dot > 0 && energy > quietest ? dot * dot / (energy * headEnergy) : 0.0;
        };
        std::int64_t onset = -1;
        for (std::int64_t at = from; at < to && onset < 0; ++at) {
            if (match(at) > 0.64) {
                onset = at;
            }
        }
        if (onset < 0) {
            found.push_back(-1);
            continue;
        }
        double bestMatch = match(onset);
        for (std::int64_t at = onset + 1; at < std::min(to, onset + kRate / 200); ++at) {
            if (const double m = match(at); m > bestMatch) {
                bestMatch = m;
                onset = at;
            }
        }
        double dot = 0;
        double energy = 0;
        for (std::size_t i = 0; i < wave.size(); ++i) {
            dot += double(rest[static_cast<std::size_t>(onset) + i]) * wave[i];
            energy += double(wave[i]) * wave[i];
        }
        const double gain = dot / energy;
        typicalGain = 0.9 * typicalGain + 0.1 * gain;
        for (std::size_t i = 0; i < wave.size(); ++i) {
            rest[static_cast<std::size_t>(onset) + i] -= static_cast<float>(gain * wave[i]);
        }
        found.push_back(1000.0 * static_cast<double>(onset - dueAt) / kRate);
    }
    return found;
}

double quantile(std::vector<double> values, double q)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(std::lround(q * static_cast<double>(values.size() - 1)))];
}

// Standard error goes to a file while the sounds play, so that its lines can be counted.
class CapturedErrors {
public:
    CapturedErrors() : m_file(std::tmpfile()), m_saved(dup(2))
    {
        std::fflush(stderr);
        dup2(fileno(m_file), 2);
    }
    ~CapturedErrors() { std::fclose(m_file); }
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;

    std::string release()
    {
        std::fflush(stderr);
        dup2(m_saved, 2);
        close(m_saved);
        std::string text;
        std::rewind(m_file);
        for (int c = std::fgetc(m_file); c != EOF; c = std::fgetc(m_file)) {
            text += static_cast<char>(c);
        }
        return text;
    }

private:
    FILE* m_file;
    int m_saved;
};

int heard(Clock::duration length, bool timed)
{
    if (std::getenv("TALVORIA_NULL_SINK") == nullptr) {
        std::fprintf(stderr, "sound_timing heard: run it through with_null_sink.sh\n");
        return 2;
    }
    std::array<ui::SoundClip, services::kSounds.size()> clips;
    for (const services::Sound s : services::kSounds) {
        core::Message error;
        auto clip = ui::readClip(TALVORIA_BUILD_SOUNDS_DIR "/" + std::string(services::soundFile(s)), error);
        if (!clip || clip->channels != 1 || clip->rate != kRate) {
            std::fprintf(stderr, "sound_timing: %s\n", core::english(error).c_str());
            return 2;
        }
        clips[static_cast<std::size_t>(s)] = std::move(*clip);
    }
    Recorder recorder;
    if (!recorder.started()) {
        std::fprintf(stderr, "sound_timing: parec records nothing from the null sink\n");
        return 2;
    }
    const services::Choices choices;
    ui::QtSound sound(choices, QStringLiteral(TALVORIA_BUILD_SOUNDS_DIR));
    sound.play(services::Sound::Tick);  // the output opens once, before the game's first sound
    if (sound.settle(10s) != ui::QtSound::Output::Open) {
        std::fprintf(stderr, "sound_timing: the audio output did not open\n");
        return 2;
    }
    std::this_thread::sleep_for(500ms);
    const Run run = play(sound, script(length, 20240611), length);
    std::this_thread::sleep_for(2s);
    recorder.stop();

    const std::vector<double> found = latencies(run.events, recorder, clips);
    std::vector<double> all;
    std::vector<double> early;
    std::vector<double> late;
    std::array<int, services::kSounds.size()> missing{};
    std::array<int, services::kSounds.size()> asked{};
    std::size_t inTime = 0;
    const auto minute = std::min<Clock::duration>(60s, (run.ended - run.began) / 5);
    for (std::size_t i = 0; i < found.size(); ++i) {
        const auto kind = static_cast<std::size_t>(run.events[i].sound);
        ++asked[kind];
        if (found[i] < 0) {
            ++missing[kind];
            continue;
        }
        all.push_back(found[i]);
        inTime += found[i] <= Ms(kGoal).count() ? 1 : 0;
        if (run.events[i].due < run.began + minute) {
            early.push_back(found[i]);
        } else if (run.events[i].due > run.ended - minute) {
            late.push_back(found[i]);
        }
    }
    const double share = found.empty() ? 0.0 : 100.0 * static_cast<double>(inTime) / static_cast<double>(found.size());
    std::printf("sounds asked for: %zu in %.0f s; heard: %zu; started within 150 ms: %zu (%.2f%%)\n", found.size(),
                std::chrono::duration<double>(run.ended - run.began).count(), all.size(), inTime, share);
    std::printf("latency: median %.1f ms, 99th percentile %.1f ms, worst %.1f ms\n", quantile(all, 0.5),
                quantile(all, 0.99), all.empty() ? 0.0 : *std::max_element(all.begin(), all.end()));
    std::printf("median latency in the first %.0f s %.1f ms, in the last %.0f s %.1f ms\n",
                std::chrono::duration<double>(minute).count(), quantile(early, 0.5),
                std::chrono::duration<double>(minute).count(), quantile(late, 0.5));
    for (const services::Sound s : services::kSounds) {
        const auto k = static_cast<std::size_t>(s);
        std::printf("  %-9s asked %4d, not heard %d\n", services::soundName(s).data(), asked[k], missing[k]);
    }
    std::printf("longest play call %.3f ms; the event loop held up at most %.1f ms; the clock behind by %.1f ms\n",
                run.longestPlayMs, run.longestStallMs, run.clockLateMs);
    if (!timed) {
        // In the test run the machine may be busy with other tests: what must hold there is that
        // no sound is lost; the share started in time is the benchmark's to judge.
        const bool lost = std::any_of(missing.begin(), missing.end(), [](int n) { return n > 0; });
        return lost ? 1 : 0;
    }
    return share >= 99.0 ? 0 : 1;
}

int stalled(Clock::duration length, bool timed)
{
    CapturedErrors errors;
    int code = 0;
    {
        const services::Choices choices;
        ui::QtSound sound(choices, QStringLiteral(TALVORIA_BUILD_SOUNDS_DIR));
        const Run run = play(sound, script(length, 20240611), length);
        const std::string said = errors.release();
        const auto lines = std::count(said.begin(), said.end(), '\n');
        const auto output = sound.output();
        std::printf("sounds asked for: %zu in %.0f s; at the end the output is %s\n", run.events.size(),
                    std::chrono::duration<double>(run.ended - run.began).count(),
                    output == ui::QtSound::Output::Opening  ? "still opening"
                    : output == ui::QtSound::Output::Silent ? "silent"
                                                            : "open");
        std::printf("longest play call %.3f ms; the event loop held up at most %.1f ms; the clock behind by %.1f ms\n",
                    run.longestPlayMs, run.longestStallMs, run.clockLateMs);
        std::printf("lines on standard error: %td%s%s", lines, lines > 0 ? ": " : "\n", said.c_str());
        // A server that holds up the event loop costs seconds; the benchmark judges the last milliseconds.
        const double stallLimit = timed ? 50.0 : 1000.0;
        code = run.longestPlayMs < stallLimit / 10 && run.longestStallMs < stallLimit && run.clockLateMs < stallLimit &&
                       lines <= 1
                   ? 0
                   : 1;
    }
    return code;
}

}  // namespace
}  // namespace talvoria

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    const auto length = std::chrono::seconds(argc > 2 ? std::atoi(argv[2]) : 60);
    // "timed" (the benchmark's) also holds the timings to their goals.
    const bool timed = argc > 3 && std::string(argv[3]) == "timed";
    if (mode == "heard") {
        return talvoria::heard(length, timed);
    }
    if (mode == "stalled") {
        return talvoria::stalled(length, timed);
    }
    std::fprintf(stderr, "usage: sound_timing heard|stalled [SECONDS [timed]]\n");
    return 2;
}

// talvoria-synth: writes the game's sounds as 16-bit mono PCM WAV files at 44100 Hz into a folder.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <numbers>
#include <span>
#include <string>
#include <vector>

namespace talvoria::sounds {
namespace {

constexpr int sampleRate = 44100;
constexpr double twoPi = 2.0 * std::numbers::pi;
// Partials above this are left out, so that no tone folds back below the Nyquist frequency.
constexpr double highestPartial = 0.45 * sampleRate;
// Every peak must stay below -3 dBFS; a sound that would not is an error, never clipped quietly.
constexpr double peakLimitDb = -3.0;

using Samples = std::vector<double>;

std::size_t sampleAt(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

double decibels(double ratio)
{
    return 20.0 * std::log10(ratio);
}

// A raised-cosine ramp from 0 at x <= 0 to 1 at x >= 1: no corner for the ear to hear as a click.
double rise(double x)
{
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

// xorshift32 from a fixed seed: the same noise on every run and every standard library, unlike the
// standard distributions, so that the build is reproducible.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed) {}

    // Uniform in [-1, 1).
    double next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t m_state;
};

// A two-pole band-pass filter with 0 dB gain at its centre.
class BandPass {
public:
    BandPass(double centre, double q)
    {
        const double w = twoPi * centre / sampleRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        m_b0 = alpha / a0;
        m_a1 = -2.0 * std::cos(w) / a0;
        m_a2 = (1.0 - alpha) / a0;
    }

    double process(double x)
    {
        const double y = m_b0 * (x - m_x2) - m_a1 * m_y1 - m_a2 * m_y2;
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return y;
    }

private:
    double m_b0 = 0, m_a1 = 0, m_a2 = 0;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

// One sine of a timbre: its frequency as a multiple of the note's, its level, and the time constant
// of its own exponential decay in seconds (0: it lasts as long as the note).
struct Partial {
    double ratio;
    double amplitude;
    double decay = 0.0;
};

// A note's level over its life: a raised-cosine attack, an exponential fall from 1 toward `sustain`
// with time constant `decay` (0: no fall), and a raised-cosine release that ends with the note.
struct Envelope {
    double attack = 0.005;
    double decay = 0.0;
    double sustain = 1.0;
    double release = 0.03;
};

double level(const Envelope& envelope, double t, double length)
{
    if (t < 0.0 || t >= length) {
        return 0.0;
    }
    double v = 1.0;
    if (envelope.decay > 0.0) {
        v = envelope.sustain + (1.0 - envelope.sustain) * std::exp(-t / envelope.decay);
    }
    return v * rise(t / envelope.attack) * rise((length - t) / envelope.release);
}

struct Note {
    double start;
    double length;
    double frequency;
    // 0: a steady pitch; otherwise an exponential glide that reaches this frequency at the note's end.
    double endFrequency = 0.0;
    double gain = 1.0;
    double vibratoRate = 0.0;
    // The vibrato's swing as a fraction of the frequency.
    double vibratoDepth = 0.0;
};

void addNote(Samples& out, const Note& note, std::span<const Partial> timbre, const Envelope& envelope)
{
    const double endFrequency = note.endFrequency > 0.0 ? note.endFrequency : note.frequency;
    const double highest = std::max(note.frequency, endFrequency) * (1.0 + note.vibratoDepth);
    const std::size_t first = sampleAt(note.start);
    const std::size_t count = std::min(sampleAt(note.length), out.size() - std::min(first, out.size()));
    for (const Partial& partial : timbre) {
        if (partial.ratio * highest >= highestPartial) {
            continue;
        }
        double phase = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / sampleRate;
            double frequency = note.frequency * std::pow(endFrequency / note.frequency, t / note.length);
            frequency *= 1.0 + note.vibratoDepth * std::sin(twoPi * note.vibratoRate * t);
            double amplitude = partial.amplitude * note.gain * level(envelope, t, note.length);
            if (partial.decay > 0.0) {
                amplitude *= std::exp(-t / partial.decay);
            }
            out[first + i] += amplitude * std::sin(phase);
            phase = std::fmod(phase + twoPi * partial.ratio * frequency / sampleRate, twoPi);
        }
    }
}

std::vector<Partial> harmonics(std::initializer_list<double> amplitudes)
{
    std::vector<Partial> partials;
    double ratio = 1.0;
    for (const double amplitude : amplitudes) {
        partials.push_back({ratio, amplitude});
        ratio += 1.0;
    }
    return partials;
}

// A band-limited square wave (odd harmonics at 1/n) or sawtooth (every harmonic at 1/n); addNote leaves
// out whatever lies too high for the note.
std::vector<Partial> square(int count)
{
    std::vector<Partial> partials;
    for (int n = 1; n <= 2 * count; n += 2) {
        partials.push_back({double(n), 1.0 / n});
    }
    return partials;
}

std::vector<Partial> sawtooth(int count)
{
    std::vector<Partial> partials;
    for (int n = 1; n <= count; ++n) {
        partials.push_back({double(n), 1.0 / n});
    }
    return partials;
}

// Bright and brassy for the fanfares; darker and rounder for the low notes.
const std::vector<Partial> brass = harmonics({1.0, 0.75, 0.55, 0.4, 0.28, 0.18, 0.12, 0.08, 0.05, 0.03});
const std::vector<Partial> horn = harmonics({1.0, 0.7, 0.45, 0.25, 0.14, 0.07, 0.03});
const std::vector<Partial> muted = harmonics({1.0, 0.55, 0.3, 0.15, 0.08});

// Modes of a struck free bar (1 : 2.756 : 5.404 : 8.933) with an octave, the higher ones dying sooner.
const std::vector<Partial> bell = {
    {1.0, 1.0, 0.14}, {2.0, 0.2, 0.09}, {2.756, 0.45, 0.07}, {5.404, 0.22, 0.035}, {8.933, 0.1, 0.02},
};

// A pawl striking one peg: a snap of band-passed noise over a short ring and a low knock. The ring
// and the knock carry most of the energy, so that the clicks' peaks stay near their loudness.
void addClick(Samples& out, double start, Noise& noise)
{
    constexpr double length = 0.025;
    BandPass snap(2800.0, 1.5);
    const std::size_t first = sampleAt(start);
    const std::size_t count = std::min(sampleAt(length), out.size() - std::min(first, out.size()));
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double v = snap.process(noise.next()) * std::exp(-t / 0.002) +
                         0.6 * std::sin(twoPi * 1750.0 * t) * std::exp(-t / 0.010) +
                         0.5 * std::sin(twoPi * 420.0 * t) * std::exp(-t / 0.015);
        out[first + i] += v * rise(t / 0.0004) * rise((length - t) / 0.010);
    }
}

// Note frequencies in Hz.
constexpr double C3 = 130.81, Ds3 = 155.56, Fs3 = 185.00, C4 = 261.63, E4 = 329.63, F4 = 349.23, Fs4 = 369.99,
                 G4 = 392.00, C5 = 523.25, E5 = 659.26, G5 = 783.99, C6 = 1046.50, E6 = 1318.51, C7 = 2093.00,
                 E7 = 2637.02, G7 = 3135.96;

// Clicks ever further apart, as a wheel slowing down.
Samples ratchet()
{
    Samples out(sampleAt(0.6));
    Noise noise(0x5EED0001u);
    double gap = 0.028;
    for (double t = 0.004; t < 0.53; t += gap) {
        addClick(out, t, noise);
        gap *= 1.13;
    }
    return out;
}

Samples chime()
{
    Samples out(sampleAt(0.35));
    addNote(out, {.start = 0.0, .length = 0.35, .frequency = E6}, bell, {.attack = 0.002, .release = 0.06});
    return out;
}

// Two square waves a semitone apart beat against each other over a sawtooth an octave down.
Samples buzzer()
{
    Samples out(sampleAt(0.45));
    const Envelope envelope{.attack = 0.006, .release = 0.04};
    addNote(out, {.start = 0.0, .length = 0.45, .frequency = 146.83}, square(40), envelope);
    addNote(out, {.start = 0.0, .length = 0.45, .frequency = 155.56, .gain = 0.8}, square(40), envelope);
    addNote(out, {.start = 0.0, .length = 0.45, .frequency = 73.42, .gain = 0.6}, sawtooth(80), envelope);
    return out;
}

Samples penalty()
{
    Samples out(sampleAt(0.7));
    const Envelope envelope{.attack = 0.012, .decay = 0.15, .sustain = 0.7, .release = 0.04};
    addNote(out, {.start = 0.0, .length = 0.22, .frequency = Fs3}, horn, envelope);
    addNote(out, {.start = 0.2, .length = 0.22, .frequency = Ds3}, horn, envelope);
    addNote(out, {.start = 0.4, .length = 0.3, .frequency = C3, .endFrequency = 123.47}, horn,
            {.attack = 0.012, .decay = 0.15, .sustain = 0.7, .release = 0.1});
    return out;
}

// The three rising notes of a major chord, then the chord with its octave over a bass.
Samples roundWon()
{
    Samples out(sampleAt(1.18));
    const Envelope staccato{.attack = 0.008, .decay = 0.06, .sustain = 0.6, .release = 0.02};
    addNote(out, {.start = 0.0, .length = 0.11, .frequency = C5}, brass, staccato);
    addNote(out, {.start = 0.11, .length = 0.11, .frequency = E5}, brass, staccato);
    addNote(out, {.start = 0.22, .length = 0.11, .frequency = G5}, brass, staccato);
    const Envelope chord{.attack = 0.01, .decay = 0.35, .sustain = 0.45, .release = 0.25};
    for (const double f : {C5, E5, G5, C6}) {
        addNote(out, {.start = 0.33, .length = 0.85, .frequency = f, .gain = 0.5}, brass, chord);
    }
    addNote(out, {.start = 0.33, .length = 0.85, .frequency = C4, .gain = 0.4}, horn, chord);
    return out;
}

// A longer call and answer, then a held chord under bells.
Samples bonusWon()
{
    Samples out(sampleAt(1.8));
    const Envelope staccato{.attack = 0.008, .decay = 0.06, .sustain = 0.6, .release = 0.02};
    const Envelope held{.attack = 0.008, .decay = 0.12, .sustain = 0.75, .release = 0.04};
    addNote(out, {.start = 0.0, .length = 0.1, .frequency = G4}, brass, staccato);
    addNote(out, {.start = 0.1, .length = 0.1, .frequency = C5}, brass, staccato);
    addNote(out, {.start = 0.2, .length = 0.1, .frequency = E5}, brass, staccato);
    addNote(out, {.start = 0.3, .length = 0.25, .frequency = G5}, brass, held);
    addNote(out, {.start = 0.55, .length = 0.1, .frequency = E5}, brass, staccato);
    addNote(out, {.start = 0.65, .length = 0.1, .frequency = G5}, brass, staccato);
    const Envelope chord{.attack = 0.012, .decay = 0.4, .sustain = 0.55, .release = 0.35};
    for (const double f : {C5, E5, G5, C6}) {
        addNote(
            out,
            {.start = 0.75, .length = 1.05, .frequency = f, .gain = 0.45, .vibratoRate = 5.0, .vibratoDepth = 0.004},
            brass, chord);
    }
    addNote(out, {.start = 0.75, .length = 1.05, .frequency = C4, .gain = 0.4}, horn, chord);
    double start = 0.75;
    for (const double f : {C7, E7, G7}) {
        addNote(out, {.start = start, .length = 0.5, .frequency = f, .gain = 0.12}, bell,
                {.attack = 0.002, .release = 0.1});
        start += 0.1;
    }
    return out;
}

// Three falling steps, then a slide down with a wobble.
Samples bonusLost()
{
    Samples out(sampleAt(1.2));
    const Envelope step{.attack = 0.015, .decay = 0.1, .sustain = 0.7, .release = 0.04};
    addNote(out, {.start = 0.0, .length = 0.24, .frequency = G4}, muted, step);
    addNote(out, {.start = 0.24, .length = 0.24, .frequency = Fs4}, muted, step);
    addNote(out, {.start = 0.48, .length = 0.24, .frequency = F4}, muted, step);
    addNote(
        out,
        {.start = 0.72, .length = 0.48, .frequency = E4, .endFrequency = C4, .vibratoRate = 6.0, .vibratoDepth = 0.012},
        muted, {.attack = 0.015, .decay = 0.2, .sustain = 0.6, .release = 0.12});
    return out;
}

Samples tick()
{
    Samples out(sampleAt(0.06));
    const std::vector<Partial> wood = {{1.0, 1.0, 0.008}, {2.3, 0.35, 0.004}};
    addNote(out, {.start = 0.002, .length = 0.058, .frequency = 1500.0}, wood, {.attack = 0.0015, .release = 0.015});
    return out;
}

// Loudness is measured over 10 ms blocks; a block more than 30 dB below the loudest is a gap or a
// tail, not part of the sound, and is left out.
constexpr std::size_t blockSize = sampleRate / 100;
constexpr double gateDb = -30.0;

double activeRms(std::span<const double> samples)
{
    std::vector<double> blocks;
    for (std::size_t at = 0; at < samples.size(); at += blockSize) {
        const auto block = samples.subspan(at, std::min(blockSize, samples.size() - at));
        double sum = 0.0;
        for (const double s : block) {
            sum += s * s;
        }
        blocks.push_back(sum / static_cast<double>(block.size()));
    }
    const double gate = *std::max_element(blocks.begin(), blocks.end()) * std::pow(10.0, gateDb / 10.0);
    double sum = 0.0;
    std::size_t count = 0;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        if (blocks[b] >= gate) {
            const std::size_t size = std::min(blockSize, samples.size() - b * blockSize);
            sum += blocks[b] * static_cast<double>(size);
            count += size;
        }
    }
    return std::sqrt(sum / static_cast<double>(count));
}

// The whole sound fades in over 3 ms and out over 10 ms, whatever its notes do.
void fadeEdges(Samples& samples)
{
    const double fadeIn = 0.003 * sampleRate, fadeOut = 0.010 * sampleRate;
    const auto last = static_cast<double>(samples.size() - 1);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto at = static_cast<double>(i);
        samples[i] *= rise(at / fadeIn) * rise((last - at) / fadeOut);
    }
}

// Scales the sound so that its active RMS is `rmsDb` dBFS (full scale being 32768) and rounds it to
// 16-bit samples.
std::vector<std::int16_t> master(Samples samples, double rmsDb)
{
    fadeEdges(samples);
    const double gain = 32768.0 * std::pow(10.0, rmsDb / 20.0) / activeRms(samples);
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (const double s : samples) {
        pcm.push_back(static_cast<std::int16_t>(std::clamp(std::lround(s * gain), -32768L, 32767L)));
    }
    return pcm;
}

void putLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// The canonical 44-byte header: RIFF, WAVE, a 16-byte fmt chunk for PCM, and the data chunk.
std::string wavFile(std::span<const std::int16_t> pcm)
{
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    std::string out = "RIFF";
    putLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, 1, 2);  // mono
    putLittleEndian(out, sampleRate, 4);
    putLittleEndian(out, sampleRate * 2, 4);  // bytes per second
    putLittleEndian(out, 2, 2);               // bytes per frame
    putLittleEndian(out, 16, 2);              // bits per sample
    out += "data";
    putLittleEndian(out, dataBytes, 4);
    for (const std::int16_t s : pcm) {
        putLittleEndian(out, static_cast<std::uint16_t>(s), 2);
    }
    return out;
}

struct Sound {
    const char* file;
    Samples (*make)();
    // The tick sits a few dB below the others: it repeats under the play and is meant to be soft.
    double rmsDb;
};

const Sound soundList[] = {
    {"ratchet.wav", ratchet, -20.0},      {"chime.wav", chime, -20.0},        {"buzzer.wav", buzzer, -20.0},
    {"penalty.wav", penalty, -20.0},      {"round-won.wav", roundWon, -20.0}, {"bonus-won.wav", bonusWon, -20.0},
    {"bonus-lost.wav", bonusLost, -20.0}, {"tick.wav", tick, -24.0},
};

int run(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "talvoria-synth: cannot create %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    int status = 0;
    for (const Sound& sound : soundList) {
        const std::vector<std::int16_t> pcm = master(sound.make(), sound.rmsDb);
        int peak = 0;
        Samples measured;
        measured.reserve(pcm.size());
        for (const std::int16_t s : pcm) {
            peak = std::max(peak, std::abs(int(s)));
            measured.push_back(s / 32768.0);
        }
        const double peakDb = decibels(peak / 32768.0);
        std::printf("%-15s %.3f s  peak %6.2f dBFS  rms %6.2f dBFS\n", sound.file,
                    static_cast<double>(pcm.size()) / sampleRate, peakDb, decibels(activeRms(measured)));
        if (peakDb >= peakLimitDb) {
            std::fprintf(stderr, "talvoria-synth: %s peaks at %.2f dBFS, not below %.0f dBFS\n", sound.file, peakDb,
                         peakLimitDb);
            status = 1;
            continue;
        }
        const std::string bytes = wavFile(pcm);
        std::ofstream file(folder / sound.file, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        file.close();
        if (!file) {
            std::fprintf(stderr, "talvoria-synth: cannot write %s\n", (folder / sound.file).c_str());
            status = 1;
        }
    }
    return status;
}

}  // namespace
}  // namespace talvoria::sounds

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: talvoria-synth FOLDER\n");
        return 2;
    }
    return talvoria::sounds::run(argv[1]);
}

// The synthesised sound files as the build leaves them: format, length, level, edges and shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace talvoria::sounds {
namespace {

// The sample counts and durations below are worked out from this constant, not from the rate a
// file declares, so they are right only for files that pass the 44100 Hz check.
constexpr int sampleRate = 44100;
// The magnitude of the lowest 16-bit sample, -32768, so that one measures exactly 0 dBFS and
// +32767 a hair less.
constexpr double fullScale = 32768.0;

// Takes an amplitude, not a power, hence the factor 20: 16384 is half of full scale and gives
// about -6.02. A level of 0 gives minus infinity, which compares below every finite limit.
double dbfs(double level)
{
    return 20.0 * std::log10(level / fullScale);
}

// The fields hold what the fmt chunk declares, unchecked: readWav judges only the file's structure
// and leaves the values to the tests.
struct Wav {
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
    std::vector<std::int16_t> samples;

    // Counts every sample as one moment at the expected rate, so it holds for mono files at 44100
    // Hz: 22050 samples are 0.5 s.
    double seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

// Builds the value from the last byte down to the first: 44 AC 00 00 becomes 0xAC44, 44100.
// `count` may be at most 4, and the caller must have checked that `at + count` lies within
// `bytes`.
std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        // Plain char may be signed; without the cast a byte such as 0xAC would be sign-extended
        // and set all the bits above it.
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// Reads a RIFF/WAVE file chunk by chunk; the error names the first thing wrong with its structure.
std::optional<Wav> readWav(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    // Stream buffer iterators copy each byte as it is, where formatted reading would skip those
    // that look like white space.
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The length is tested first because the size field at offset 4 is read next without a check
    // of its own.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        error = "no RIFF/WAVE header";
        return std::nullopt;
    }
    if (littleEndian(bytes, 4, 4) != bytes.size() - 8) {
        error = "the RIFF size is not the file's size less 8";
        return std::nullopt;
    }
    Wav wav;
    bool haveFormat = false;
    bool haveData = false;
    // A chunk header takes 8 bytes, so the walk ends when fewer are left. Chunks with other ids
    // are stepped over.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = littleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // Compares with what is left rather than adding `size` to `body`, so a huge declared size
        // cannot wrap round. The subtraction cannot go below zero, as the loop condition leaves
        // room for the header.
        if (size > bytes.size() - body) {
            error = "the " + id + " chunk runs past the end of the file";
            return std::nullopt;
        }
        // Bytes after the first 16 are ignored. A shorter fmt chunk is passed over as if absent,
        // and a data chunk after it is then refused.
        if (id == "fmt " && size >= 16) {
            wav.format = static_cast<std::uint16_t>(littleEndian(bytes, body, 2));
            wav.channels = static_cast<std::uint16_t>(littleEndian(bytes, body + 2, 2));
            wav.rate = littleEndian(bytes, body + 4, 4);
            wav.byteRate = littleEndian(bytes, body + 8, 4);
            wav.blockAlign = static_cast<std::uint16_t>(littleEndian(bytes, body + 12, 2));
            wav.bits = static_cast<std::uint16_t>(littleEndian(bytes, body + 14, 2));
            haveFormat = true;
        } else if (id == "data") {
            // An odd size would make the last two-byte read take a byte from beyond the chunk.
            if (!haveFormat || size % 2 != 0) {
                error = "a data chunk before the fmt chunk or of an odd size";
                return std::nullopt;
            }
            for (std::size_t i = body; i < body + size; i += 2) {
                // The cast brings back the sign: 0xFFFF is read as 65535 and stored as -1.
                wav.samples.push_back(static_cast<std::int16_t>(littleEndian(bytes, i, 2)));
            }
            haveData = true;
        }
        // RIFF chunks start at even offsets, and the pad byte is not counted in the size: a 5-byte
        // body moves on by 6. Without this the next id would be read one byte early.
        at = body + size + size % 2;
    }
    if (!haveFormat || !haveData) {
        error = "no fmt or no data chunk";
        return std::nullopt;
    }
    return wav;
}

// Loudness over 10 ms blocks, leaving out the blocks more than 30 dB below the loudest: the gaps
// between clicks and the last of a tail are not part of what one hears as the sound's level.
double activeRmsDbfs(std::span<const std::int16_t> samples)
{
    // 441 samples at 44100 Hz.
    constexpr std::size_t block = sampleRate / 100;
    // Sums are kept rather than means, so that the final average weighs every sample alike even
    // when the last block is short.
    std::vector<std::pair<double, std::size_t>> blocks;  // sum of squares, sample count
    for (std::size_t at = 0; at < samples.size(); at += block) {
        const std::size_t size = std::min(block, samples.size() - at);
        double sum = 0.0;
        for (std::size_t i = at; i < at + size; ++i) {
            sum += double(samples[i]) * samples[i];
        }
        blocks.emplace_back(sum, size);
    }
    double loudest = 0.0;
    for (const auto& [sum, size] : blocks) {
        loudest = std::max(loudest, sum / double(size));
    }
    double sum = 0.0;
    std::size_t count = 0;
    for (const auto& [blockSum, size] : blocks) {
        // These are mean squares, for which 30 dB is a factor of 1000: if the loudest block has an
        // RMS of 1000, its mean square is 1,000,000 and blocks from 1000 up, an RMS of about 31.6,
        // are kept.
        if (blockSum / double(size) >= loudest / 1000.0) {
            sum += blockSum;
            count += size;
        }
    }
    // With no samples at all this is the root of 0/0, NaN, which fails the comparisons made with
    // it.
    return dbfs(std::sqrt(sum / double(count)));
}

// Widening to int before abs matters for -32768, whose magnitude 32768 does not fit in 16 bits. An
// empty span gives 0.
int peakOf(std::span<const std::int16_t> samples)
{
    int peak = 0;
    for (const std::int16_t s : samples) {
        peak = std::max(peak, std::abs(int(s)));
    }
    return peak;
}

// The pitch in Hz of a 40 ms stretch from `seconds` on, by autocorrelation: the shortest lag that
// correlates nearly as well as the best, so that a period's multiples are not taken for it.
double pitchAt(std::span<const std::int16_t> samples, double seconds)
{
    // The window is 1764 samples; the lags run from 22 to 735 samples, which are pitches from
    // about 2004 Hz down to 60 Hz.
    constexpr std::size_t window = sampleRate / 25;
    constexpr std::size_t shortest = sampleRate / 2000;
    constexpr std::size_t longest = sampleRate / 60;
    const auto start = static_cast<std::size_t>(seconds * sampleRate);
    // Each sample is compared with one up to `longest` further on, so 2499 samples, about 57 ms,
    // must follow `start`. The 0 returned otherwise lies under every row's lowest pitch and fails
    // its test.
    if (start + window + longest > samples.size()) {
        return 0.0;
    }
    // Indexed by the lag itself; the entries below `shortest` stay 0 and are not candidates.
    std::vector<double> correlation(longest + 1, 0.0);
    for (std::size_t lag = shortest; lag <= longest; ++lag) {
        double cross = 0.0;
        double a = 0.0;
        double b = 0.0;
        for (std::size_t i = start; i < start + window; ++i) {
            cross += double(samples[i]) * samples[i + lag];
            a += double(samples[i]) * samples[i];
            b += double(samples[i + lag]) * samples[i + lag];
        }
        // Dividing by the energy of both stretches keeps the value between -1 and 1, so a sound
        // that dies away does not count against the longer lags. A silent stretch gives 0 instead
        // of a division by zero.
        correlation[lag] = a > 0 && b > 0 ? cross / std::sqrt(a * b) : 0.0;
    }
    const double best = *std::max_element(correlation.begin(), correlation.end());
    // A 441 Hz tone repeats every 100 samples and correlates well at 100, 200 and 300; the first
    // peak, 100, gives 441 Hz. The neighbour tests are needed because lag 93 already reaches about
    // 0.9 while the curve is still climbing. They also keep the two end lags out.
    for (std::size_t lag = shortest + 1; lag < longest; ++lag) {
        if (correlation[lag] >= 0.9 * best && correlation[lag] >= correlation[lag - 1] &&
            correlation[lag] >= correlation[lag + 1]) {
            return double(sampleRate) / double(lag);
        }
    }
    return 0.0;
}

// A test name from a row's file name: "round-won.wav" names it "roundwon".
template <typename Row> std::string rowName(const testing::TestParamInfo<Row>& info)
{
    std::string name = info.param.file;
    name = name.substr(0, name.find('.'));
    // GoogleTest takes only letters, digits and underscores in a parameter's name, and the names
    // must differ within a suite, so two files may not differ by hyphens alone.
    std::erase(name, '-');
    return name;
}

// `file` is a name within TALVORIA_SOUNDS_DIR and also the key under which SoundFiles keeps the
// result.
struct SoundRow {
    const char* file;
    double minSeconds;
    double maxSeconds;
    // How far below the others the sound is meant to sit.
    double quieterByDb;
};

// A row here gets every EachSound test. One with a last value of 0.0 also enters the average its
// fellows are measured against, while tick.wav, at 4.0, does not.
const SoundRow soundRows[] = {
    {"ratchet.wav", 0.5, 0.7, 0.0},    {"chime.wav", 0.25, 0.45, 0.0},   {"buzzer.wav", 0.35, 0.55, 0.0},
    {"penalty.wav", 0.6, 0.8, 0.0},    {"round-won.wav", 1.0, 1.3, 0.0}, {"bonus-won.wav", 1.5, 1.95, 0.0},
    {"bonus-lost.wav", 1.0, 1.4, 0.0}, {"tick.wav", 0.03, 0.15, 4.0},
};

// GoogleTest finds this by argument-dependent lookup; without it a failing row would be shown as
// raw bytes.
void PrintTo(const SoundRow& row, std::ostream* out)
{
    *out << row.file;
}

// Reads the files once for a whole suite instead of once per test. The maps are static members of
// this class, so the suites derived from it share them, and a later suite's emplace leaves an
// entry already there as it is.
class SoundFiles : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        for (const SoundRow& row : soundRows) {
            std::string error;
            if (auto wav = readWav(std::string(TALVORIA_SOUNDS_DIR) + "/" + row.file, error)) {
                s_files.emplace(row.file, std::move(*wav));
            } else {
                // A bad file does not stop the loading; its error waits here until a test asks for
                // that file.
                s_errors.emplace(row.file, error);
            }
        }
    }

    // The file, or a failure naming why it could not be read.
    static const Wav* file(const std::string& name)
    {
        const auto found = s_files.find(name);
        if (found == s_files.end()) {
            // Only files listed in `soundRows` are ever loaded; any other name ends here with an
            // empty reason. The failure is non-fatal so that a value can be returned, and callers
            // must therefore stop on null with ASSERT_TRUE.
            ADD_FAILURE() << name << ": " << s_errors[name];
            return nullptr;
        }
        return &found->second;
    }

    static inline std::map<std::string, Wav> s_files;
    static inline std::map<std::string, std::string> s_errors;
};

class EachSound : public SoundFiles, public testing::WithParamInterface<SoundRow> {};

TEST_P(EachSound, IsSixteenBitMonoPcmAt44100Hz)
{
    const Wav* wav = file(GetParam().file);
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->format, 1);
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->rate, 44100u);
    EXPECT_EQ(wav->bits, 16);
    // One channel of two bytes makes a 2-byte frame, and 44100 frames of 2 bytes make the 88200
    // bytes per second below.
    EXPECT_EQ(wav->blockAlign, 2);
    EXPECT_EQ(wav->byteRate, 88200u);
}

TEST_P(EachSound, LastsItsExpectedTime)
{
    const Wav* wav = file(GetParam().file);
    ASSERT_TRUE(wav);
    EXPECT_GE(wav->seconds(), GetParam().minSeconds);
    EXPECT_LE(wav->seconds(), GetParam().maxSeconds);
    EXPECT_LT(wav->seconds(), 2.0);
}

TEST_P(EachSound, PeaksBelowMinus3Dbfs)
{
    const Wav* wav = file(GetParam().file);
    ASSERT_TRUE(wav);
    // -3 dBFS is an amplitude of about 23,198.
    EXPECT_LT(dbfs(peakOf(wav->samples)), -3.0);
}

// A comfortable level in itself, and within 1.5 dB of where the others set it.
TEST_P(EachSound, IsAsLoudAsTheOthers)
{
    const Wav* wav = file(GetParam().file);
    ASSERT_TRUE(wav);
    const double rms = activeRmsDbfs(wav->samples);
    EXPECT_GT(rms, -28.0);
    EXPECT_LT(rms, -14.0);
    double others = 0.0;
    int count = 0;
    for (const SoundRow& row : soundRows) {
        // Leaves out the sound under test, those meant to be quieter and those that could not be
        // read. Building a string makes the comparison one of text, not of pointers.
        if (row.file != std::string(GetParam().file) && row.quieterByDb == 0.0 && s_files.contains(row.file)) {
            others += activeRmsDbfs(s_files.at(row.file).samples);
            ++count;
        }
    }
    ASSERT_GT(count, 0);
    // The average is one of decibel figures. If the others average -20 dBFS, tick.wav, with its 4
    // dB added back, must measure between -25.5 and -22.5.
    EXPECT_NEAR(rms + GetParam().quieterByDb, others / count, 1.5);
}

// The player starts and stops a sound from silence: the first and last samples sit at zero and the
// edges ramp, so that neither end jumps.
TEST_P(EachSound, StartsAndEndsInSilence)
{
    const Wav* wav = file(GetParam().file);
    ASSERT_TRUE(wav);
    const std::span<const std::int16_t> samples(wav->samples);
    // Taking more samples than a span has is undefined, so the length is checked before `first`
    // and `last` below ask for 22 and 88.
    ASSERT_GT(samples.size(), 1000u);
    EXPECT_LT(std::abs(int(samples.front())), 33);  // -60 dBFS
    EXPECT_LT(std::abs(int(samples.back())), 33);
    const double peak = dbfs(peakOf(samples));
    // 12 dB is about a factor of four: with a peak of 16000 the first 22 samples must stay under
    // about 4019.
    EXPECT_LT(dbfs(peakOf(samples.first(sampleRate / 2000))), peak - 12.0) << "the first 0.5 ms";
    EXPECT_LT(dbfs(peakOf(samples.last(sampleRate / 500))), peak - 12.0) << "the last 2 ms";
}

INSTANTIATE_TEST_SUITE_P(Sounds, EachSound, testing::ValuesIn(soundRows), rowName<SoundRow>);

// The ratchet is a run of separate clicks, ever further apart as the wheel slows.
TEST_F(SoundFiles, RatchetClicksSlowDown)
{
    const Wav* wav = file("ratchet.wav");
    ASSERT_TRUE(wav);
    const int peak = peakOf(wav->samples);
    constexpr std::size_t quietRun = sampleRate / 1000;
    std::vector<double> onsets;
    bool inClick = false;
    std::size_t quiet = 0;
    for (std::size_t i = 0; i < wav->samples.size(); ++i) {
        const int level = std::abs(int(wav->samples[i]));
        // A click starts above 30% of the peak and ends only after 44 samples in a row, about 1
        // ms, under 5%. The gap between the limits and the run keep a click's own zero crossings
        // from being counted as new clicks.
        if (!inClick && level > peak * 3 / 10) {
            inClick = true;
            onsets.push_back(double(i) / sampleRate);
        }
        quiet = level < peak / 20 ? quiet + 1 : 0;
        if (inClick && quiet >= quietRun) {
            inClick = false;
        }
    }
    ASSERT_GE(onsets.size(), 8u);
    // Starts at 2 because comparing two gaps takes three onsets; the 8 required above give at
    // least 6 comparisons.
    for (std::size_t k = 2; k < onsets.size(); ++k) {
        EXPECT_GT(onsets[k] - onsets[k - 1], onsets[k - 1] - onsets[k - 2]) << "click " << k;
    }
}

// The two times are where the 40 ms stretches given to pitchAt begin, and both pitches must lie in
// the one range.
struct PitchRow {
    const char* file;
    double earlySeconds;
    double lateSeconds;
    double lowestHz;
    double highestHz;
    bool falls;
};

void PrintTo(const PitchRow& row, std::ostream* out)
{
    *out << row.file;
}

class PitchOfSound : public SoundFiles, public testing::WithParamInterface<PitchRow> {};

// The losing sounds fall and stay low; the fanfares climb.
TEST_P(PitchOfSound, MovesTheWayItShould)
{
    const PitchRow& row = GetParam();
    const Wav* wav = file(row.file);
    ASSERT_TRUE(wav);
    const double early = pitchAt(wav->samples, row.earlySeconds);
    const double late = pitchAt(wav->samples, row.lateSeconds);
    for (const double pitch : {early, late}) {
        EXPECT_GE(pitch, row.lowestHz);
        EXPECT_LE(pitch, row.highestHz);
    }
    if (row.falls) {
        // The change must exceed a tenth: from 200 Hz a falling sound must end under 180, a rising
        // one above 220.
        EXPECT_LT(late, early * 0.9);
    } else {
        EXPECT_GT(late, early * 1.1);
    }
}

// The files must be in `soundRows` too, or they are not loaded. A late time needs some 57 ms of
// sound after it: for penalty.wav, samples up to about 0.557 s.
const PitchRow pitchRows[] = {
    {"penalty.wav", 0.05, 0.5, 100.0, 200.0, true},
    {"bonus-lost.wav", 0.05, 1.05, 200.0, 450.0, true},
    {"round-won.wav", 0.03, 0.25, 400.0, 900.0, false},
    {"bonus-won.wav", 0.03, 0.35, 300.0, 900.0, false},
};

INSTANTIATE_TEST_SUITE_P(Sounds, PitchOfSound, testing::ValuesIn(pitchRows), rowName<PitchRow>);

}  // namespace
}  // namespace talvoria::sounds

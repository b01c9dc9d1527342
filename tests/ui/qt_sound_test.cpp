// The Qt sound service: where it finds the sounds, and that it stays quiet and opens nothing when
// it should.
#include "core/catalogue.h"
#include "ui/qt/qt_sound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace talvoria::ui {
namespace {

TEST(QtSound, WithTheSoundOffNothingIsOpened)
{
    Choices choices;
    choices.sound = false;
    QtSound sound(choices);
    // Each sound is tried, since a single one that slipped past the switched-off choice would be
    // enough to open the output.
    for (const Sound s : kSounds) {
        sound.play(s);
    }
    EXPECT_EQ(sound.output(), QtSound::Output::Closed);
}

TEST(QtSound, WithoutAnAudioOutputTheGamePlaysSilentlyAfterOneLine)
{
    // An unset variable reads as an empty string, so the test is skipped then too; it runs only
    // where PULSE_SERVER ends in this exact path.
    if (!qEnvironmentVariable("PULSE_SERVER").endsWith(QLatin1String("/no-sound-server"))) {
        GTEST_SKIP() << "this run names a sound server";
    }
    const Choices choices;
    QtSound sound(choices);
    ::testing::internal::CaptureStderr();
    // Capturing began after the constructor, so the text checked below is what playing and
    // settling wrote.
    for (const Sound s : kSounds) {
        sound.play(s);
    }
    EXPECT_EQ(sound.settle(std::chrono::seconds(30)), QtSound::Output::Silent);
    // The second round is played with the output already known to be Silent and the capture still
    // on, so a service that complained at each sound would push the line count below past one.
    for (const Sound s : kSounds) {
        sound.play(s);
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(sound.output(), QtSound::Output::Silent);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("no audio output"), std::string::npos) << said;
}

TEST(QtSound, SoundsAreLookedForBesideTheProgramThenInTheDataFoldersThenInTheBuildTree)
{
    const QTemporaryDir data;
    // This has to come before soundFolders, which is expected to pick the folder up from the
    // environment.
    qputenv("XDG_DATA_DIRS", data.path().toLocal8Bit());
    const QStringList folders = soundFolders(QStringLiteral("/opt/game/bin"));
    // An assertion rather than an expectation, because front and back below must not be called on
    // an empty list.
    ASSERT_GE(folders.size(), 3);
    EXPECT_EQ(folders.front(), QStringLiteral("/opt/game/share/talvoria/sounds"));
    EXPECT_TRUE(folders.contains(data.path() + QStringLiteral("/talvoria/sounds")));
    EXPECT_EQ(folders.back(), QStringLiteral(TALVORIA_BUILD_SOUNDS_DIR));
    // The data folder is listed but empty, so the search has to go past it and end at the last
    // entry.
    EXPECT_EQ(findSounds(QStringLiteral("/opt/game/bin")), QStringLiteral(TALVORIA_BUILD_SOUNDS_DIR))
        << "a game run where it was built";
}

TEST(QtSound, AnInstalledGameFindsItsSoundsFromItsBinFolder)
{
    const QTemporaryDir prefix;
    const QString installed = prefix.path() + QStringLiteral("/share/talvoria/sounds");
    ASSERT_TRUE(QDir().mkpath(installed));
    ASSERT_TRUE(QDir().mkpath(prefix.path() + QStringLiteral("/bin")));
    for (const Sound s : kSounds) {
        // QLatin1String built from a bare pointer reads up to a null byte, so the names from
        // soundFile must be null-terminated.
        const QString file = QLatin1String(soundFile(s).data());
        // Tick is held back so that the folder exists with one sound missing. QFile::copy never
        // overwrites, so the later copy of tick.wav also relies on this gap.
        if (s != Sound::Tick) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(TALVORIA_BUILD_SOUNDS_DIR "/") + file, installed + u'/' + file));
        }
    }
    const QString bin = prefix.path() + QStringLiteral("/bin");
    EXPECT_NE(findSounds(bin), installed) << "a folder missing a sound is passed over";
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALVORIA_BUILD_SOUNDS_DIR "/tick.wav"), installed + "/tick.wav"));
    EXPECT_EQ(findSounds(bin), installed);
}

// Gives the lowest `bytes` bytes of value, low byte first: le(0x8000, 2) is 00 then 80. Use at
// most 4 bytes, as a 32-bit value can't be shifted further.
std::string le(std::uint32_t value, int bytes)
{
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return out;
}

// A WAV file of the given format tag, channels and bits, whose data chunk holds `data`; `extra`
// comes between the format and the data chunks.
std::string wav(int format, int channels, int bits, const std::string& data, const std::string& extra = {})
{
    // The 16 is the length of the fields after it: 2 + 2 + 4 + 4 + 2 + 2. For 16-bit mono the byte
    // rate comes to 44100 * 1 * 16 / 8 = 88200 and the frame size to 2.
    const std::string fmt = "fmt " + le(16, 4) + le(format, 2) + le(channels, 2) + le(44100, 4) +
                            le(44100 * channels * bits / 8, 4) + le(channels * bits / 8, 2) + le(bits, 2);
    // No pad byte is added after the data, so data of odd length would need its own.
    const std::string body = "WAVE" + fmt + extra + "data" + le(data.size(), 4) + data;
    return "RIFF" + le(body.size(), 4) + body;
}

TEST(QtSound, ReadsSixteenBitPcmAndRefusesAnythingElse)
{
    // Read as signed 16-bit numbers these are 1, -32768, 32767 and -1: both extremes, and values
    // whose sign or byte order would show if mishandled.
    const std::string samples = le(0x0001, 2) + le(0x8000, 2) + le(0x7FFF, 2) + le(0xFFFF, 2);
    struct Case {
        const char* what;
        std::string bytes;
        int channels;  // 0: refused
    };
    // The LIST chunk is 3 bytes long plus a pad byte, so a reader that skips only 3 misses the
    // data tag. The three-channel case keeps 6 bytes, one whole frame, leaving the channel count
    // as the only oddity. Cutting at 44 + 3 leaves 3 of the 8 data bytes; cutting at 36 stops
    // right after the format chunk (12 + 24).
    const std::vector<Case> cases{
        {"mono", wav(1, 1, 16, samples), 1},
        {"stereo", wav(1, 2, 16, samples), 2},
        {"a chunk of another kind before the data", wav(1, 1, 16, samples, "LIST" + le(3, 4) + "abc" + '\0'), 1},
        {"not RIFF", "RIFX" + wav(1, 1, 16, samples).substr(4), 0},
        {"8-bit", wav(1, 1, 8, samples), 0},
        {"floating point", wav(3, 1, 16, samples), 0},
        {"three channels", wav(1, 3, 16, samples.substr(0, 6)), 0},
        {"cut short inside the data", wav(1, 1, 16, samples).substr(0, 44 + 3), 0},
        {"no data chunk", wav(1, 1, 16, samples).substr(0, 36), 0},
    };
    const QTemporaryDir folder;
    for (const Case& c : cases) {
        const std::string path = folder.filePath(QStringLiteral("sound.wav")).toStdString();
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before readClip opens it. The same path serves each case in turn.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        core::Message error;
        const std::optional<SoundClip> clip = readClip(path, error);
        const std::string said = core::english(error);
        if (c.channels == 0) {
            EXPECT_FALSE(clip) << c.what;
            EXPECT_NE(said.find(path), std::string::npos) << c.what << ": " << said;
            continue;
        }
        ASSERT_TRUE(clip) << c.what << ": " << said;
        EXPECT_EQ(clip->channels, c.channels) << c.what;
        EXPECT_EQ(clip->rate, 44100) << c.what;
        // The samples stay interleaved, so the stereo case gives the same four numbers as the mono
        // one, as two frames.
        EXPECT_EQ(clip->samples, (std::vector<std::int16_t>{1, -32768, 32767, -1})) << c.what;
    }
}

}  // namespace
}  // namespace talvoria::ui

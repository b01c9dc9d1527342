// The Qt sound service: where it finds the sounds, and that it stays quiet and opens nothing when
// it should.
#include "ui/qt/qt_sound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace talvoria::ui {
namespace {

TEST(QtSound, WithTheSoundOffNothingIsOpened)
{
    Choices choices;
    choices.sound = false;
    QtSound sound(choices);
    for (const Sound s : kSounds) {
        sound.play(s);
    }
    EXPECT_EQ(sound.output(), QtSound::Output::Closed);
}

TEST(QtSound, WithoutAnAudioOutputTheGamePlaysSilentlyAfterOneLine)
{
    if (!qEnvironmentVariable("PULSE_SERVER").endsWith(QLatin1String("/no-sound-server"))) {
        GTEST_SKIP() << "this run names a sound server";
    }
    const Choices choices;
    QtSound sound(choices);
    ::testing::internal::CaptureStderr();
    for (const Sound s : kSounds) {
        sound.play(s);
    }
    EXPECT_EQ(sound.settle(std::chrono::seconds(30)), QtSound::Output::Silent);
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
    qputenv("XDG_DATA_DIRS", data.path().toLocal8Bit());
    const QStringList folders = soundFolders(QStringLiteral("/opt/game/bin"));
    ASSERT_GE(folders.size(), 3);
    EXPECT_EQ(folders.front(), QStringLiteral("/opt/game/share/talvoria/sounds"));
    EXPECT_TRUE(folders.contains(data.path() + QStringLiteral("/talvoria/sounds")));
    EXPECT_EQ(folders.back(), QStringLiteral(TALVORIA_BUILD_SOUNDS_DIR));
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
        const QString file = QLatin1String(soundFile(s).data());
        if (s != Sound::Tick) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(TALVORIA_BUILD_SOUNDS_DIR "/") + file, installed + u'/' + file));
        }
    }
    const QString bin = prefix.path() + QStringLiteral("/bin");
    EXPECT_NE(findSounds(bin), installed) << "a folder missing a sound is passed over";
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALVORIA_BUILD_SOUNDS_DIR "/tick.wav"), installed + "/tick.wav"));
    EXPECT_EQ(findSounds(bin), installed);
}

}  // namespace
}  // namespace talvoria::ui

// What reaches a real sound server while the game plays: a spin heard on a null sink, nothing with
// Sound off, and a whole game where there is no server at all.
#include "program_fixture.h"
#include "ui/qt/qt_sound.h"

#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>

namespace talvoria {
namespace {

// The sink with_null_sink.sh made, or empty when the test runs without one.
QString nullSink()
{
    // An unset variable reads as an empty string. NullSink skips its tests on that, and
    // NoSoundServer skips its test on the opposite, so a run does one or the other.
    return qEnvironmentVariable("TALVORIA_NULL_SINK");
}

QString pactl(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("pactl"), arguments);
    process.waitForFinished(10000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Records the sink's monitor as 16-bit mono samples at 44100 Hz.
class Recorder {
public:
    Recorder()
    {
        m_process.start(QStringLiteral("parec"),
                        {QStringLiteral("--device=") + nullSink() + QStringLiteral(".monitor"),
                         QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                         QStringLiteral("--channels=1"), QStringLiteral("--raw"), QStringLiteral("--latency-msec=20")});
    }
    // Ends parec even when a test leaves early on a failed assertion.
    ~Recorder() { stop(); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Once the sink's silence flows in.
    bool started()
    {
        // A running process is not enough: the first samples show that the monitor is being read.
        // They are kept, so later positions count from the start of the recording.
        return m_process.waitForStarted(10000) && QTest::qWaitFor([&] { return take() > 0; }, 10000);
    }
    // The samples recorded since the last call.
    std::size_t take()
    {
        m_bytes += m_process.readAllStandardOutput();
        // A read can end in the middle of a sample. With 5 bytes waiting, count is 2, four bytes
        // are moved and the fifth stays in m_bytes to be joined by its other half at the next
        // call.
        const std::size_t count = static_cast<std::size_t>(m_bytes.size()) / 2;
        if (count == 0) {
            return 0;
        }
        m_samples.resize(m_samples.size() + count);
        std::memcpy(m_samples.data() + m_samples.size() - count, m_bytes.constData(), count * 2);
        m_bytes.remove(0, static_cast<qsizetype>(count) * 2);
        return count;
    }
    std::vector<std::int16_t> since(std::size_t start)
    {
        take();
        // A start beyond the end is brought back to the end and gives an empty result.
        return {m_samples.begin() + static_cast<std::ptrdiff_t>(std::min(start, m_samples.size())), m_samples.end()};
    }
    std::size_t now()
    {
        take();
        return m_samples.size();
    }
    void stop()
    {
        // Does nothing once parec has ended, so the destructor may call it after a test already
        // has. parec is asked to end first and killed only if it is still running after five
        // seconds.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000)) {
                m_process.kill();
                m_process.waitForFinished(5000);
            }
        }
    }

private:
    QProcess m_process;
    QByteArray m_bytes;
    std::vector<std::int16_t> m_samples;
};

int peakOf(const std::vector<std::int16_t>& samples)
{
    int peak = 0;
    for (const std::int16_t s : samples) {
        // Widened to int first, because the lowest sample, -32768, has no positive counterpart in
        // 16 bits. No samples at all give a peak of 0.
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return peak;
}

double rmsOf(const std::vector<std::int16_t>& samples)
{
    double sum = 0;
    for (const std::int16_t s : samples) {
        sum += static_cast<double>(s) * s;
    }
    // The samples 3 and -4 give the root of 25 / 2, about 3.5. An empty recording gives 0 instead
    // of a division by zero.
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// The streams the server plays, and the clients connected from this process.
int sinkInputs()
{
    // The short list has one line for each stream. Skipping empty parts drops the piece after the
    // last line break, so no streams count as 0.
    return static_cast<int>(pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")})
                                .split(u'\n', Qt::SkipEmptyParts)
                                .size());
}
bool connectedFromHere()
{
    // The quotes are part of the text searched for, so process 12 is not found in the line of
    // process 123.
    return pactl({QStringLiteral("list"), QStringLiteral("clients")})
        .contains(QStringLiteral("application.process.id = \"%1\"").arg(QCoreApplication::applicationPid()));
}

// Joins the game on a test folder with a recorder on the sink. Without a sink SetUp skips, and the
// test bodies do not run.
class NullSink : public ::testing::Test, protected testing::ProgramOnFolder {
protected:
    void SetUp() override
    {
        if (nullSink().isEmpty()) {
            GTEST_SKIP() << "run through with_null_sink.sh, which starts the sound server";
        }
        files.append(storage::PuzzleList::Regular, "HELLO WORLD");
        driver.prompts = {{"ANN"}, {"BOB"}, {"CY"}};
    }

    // Starts the game, records a quiet moment, spins 300 and records the spin; the figures go
    // to the test's output.
    void spinWhileRecording()
    {
        session.show(services::Window::Main);
        ASSERT_NE(session.mainWindow(), nullptr);
        ASSERT_TRUE(recorder.started()) << "parec records the sink's monitor";
        // now() marks a position and since() returns what was recorded after it, which keeps the
        // quiet part and the spin apart.
        const std::size_t quietFrom = recorder.now();
        QTest::qWait(300);
        before = recorder.since(quietFrom);
        const std::size_t spinFrom = recorder.now();
        random.values = {testing::wheelDraw(6)};  // 300
        QTest::mouseClick(testing::buttonIn(*session.mainWindow(), "&SPIN"), Qt::LeftButton);
        // The streams are counted a quarter of a second into the spin, while it should still be
        // heard. With the second wait the recording covers at least 1.1 seconds.
        QTest::qWait(250);
        streamsDuringTheSpin = sinkInputs();
        QTest::qWait(850);
        during = recorder.since(spinFrom);
        recorder.stop();
        std::cout << "before the spin: " << before.size() << " samples, peak " << peakOf(before) << "\n"
                  << "during the spin: " << during.size() << " samples, peak " << peakOf(during) << ", rms "
                  << rmsOf(during) << "; streams on the sink " << streamsDuringTheSpin << "\n";
    }

    Recorder recorder;
    std::vector<std::int16_t> before;
    std::vector<std::int16_t> during;
    // Stays -1 if spinWhileRecording stops at an assertion; neither test accepts that value, as
    // one wants at least 1 and the other exactly 0.
    int streamsDuringTheSpin = -1;
};

TEST_F(NullSink, TheRatchetReachesTheSinkDuringASpin)
{
    spinWhileRecording();
    EXPECT_EQ(ui.sound.output(), ui::QtSound::Output::Open);
    EXPECT_EQ(peakOf(before), 0) << "nothing plays before the spin";
    EXPECT_GT(peakOf(during), 1000) << "the ratchet is heard";
    EXPECT_GT(rmsOf(during), 30.0);
    EXPECT_GE(streamsDuringTheSpin, 1);
}

TEST_F(NullSink, WithSoundOffNothingIsOpenedAndNothingHeard)
{
    // Turned off before the game is shown, so the sound has no chance to open first.
    ui.choices.change([](services::Choices& c) { c.sound = false; });
    spinWhileRecording();
    EXPECT_EQ(ui.sound.output(), ui::QtSound::Output::Closed);
    EXPECT_EQ(peakOf(during), 0);
    EXPECT_EQ(streamsDuringTheSpin, 0);
    // A client can be connected without playing a stream, so the count of 0 above does not prove
    // this.
    EXPECT_FALSE(connectedFromHere()) << "the game never connects to the sound server";
}

// With no sound server at all (the test programs' default), a whole game runs to its end and the
// sound service says so once.
class NoSoundServer : public ::testing::Test, protected testing::ProgramOnFolder {};

TEST_F(NoSoundServer, AWholeGamePlaysSilentlyWithOneLineSaid)
{
    if (!nullSink().isEmpty()) {
        GTEST_SKIP() << "this run has a sound server";
    }
    files.append(storage::PuzzleList::Regular, "HELLO WORLD");
    files.append(storage::PuzzleList::Bonus, "GREEN TEA");
    driver.prompts = {{"ANN"}, {"BOB"}, {"CY"}};
    driver.questions = {false};
    ::testing::internal::CaptureStderr();
    // The error output is already being captured here, so a line about sound said while the game
    // starts is counted too.
    session.show(services::Window::Main);
    QPointer<game::MainWindow> main = session.mainWindow();
    ASSERT_NE(main, nullptr);
    // The three Ls of HELLO WORLD at 150 make 450, which with the bonus of 25000 is the grand
    // total of 25450 below.
    random.values = {testing::wheelDraw(0)};  // 150
    QTest::mouseClick(testing::buttonIn(*main, "&SPIN"), Qt::LeftButton);
    QTest::keyClicks(main->letterBox(), "l");
    QTest::keyClick(main->letterBox(), Qt::Key_Return);
    for (int round = 1; round <= 3; ++round) {
        // The list holds a single phrase, so the same answer solves all three rounds.
        driver.prompts.push_back({"hello world"});
        QTest::mouseClick(testing::buttonIn(*main, "SO&LVE"), Qt::LeftButton);
    }
    // Windows marked for deletion go only when their deferred events are handled, which is done
    // here by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    bonus::BonusWindow* round = session.bonusWindow();
    ASSERT_NE(round, nullptr);
    for (int k = 0; k < 4; ++k) {
        QTest::keyClicks(round->box(k), QStringList{"g", "c", "d", "a"}[k]);
    }
    QTest::mouseClick(round->doneButton(), Qt::LeftButton);
    QTest::keyClicks(round->answerBox(), "green tea");
    QTest::keyClick(round->answerBox(), Qt::Key_Return);
    // The sound gets up to 30 seconds to settle before the captured output is read, so a line said
    // late still counts.
    const ui::QtSound::Output output = ui.sound.settle(std::chrono::seconds(30));
    const std::string said = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(endStatus, 0) << "No to playing again ends the program";
    EXPECT_TRUE(driver.seen.contains("Talvoria: You Win $25,000\nYour grand total is $25450"));
    EXPECT_EQ(output, ui::QtSound::Output::Silent);
    // Lines are counted, not words: one that has both "sound" and "audio" in it counts once.
    int aboutSound = 0;
    for (const QString& line : QString::fromStdString(said).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.contains(QLatin1String("sound"), Qt::CaseInsensitive) ||
            line.contains(QLatin1String("audio"), Qt::CaseInsensitive)) {
            ++aboutSound;
        }
    }
    EXPECT_EQ(aboutSound, 1) << said;
}

}  // namespace
}  // namespace talvoria

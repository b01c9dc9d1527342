// The entry of every test program that needs a QApplication: windows drawn offscreen, Choices kept in
// a config folder of the run's own so that none made on the machine leaks in, a data folder of the
// run's own for the records, no sound server.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    // No sound server unless the test command started one for the run: the tests are never heard
    // on the machine's speakers and never start a server of their own.
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) {
        qputenv("PULSE_SERVER",
                (QStringLiteral("unix:") + config.path() + QStringLiteral("/no-sound-server")).toLocal8Bit());
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

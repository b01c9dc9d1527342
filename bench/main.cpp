// The benchmark program's entry: one QApplication for the window benchmarks, drawn offscreen.
#include <QApplication>
#include <QtGlobal>
#include <benchmark/benchmark.h>

namespace talvoria::bench {
namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform warns about window hints it lacks each time a window is shown; thousands
// of those lines would bury the results.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    defaultHandler(type, context, message);
}

}  // namespace
}  // namespace talvoria::bench

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    talvoria::bench::defaultHandler = qInstallMessageHandler(talvoria::bench::quietHandler);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

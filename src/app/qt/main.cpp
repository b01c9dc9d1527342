// The program's entry: a game on the puzzle files of the working directory.
#include "app/command_line.h"
#include "app/qt/program.h"
#include "ui/qt/console_words.h"
#include "ui/qt/language.h"

#include <QApplication>

#include <cstdio>
#include <optional>

int main(int argc, char* argv[])
{
    // Read before Qt starts: --help and --version need no display and touch no file. Their words
    // come from Qt Core alone, made only for a command line that does not start the game.
    std::optional<talvoria::ui::ConsoleWords> console;
    const talvoria::app::CommandLine command =
        talvoria::app::readCommandLine({argv + 1, argv + argc}, [&](const talvoria::core::Message& message) {
            if (!console) {
                console.emplace(argc, argv);
            }
            return (*console)(message);
        });
    if (!command.play) {
        std::fputs(command.err.c_str(), stderr);
        if (std::fputs(command.out.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
            std::perror("talvoria: cannot write to standard output");
            return 1;
        }
        return command.status;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvoria"));
    QApplication::setQuitOnLastWindowClosed(true);
    // Lets the desktop match the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.talvoria.Talvoria"));
    talvoria::app::setIconAfterFirstFrame();
    // Before any window or dialog is made: each keeps the words it is made with.
    talvoria::ui::speakTheChosenLanguage();

    talvoria::ui::QtServices services;
    talvoria::core::TimeSeededRandom random;
    return talvoria::app::runGame(services, random);
}

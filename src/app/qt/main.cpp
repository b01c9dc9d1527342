// The program's entry: a game on the puzzle files of the working directory.
#include "app/qt/program.h"
#include "ui/qt/language.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvoria"));
    QApplication::setQuitOnLastWindowClosed(true);
    // Lets the desktop match the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.talvoria.Talvoria"));
    QApplication::setWindowIcon(talvoria::app::gameIcon());
    // Before any window or dialog is made: each keeps the words it is made with.
    talvoria::ui::speakTheChosenLanguage();

    talvoria::ui::QtServices services;
    talvoria::core::TimeSeededRandom random;
    return talvoria::app::runGame(services, random);
}

// The program's entry: the puzzle files of the working directory and the first game.
#include "qt_ui_services.h"
#include "session.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvoria"));
    QApplication::setQuitOnLastWindowClosed(true);
    // Lets the desktop match the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.talvoria.Talvoria"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.talvoria.Talvoria")));

    talvoria::ui::QtUiServices ui;
    talvoria::storage::PuzzleFiles files;
    talvoria::storage::TimeSeededRandom random;
    try {
        files.createMissing();
    } catch (const talvoria::storage::StorageError& error) {
        ui.message(std::string(error.what()) + "\r\nThe game cannot go on and will now close.");
        return 1;
    }

    talvoria::app::Session session(ui, files, random);
    session.show(talvoria::ui::Window::Main);
    if (session.ended()) {
        return session.status();
    }
    return QApplication::exec();
}

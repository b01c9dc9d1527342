// The floor of the game's start-up: a bare window of the size given (WIDTHxHEIGHT) showing what
// the game's first frame shows, the first name prompt (Qt's own input dialog, with its text), in
// a program that links the same Qt modules as the game and does nothing else.
#include <QApplication>
#include <QInputDialog>

#include <cstdio>

int main(int argc, char* argv[])
{
    int width = 0;
    int height = 0;
    if (argc != 2 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fputs("usage: talvoria_bare_window WIDTHxHEIGHT\n", stderr);
        return 2;
    }
    QApplication app(argc, argv);
    QInputDialog window;
    window.setWindowTitle(QStringLiteral("Talvoria"));
    window.setLabelText(QStringLiteral("Player 1, Please enter your name"));
    window.setFixedSize(width, height);
    window.show();
    return QApplication::exec();
}

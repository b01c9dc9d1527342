/*
 * Builds the fixed-position widgets of a game window from pixel coordinates: client area, frames,
 * boards, labels, cells and the cover shown during a pause. Each function makes a widget under the
 * parent it is given, which owns and deletes it, so the pointers returned are for use and not for
 * deleting. A board is put together in order: placeBoard makes the frame, placeCells fills it, and
 * placePausedCover goes on last to lie above the cells.
 */
#include "ui/qt/placement.h"

#include "ui/qt/board_cell.h"
#include "ui/qt/colours.h"
#include "ui/qt/fitting_label.h"
#include "ui/qt/fonts.h"
#include "ui/qt/words.h"

namespace talvoria::ui {

namespace {

template <class Label>
Label* place(QWidget* parent, int x, int y, int w, int h, const QString& text, Qt::Alignment alignment)
{
    auto* label = new Label(text, parent);
    label->setGeometry(x, y, w, h);
    label->setAlignment(alignment);
    // Plain text keeps characters such as < and & from being read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

QLabel* placeLabel(QWidget* parent, int x, int y, int w, int h, const QString& text, Qt::Alignment alignment)
{
    return place<QLabel>(parent, x, y, w, h, text, alignment);
}

FittingLabel* placeFittingLabel(QWidget* parent, int x, int y, int w, int h, const QString& text,
                                Qt::Alignment alignment)
{
    return place<FittingLabel>(parent, x, y, w, h, text, alignment);
}

std::vector<BoardCell*> placeCells(QWidget* frame, core::BoardShape shape, int left, int top, int rowPitch)
{
    std::vector<BoardCell*> cells;
    for (int i = 0; i < shape.cells(); ++i) {
        const int row = shape.rowOf(i);
        const int column = shape.columnOf(i);
        auto* cell = new BoardCell(frame);
        cell->setObjectName(QStringLiteral("Label2(%1)").arg(i + 1));
        // With left 10, top 5 and rowPitch 40, the cell in row 1, column 2 of a row indented by 1
        // sits at x = 10 + 24 * 3 = 82, y = 45. Being 25 wide on a pitch of 24, neighbours share
        // one pixel column.
        cell->setGeometry(left + 24 * (shape.indentOf(row) + column), top + rowPitch * row, 25, 33);
        // Places count from 1, while the shape's rows, columns and indices count from 0.
        cell->setPlace(row + 1, column + 1);
        cells.push_back(cell);
    }
    return cells;
}

QLabel* placePausedCover(QFrame* board)
{
    // Takes the board's size as it is now, so the board must have its final geometry before this
    // call.
    QLabel* cover = placeFittingLabel(board, 0, 0, board->width(), board->height(), words(core::Text::PausedCaption),
                                      Qt::AlignCenter);
    cover->setObjectName(QStringLiteral("paused"));
    cover->setFont(sansFont(24, true));
    setBackground(cover, colour::darkGreen);
    setTextColour(cover, colour::yellow);
    // Hidden explicitly, the cover stays hidden when the board is shown.
    cover->hide();
    return cover;
}

QWidget* makeClient(QMainWindow* window, const QString& title, const QFont& font, const QColor& background, QSize size)
{
    window->setWindowTitle(title);
    auto* client = new QWidget(window);
    client->setFont(font);
    setBackground(client, background);
    client->setMinimumSize(size);
    // The window takes ownership of the client and deletes any central widget it had before.
    window->setCentralWidget(client);
    return client;
}

QFrame* placeFrame(QWidget* parent, int x, int y, int w, int h, const QColor& fill)
{
    auto* frame = new QFrame(parent);
    frame->setGeometry(x, y, w, h);
    setBackground(frame, fill);
    return frame;
}

QFrame* placeBoard(QWidget* parent, int x, int y, int w, int h)
{
    QFrame* board = placeFrame(parent, x, y, w, h, colour::green);
    // The cells take their font and letter colour from the board.
    board->setFont(sansFont(12));
    setTextColour(board, colour::black);
    return board;
}

}  // namespace talvoria::ui

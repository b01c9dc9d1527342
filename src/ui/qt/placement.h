// Absolute placement: a window's client area and the labels, frames, boards and cells in it.
#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QString>

#include "core/board.h"

#include <vector>

namespace talvoria::ui {

class BoardCell;
class FittingLabel;

// A label placed at x, y with a size, a text and an alignment; transparent unless given a
// background.
QLabel* placeLabel(QWidget* parent, int x, int y, int w, int h, const QString& text,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// The same, a label that draws its text smaller where it would not fit.
FittingLabel* placeFittingLabel(QWidget* parent, int x, int y, int w, int h, const QString& text,
                                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// The green board frame whose cells are placed inside it.
QFrame* placeBoard(QWidget* parent, int x, int y, int w, int h);

// The cells of a board inside its frame, in reading order, named Label2(1) onwards: 25 x 33 pixels
// on a 24-pixel pitch, rows `rowPitch` apart, each row centred on the widest one. The first cell
// of the widest row sits at `left`, `top`.
std::vector<BoardCell*> placeCells(QWidget* frame, core::BoardShape shape, int left, int top, int rowPitch);

// "Paused" over the whole of a board frame, hidden until the game pauses; drawn smaller where it
// would not fit.
QLabel* placePausedCover(QFrame* board);

// A top-level window's client area: its title, font and background, at least the given size.
QWidget* makeClient(QMainWindow* window, const QString& title, const QFont& font, const QColor& background, QSize size);

// A frame filled with one colour.
QFrame* placeFrame(QWidget* parent, int x, int y, int w, int h, const QColor& fill);

}  // namespace talvoria::ui

// The windows' shared look: colours, fonts with their Linux fallbacks, and absolute placement.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

#include "core/board.h"
#include "ui/qt/stage.h"

#include <memory>
#include <span>
#include <vector>

class QPainter;

namespace talvoria::ui {

namespace colour {
inline const QColor teal{0x00, 0x80, 0x80};
inline const QColor green{0x00, 0x80, 0x00};
inline const QColor brightGreen{0x00, 0xFF, 0x00};
inline const QColor blue{0x00, 0x00, 0xFF};
inline const QColor cyan{0x00, 0xFF, 0xFF};
inline const QColor yellow{0xFF, 0xFF, 0x00};
inline const QColor red{0xFF, 0x00, 0x00};
inline const QColor white{0xFF, 0xFF, 0xFF};
inline const QColor black{0x00, 0x00, 0x00};
inline const QColor darkRed{0x40, 0x00, 0x00};
// The system's window background, which revealed cells take.
QColor windowBackground();
}  // namespace colour

// The sans-serif face of the layouts at a point size, falling back to Liberation Sans.
QFont sansFont(qreal pointSize, bool bold = false);
// The serif face, falling back to Liberation Serif (the metrics of Times New Roman).
QFont serifFont(qreal pointSize);

// Fills the widget with a background colour.
void setBackground(QWidget* widget, const QColor& colour);
void setTextColour(QWidget* widget, const QColor& colour);

// A label placed at x, y with a size, a text and an alignment; transparent unless given a
// background.
QLabel* placeLabel(QWidget* parent, int x, int y, int w, int h, const QString& text,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// The green board frame whose cells are placed inside it.
QFrame* placeBoard(QWidget* parent, int x, int y, int w, int h);

// A label that shortens its text with an ellipsis at the end to fit its width, at every size
// and font it is given; the whole text stays its accessible name and its tooltip.
class ElidedLabel final : public QLabel {
public:
    using QLabel::QLabel;
    void setFullText(const QString& text);
    const QString& fullText() const { return m_fullText; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();
    QString m_fullText;
    int m_elidedWidth = -1;  // the width the shown text was fitted to; -1 until it is
};

// A board cell: a bordered box showing one letter, blue until revealed. Its accessible name is
// the letter it shows, "blank" while it shows none, and its description its place on the board.
// Its letter takes the board's font; its border is one pixel per whole step of its scale.
class BoardCell final : public QWidget, public Scaled {
public:
    explicit BoardCell(QWidget* parent);
    ~BoardCell() override;
    void setScale(qreal scale) override;
    int borderWidth() const { return m_border; }
    // Its place on the board, counted from 1.
    void setPlace(int row, int cell);
    // Changes only what differs from what the cell shows.
    void display(bool visible, bool revealed, const QString& text);
    const QString& text() const { return m_text; }
    QColor background() const;
    QString accessibleText() const;
    QString placeText() const;

    // Motion that only shows the cell's change: after `delayMs`, in which the cell still looks
    // hidden, its letter shows on a bright highlight that fades to the revealed background in
    // kFadeMs. What the cell reports (text, background, accessible name) is its state throughout.
    void light(int delayMs);
    // Ends the fade at once; a change of what the cell shows ends it too.
    void settle();
    bool lit() const;
    // The colour painted now and whether the letter is drawn, mid-fade or not.
    QColor shownBackground() const;
    bool showsLetter() const;

    static constexpr int kFadeMs = 500;
    static inline const QColor kHighlight{0xFF, 0xF0, 0x40};

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class Fade;
    std::unique_ptr<Fade> m_fade;  // made on the first light
    bool m_revealed = false;
    bool m_visible = true;
    bool m_placed = false;  // shown or hidden once, explicitly
    int m_row = 0;
    int m_cell = 0;
    int m_border = 1;
    QString m_text;
};

// The cells of a board inside its frame, in reading order, named Label2(1) onwards: 25 x 33 pixels
// on a 24-pixel pitch, rows `rowPitch` apart, each row centred on the widest one. The first cell
// of the widest row sits at `left`, `top`.
std::vector<BoardCell*> placeCells(QWidget* frame, core::BoardShape shape, int left, int top, int rowPitch);

// Shows the board's cells. Those that newly show a letter light up when `motion` is on: the
// cells in `lighting` one after another in its order, kLightSpacingMs apart, any others at once.
void showCells(std::span<BoardCell* const> cells, const core::Board& board, const std::vector<int>& lighting,
               bool motion);
inline constexpr int kLightSpacingMs = 150;

// A top-level window's client area: its title, font and background, at least the given size.
QWidget* makeClient(QMainWindow* window, const QString& title, const QFont& font, const QColor& background, QSize size);

// Runs `action` on each click of the button made while no modal dialog is open. An access key
// clicks its button a moment after the key is pressed, and a dialog may have opened in between:
// an action must never start inside another one's dialog.
template <class Action> void onClick(QAbstractButton* button, QObject* context, Action action)
{
    QObject::connect(button, &QAbstractButton::clicked, context, [action = std::move(action)] {
        if (!QApplication::activeModalWidget()) {
            action();
        }
    });
}

// A push button whose caption wraps onto a second line when it is wider than the button.
class CaptionButton final : public QPushButton {
public:
    CaptionButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Paints a border `width` pixels wide inside `rect` in the painter's pen colour.
void drawBorder(QPainter& painter, const QRect& rect, int width);

// A frame filled with one colour.
QFrame* placeFrame(QWidget* parent, int x, int y, int w, int h, const QColor& fill);

}  // namespace talvoria::ui

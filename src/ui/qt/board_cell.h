// The board's letter cells, how each shows and lights up, and showing a board in them.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include "core/board.h"
#include "ui/qt/colours.h"
#include "ui/qt/stage.h"

#include <memory>
#include <span>
#include <vector>

class QPainter;

namespace talvoria::ui {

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
    // The backgrounds of a hidden and of a revealed cell; the design's (blue, and the system's
    // window background) unless set.
    void setColours(const QColor& hidden, const QColor& revealed);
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
    QColor m_hidden;
    QColor m_revealedColour;
};

// Shows the board's cells. Those that newly show a letter light up when `motion` is on: the
// cells in `lighting` one after another in its order, kLightSpacingMs apart, any others at once.
// Gives a board, its cells and the cover that says it is paused their colours of the palette.
void recolourBoard(QWidget* board, std::span<BoardCell* const> cells, QWidget* pausedCover, const Palette& palette);

void showCells(std::span<BoardCell* const> cells, const core::Board& board, const std::vector<int>& lighting,
               bool motion);
inline constexpr int kLightSpacingMs = 150;

// Paints a border `width` pixels wide inside `rect` in the painter's pen colour.
void drawBorder(QPainter& painter, const QRect& rect, int width);

}  // namespace talvoria::ui

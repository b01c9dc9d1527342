#include "ui/qt/board_cell.h"

#include "ui/qt/colours.h"
#include "ui/qt/words.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace talvoria::ui {

namespace {

// A cell's accessible name and description are read from the cell when asked. Set on the
// widget, each would be announced as it is set, and building a board would create an
// accessibility object for every cell whether or not an assistive tool is listening.
class BoardCellAccessible final : public QAccessibleWidget {
public:
    explicit BoardCellAccessible(BoardCell* cell) : QAccessibleWidget(cell, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* cell = dynamic_cast<const BoardCell*>(widget());
        if (!cell) {
            return {};  // asked while the cell is being destroyed
        }
        switch (t) {
        case QAccessible::Name: return cell->accessibleText();
        case QAccessible::Description: return cell->placeText();
        default: return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* boardCellAccessible(const QString& /*unused*/, QObject* object)
{
    auto* cell = dynamic_cast<BoardCell*>(object);
    return cell ? new BoardCellAccessible(cell) : nullptr;
}

}  // namespace

// A cell's fade: its time since it lit, negative while it waits its turn, up to kFadeMs.
class BoardCell::Fade {
public:
    explicit Fade(BoardCell* cell)
    {
        QObject::connect(&m_animation, &QVariantAnimation::valueChanged, cell, [cell] { cell->update(); });
        QObject::connect(&m_animation, &QAbstractAnimation::finished, cell, [cell] { cell->update(); });
    }

    void start(int delayMs)
    {
        m_animation.stop();
        m_animation.setDuration(delayMs + kFadeMs);
        m_animation.setStartValue(static_cast<double>(-delayMs));
        m_animation.setEndValue(static_cast<double>(kFadeMs));
        m_animation.start();
    }
    void stop() { m_animation.stop(); }
    bool running() const { return m_animation.state() == QAbstractAnimation::Running; }
    double sinceLit() const { return m_animation.currentValue().toDouble(); }

private:
    QVariantAnimation m_animation;
};

BoardCell::~BoardCell() = default;

BoardCell::BoardCell(QWidget* parent) : QWidget(parent)
{
    // The first cell teaches Qt's accessibility to make the interface above for every cell:
    // the factory stays installed for the whole program and answers only for board cells.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(boardCellAccessible);
        return true;
    }();
}

void BoardCell::setScale(qreal scale)
{
    const int border = std::max(1, static_cast<int>(std::floor(scale + 1e-6)));
    if (border != m_border) {
        m_border = border;
        update();
    }
}

void BoardCell::setPlace(int row, int cell)
{
    m_row = row;
    m_cell = cell;
}

QString BoardCell::accessibleText() const
{
    return m_text.isEmpty() ? words(core::Text::BlankCell) : m_text;
}

QString BoardCell::placeText() const
{
    return words({.text = core::Text::CellPlace, .row = m_row, .cell = m_cell});
}

QColor BoardCell::background() const
{
    if (m_revealed) {
        return m_revealedColour.isValid() ? m_revealedColour : colour::windowBackground();
    }
    return m_hidden.isValid() ? m_hidden : colour::blue;
}

void BoardCell::setColours(const QColor& hidden, const QColor& revealed)
{
    if (hidden != m_hidden || revealed != m_revealedColour) {
        m_hidden = hidden;
        m_revealedColour = revealed;
        update();
    }
}

void BoardCell::light(int delayMs)
{
    if (!m_fade) {
        m_fade = std::make_unique<Fade>(this);
    }
    m_fade->start(delayMs);
    update();
}

void BoardCell::settle()
{
    if (lit()) {
        m_fade->stop();
        update();
    }
}

bool BoardCell::lit() const
{
    return m_fade && m_fade->running();
}

QColor BoardCell::shownBackground() const
{
    if (!lit()) {
        return background();
    }
    const double t = m_fade->sinceLit();
    if (t < 0) {
        return m_hidden.isValid() ? m_hidden : colour::blue;
    }
    // Quick to leave the highlight, slow to reach the background.
    const double x = 1.0 - (1.0 - t / kFadeMs) * (1.0 - t / kFadeMs);
    const QColor to = background();
    auto mix = [x](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * x)); };
    return {mix(kHighlight.red(), to.red()), mix(kHighlight.green(), to.green()), mix(kHighlight.blue(), to.blue())};
}

bool BoardCell::showsLetter() const
{
    return !lit() || m_fade->sinceLit() >= 0;
}

void BoardCell::display(bool visible, bool revealed, const QString& text)
{
    if (revealed != m_revealed || text != m_text) {
        settle();
        m_revealed = revealed;
        if (text != m_text) {
            m_text = text;
            // Asking for the event's object costs as much as the change; only a listener needs it.
            if (QAccessible::isActive()) {
                QAccessibleEvent event(this, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&event);
            }
        }
        update();
    }
    if (visible != m_visible || !m_placed) {
        setVisible(visible);
        m_visible = visible;
        m_placed = true;
    }
}

void BoardCell::paintEvent(QPaintEvent* /*event*/)
{
    // Painted by hand: a palette per cell would make building a board several times slower.
    QPainter painter(this);
    painter.fillRect(rect(), shownBackground());
    painter.setPen(palette().color(QPalette::WindowText));
    drawBorder(painter, rect(), m_border);
    if (showsLetter()) {
        painter.drawText(rect(), Qt::AlignCenter, m_text);
    }
}

void recolourBoard(QWidget* board, std::span<BoardCell* const> cells, QWidget* pausedCover, const Palette& palette)
{
    setBackground(board, palette.boardFrame);
    setTextColour(board, palette.cellText);
    for (BoardCell* cell : cells) {
        cell->setColours(palette.hiddenCell, palette.revealedCell);
    }
    setBackground(pausedCover, palette.pausedCover);
    setTextColour(pausedCover, palette.pausedText);
}

void showCells(std::span<BoardCell* const> cells, const core::Board& board, const std::vector<int>& lighting,
               bool motion)
{
    std::vector<bool> newly(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const core::Cell& cell = board.cells()[i];
        const QString text = QString::fromStdString(cell.text);
        newly[i] = cell.visible && cell.revealed && !text.isEmpty() && cells[i]->text() != text;
        cells[i]->display(cell.visible, cell.revealed, text);
    }
    if (!motion) {
        return;
    }
    int turn = 0;
    for (const int i : lighting) {
        const auto at = static_cast<std::size_t>(i);
        if (at < cells.size() && newly[at]) {
            cells[at]->light(kLightSpacingMs * turn++);
            newly[at] = false;
        }
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (newly[i]) {
            cells[i]->light(0);
        }
    }
}

void drawBorder(QPainter& painter, const QRect& rect, int width)
{
    const QColor colour = painter.pen().color();
    painter.fillRect(rect.x(), rect.y(), rect.width(), width, colour);
    painter.fillRect(rect.x(), rect.bottom() - width + 1, rect.width(), width, colour);
    painter.fillRect(rect.x(), rect.y() + width, width, rect.height() - 2 * width, colour);
    painter.fillRect(rect.right() - width + 1, rect.y() + width, width, rect.height() - 2 * width, colour);
}

}  // namespace talvoria::ui

/*
 * Gives a screen reader places to stop at with the Tab key and the text it reads there. The first
 * ReadingStop installs an accessibility factory, through which Qt gets an interface that calls
 * spokenName() each time the name is asked for; while the stop has the focus it also paints a
 * frame. spokenBoard() builds the text for a board, word by word.
 */
#include "ui/qt/reading_stop.h"

#include "ui/qt/board_cell.h"
#include "ui/qt/colours.h"
#include "ui/qt/words.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace talvoria::ui {
namespace {

class ReadingStopAccessible final : public QAccessibleWidget {
public:
    explicit ReadingStopAccessible(ReadingStop* stop) : QAccessibleWidget(stop, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        const auto* stop = dynamic_cast<const ReadingStop*>(widget());
        if (stop && t == QAccessible::Name) {
            return stop->spokenName();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* readingStopAccessible(const QString& /*key*/, QObject* object)
{
    auto* stop = dynamic_cast<ReadingStop*>(object);
    // Null for other objects leaves them to the other factories and Qt's own.
    return stop ? new ReadingStopAccessible(stop) : nullptr;
}

}  // namespace

ReadingStop::ReadingStop(QWidget* parent, std::function<QString()> name, const QString& description)
    : QWidget(parent), m_name(std::move(name)), m_frame(colour::yellow)
{
    // A local static is set up once, so the factory is installed with the first stop and not again
    // for later ones.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(readingStopAccessible);
        return true;
    }();
    setFocusPolicy(Qt::TabFocus);
    // The stop lies over other controls; clicks go through to them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleDescription(description);
}

void ReadingStop::setFrameColour(const QColor& colour)
{
    m_frame = colour;
    update();
}

void ReadingStop::setScale(qreal scale)
{
    // Gives 2 pixels at scale 1, 3 at 1.5 and 4 at 2.2; the frame is at least 2 wide.
    m_frameWidth = std::max(2, static_cast<int>(std::lround(2 * scale)));
    update();
}

void ReadingStop::paintEvent(QPaintEvent* /*event*/)
{
    if (!hasFocus()) {
        return;
    }
    QPainter painter(this);
    painter.setPen(m_frame);
    drawBorder(painter, rect(), m_frameWidth);
}

void ReadingStop::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void ReadingStop::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

QString spokenBoard(const core::Board& board)
{
    const std::vector<std::vector<int>> words = board.words();
    if (words.empty()) {
        return ui::words(core::Text::BoardBlank);
    }
    QStringList spoken;
    for (std::size_t w = 0; w < words.size(); ++w) {
        QStringList cells;
        for (const int i : words[w]) {
            const core::Cell& cell = board.cells()[static_cast<std::size_t>(i)];
            cells << (cell.text.empty() ? ui::words(core::Text::BlankCell) : QString::fromStdString(cell.text));
        }
        // Words are numbered from 1 when spoken, from 0 in the list.
        spoken << ui::words({.text = core::Text::BoardWord,
                             .count = static_cast<int>(w) + 1,
                             .detail = fromQt(cells.join(ui::words(core::Text::ListSeparator)))});
    }
    return spoken.join(ui::words(core::Text::GroupSeparator));
}

}  // namespace talvoria::ui

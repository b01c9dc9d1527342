/*
 * Shows a listing by laying out lines on demand and stacking them from the line the vertical
 * scroll bar names as top. Painting, hit testing, scrolling and the text given to assistive tools
 * all go through layoutOf(), so they agree on wrapping and row heights. The cached layouts depend
 * on the text, the font and the width, and must be forgotten before the scroll range is worked out
 * again when one of these changes. Keys and the mouse move an anchor and a cursor, which in either
 * order bound the selection. A failed read is reported later, through a zero timer.
 */
#include "editor/widgets/listing_view.h"

#include "ui/qt/words.h"

#include "editor/listing.h"
#include "editor/widgets/listing_accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

namespace talvoria::editor {
namespace {

// Space around the text inside the box, as a text document leaves.
constexpr int kMargin = 4;
// Laid-out lines kept beyond those in sight before they are all forgotten.
constexpr std::size_t kKeptLayouts = 512;
constexpr int kDragScrollMs = 50;
// The most lines a mouse selection hands to the window system's selection as it is made.
constexpr std::int64_t kMostSelectedLines = 10'000;

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The apostrophe counts as part of a word, so a double click takes "don't" whole.
bool inWord(QChar c)
{
    return c.isLetterOrNumber() || c == u'\'';
}

}  // namespace

ListingView::ListingView(ListingModel& listing, QWidget* parent) : QAbstractScrollArea(parent), m_listing(listing)
{
    // The static initialiser runs once, with the first view, so further views do not install the
    // factory again.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(listingAccessible);
        return true;
    }();
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    updateScrollBar();
}

// Defaulted here, where QTextLayout is a complete type; the header only declares it, and the map
// of unique_ptr needs the full type to delete its layouts.
ListingView::~ListingView() = default;

std::int64_t ListingView::lineCount() const
{
    return m_listing.lineCount();
}

std::int64_t ListingView::topLine() const
{
    // The scroll bar's value is the only record of the top line, so scrolling means setting that
    // value.
    return verticalScrollBar()->value();
}

std::int64_t ListingView::bottomLine() const
{
    // Adds up heights until the box is full. With 100 pixels of text height and lines of 20, y
    // reaches 100 at the fifth line, so the result is topLine() + 4.
    std::int64_t line = topLine();
    for (int y = heightOf(line); y < textHeight() && line + 1 < lineCount(); y += heightOf(line)) {
        ++line;
    }
    return line;
}

int ListingView::textWidth() const
{
    // At least 1 even in a tiny viewport, which also keeps it different from the initial
    // m_layoutWidth of -1.
    return std::max(1, viewport()->width() - 2 * kMargin);
}

int ListingView::textHeight() const
{
    return std::max(1, viewport()->height() - 2 * kMargin);
}

QString ListingView::lineText(std::int64_t line) const
{
    QString text = fromUtf8(m_listing.line(line));
    afterReading();
    return text;
}

void ListingView::afterReading() const
{
    // A zero timer runs the handler once the running event, a paint perhaps, is over.
    if (m_listing.failed() && m_onReadFailure && !m_failureTimer.isActive()) {
        // Reads happen in const methods, yet the timer needs a mutable receiver. The isActive()
        // test above folds the failures of one paint into a single call, and the handler test lets
        // timerEvent() call it directly.
        m_failureTimer.start(0, const_cast<ListingView*>(this));
    }
}

// The returned reference survives later insertions, since the map holds pointers, but not a
// clearing of the cache. Don't keep one across forgetLayouts() or a change of width.
QTextLayout& ListingView::layoutOf(std::int64_t line) const
{
    const int width = textWidth();
    if (width != m_layoutWidth) {
        m_layouts.clear();
        m_layoutWidth = width;
    }
    std::unique_ptr<QTextLayout>& slot = m_layouts[line];
    if (!slot) {
        slot = std::make_unique<QTextLayout>(lineText(line), font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        slot->setTextOption(option);
        slot->setCacheEnabled(true);
        // Rows are placed at multiples of the font's line spacing, not at their own heights. At a
        // spacing of 16, three rows sit at 0, 16 and 32 and heightOf() gives 48; positionAt()
        // relies on this when it divides by the spacing.
        const int spacing = fontMetrics().lineSpacing();
        int y = 0;
        slot->beginLayout();
        for (QTextLine row = slot->createLine(); row.isValid(); row = slot->createLine()) {
            row.setLineWidth(width);
            row.setPosition(QPointF(0, y));
            y += spacing;
        }
        slot->endLayout();
    }
    return *slot;
}

int ListingView::heightOf(std::int64_t line) const
{
    // Counts at least one row, so that the loops adding up heights move on with each line.
    return std::max(1, layoutOf(line).lineCount()) * fontMetrics().lineSpacing();
}

void ListingView::forgetLayouts() const
{
    m_layouts.clear();
}

// Needs a listing of at least one line, as the last index is measured straight away.
void ListingView::updateScrollBar()
{
    // The last top line is the one from which the last lines just fill the box.
    const std::int64_t last = lineCount() - 1;
    // Walks up from the last line while whole lines still fit. With 100 pixels and final heights
    // of 40, 20 and 60, the last two use 80 and the 40 no longer fits, so the range ends at the
    // line before the last.
    std::int64_t lastTop = last;
    for (int used = heightOf(last); lastTop > 0 && used + heightOf(lastTop - 1) <= textHeight();) {
        --lastTop;
        used += heightOf(lastTop);
    }
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, static_cast<int>(lastTop));
    bar->setSingleStep(1);
    bar->setPageStep(std::max(1, textHeight() / fontMetrics().lineSpacing()));
}

void ListingView::reset()
{
    // Must come first: layouts are kept by line number, and updateScrollBar() would otherwise
    // measure the old text.
    forgetLayouts();
    m_anchor = m_cursor = {};
    m_dragging = false;
    m_dragScroll.stop();
    updateScrollBar();
    verticalScrollBar()->setValue(0);
    // Asked for explicitly, because setting the bar to 0 does nothing when it is already there,
    // and then scrollContentsBy() does not run.
    viewport()->update();
    announceVisibleText();
}

void ListingView::showAppended()
{
    // The range has to grow before the scroll, since the bar limits any value to its current
    // range. Layouts already cached are kept, so appending must leave the earlier lines as they
    // were.
    updateScrollBar();
    bringIntoSight(lineCount() - 1);
    viewport()->update();
    announceVisibleText();
}

void ListingView::bringIntoSight(std::int64_t line)
{
    // A line above the box becomes the top line. One below is brought to the bottom edge by the
    // walk further down, and one fully in sight causes no scroll.
    if (line < topLine()) {
        verticalScrollBar()->setValue(static_cast<int>(line));
        return;
    }
    // Counted down from the top only as far as the box reaches.
    int bottom = 0;
    for (std::int64_t l = topLine(); l <= line && bottom <= textHeight(); ++l) {
        bottom += heightOf(l);
    }
    if (bottom <= textHeight()) {
        return;
    }
    // Goes up from the wanted line while the lines above still fit whole. A line taller than the
    // box gets no company and becomes the top line itself.
    std::int64_t top = line;
    for (int used = heightOf(line); top > 0 && used + heightOf(top - 1) <= textHeight();) {
        --top;
        used += heightOf(top);
    }
    verticalScrollBar()->setValue(static_cast<int>(top));
}

void ListingView::forEachListedLine(std::int64_t first, std::int64_t last,
                                    const std::function<void(const QString&)>& onLine) const
{
    m_listing.forEachLine(first, last, [&](std::string_view line) { onLine(fromUtf8(line)); });
    // Checked once after the whole pass, so a failure on the way does not interrupt the lines
    // being handed over.
    afterReading();
}

QString ListingView::listingText() const
{
    QString out;
    bool first = true;
    forEachListedLine(0, lineCount() - 1, [&](const QString& line) {
        if (!std::exchange(first, false)) {
            out += u'\n';
        }
        out += line;
    });
    return out;
}

QString ListingView::selectedText() const
{
    const ListingPosition from = std::min(m_anchor, m_cursor);
    const ListingPosition to = std::max(m_anchor, m_cursor);
    QString out;
    if (from == to) {
        return out;
    }
    std::int64_t line = from.line;
    forEachListedLine(from.line, to.line, [&](const QString& text) {
        const int start = line == from.line ? from.column : 0;
        const int end = line == to.line ? to.column : static_cast<int>(text.size());
        if (line != from.line) {
            out += u'\n';
        }
        out += text.mid(start, std::max(0, end - start));
        ++line;
    });
    return out;
}

void ListingView::select(ListingPosition anchor, ListingPosition cursor)
{
    // The line is clamped before the column, whose limit is the length of the line finally chosen.
    // The view does not scroll to the new cursor.
    const auto clamp = [this](ListingPosition p) {
        p.line = std::clamp<std::int64_t>(p.line, 0, lineCount() - 1);
        p.column = std::clamp(p.column, 0, static_cast<int>(layoutOf(p.line).text().size()));
        return p;
    };
    m_anchor = clamp(anchor);
    m_cursor = clamp(cursor);
    selectionChanged();
    viewport()->update();
}

void ListingView::selectAll()
{
    const std::int64_t last = lineCount() - 1;
    m_anchor = {};
    // Only the last line needs laying out, for its length; the lines between are read when the
    // text is copied.
    m_cursor = {last, static_cast<int>(layoutOf(last).text().size())};
    selectionChanged();
    viewport()->update();
}

void ListingView::copy() const
{
    const QString text = selectedText();
    // An empty selection leaves the clipboard's content alone.
    if (!text.isEmpty()) {
        QApplication::clipboard()->setText(text);
    }
}

// Informs assistive tools only; callers ask for the repaint themselves. The early return spares
// the offset calculation, which lays out the lines in sight, when no tool listens.
void ListingView::selectionChanged()
{
    if (!QAccessible::isActive()) {
        return;
    }
    const ListingPosition from = std::min(m_anchor, m_cursor);
    const ListingPosition to = std::max(m_anchor, m_cursor);
    QAccessibleTextSelectionEvent event(this, visibleOffsetOf(from), visibleOffsetOf(to));
    event.setCursorPosition(visibleOffsetOf(m_cursor));
    QAccessible::updateAccessibility(&event);
}

void ListingView::announceVisibleText() const
{
    if (QAccessible::isActive()) {
        QAccessibleEvent event(const_cast<ListingView*>(this), QAccessible::VisibleDataChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QString ListingView::visibleText() const
{
    QString out;
    const std::int64_t bottom = bottomLine();
    for (std::int64_t line = topLine(); line <= bottom; ++line) {
        if (line != topLine()) {
            out += u'\n';
        }
        out += layoutOf(line).text();
    }
    return out;
}

int ListingView::visibleOffsetOf(ListingPosition position) const
{
    // With "ab" and "cde" in sight, column 1 of the second line is 2 + 1 + 1 = 4, the extra 1
    // being the line feed. Positions above the box give 0.
    const std::int64_t top = topLine();
    if (position.line < top) {
        return 0;
    }
    const std::int64_t bottom = bottomLine();
    int offset = 0;
    for (std::int64_t line = top; line <= bottom; ++line) {
        const int length = static_cast<int>(layoutOf(line).text().size());
        if (line == position.line) {
            return offset + std::min(position.column, length);
        }
        offset += length + 1;
    }
    // Below the lines in sight: the end of the visible text. The 1 taken off is the line feed
    // counted after the bottom line, which visibleText() does not have.
    return offset - 1;
}

ListingPosition ListingView::visiblePosition(int offset) const
{
    const std::int64_t bottom = bottomLine();
    std::int64_t line = topLine();
    offset = std::max(offset, 0);
    // The reverse of visibleOffsetOf(). For "ab" and "cde", offset 2 is the end of the first line,
    // 3 the start of the second and 4 its column 1. Offsets past the end stop at the end of the
    // bottom line.
    for (;; ++line) {
        const int length = static_cast<int>(layoutOf(line).text().size());
        if (offset <= length || line == bottom) {
            return {line, std::min(offset, length)};
        }
        offset -= length + 1;
    }
}

QRect ListingView::characterRect(ListingPosition position) const
{
    const std::int64_t bottom = bottomLine();
    if (position.line < topLine() || position.line > bottom) {
        return {};
    }
    int y = kMargin;
    for (std::int64_t line = topLine(); line < position.line; ++line) {
        y += heightOf(line);
    }
    const QTextLayout& layout = layoutOf(position.line);
    const int length = static_cast<int>(layout.text().size());
    const int column = std::clamp(position.column, 0, length);
    const QTextLine row = layout.lineForTextPosition(column);
    if (!row.isValid()) {
        return {kMargin, y, fontMetrics().horizontalAdvance(u' '), fontMetrics().lineSpacing()};
    }
    const auto x = static_cast<int>(row.cursorToX(column));
    // The end of a line has no character, so it gets a space's width. The result is held to at
    // least 1 pixel, as the next cursor place may lie to the left, as in right-to-left text.
    const int width =
        column < length ? static_cast<int>(row.cursorToX(column + 1)) - x : fontMetrics().horizontalAdvance(u' ');
    return {kMargin + x, y + static_cast<int>(row.y()), std::max(1, width), fontMetrics().lineSpacing()};
}

ListingPosition ListingView::positionAt(QPoint point) const
{
    const int spacing = fontMetrics().lineSpacing();
    // A point above or below the viewport is taken as lying on its edge, so a drag outside still
    // yields a position near that edge.
    const int yWanted = std::clamp(point.y(), 0, std::max(0, viewport()->height() - 1));
    int y = kMargin;
    std::int64_t line = topLine();
    // With a margin of 4, a spacing of 16 and a first line of two rows, y = 40 passes that line's
    // end at 36 and falls in row (40 - 36) / 16 = 0 of the next. Below the text, the last line's
    // last row is taken.
    for (; line + 1 < lineCount() && yWanted >= y + heightOf(line); ++line) {
        y += heightOf(line);
    }
    const QTextLayout& layout = layoutOf(line);
    const int row = std::clamp((yWanted - y) / spacing, 0, std::max(0, layout.lineCount() - 1));
    const QTextLine textLine = layout.lineAt(row);
    if (!textLine.isValid()) {
        return {line, 0};
    }
    return {line, textLine.xToCursor(point.x() - kMargin)};
}

std::pair<int, int> ListingView::selectedColumns(std::int64_t line) const
{
    const ListingPosition from = std::min(m_anchor, m_cursor);
    const ListingPosition to = std::max(m_anchor, m_cursor);
    if (from == to || line < from.line || line > to.line) {
        return {0, 0};
    }
    // INT_MAX marks a selection that runs on past this line's end; paintEvent() reads a value
    // beyond the text's length as the line break being selected.
    return {line == from.line ? from.column : 0, line == to.line ? to.column : INT_MAX};
}

void ListingView::paintEvent(QPaintEvent* /*event*/)
{
    // Trimmed before the loop and not within it, where references to cached layouts are in use.
    if (m_layouts.size() > kKeptLayouts) {
        forgetLayouts();
    }
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    const int spacing = fontMetrics().lineSpacing();
    int y = kMargin;
    for (std::int64_t line = topLine(); line < lineCount() && y < viewport()->height(); ++line) {
        const QTextLayout& layout = layoutOf(line);
        const int length = static_cast<int>(layout.text().size());
        const auto [from, to] = selectedColumns(line);
        QList<QTextLayout::FormatRange> selections;
        // An empty line inside a selection gets no range here and shows through the highlighted
        // line break below.
        if (to > from && from < length) {
            QTextLayout::FormatRange range;
            range.start = from;
            range.length = std::min(to, length) - from;
            range.format.setBackground(palette().brush(group, QPalette::Highlight));
            range.format.setForeground(palette().brush(group, QPalette::HighlightedText));
            selections.append(range);
        }
        const QPointF origin(kMargin, y);
        layout.draw(&painter, origin, selections);
        if (to > length && layout.lineCount() > 0) {
            // The line break is selected too: a space's width of highlight after the text.
            const QTextLine lastRow = layout.lineAt(layout.lineCount() - 1);
            const QRectF lineBreak(origin.x() + lastRow.naturalTextWidth(), origin.y() + lastRow.y(),
                                   fontMetrics().horizontalAdvance(u' '), spacing);
            painter.fillRect(lineBreak, palette().brush(group, QPalette::Highlight));
        }
        if (hasFocus() && line == m_cursor.line) {
            layout.drawCursor(&painter, origin, m_cursor.column);
        }
        y += heightOf(line);
    }
}

void ListingView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new width changes the wrapping, and a new height changes how many lines fill the box, so
    // the range and page step are worked out again.
    forgetLayouts();
    updateScrollBar();
}

void ListingView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    // Each layout keeps the font it was made with, so the cached ones would go on showing the old
    // font.
    if (event->type() == QEvent::FontChange) {
        forgetLayouts();
        updateScrollBar();
    }
}

// Replaces the pixel shift usual for scroll areas: the bar counts lines of differing heights, so
// the viewport is repainted whole. Changes of the bar's value arrive here.
void ListingView::scrollContentsBy(int /*dx*/, int /*dy*/)
{
    viewport()->update();
    announceVisibleText();
}

void ListingView::moveCursor(ListingPosition to, bool extend)
{
    // The target is stored unclamped, so it must already be a valid position, as those from
    // stepped() are.
    m_cursor = to;
    if (!extend) {
        m_anchor = to;
    }
    bringIntoSight(to.line);
    selectionChanged();
    viewport()->update();
}

ListingPosition ListingView::stepped(ListingPosition at, CursorStep step) const
{
    const std::int64_t last = lineCount() - 1;
    const auto lengthOf = [this](std::int64_t line) { return static_cast<int>(layoutOf(line).text().size()); };
    // Keeps the column where the target line is long enough: from column 10 to a line of 3 units
    // gives column 3. Lines outside the listing are clamped to the first or last.
    const auto onLine = [&](std::int64_t line) {
        line = std::clamp<std::int64_t>(line, 0, last);
        return ListingPosition{line, std::min(at.column, lengthOf(line))};
    };
    const std::int64_t page = verticalScrollBar()->pageStep();
    switch (step) {
    // Past a line's end the step goes to the start of the next line, and backwards from column 0
    // to the end of the previous one. At either end of the listing the position stays the same.
    case CursorStep::NextChar:
        if (at.column < lengthOf(at.line)) {
            return {at.line, at.column + 1};
        }
        return at.line < last ? ListingPosition{at.line + 1, 0} : at;
    case CursorStep::PreviousChar:
        if (at.column > 0) {
            return {at.line, at.column - 1};
        }
        return at.line > 0 ? ListingPosition{at.line - 1, lengthOf(at.line - 1)} : at;
    case CursorStep::NextLine: return onLine(at.line + 1);
    case CursorStep::PreviousLine: return onLine(at.line - 1);
    case CursorStep::NextPage: return onLine(at.line + page);
    case CursorStep::PreviousPage: return onLine(at.line - page);
    case CursorStep::StartOfLine: return {at.line, 0};
    case CursorStep::EndOfLine: return {at.line, lengthOf(at.line)};
    case CursorStep::StartOfDocument: return {};
    case CursorStep::EndOfDocument: return {last, lengthOf(last)};
    }
    return at;
}

void ListingView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    static constexpr struct {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey select;
        CursorStep step;
    } kSteps[] = {
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, CursorStep::NextChar},
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, CursorStep::PreviousChar},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, CursorStep::NextLine},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, CursorStep::PreviousLine},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, CursorStep::NextPage},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, CursorStep::PreviousPage},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, CursorStep::StartOfLine},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, CursorStep::EndOfLine},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, CursorStep::StartOfDocument},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, CursorStep::EndOfDocument},
    };
    for (const auto& k : kSteps) {
        // The selecting form of a key keeps the anchor, the plain form drops the selection.
        const bool extend = event->matches(k.select);
        if (extend || event->matches(k.move)) {
            const std::int64_t before = m_cursor.line;
            moveCursor(stepped(m_cursor, k.step), extend);
            // Called after the move, so the handler sees the new cursor and selection. Steps
            // within a line do not trigger it.
            if (m_cursor.line != before && m_onLineReached) {
                m_onLineReached(m_cursor.line);
            }
            return;
        }
    }
    // Keys not used here are left for the parent widget.
    event->ignore();
}

void ListingView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const ListingPosition at = positionAt(event->position().toPoint());
    m_cursor = at;
    // Shift keeps the old anchor, so the click extends the selection to the point.
    if (!(event->modifiers() & Qt::ShiftModifier)) {
        m_anchor = at;
    }
    m_dragging = true;
    selectionChanged();
    viewport()->update();
}

void ListingView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        return;
    }
    const QPoint point = event->position().toPoint();
    // In a viewport 200 pixels high, y = -1 scrolls up, 199 does not scroll and 200 scrolls down.
    m_dragDirection = point.y() < 0 ? -1 : point.y() >= viewport()->height() ? 1 : 0;
    if (m_dragDirection == 0) {
        m_dragScroll.stop();
    } else if (!m_dragScroll.isActive()) {
        // Started only when idle; restarting on each mouse move would keep putting off the next
        // tick.
        m_dragScroll.start(kDragScrollMs, this);
    }
    m_cursor = positionAt(point);
    selectionChanged();
    viewport()->update();
}

void ListingView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_dragging) {
        return;
    }
    m_dragging = false;
    m_dragScroll.stop();
    // A selection reaching over most of a long listing is copied only when asked for (Ctrl+C).
    QClipboard* clipboard = QApplication::clipboard();
    // Only platforms with a separate mouse selection support this; the ordinary clipboard is left
    // as it was.
    if (clipboard->supportsSelection() && m_anchor != m_cursor &&
        std::abs(m_anchor.line - m_cursor.line) <= kMostSelectedLines) {
        clipboard->setText(selectedText(), QClipboard::Selection);
    }
}

void ListingView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const ListingPosition at = positionAt(event->position().toPoint());
    const QString text = layoutOf(at.line).text();
    int start = std::min(at.column, static_cast<int>(text.size()));
    int end = start;
    // Grows both ways from the click. In "don't stop", a click at column 2 gives columns 0 to 5;
    // between two characters that belong to no word, the selection is empty.
    while (start > 0 && inWord(text[start - 1])) {
        --start;
    }
    while (end < text.size() && inWord(text[end])) {
        ++end;
    }
    m_anchor = {at.line, start};
    m_cursor = {at.line, end};
    // Mouse moves before the button is released then leave the chosen word as it is.
    m_dragging = false;
    selectionChanged();
    viewport()->update();
}

void ListingView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_failureTimer.timerId()) {
        // Stopped before the call, since the timer would otherwise repeat during any event loop
        // the handler runs. The handler's own reads can also arm it again.
        m_failureTimer.stop();
        m_onReadFailure();
        return;
    }
    if (event->timerId() != m_dragScroll.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    QScrollBar* bar = verticalScrollBar();
    // The bar limits the value at both ends. It is moved first so that topLine() and bottomLine()
    // below give the lines now in sight, and the selection follows the scroll.
    bar->setValue(bar->value() + m_dragDirection);
    const std::int64_t line = m_dragDirection < 0 ? topLine() : bottomLine();
    m_cursor = {line, m_dragDirection < 0 ? 0 : static_cast<int>(layoutOf(line).text().size())};
    selectionChanged();
    viewport()->update();
}

void ListingView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    // The text after the tab is shown in the menu's shortcut column; keyPressEvent() handles the
    // keys themselves.
    QAction* copyAction = menu.addAction(ui::words(core::Text::CopyItem) + u'\t' +
                                         QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText));
    copyAction->setEnabled(m_anchor != m_cursor);
    QAction* allAction = menu.addAction(ui::words(core::Text::SelectAllItem) + u'\t' +
                                        QKeySequence(QKeySequence::SelectAll).toString(QKeySequence::NativeText));
    // Returns null when the menu is dismissed, which matches neither action.
    QAction* chosen = menu.exec(event->globalPos());
    if (chosen == copyAction) {
        copy();
    } else if (chosen == allAction) {
        selectAll();
    }
}

void ListingView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The cursor is painted only with focus, and the highlight colours differ without it, so both
    // focus events repaint.
    viewport()->update();
}

void ListingView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

}  // namespace talvoria::editor

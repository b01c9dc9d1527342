// The listing box: a read-only text box that lays out and paints only the lines in sight.
#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

class QTextLayout;

namespace talvoria::editor {

class ListingModel;

// A place in the listing: a line, and a place in its text counted in UTF-16 code units.
struct ListingPosition {
    std::int64_t line = 0;
    int column = 0;

    bool operator==(const ListingPosition&) const = default;
    bool operator<(const ListingPosition& other) const
    {
        return line != other.line ? line < other.line : column < other.column;
    }
};

// The lines of a listing in the text box's colours, wrapped at the box's width like the lines of
// a multi-line text box. Only the lines in sight are read from the listing, laid out and painted,
// so that a listing of millions of lines costs what a screenful does. The vertical scroll bar,
// always shown, counts lines. The text can be selected with the mouse and the keyboard and copied
// (Ctrl+C, or the context menu); assistive tools read the lines in sight as the box's text.
class ListingView final : public QAbstractScrollArea {
public:
    // The listing outlives the view.
    explicit ListingView(ListingModel& listing, QWidget* parent = nullptr);
    ~ListingView() override;
    ListingView(const ListingView&) = delete;
    ListingView& operator=(const ListingView&) = delete;

    // The listing was filled anew: its top is shown, with nothing selected.
    void reset();
    // Lines were appended to the listing: the last one is brought into sight.
    void showAppended();
    // Called, outside any paint, after lines were read while the listing holds a failure.
    void setOnReadFailure(std::function<void()> handler) { m_onReadFailure = std::move(handler); }
    // Called with the cursor's new line each time a key moves it to another line.
    void setOnLineReached(std::function<void(std::int64_t)> handler) { m_onLineReached = std::move(handler); }

    // The whole listing as the box shows it, its lines parted by line feeds. Reads every line.
    QString listingText() const;
    QString selectedText() const;
    void selectAll();
    void copy() const;

    std::int64_t lineCount() const;
    std::int64_t topLine() const;
    // The last line at least partly in sight.
    std::int64_t bottomLine() const;
    ListingPosition cursor() const { return m_cursor; }
    ListingPosition anchor() const { return m_anchor; }
    void select(ListingPosition anchor, ListingPosition cursor);

    // The lines in sight as one text, parted by line feeds: what assistive tools read. Offsets
    // into it stand for positions of the lines in sight.
    QString visibleText() const;
    int visibleOffsetOf(ListingPosition position) const;
    ListingPosition visiblePosition(int offset) const;
    // The character's box in viewport coordinates; empty when it is not in sight.
    QRect characterRect(ListingPosition position) const;
    ListingPosition positionAt(QPoint viewportPoint) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    enum class CursorStep {
        NextChar,
        PreviousChar,
        NextLine,
        PreviousLine,
        NextPage,
        PreviousPage,
        StartOfLine,
        EndOfLine,
        StartOfDocument,
        EndOfDocument,
    };
    ListingPosition stepped(ListingPosition at, CursorStep step) const;
    QString lineText(std::int64_t line) const;
    // Lines first to last from one pass over their records.
    void forEachListedLine(std::int64_t first, std::int64_t last,
                           const std::function<void(const QString&)>& onLine) const;
    // The line laid out at the view's width; kept while it is near the lines in sight.
    QTextLayout& layoutOf(std::int64_t line) const;
    int heightOf(std::int64_t line) const;
    int textWidth() const;
    int textHeight() const;
    void forgetLayouts() const;
    void updateScrollBar();
    void bringIntoSight(std::int64_t line);
    void moveCursor(ListingPosition to, bool extend);
    void selectionChanged();
    void announceVisibleText() const;
    void afterReading() const;
    // The selected columns of the line, [from, to), or nothing.
    std::pair<int, int> selectedColumns(std::int64_t line) const;

    ListingModel& m_listing;
    ListingPosition m_anchor;
    ListingPosition m_cursor;
    bool m_dragging = false;
    int m_dragDirection = 0;  // -1 above, +1 below the viewport while a drag scrolls
    QBasicTimer m_dragScroll;
    std::function<void()> m_onReadFailure;
    std::function<void(std::int64_t)> m_onLineReached;
    mutable QBasicTimer m_failureTimer;
    mutable int m_layoutWidth = -1;
    mutable std::unordered_map<std::int64_t, std::unique_ptr<QTextLayout>> m_layouts;
};

}  // namespace talvoria::editor

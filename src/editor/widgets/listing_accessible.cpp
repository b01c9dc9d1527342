/*
 * Presents a ListingView to assistive tools as a read-only, multi-line text. Text, offsets and
 * rectangles are computed from the view at each call; nothing is cached here, so an offset holds
 * good only until the view scrolls or its lines change. The view does the translation between
 * offsets and listing positions, and this adapter adds the conversion between viewport and screen
 * coordinates. The factory at the end creates the adapter for listing views.
 */
#include "editor/widgets/listing_accessible.h"

#include "editor/widgets/listing_view.h"

#include <QAccessibleWidget>

#include <algorithm>

namespace talvoria::editor {
namespace {

// What assistive tools read: the lines in sight as text, with the selection and the cursor.
class ListingAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ListingAccessible(ListingView* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast to the text base matters: with two base classes the pointer may need adjusting
        // before it becomes void*.
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) {
            const ListingView* v = view();
            return v ? v->visibleText() : QString();
        }
        return QAccessibleWidget::text(t);
    }

    // Offsets are clamped to the lines in sight, so a selection that starts above them is reported
    // from offset 0.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
        const ListingView* v = view();
        if (!v || selectionIndex != 0) {
            return;
        }
        *startOffset = v->visibleOffsetOf(std::min(v->anchor(), v->cursor()));
        *endOffset = v->visibleOffsetOf(std::max(v->anchor(), v->cursor()));
    }

    int selectionCount() const override
    {
        int start = 0;
        int end = 0;
        selection(0, &start, &end);
        // A selection scrolled wholly out of sight has both ends clamped to the same offset and
        // counts as none.
        return start == end ? 0 : 1;
    }

    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }

    void removeSelection(int /*selectionIndex*/) override
    {
        if (ListingView* v = view()) {
            v->select(v->cursor(), v->cursor());
        }
    }

    void setSelection(int /*selectionIndex*/, int startOffset, int endOffset) override
    {
        if (ListingView* v = view()) {
            v->select(v->visiblePosition(startOffset), v->visiblePosition(endOffset));
        }
    }

    int cursorPosition() const override
    {
        const ListingView* v = view();
        return v ? v->visibleOffsetOf(v->cursor()) : 0;
    }

    void setCursorPosition(int position) override
    {
        if (ListingView* v = view()) {
            const ListingPosition at = v->visiblePosition(position);
            v->select(at, at);
        }
    }

    QString text(int startOffset, int endOffset) const override
    {
        const ListingView* v = view();
        return v ? v->visibleText().mid(startOffset, endOffset - startOffset) : QString();
    }

    int characterCount() const override
    {
        const ListingView* v = view();
        return v ? static_cast<int>(v->visibleText().size()) : 0;
    }

    QRect characterRect(int offset) const override
    {
        const ListingView* v = view();
        if (!v) {
            return {};
        }
        // The view answers in viewport coordinates, while this interface owes screen coordinates.
        // An empty box stays empty rather than gaining a screen position.
        const QRect box = v->characterRect(v->visiblePosition(offset));
        return box.isEmpty() ? box : QRect(v->viewport()->mapToGlobal(box.topLeft()), box.size());
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        const ListingView* v = view();
        if (!v) {
            return -1;
        }
        const QPoint local = v->viewport()->mapFromGlobal(point);
        // Tested before asking the view, because positionAt() would clamp an outside point to the
        // nearest line and never report a miss.
        if (!v->viewport()->rect().contains(local)) {
            return -1;
        }
        return v->visibleOffsetOf(v->positionAt(local));
    }

    // Every offset stands for a line already in sight.
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}

    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    // Null once the widget is gone, which is why the callers test it: tools may hold the interface
    // longer than the view lives.
    ListingView* view() const { return dynamic_cast<ListingView*>(widget()); }
};

}  // namespace

QAccessibleInterface* listingAccessible(const QString& /*key*/, QObject* object)
{
    // A null result lets Qt try its other factories for the object.
    auto* view = dynamic_cast<ListingView*>(object);
    return view ? new ListingAccessible(view) : nullptr;
}

}  // namespace talvoria::editor

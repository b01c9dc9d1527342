// The layouts' fonts, with the faces of matching metrics that Linux has in their place.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

namespace talvoria::ui {

// The sans-serif face of the layouts at a point size, falling back to Liberation Sans.
QFont sansFont(qreal pointSize, bool bold = false);
// The serif face, falling back to Liberation Serif (the metrics of Times New Roman).
QFont serifFont(qreal pointSize);

// `font`, or where `text` drawn with `flags` (as QPainter::drawText takes them) would not fit
// `room`, the same face at the largest smaller pixel size at which it does; one pixel at the
// least.
QFont fontToFit(const QFont& font, const QRect& room, int flags, const QString& text);

// A control that draws its text smaller where it would not fit the control at its font.
class FitsItsText {
public:
    virtual ~FitsItsText() = default;
    // The font the control draws `text` in.
    virtual QFont fontFor(const QString& text) const = 0;
};

// The font `control` draws `text` in: its font, unless it fits its text.
QFont drawnFont(const QWidget& control, const QString& text);

}  // namespace talvoria::ui

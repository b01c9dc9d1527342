/*
 * Draws the label's frame and text itself, working out the font at each paint, so new text or a
 * new size needs no stored result.
 */
#include "ui/qt/fitting_label.h"

#include <QPainter>
#include <QStyle>

namespace talvoria::ui {

QFont FittingLabel::fontFor(const QString& text) const
{
    return fontToFit(font(), contentsRect(), static_cast<int>(alignment()), text);
}

void FittingLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(fontFor(text()));
    // Left and right alignment swap under a right-to-left layout.
    style()->drawItemText(&painter, contentsRect(),
                          static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), text(), foregroundRole());
}

}  // namespace talvoria::ui

/*
 * Draws a push button in two steps: the style paints it without a caption, then the caption is
 * drawn over it, wrapped, in the font that fontFor picks for the same inner rectangle.
 */
#include "ui/qt/caption_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace talvoria::ui {

namespace {

constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

// The caption's room: the button within the margins it is painted in.
QRect captionRoom(const QRect& button)
{
    return button.adjusted(3, 2, -3, -2);
}

}  // namespace

CaptionButton::CaptionButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

QFont CaptionButton::fontFor(const QString& text) const
{
    return fontToFit(font(), captionRoom(rect()), kCaptionFlags, text);
}

void CaptionButton::paintEvent(QPaintEvent* /*unused*/)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Left in, the text would be painted by the style as well, under the wrapped caption.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.setFont(fontFor(text()));
    // Moves the caption one pixel right and down while pressed.
    const int shift = isDown() ? 1 : 0;
    painter.drawText(captionRoom(rect()).translated(shift, shift), kCaptionFlags, text());
}

}  // namespace talvoria::ui

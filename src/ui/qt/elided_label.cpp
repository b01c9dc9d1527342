#include "ui/qt/elided_label.h"

#include <QEvent>
#include <QFontMetrics>

namespace talvoria::ui {

void ElidedLabel::setFullText(const QString& text)
{
    if (text == m_fullText) {
        return;
    }
    m_fullText = text;
    setAccessibleName(text);
    setToolTip(text);
    m_elidedWidth = -1;
    elide();
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_elidedWidth = -1;
        elide();
    }
}

void ElidedLabel::elide()
{
    // Laying out the text is the costly part; a resize that keeps the width keeps the text.
    const int width = contentsRect().width();
    if (width == m_elidedWidth) {
        return;
    }
    m_elidedWidth = width;
    const QString shown = fontMetrics().elidedText(m_fullText, Qt::ElideRight, width);
    if (shown != text()) {
        setText(shown);
    }
}

}  // namespace talvoria::ui

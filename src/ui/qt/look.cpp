/*
 * Supplies the windows' fonts and colours, and makes labels, frames and board cells at fixed
 * positions. The placing functions and BoardCell build on the same colour and font helpers.
 */
#include "look.h"

#include <QApplication>
#include <QPalette>

namespace talvoria::ui {

QColor colour::windowBackground()
{
    return QApplication::palette().color(QPalette::Base);
}

QFont sansFont(qreal pointSize, bool bold)
{
    QFont font;
    // Qt tries the families in order, so the second serves where the first isn't installed.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont serifFont(qreal pointSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    font.setPointSizeF(pointSize);
    return font;
}

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    // Window and Base both take the fill, so a widget that paints from either role shows it.
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

QLabel* placeLabel(QWidget* parent, int x, int y, int w, int h, const QString& text, Qt::Alignment alignment)
{
    // The parent owns the label and deletes it; the caller only borrows the pointer.
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, w, h);
    label->setAlignment(alignment);
    // Otherwise Qt guesses the format, and text that looks like markup would be rendered as such.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFrame* placeFrame(QWidget* parent, int x, int y, int w, int h, const QColor& fill)
{
    auto* frame = new QFrame(parent);
    frame->setGeometry(x, y, w, h);
    setBackground(frame, fill);
    return frame;
}

BoardCell::BoardCell(QWidget* parent) : QLabel(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    setFont(sansFont(12));
    setTextColour(this, colour::black);
    // Starts as a visible, blank, unrevealed cell.
    display(true, false, QString());
}

void BoardCell::display(bool visible, bool revealed, const QString& text)
{
    // The revealed colour is asked for at each call, so a changed application palette shows at the
    // next display. The text colour set in the constructor stays.
    setBackground(this, revealed ? colour::windowBackground() : colour::blue);
    setText(text);
    setVisible(visible);
}

}  // namespace talvoria::ui

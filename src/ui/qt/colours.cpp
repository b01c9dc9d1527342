#include "ui/qt/colours.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace talvoria::ui {

QColor colour::windowBackground()
{
    return QApplication::palette().color(QPalette::Base);
}

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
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

}  // namespace talvoria::ui

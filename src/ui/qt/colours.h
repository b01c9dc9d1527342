// The windows' colours, and setting a widget's background and text colour.
#pragma once

#include <QColor>

class QWidget;

namespace talvoria::ui {

namespace colour {
inline const QColor teal{0x00, 0x80, 0x80};
inline const QColor green{0x00, 0x80, 0x00};
inline const QColor brightGreen{0x00, 0xFF, 0x00};
inline const QColor blue{0x00, 0x00, 0xFF};
inline const QColor cyan{0x00, 0xFF, 0xFF};
inline const QColor yellow{0xFF, 0xFF, 0x00};
inline const QColor red{0xFF, 0x00, 0x00};
inline const QColor white{0xFF, 0xFF, 0xFF};
inline const QColor black{0x00, 0x00, 0x00};
inline const QColor darkRed{0x40, 0x00, 0x00};
// The system's window background, which revealed cells take.
QColor windowBackground();
}  // namespace colour

// Fills the widget with a background colour.
void setBackground(QWidget* widget, const QColor& colour);
void setTextColour(QWidget* widget, const QColor& colour);

}  // namespace talvoria::ui

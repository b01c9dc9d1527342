// The windows' colours, and setting a widget's background and text colour.
#pragma once

#include <QColor>
#include <QPalette>

#include <array>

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
inline const QColor darkGreen{0x00, 0x40, 0x00};
// The system's window background, which revealed cells take.
QColor windowBackground();
// The system's colour of a label's text, which the controls without a colour of their own take.
QColor windowText();
}  // namespace colour

// Every colour the windows paint with, by what it is for. The designed palette holds the design's
// colours; the high-contrast one sets every text at least 7:1 against what it is drawn on, and
// marks the turn with a frame that shows without colour.
struct Palette {
    QColor background;       // the main window's and the editor's client
    QColor bonusBackground;  // the bonus round's client
    QColor text;             // labels with no colour of their own, on the background
    QColor caption;          // the yellow captions and the letters left
    QColor boardFrame;
    QColor hiddenCell;
    QColor revealedCell;
    QColor cellText;  // and the cells' borders
    QColor wheel;     // the wheel's label, its text the label's own
    QColor wheelText;
    QColor clock;  // the turn's clock
    QColor clockText;
    QColor clockOff;  // the clock's face when the clocks are off
    QColor roundMoney;
    QColor roundMoneyText;
    std::array<QColor, 3> seats;      // the seat boxes' fills
    std::array<QColor, 3> seatNames;  // the names on them
    QColor turnFrame;                 // the seat of the player whose turn it is
    QColor turnInnerFrame;            // inside that frame; invalid for none
    QColor bonusCaption;              // "Here are the R,S,T,L,N, and E's"
    QColor bonusCaptionBackground;
    QColor boxCaption;  // the bonus round's box captions
    QColor bonusClock;
    QColor bonusClockText;
    QColor listingFrame;
    QColor listingCaption;
    QColor addFrame;
    QColor addCaption;
    QColor pausedCover;  // over the board while the game is paused
    QColor pausedText;
    QColor focusFrame;  // around a reading stop of the Tab key that has the focus
};

// The design's colours, read now (some are the system's).
Palette designPalette();
Palette highContrastPalette();
inline Palette paletteFor(bool highContrast)
{
    return highContrast ? highContrastPalette() : designPalette();
}
// The application palette of the high-contrast choice, for dialogs and menus, made from the
// system's `normal` one.
QPalette highContrastApplicationPalette(const QPalette& normal);
// WCAG 2 relative luminance and contrast ratio.
double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& a, const QColor& b);

// Fills the widget with a background colour.
void setBackground(QWidget* widget, const QColor& colour);
void setTextColour(QWidget* widget, const QColor& colour);

}  // namespace talvoria::ui

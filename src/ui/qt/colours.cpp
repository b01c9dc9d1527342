/*
 * Builds the colour sets the windows paint with and the application palette of the high-contrast
 * choice, measures contrast, and puts colours on widgets. The high-contrast set starts as a copy
 * of the design set and overrides fields, so a field it leaves alone keeps the design's colour.
 * The system's colours are read at the moment a set is built; a set made earlier doesn't follow a
 * later change of the application palette.
 */
#include "ui/qt/colours.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace talvoria::ui {

QColor colour::windowBackground()
{
    return QApplication::palette().color(QPalette::Base);
}

QColor colour::windowText()
{
    return QApplication::palette().color(QPalette::WindowText);
}

Palette designPalette()
{
    using namespace colour;
    Palette p;
    p.background = teal;
    p.bonusBackground = darkRed;
    p.text = windowText();
    p.caption = yellow;
    p.boardFrame = green;
    p.hiddenCell = blue;
    p.revealedCell = windowBackground();
    p.cellText = black;
    p.wheel = cyan;
    p.wheelText = windowText();
    p.clock = brightGreen;
    p.clockText = windowText();
    p.clockOff = QColor(0xC0, 0xC0, 0xC0);
    p.roundMoney = white;
    p.roundMoneyText = windowText();
    p.seats = {red, yellow, blue};
    // Paired with the seats by index: black on red, the system's text colour on yellow, white on
    // blue.
    p.seatNames = {black, windowText(), white};
    p.turnFrame = cyan;
    p.turnInnerFrame = QColor();
    p.bonusCaption = yellow;
    p.bonusCaptionBackground = darkRed;
    p.boxCaption = cyan;
    p.bonusClock = yellow;
    p.bonusClockText = black;
    p.listingFrame = green;
    p.listingCaption = yellow;
    p.addFrame = blue;
    p.addCaption = white;
    p.pausedCover = darkGreen;
    p.pausedText = yellow;
    p.focusFrame = yellow;
    return p;
}

Palette highContrastPalette()
{
    using namespace colour;
    // Every field the design takes from the system is overridden below, so the result is the same
    // under any application palette.
    Palette p = designPalette();
    p.background = black;
    p.bonusBackground = black;
    p.text = white;
    p.boardFrame = QColor(0x00, 0x30, 0x00);
    p.hiddenCell = QColor(0x00, 0x00, 0xA0);
    p.revealedCell = white;
    p.cellText = black;
    p.wheelText = black;
    p.clockText = black;
    p.roundMoneyText = black;
    // Red darkened under white, so that every name reads at 7:1 or more on its seat.
    p.seats = {QColor(0xA0, 0x00, 0x00), yellow, blue};
    // White on the darkened red comes to about 8.4:1, where pure red would give 4.0:1; black on
    // yellow is about 19.6:1, white on blue 8.6:1.
    p.seatNames = {white, black, white};
    p.turnFrame = white;
    // White alone would vanish beside the yellow seat, at about 1.07:1; the black line inside it
    // stands out there.
    p.turnInnerFrame = black;
    p.bonusCaptionBackground = black;
    p.listingFrame = QColor(0x00, 0x40, 0x00);
    p.focusFrame = white;
    return p;
}

QPalette highContrastApplicationPalette(const QPalette& normal)
{
    // Buttons dark like the windows, since the menu bar draws its items in the buttons' text
    // colour on the window's; the menus and the boxes stay black on white.
    QPalette p = normal;
    const QColor face(0x20, 0x20, 0x20);
    // A palette keeps its colours per group, so a group left out would keep those of `normal`. The
    // disabled shades set after the loop must stay after it, or it would overwrite them.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Window, colour::black);
        p.setColor(group, QPalette::WindowText, colour::white);
        p.setColor(group, QPalette::Base, colour::white);
        p.setColor(group, QPalette::Text, colour::black);
        p.setColor(group, QPalette::Button, face);
        p.setColor(group, QPalette::ButtonText, colour::white);
        p.setColor(group, QPalette::Highlight, colour::yellow);
        p.setColor(group, QPalette::HighlightedText, colour::black);
        p.setColor(group, QPalette::ToolTipBase, colour::white);
        p.setColor(group, QPalette::ToolTipText, colour::black);
    }
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0xB0, 0xB0, 0xB0));  // 7.5:1 on the face
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x4D, 0x4D, 0x4D));        // 8.4:1 on white
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0xA0, 0xA0, 0xA0));  // 8.0:1 on black
    return p;
}

double relativeLuminance(const QColor& colour)
{
    // Undoes the sRGB curve for one channel from 0 to 1: a channel byte up to 10 (0.0392) takes
    // the straight part, 11 (0.0431) and above the power. The weights below add up to 1, so black
    // gives 0 and white 1; alpha plays no part.
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The lighter goes on top, so the order of the arguments doesn't matter: black and white give
    // 1.05 / 0.05 = 21, equal colours 1. The 0.05 also keeps the divisor above zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without this a plain child widget leaves its background unpainted and its parent shows
    // through.
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    // Labels draw with WindowText, entry boxes with Text and buttons with ButtonText, so setting
    // all three suits any of them.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

}  // namespace talvoria::ui

// How a dialog's text is fitted to the screen it opens on.
#pragma once

#include <QString>

class QFont;
class QSize;

namespace talvoria::ui {

// The text as a dialog shows it in `room` (the free part of its screen): unchanged while every
// line fits well within the width and the lines within the height; otherwise wrapped at word
// boundaries, inside a word too wide for a line, and cut short with "…" after the lines that fit.
QString fitToScreen(const QString& text, const QFont& font, const QSize& room);

}  // namespace talvoria::ui

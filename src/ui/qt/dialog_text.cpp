#include "ui/qt/dialog_text.h"

#include <QFontMetrics>
#include <QSize>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>

namespace talvoria::ui {

namespace {

// Room a dialog takes beside its text: the frame and margins across, the title bar, buttons and
// entry box down.
constexpr int kDialogFrameWidth = 160;
constexpr int kDialogFrameHeight = 200;
// The widest a message box lets its text be, whatever the screen.
constexpr int kWidestText = 1000;
// The width a text that did not fit is wrapped to: what a message box wraps long text to.
constexpr int kWrapWidth = 500;

void chopCharacter(QString& text)
{
    const bool pair = text.size() >= 2 && text.back().isLowSurrogate();
    text.chop(pair ? 2 : 1);
}

}  // namespace

QString fitToScreen(const QString& text, const QFont& font, const QSize& room)
{
    const QFontMetrics metrics(font);
    const int widest = std::max(1, std::min(room.width() - kDialogFrameWidth, kWidestText));
    const int maxLines = std::max(1, (room.height() - kDialogFrameHeight) / metrics.lineSpacing());
    const QStringList lines = text.split(QLatin1Char('\n'));
    const bool fits = lines.size() <= maxLines && std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
                          return metrics.horizontalAdvance(line) <= widest;
                      });
    if (fits) {
        return text;
    }
    const int width = std::min(widest, std::min(room.width() / 2, kWrapWidth));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList out;
    for (const QString& line : lines) {
        if (out.size() > maxLines) {
            break;
        }
        if (line.isEmpty()) {
            out << line;
            continue;
        }
        QTextLayout layout(line, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine piece = layout.createLine(); piece.isValid() && out.size() <= maxLines;
             piece = layout.createLine()) {
            piece.setLineWidth(width);
            QString part = line.mid(piece.textStart(), piece.textLength());
            while (!part.isEmpty() && part.back().isSpace()) {
                part.chop(1);
            }
            out << part;
        }
        layout.endLayout();
    }
    if (out.size() > maxLines) {
        out.resize(maxLines);
        const QString ellipsis(QChar(0x2026));
        QString& last = out.back();
        while (!last.isEmpty() && metrics.horizontalAdvance(last + ellipsis) > width) {
            chopCharacter(last);
        }
        last += ellipsis;
    }
    return out.join(QLatin1Char('\n'));
}

}  // namespace talvoria::ui

#include "ui/qt/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QString>
#include <QWidget>

namespace talvoria::ui {
namespace {

// The wanted family where it is installed, else the fallback. Asking the font system for a
// missing family would hand back its default face instead of the one with matching metrics.
// The answer is looked up once: the font database is slow to ask.
QFont fontOf(const QString& wanted, const QString& fallback, qreal pointSize)
{
    static QHash<QString, QString> chosen;
    auto found = chosen.find(wanted);
    if (found == chosen.end()) {
        found = chosen.insert(wanted, QFontDatabase::hasFamily(wanted) ? wanted : fallback);
    }
    QFont font(*found);
    font.setPointSizeF(pointSize);
    return font;
}

}  // namespace

QFont sansFont(qreal pointSize, bool bold)
{
    QFont font = fontOf(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), pointSize);
    font.setBold(bold);
    return font;
}

QFont serifFont(qreal pointSize)
{
    return fontOf(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), pointSize);
}

QFont fontToFit(const QFont& font, const QRect& room, int flags, const QString& text)
{
    const auto fits = [&](const QFont& tried) {
        const QRect needed = QFontMetrics(tried).boundingRect(room, flags, text);
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    if (fits(font)) {
        return font;
    }
    QFont smaller = font;
    for (int pixels = QFontInfo(font).pixelSize() - 1; pixels > 1; --pixels) {
        smaller.setPixelSize(pixels);
        if (fits(smaller)) {
            return smaller;
        }
    }
    smaller.setPixelSize(1);
    return smaller;
}

QFont drawnFont(const QWidget& control, const QString& text)
{
    if (const auto* fitting = dynamic_cast<const FitsItsText*>(&control)) {
        return fitting->fontFor(text);
    }
    return control.font();
}

}  // namespace talvoria::ui

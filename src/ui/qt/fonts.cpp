#include "ui/qt/fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QString>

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

}  // namespace talvoria::ui

/*
 * Scales a window's controls together when the client widget is resized, or lays them out anew for
 * a room. Changes of size, fit and room layout all come to follow(), which picks the layout and
 * scale, lays the controls out if either changed, and then places the stage in the client. Both
 * layouts work from the design that readDesign() records once, not from the current geometry, so
 * that rounding does not build up from one resize to the next.
 */
#include "ui/qt/stage.h"

#include <QEvent>
#include <QFontInfo>

#include <algorithm>
#include <cmath>

namespace talvoria::ui {

Stage::Stage(QWidget* client, QSize designSize) : QWidget(client), m_client(client), m_design(designSize)
{
    setObjectName(QStringLiteral("stage"));
    setGeometry(QRect(QPoint(0, 0), designSize));
    client->installEventFilter(this);
}

qreal Stage::scaleToFit(QSize design, QSize area)
{
    if (design.isEmpty()) {
        return 1.0;
    }
    const qreal across = static_cast<qreal>(area.width()) / design.width();
    const qreal down = static_cast<qreal>(area.height()) / design.height();
    return std::max(1.0, std::min(across, down));
}

// Rounds the edges, not the sizes, so that neighbours still meet: at 1.5, controls from 0 to 5 and
// from 5 to 10 become 0 to 8 and 8 to 15, while a rounded width of 8 for each would make the
// second end at 16.
QRect Stage::scaled(const QRect& rect, qreal scale)
{
    const int left = qRound(rect.x() * scale);
    const int top = qRound(rect.y() * scale);
    const int right = qRound((rect.x() + rect.width()) * scale);
    const int bottom = qRound((rect.y() + rect.height()) * scale);
    return {left, top, right - left, bottom - top};
}

QFont Stage::scaled(const QFont& font, qreal scale)
{
    if (scale == 1.0) {
        return font;
    }
    // QFontInfo gives a pixel size even for a font set in points. A 13 pixel font at 1.5 gives
    // 19.5 and so 19.
    QFont out = font;
    // A hair above the product, so that one whole in exact arithmetic keeps its last pixel.
    out.setPixelSize(std::max(1, static_cast<int>(std::floor(QFontInfo(font).pixelSize() * scale + 1e-6))));
    return out;
}

void Stage::setFitted(bool fitted)
{
    m_fitted = fitted;
    follow();
}

bool Stage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_client && event->type() == QEvent::Resize) {
        follow();
    }
    return QWidget::eventFilter(watched, event);
}

void Stage::setRoomLayout(QSize canvas, QSize smallest, std::vector<RoomPlace> places)
{
    m_canvas = canvas;
    m_smallestRoom = smallest;
    m_room = std::move(places);
    follow();
}

void Stage::setRoomText(bool room)
{
    m_roomText = room;
    follow();
}

void Stage::follow()
{
    const QSize client = m_client->size();
    const bool room = m_fitted && m_roomText && !m_room.empty() && client.width() >= m_smallestRoom.width() &&
                      client.height() >= m_smallestRoom.height();
    const auto fit = [&client](QSize canvas) {
        return std::min(static_cast<qreal>(client.width()) / canvas.width(),
                        static_cast<qreal>(client.height()) / canvas.height());
    };
    // The room's scale may fall below 1, the fitted design's may not. A client of 1600 by 900 with
    // a design of 800 by 600 gets min(2, 1.5) = 1.5: a stage of 1200 by 900 at (200, 0).
    const qreal wanted = room ? fit(m_canvas) : m_fitted ? scaleToFit(m_design, client) : 1.0;
    if (room) {
        if (!m_inRoom || wanted != m_scale) {
            layOutRoom(wanted);
        }
        const QSize size = scaled(QRect(QPoint(0, 0), m_canvas), m_scale).size();
        setGeometry(QRect(QPoint((client.width() - size.width()) / 2, (client.height() - size.height()) / 2), size));
        return;
    }
    // With the scale unchanged only the stage moves. A stage that has stayed at 1 is not laid out,
    // and its design not read, so its controls keep the places they were given.
    if (m_inRoom || wanted != m_scale) {
        layOut(wanted);
    }
    const QSize size = scaled(QRect(QPoint(0, 0), m_design), m_scale).size();
    const QPoint at = m_fitted
                          ? QPoint((m_client->width() - size.width()) / 2, (m_client->height() - size.height()) / 2)
                          : QPoint(0, 0);
    setGeometry(QRect(at, size));
}

// Must run before the first layout touches a control, as it takes geometry and fonts as they stand
// for the design. Positions are taken relative to the stage, even for controls inside frames, so
// that they are rounded on one grid.
void Stage::readDesign()
{
    m_designRead = true;
    m_designFont = m_client->font();
    const QList<QWidget*> controls = findChildren<QWidget*>();
    m_controls.reserve(static_cast<std::size_t>(controls.size()));
    for (QWidget* control : controls) {
        QWidget* parent = control->parentWidget();
        const bool ownFont = control->testAttribute(Qt::WA_SetFont);
        m_controls.push_back({control, QRect(control->mapTo(this, QPoint(0, 0)), control->size()),
                              parent == this ? QPoint(0, 0) : parent->mapTo(this, QPoint(0, 0)), ownFont,
                              ownFont ? control->font() : QFont(), dynamic_cast<Scaled*>(control)});
    }
}

void Stage::layOut(qreal scale)
{
    if (!m_designRead) {
        readDesign();
    }
    if (m_inRoom) {
        // Back from the room: the controls without a font of their own take the stage's again.
        m_inRoom = false;
        for (const Control& control : m_controls) {
            if (control.widget && !control.ownFont) {
                control.widget->setFont(QFont());
            }
        }
    }
    m_scale = scale;
    // The fonts first: a control that fits its text to its width sees the new font when it is
    // resized, and the stage's font reaches every control that has none of its own.
    setFont(scaled(m_designFont, scale));
    for (const Control& control : m_controls) {
        if (control.widget && control.ownFont) {
            control.widget->setFont(scaled(control.font, scale));
        }
    }
    for (const Control& control : m_controls) {
        if (!control.widget) {
            continue;
        }
        const QRect at = scaled(control.rect, scale);
        const QPoint parentAt(qRound(control.parentAt.x() * scale), qRound(control.parentAt.y() * scale));
        // Both corners are rounded on the stage before subtracting: at 1.5 a control at 10 in a
        // frame at 5 goes to 15 - 8 = 7 inside it. Scaling its offset of 5 would give 8 and put it
        // a pixel off.
        control.widget->setGeometry(at.translated(-parentAt));
        if (control.selfPainted) {
            control.selfPainted->setScale(scale);
        }
    }
}

void Stage::layOutRoom(qreal scale)
{
    if (!m_designRead) {
        readDesign();
    }
    m_inRoom = true;
    m_scale = scale;
    const auto placeOf = [this](const QString& name) -> const RoomPlace* {
        for (const RoomPlace& place : m_room) {
            if (place.name == name) {
                return &place;
            }
        }
        return nullptr;
    };
    for (const Control& control : m_controls) {
        QWidget* widget = control.widget;
        // Controls are matched by object name; one without a place keeps the geometry and font it
        // has.
        const RoomPlace* place = widget ? placeOf(widget->objectName()) : nullptr;
        if (!place) {
            continue;
        }
        QFont font = control.ownFont ? control.font : m_designFont;
        if (place->fontPixels > 0) {
            font.setPixelSize(std::max(1, static_cast<int>(std::floor(place->fontPixels * scale + 1e-6))));
            widget->setFont(font);
        }
        QRect at = scaled(place->rect, scale);
        const QWidget* parent = widget->parentWidget();
        if (parent != this) {
            if (const RoomPlace* holder = placeOf(parent->objectName())) {
                // Places are in canvas coordinates, but setGeometry() takes the parent's.
                at.translate(-scaled(holder->rect, scale).topLeft());
            }
        }
        widget->setGeometry(at);
        if (control.selfPainted) {
            // Borders and frames as thick as the cells have grown.
            control.selfPainted->setScale(scale * 2);
        }
    }
}

}  // namespace talvoria::ui

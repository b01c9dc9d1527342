// The stage a window's layout table stands on: drawn at its design size, or fitted to the window.
#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <QString>

#include <vector>

namespace talvoria::ui {

// A control that paints itself, told the scale its stage is drawn at for its pens.
class Scaled {
public:
    virtual ~Scaled() = default;
    virtual void setScale(qreal scale) = 0;
};

// Holds a window's controls at their table geometry, its top left at the client's. Fitted, the
// whole stage is drawn at the largest uniform scale at which it fits the client (never below 1),
// centred there, the client's own background showing around it; the stage follows every resize
// of the client at once.
//
// At a scale s every edge of a control is its design edge times s, rounded to the nearest whole
// pixel in the stage's coordinates, so that controls that meet or overlap by a pixel at design
// size still do; every font the controls set, and the stage's own, is its design pixel size
// times s, rounded down to a whole pixel, so that a text never grows faster than its box.
// Controls are placed on the stage, directly or inside frames, before it is first fitted: the
// design is read then.
class Stage final : public QWidget {
public:
    Stage(QWidget* client, QSize designSize);

    void setFitted(bool fitted);
    bool fitted() const { return m_fitted; }
    qreal scale() const { return m_scale; }

    // A control's place in the room layout: its rectangle on the room's canvas (the canvas's
    // coordinates, whatever its parent) and its font's pixel size there.
    struct RoomPlace {
        QString name;
        QRect rect;
        int fontPixels;
    };
    // The layout for a room: fitted and with room text chosen, in a client of at least
    // `smallest`, every control named in `places` is drawn at its place, the canvas scaled to
    // fit the client and centred; its texts are sized for reading from across a room. Smaller,
    // the design is fitted as before.
    void setRoomLayout(QSize canvas, QSize smallest, std::vector<RoomPlace> places);
    void setRoomText(bool room);
    bool inRoomLayout() const { return m_inRoom; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Control {
        QPointer<QWidget> widget;
        QRect rect;           // in the stage's coordinates, at design size
        QPoint parentAt;      // the parent's top left in the stage's coordinates, at design size
        bool ownFont;         // set on the control itself rather than inherited from its parent
        QFont font;           // the design font, when its own
        Scaled* selfPainted;  // null unless the control paints itself
    };
    // The largest scale at which `design` fits in `area`, never below 1.
    static qreal scaleToFit(QSize design, QSize area);
    static QRect scaled(const QRect& rect, qreal scale);
    static QFont scaled(const QFont& font, qreal scale);

    void readDesign();
    // Draws the stage at the scale its client calls for, where the client calls for it.
    void follow();
    // Places, sizes and sets the font of every control for `scale`.
    void layOut(qreal scale);
    void layOutRoom(qreal scale);

    QWidget* m_client;
    QSize m_design;
    QFont m_designFont;
    bool m_fitted = false;
    qreal m_scale = 1.0;
    bool m_designRead = false;
    std::vector<Control> m_controls;
    QSize m_canvas;
    QSize m_smallestRoom;
    std::vector<RoomPlace> m_room;
    bool m_roomText = false;
    bool m_inRoom = false;
};

}  // namespace talvoria::ui

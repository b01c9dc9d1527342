// Checks a window's controls, found by name, against a table of where each one sits.
#pragma once

#include "ui/qt/fonts.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace talvoria::testing {

// Each control's rectangle within its parent: the client area, or the frame that holds it.
using Layout = std::vector<std::pair<QString, QRect>>;

inline void expectLayout(const QWidget& window, const Layout& layout)
{
    for (const auto& [name, rect] : layout) {
        const auto* control = window.findChild<const QWidget*>(name);
        if (!control) {
            ADD_FAILURE() << "no control named " << name.toStdString();
            continue;
        }
        EXPECT_EQ(control->geometry(), rect) << name.toStdString();
    }
}

// Expects each control of the table drawn on `stage` at `scale`: every edge, in the stage's
// coordinates, within half a pixel of the table's edge times the scale. A control inside a
// frame is placed from the frame's entry in the table.
inline void expectScaledLayout(const QWidget& stage, const Layout& layout, double scale)
{
    const auto designOf = [&layout](const QString& name) -> const QRect* {
        for (const auto& [entry, rect] : layout) {
            if (entry == name) {
                return &rect;
            }
        }
        return nullptr;
    };
    for (const auto& [name, rect] : layout) {
        const auto* control = stage.findChild<const QWidget*>(name);
        if (!control) {
            ADD_FAILURE() << "no control named " << name.toStdString();
            continue;
        }
        QRect design = rect;
        for (const QWidget* parent = control->parentWidget(); parent && parent != &stage;
             parent = parent->parentWidget()) {
            const QRect* frame = designOf(parent->objectName());
            ASSERT_NE(frame, nullptr) << parent->objectName().toStdString() << " is not in the table";
            design.translate(frame->topLeft());
        }
        const QRect drawn(control->mapTo(&stage, QPoint(0, 0)), control->size());
        const auto near = [scale](int drawnEdge, int designEdge) {
            return std::abs(drawnEdge - designEdge * scale) <= 0.5 + 1e-9;
        };
        EXPECT_TRUE(near(drawn.x(), design.x()) && near(drawn.y(), design.y()) &&
                    near(drawn.x() + drawn.width(), design.x() + design.width()) &&
                    near(drawn.y() + drawn.height(), design.y() + design.height()))
            << name.toStdString() << " is drawn at " << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x"
            << drawn.height() << " at scale " << scale;
    }
}

// Expects the text of every label and button of the window to fit inside it, in the font it is
// drawn in: a label's on one line, a button's within the inner margins it is drawn in, wrapped
// at its spaces.
inline void expectTextsFit(const QWidget& window, const QString& context)
{
    for (const QWidget* control : window.findChildren<const QWidget*>()) {
        QString text;
        QRect room = control->contentsRect();
        int flags = Qt::AlignCenter;
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            text = label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            text = button->text();
            room = room.adjusted(3, 2, -3, -2);
            flags |= Qt::TextWordWrap | Qt::TextShowMnemonic;
        }
        if (text.isEmpty()) {
            continue;
        }
        const QRect needed = QFontMetrics(ui::drawnFont(*control, text)).boundingRect(room, flags, text);
        EXPECT_TRUE(needed.width() <= room.width() && needed.height() <= room.height())
            << control->objectName().toStdString() << " \"" << text.toStdString() << "\" needs " << needed.width()
            << "x" << needed.height() << " in " << room.width() << "x" << room.height() << " " << context.toStdString();
    }
}

}  // namespace talvoria::testing

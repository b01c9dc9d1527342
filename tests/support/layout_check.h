// Checks a window's controls, found by name, against a table of where each one sits.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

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

}  // namespace talvoria::testing

// A label that draws its text smaller where it would not fit.
#pragma once

#include "ui/qt/fonts.h"

#include <QLabel>
#include <QString>

namespace talvoria::ui {

// A label of one line that draws its text in its font, or where the text would not fit its
// contents at that font, at the largest smaller size at which it does. Its font stays the one
// it was given, so a stage that scales it scales the size it draws from.
class FittingLabel final : public QLabel, public FitsItsText {
public:
    using QLabel::QLabel;
    QFont fontFor(const QString& text) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace talvoria::ui

// A push button whose caption wraps onto a second line.
#pragma once

#include "ui/qt/fonts.h"

#include <QPushButton>
#include <QString>

namespace talvoria::ui {

// A push button whose caption wraps onto a second line when it is wider than the button, and is
// drawn smaller where even so it would not fit.
class CaptionButton final : public QPushButton, public FitsItsText {
public:
    CaptionButton(const QString& caption, QWidget* parent);
    QFont fontFor(const QString& text) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace talvoria::ui

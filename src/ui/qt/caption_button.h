// A push button whose caption wraps onto a second line.
#pragma once

#include <QPushButton>
#include <QString>

namespace talvoria::ui {

// A push button whose caption wraps onto a second line when it is wider than the button.
class CaptionButton final : public QPushButton {
public:
    CaptionButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace talvoria::ui

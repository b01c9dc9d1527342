// A label that shortens its text with an ellipsis to fit its width.
#pragma once

#include <QLabel>
#include <QString>

namespace talvoria::ui {

// A label that shortens its text with an ellipsis at the end to fit its width, at every size
// and font it is given; the whole text stays its accessible name and its tooltip.
class ElidedLabel final : public QLabel {
public:
    using QLabel::QLabel;
    void setFullText(const QString& text);
    const QString& fullText() const { return m_fullText; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();
    QString m_fullText;
    int m_elidedWidth = -1;  // the width the shown text was fitted to; -1 until it is
};

}  // namespace talvoria::ui

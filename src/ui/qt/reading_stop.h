// Stops of the Tab key that a screen reader reads at once: the board word by word, the status.
#pragma once

#include "core/board.h"
#include "ui/qt/stage.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

namespace talvoria::ui {

// A transparent stop of the Tab key laid over what it reads. Its accessible name is asked for
// when a screen reader reads it, so that it is always the state as it stands (a screen reader
// would drop a name changed while the stop has the focus); a frame shows while it has the focus.
class ReadingStop final : public QWidget, public Scaled {
public:
    ReadingStop(QWidget* parent, std::function<QString()> name, const QString& description);

    QString spokenName() const { return m_name ? m_name() : QString(); }
    void setFrameColour(const QColor& colour);
    void setScale(qreal scale) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::function<QString()> m_name;
    QColor m_frame;
    int m_frameWidth = 2;
};

// The board as a screen reader reads it: word by word, each cell its letter or "blank".
QString spokenBoard(const core::Board& board);

}  // namespace talvoria::ui

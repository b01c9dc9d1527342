// The bonus round window: the 20-cell board, the letter boxes, the answer box and its countdown.
#pragma once

#include "bonus/bonus_round.h"
#include "ui/qt/logic_window.h"

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace talvoria::ui {
class BoardCell;
class PauseKeeper;
class ReadingStop;
class Stage;
struct Palette;
}  // namespace talvoria::ui

namespace talvoria::bonus {

class BonusWindow final : public ui::LogicWindow<BonusRound> {
public:
    explicit BonusWindow(BonusRound& logic);

    // The restored size of the client area: the controls with a margin.
    static constexpr int kClientWidth = 641;
    static constexpr int kClientHeight = 433;

    ui::BoardCell* cell(int i) const { return m_cells[static_cast<std::size_t>(i)]; }
    QLineEdit* box(int k) const { return m_letterBoxes[static_cast<std::size_t>(k)]; }
    QLineEdit* answerBox() const { return m_answerBox; }
    QLabel* timeLabel() const { return m_secondsLeft; }
    QPushButton* doneButton() const { return m_doneButton; }
    // Ends the cells' fades at once.
    void settle();
    ui::Stage* stage() const { return m_stage; }
    ui::ReadingStop* boardStop() const { return m_boardStop; }

private:
    void build();
    // The accessible descriptions of the controls that show the round.
    void describe();
    void render() override;
    void recolour(const ui::Palette& palette);
    void choicesChanged(const services::Choices& now);
    // The title bar's close control ends the program as No to playing again does.
    void closeRequested() override { logic().closeClicked(); }

    ui::Stage* m_stage = nullptr;
    std::array<ui::BoardCell*, kBonusCells> m_cells{};
    std::array<QLabel*, kBoxes> m_boxCaptions{};
    std::array<QLineEdit*, kBoxes> m_letterBoxes{};
    QLineEdit* m_answerBox = nullptr;
    QLabel* m_secondsLeft = nullptr;
    QPushButton* m_doneButton = nullptr;
    QWidget* m_client = nullptr;
    QFrame* m_board = nullptr;
    QLabel* m_freeLetters = nullptr;
    QLabel* m_pausedCover = nullptr;
    ui::ReadingStop* m_boardStop = nullptr;
    ui::PauseKeeper* m_pauseKeeper = nullptr;
    services::ChoiceStore::Subscription m_choicesHeard;
    bool m_highContrast = false;
    int m_clockLook = -1;  // the clock's face shown: 0 counting, 1 off
};

}  // namespace talvoria::bonus

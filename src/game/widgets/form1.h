// The main window: the board, the buttons, the money and the seat boxes.
#pragma once

#include "game/main_game.h"
#include "ui/qt/logic_window.h"

#include <array>

class QAction;
class QActionGroup;
class QLabel;
class QVariantAnimation;
class QMenu;
class QLineEdit;
class QPushButton;

namespace talvoria::ui {
class BoardCell;
class ElidedLabel;
class Stage;
}  // namespace talvoria::ui

namespace talvoria::game {

class SeatBox;

class Form1 final : public ui::LogicWindow<MainGame> {
public:
    explicit Form1(MainGame& logic);

    // The restored size of the area below the menu bar.
    static constexpr int kClientWidth = 572;
    static constexpr int kClientHeight = 437;

    QLineEdit* entry() const { return m_text1; }
    ui::BoardCell* cell(int i) const { return m_cells[static_cast<std::size_t>(i)]; }
    // Whether the spin label still rolls through the wedges towards the wheel's result.
    bool rolling() const;
    // Ends every motion at once: the cells' fades and the roll.
    void settle();

    static constexpr int kRollMs = 600;
    ui::Stage* stage() const { return m_stage; }

private:
    void build();
    // Options > Fit to Window, Clocks, Sound and Animations, showing and keeping the players'
    // choices.
    void addChoices(QMenu* options);
    // The accessible descriptions of the controls that show the game.
    void describe();
    void render() override;
    void showSpin(const QString& spin);
    // The title bar's close control ends the program as File > Exit does.
    void closeRequested() override { logic().exitClicked(); }

    ui::Stage* m_stage = nullptr;
    std::array<ui::BoardCell*, kCells> m_cells{};
    QPushButton* m_spinButton = nullptr;
    QPushButton* m_vowelButton = nullptr;
    QPushButton* m_solveButton = nullptr;
    QLabel* m_spin = nullptr;
    QString m_spinShown;                  // the wheel's result the label shows or rolls towards
    QVariantAnimation* m_roll = nullptr;  // made on the first roll
    int m_rolls = 0;
    QLabel* m_letleft = nullptr;
    QLabel* m_text0 = nullptr;
    QLineEdit* m_text1 = nullptr;
    QLabel* m_time = nullptr;
    std::array<QLabel*, kPlayers> m_ptotal{};
    std::array<QLabel*, kPlayers> m_pmoney{};
    std::array<SeatBox*, kPlayers> m_shapes{};
    std::array<ui::ElidedLabel*, kPlayers> m_names{};
    std::array<QAction*, kPlayers> m_renameItems{};
    QActionGroup* m_paces = nullptr;  // the Clocks items
};

}  // namespace talvoria::game

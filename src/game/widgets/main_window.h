// The main window: the board, the buttons, the money and the seat boxes.
#pragma once

#include "game/main_game.h"
#include "ui/qt/logic_window.h"

#include <array>

class QAction;
class QFrame;
class QActionGroup;
class QLabel;
class QVariantAnimation;
class QMenu;
class QLineEdit;
class QPushButton;

namespace talvoria::ui {
class BoardCell;
class ElidedLabel;
class PauseKeeper;
class ReadingStop;
class Stage;
struct Palette;
}  // namespace talvoria::ui

namespace talvoria::game {

class SeatBox;

class MainWindow final : public ui::LogicWindow<MainGame> {
public:
    explicit MainWindow(MainGame& logic);

    // The restored size of the area below the menu bar.
    static constexpr int kClientWidth = 572;
    static constexpr int kClientHeight = 437;

    QLineEdit* letterBox() const { return m_letterBox; }
    ui::BoardCell* cell(int i) const { return m_cells[static_cast<std::size_t>(i)]; }
    // Whether the wheel's label still rolls through the wedges towards the wheel's result.
    bool rolling() const;
    // Ends every motion at once: the cells' fades and the roll.
    void settle();

    static constexpr int kRollMs = 600;
    ui::Stage* stage() const { return m_stage; }
    // What a screen reader reads at the board's and the status's stops of the Tab key.
    ui::ReadingStop* boardStop() const { return m_boardStop; }
    ui::ReadingStop* statusStop() const { return m_statusStop; }
    QString statusText() const;

private:
    void buildBoard(QWidget* client);
    void buildButtons(QWidget* client);
    void buildLetterCall(QWidget* client);
    void buildMoney(QWidget* client);
    void buildMenus();
    // Options > Fit to Window, Clocks, Sound and Animations, showing and changing the players'
    // choices.
    void addChoices(QMenu* options);
    // Options > Language: the system's language or one the game speaks, from the next start.
    void addLanguages(QMenu* options);
    // Options > Use Player Names, High Contrast, Text for the Room, Pause When Away and Pause.
    void addChoicesForEveryone(QMenu* options);
    // Options > Computer Players: who plays each seat from the next game.
    void addComputerPlayers(QMenu* options);
    // A computer's name is described as one's, and only people are renamed.
    void describeComputers();
    // Every colour of the window from the palette.
    void recolour(const ui::Palette& palette);
    // What a change of the choices shows at once: the fit, and motion stopped when turned off.
    void choicesChanged(const services::Choices& now);
    // The accessible descriptions of the controls that show the game.
    void describe();
    void render() override;
    void showWedge(const std::optional<Wedge>& wedge);
    // The title bar's close control ends the program as File > Exit does.
    void closeRequested() override { logic().exitClicked(); }
    bool event(QEvent* event) override;

    ui::Stage* m_stage = nullptr;
    std::array<ui::BoardCell*, kCells> m_cells{};
    QPushButton* m_spinButton = nullptr;
    QPushButton* m_vowelButton = nullptr;
    QPushButton* m_solveButton = nullptr;
    QLabel* m_wedge = nullptr;
    std::optional<Wedge> m_wedgeShown;    // the wheel's result the label shows or rolls towards
    QVariantAnimation* m_roll = nullptr;  // made on the first roll
    int m_rolls = 0;
    QLabel* m_lettersLeft = nullptr;
    QLabel* m_letterPrompt = nullptr;
    QLineEdit* m_letterBox = nullptr;
    QLabel* m_secondsLeft = nullptr;
    std::array<QLabel*, kPlayers> m_totalMoney{};
    std::array<QLabel*, kPlayers> m_roundMoney{};
    std::array<SeatBox*, kPlayers> m_seats{};
    std::array<ui::ElidedLabel*, kPlayers> m_names{};
    std::array<QAction*, kPlayers> m_renameItems{};
    QActionGroup* m_paces = nullptr;      // the Clocks items
    QActionGroup* m_languages = nullptr;  // the Language items
    services::ChoiceStore::Subscription m_choicesHeard;
    QWidget* m_client = nullptr;
    QFrame* m_board = nullptr;
    QLabel* m_pausedCover = nullptr;
    QLabel* m_timerCaption = nullptr;
    QLabel* m_totalCaption = nullptr;
    QLabel* m_roundCaption = nullptr;
    ui::ReadingStop* m_boardStop = nullptr;
    ui::ReadingStop* m_statusStop = nullptr;
    ui::PauseKeeper* m_pauseKeeper = nullptr;
    bool m_highContrast = false;                                    // the palette the window is drawn in
    int m_clockLook = -1;                                           // the clock's face shown: 0 counting, 1 off
    std::array<services::SeatPlayer, kPlayers> m_describedSeats{};  // the seats described as computers'
};

}  // namespace talvoria::game

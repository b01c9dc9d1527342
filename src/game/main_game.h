// The main window's state and actions: the board, the turns, the wheel, solving and the rounds.
#pragma once

#include "core/board.h"
#include "core/random_source.h"
#include "core/window_logic.h"
#include "storage/puzzle_files.h"
#include "ui/ui_services.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace talvoria::game {

inline constexpr int kCells = core::kMainBoard.cells();
inline constexpr int kPlayers = 3;
inline constexpr const char* kAllLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr long long kVowelPrice = 250;

using core::Cell;

// Everything the window shows. Players and cells are indexed from 0 here; messages and the
// names of the controls count from 1.
struct MainState {
    core::Board board{core::kMainBoard};  // the word, templet(1..52) and Label2(1..52)
    std::string vowel;                    // "no" after SPIN, "yes" after BUY A VOWEL, empty before either
    int activeplayer = 1;
    int round = 1;
    long long bmoney = 0;
    std::array<std::string, kPlayers> names{"Player 1", "Player 2", "Player 3"};
    std::array<std::string, kPlayers> renameItems{};
    std::array<long long, kPlayers> pmoney{};
    std::array<long long, kPlayers> ptotal{};
    std::string letleft = kAllLetters;
    std::string spin;
    int time = 10;
    std::string text0 = "Enter a letter:";
    bool entryVisible = false;  // text0 and text1
    std::string text1;
    bool buttonsEnabled = true;
    int entryFocusRequests = 0;  // raised each time text1 is to take the focus
    // The cells the last letter call showed, in reading order: the window lights them one after
    // another. Cells shown otherwise (the solve's full reveal) light together.
    std::vector<int> lighting;
};

class MainGame final : public core::WindowLogic {
public:
    // The turn clock runs from here on.
    MainGame(ui::UiServices& ui, ui::WindowHost& host, storage::PuzzleFiles& files, core::RandomSource& random);
    ~MainGame() override;

    const MainState& state() const { return m_s; }
    const ui::Clock& clock() const { return *m_timer1; }

    // Start-up: the name prompts, round 1 with player 1, and the first puzzle.
    void load();

    void spinClicked();
    void buyVowelClicked();
    void solveClicked();
    void setEntryText(std::string text);
    void entryEnter();
    void tick();
    void editPhrasesClicked();
    void renameClicked(int player);  // 1 to 3
    void exitClicked();

private:
    void stopClock() override { m_timer1->stop(); }
    void getword();
    void changeplayer();
    void win();
    void bonus();
    void idle();
    // `seconds` at the normal pace.
    void restartClock(int seconds);
    // The seconds a clock starting now counts down from, for `normal` at the normal pace.
    int clockSeconds(int normal) const;

    storage::PuzzleFiles& m_files;
    core::RandomSource& m_random;
    MainState m_s;
    std::unique_ptr<ui::Clock> m_timer1;
};

}  // namespace talvoria::game

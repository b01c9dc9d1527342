// The bonus round's state and actions: the 20-cell board, the chosen letters and the timed answer.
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

namespace talvoria::bonus {

inline constexpr int kBonusCells = core::kBonusBoard.cells();
inline constexpr int kBoxes = 4;  // Text1(0) to Text1(2) take consonants, Text1(3) the vowel
inline constexpr int kAnswerSeconds = 20;
inline constexpr long long kPrize = 25000;

using core::Cell;

// Everything the window shows. Cells and boxes are indexed from 0 here; the names of the
// board's controls count from 1.
struct BonusState {
    core::Board board{core::kBonusBoard};  // the word, templet(1..20) and Label2(1..20)
    long long bmoney1 = 0;
    std::array<std::string, kBoxes> boxes{};
    bool lettersVisible = true;  // Text1(0..3), Label3(0..3) and "Done"
    bool answerVisible = false;  // Text2 and time
    std::string answer;          // Text2
    int time = kAnswerSeconds;
    int answerFocusRequests = 0;  // raised each time Text2 is to take the focus
    // The cells the last letters showed (R S T L N E at load, then the four boxes), in reading
    // order: the window lights them one after another.
    std::vector<int> lighting;
};

class BonusRound final : public core::WindowLogic {
public:
    // The answer clock is created stopped.
    BonusRound(ui::UiServices& ui, ui::WindowHost& host, storage::PuzzleFiles& files, core::RandomSource& random);

    const BonusState& state() const { return m_s; }
    const ui::Clock& clock() const { return *m_timer1; }

    // Window load: announces the carried total, draws a bonus puzzle and reveals R S T L N E.
    void load(long long carried);

    void setBoxText(int box, std::string text);  // box 0 to 3
    void doneClicked();
    void setAnswerText(std::string text);
    void answerEnter();
    void tick();
    // The window's close control: stops the clock and ends the program, as No to playing again
    // does. Nothing runs after it.
    void closeClicked();

private:
    void stopClock() override { m_timer1->stop(); }
    void win();
    void lose();
    void done();

    storage::PuzzleFiles& m_files;
    core::RandomSource& m_random;
    BonusState m_s;
    std::unique_ptr<ui::Clock> m_timer1;
};

}  // namespace talvoria::bonus

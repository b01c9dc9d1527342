// The bonus round's state and actions: the 20-cell board, the chosen letters and the timed answer.
#pragma once

#include "core/board.h"
#include "core/draw_memory.h"
#include "core/random_source.h"
#include "players/computer_player.h"
#include "players/pace.h"
#include "players/word_lists.h"
#include "records/game_records.h"
#include "services/window_logic.h"
#include "storage/puzzle_files.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace talvoria::bonus {

inline constexpr int kBonusCells = core::kBonusBoard.cells();
inline constexpr int kBoxes = 4;  // boxes 0 to 2 take consonants, box 3 the vowel
inline constexpr int kAnswerSeconds = 20;
inline constexpr long long kPrize = 25000;

using core::Cell;

// Everything the window shows. Cells and boxes are indexed from 0 here; the names of the
// board's controls count from 1.
struct BonusState {
    core::Board board{core::kBonusBoard};
    long long total = 0;  // the total carried from the main game, then with the prize
    std::array<std::string, kBoxes> boxes{};
    bool lettersVisible = true;  // the letter boxes, their captions and "Done"
    bool answerVisible = false;  // the answer box and its clock
    std::string answer;
    int secondsLeft = kAnswerSeconds;
    int answerFocusRequests = 0;  // raised each time the answer box is to take the focus
    // The cells the last letters showed (R S T L N E at load, then the four boxes), in reading
    // order: the window lights them one after another.
    std::vector<int> lighting;
    bool paused = false;    // the answer clock held and the board covered until a key or a click
    bool clockOff = false;  // the clocks are off: the answer has no countdown
};

// The seconds left at which a screen reader hears the answer clock; never each second.
inline constexpr std::array<int, 2> kSpokenAnswerSeconds{10, 5};

class BonusRound final : public services::WindowLogic {
public:
    // The answer clock is created stopped. `drawn` remembers the bonus puzzles drawn in this run;
    // the round's end completes its game's entry in `records`.
    BonusRound(const services::Services& services, services::WindowHost& host, storage::PuzzleFiles& files,
               core::RandomSource& random, core::DrawMemory& drawn,
               records::GameRecords& records = records::NoRecords::shared());

    const BonusState& state() const { return m_s; }
    const services::Clock& answerClock() const { return *m_answerClock; }

    // Window load: announces the carried total, draws a bonus puzzle and reveals R S T L N E. A
    // computer `player` then chooses its letters and answers by itself.
    void load(long long carried, std::optional<records::EntryId> recordEntry = std::nullopt,
              services::SeatPlayer player = services::SeatPlayer::Person);
    // What a computer player plays with, in place of Debian's word lists and draws of its own;
    // before load().
    void setComputerSources(players::WordLists& words, core::RandomSource& random);
    const services::Clock& computerClock() const { return *m_computerClock; }
    // Whether a computer plays the round: a person's keys and clicks then do nothing.
    bool computerPlays() const { return m_computer != nullptr; }

    void setBoxText(int box, std::string text);  // box 0 to 3
    void doneClicked();
    void setAnswerText(std::string text);
    void answerEnter();
    void tick();
    // The window's close control: stops the clock and ends the program, as No to playing again
    // does. Nothing runs after it.
    void closeClicked();
    // Pause, as in the main window: the clocks hold still until resume().
    void pause();
    void resume();
    ~BonusRound() override;

private:
    void stopClock() override { m_answerClock->stop(); }
    void win();
    void lose();
    void done();
    // Completes the game's entry with the round's end.
    void keepRecord(bool won);
    void choicesChanged(const services::Choices& now);
    // The computer's pause before its next move: `steps` of its clock.
    void computerWaits(int steps);
    void computerStep();
    void computerMove();

    std::unique_ptr<players::ComputerPlayer> m_computer;
    players::WordLists* m_wordLists = &players::WordLists::shared();
    core::TimeSeededRandom m_ownRandom;
    core::RandomSource* m_computerRandom = &m_ownRandom;
    std::unique_ptr<services::Clock> m_computerClock;
    int m_stepsLeft = 0;
    std::array<std::string, kBoxes> m_chosen{};  // the computer's letters, typed one box at a time
    int m_boxesTyped = -1;                       // -1 until it has chosen them
    bool m_answerTyped = false;
    bool m_computerActing = false;  // the computer's own move is under way
    bool personWhileComputerPlays() const { return m_computer != nullptr && !m_computerActing; }

    storage::PuzzleFiles& m_files;
    core::RandomSource& m_random;
    core::DrawMemory& m_drawn;
    records::GameRecords& m_records;
    std::optional<records::EntryId> m_recordEntry;
    BonusState m_s;
    std::unique_ptr<services::Clock> m_answerClock;
    services::ChoiceStore::Subscription m_choicesHeard;
};

}  // namespace talvoria::bonus

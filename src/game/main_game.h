// The main window's state and actions: the board, the turns, the wheel, solving and the rounds.
#pragma once

#include "core/board.h"
#include "core/draw_memory.h"
#include "core/random_source.h"
#include "game/wheel.h"
#include "players/computer_player.h"
#include "players/pace.h"
#include "players/word_lists.h"
#include "records/game_records.h"
#include "services/window_logic.h"
#include "storage/puzzle_files.h"

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace talvoria::game {

inline constexpr int kCells = core::kMainBoard.cells();
inline constexpr int kPlayers = 3;
inline constexpr long long kVowelPrice = 250;

// The seconds left at which a screen reader hears the turn's clock; never each second.
inline constexpr int kSpokenSeconds = 5;

using core::Cell;

// What the letter box takes: nothing before a spin or a purchase, a consonant after SPIN, a vowel
// after BUY A VOWEL.
enum class LetterCall { None, Consonant, Vowel };

// Everything the window shows. Players and cells are indexed from 0 here; messages and the
// names of the controls count from 1.
struct MainState {
    core::Board board{core::kMainBoard};
    LetterCall call = LetterCall::None;
    int activePlayer = 1;  // 1 to 3
    int round = 1;
    long long carriedTotal = 0;                       // the winner's total, carried into the bonus round
    std::array<std::string, kPlayers> names{};        // "Player 1" to "Player 3" until typed
    std::array<std::string, kPlayers> renameItems{};  // the Rename Players menu's items
    std::array<long long, kPlayers> roundMoney{};
    std::array<long long, kPlayers> totalMoney{};
    std::array<int, kPlayers> roundsWon{};
    std::string lettersLeft;     // the board's letters in order, each called one a space
    std::optional<Wedge> wedge;  // the wheel's result while a consonant is to be called
    int secondsLeft = 10;        // on the turn clock
    core::Text letterPrompt = core::Text::EnterLetter;
    bool letterBoxVisible = false;  // the letter box and its prompt
    std::string letterBox;
    bool buttonsEnabled = true;
    int letterBoxFocusRequests = 0;  // raised each time the letter box is to take the focus
    // The cells the last letter call showed, in reading order: the window lights them one after
    // another. Cells shown otherwise (the solve's full reveal) light together.
    std::vector<int> lighting;
    bool paused = false;    // every clock held and the board covered until a key or a click
    bool clockOff = false;  // the clocks are off: the turn has no countdown
    // Who plays each seat in this game, and the seat (1 to 3) whose computer is thinking, or 0.
    std::array<services::SeatPlayer, kPlayers> seats{};
    int thinking = 0;
};

class MainGame final : public services::WindowLogic {
public:
    // The turn clock runs from here on. `drawn` remembers the regular puzzles drawn in this run;
    // a game whose third round is won is kept in `records`.
    MainGame(const services::Services& services, services::WindowHost& host, storage::PuzzleFiles& files,
             core::RandomSource& random, core::DrawMemory& drawn,
             records::GameRecords& records = records::NoRecords::shared());
    ~MainGame() override;

    const MainState& state() const { return m_s; }
    const services::Clock& turnClock() const { return *m_turnClock; }
    records::GameRecords& records() const { return m_records; }

    // Start-up: the name prompts, round 1 with player 1, and the first puzzle.
    void load();

    void spinClicked();
    void buyVowelClicked();
    void solveClicked();
    void setLetterText(std::string text);
    void letterEnter();
    void tick();
    void editPhrasesClicked();
    // File > Records: the turn clock stops, as for the editor, while the players look.
    void recordsClicked();
    void renameClicked(int player);  // 1 to 3
    void exitClicked();
    // Options > Pause, or the window left while Pause When Away is chosen: every clock holds
    // still until resume(), which any key or click in the window calls.
    void pause();
    void resume();
    // The name a message or an announcement gives the player of the seat (1 to 3): the typed
    // name, or the seat's default where it was left empty; a computer's marked as one.
    std::string spokenName(int player) const;
    bool isComputer(int player) const { return m_s.seats[player - 1] != services::SeatPlayer::Person; }
    // The main window has the focus again: a computer held while the editor or the records were
    // open goes on.
    void activated();
    // What the computer players play with, in place of Debian's word lists and draws of their own
    // (for tests and the tournament); before load().
    void setComputerSources(players::WordLists& words, core::RandomSource& random);
    // A computer's pause clock, for tests.
    const services::Clock& computerClock() const { return *m_computerClock; }
    // The answers judged wrong in this game.
    int wrongSolves() const { return m_wrongSolves; }
    // Solves with a typed answer, as SOLVE does with the answer typed into its box.
    void solveWith(std::string answer);

private:
    void stopClock() override { m_turnClock->stop(); }
    void drawPuzzle();
    void passTurn();
    void winRound();
    void finishGame();
    // Keeps the finished game; the record the bonus round completes, where records are kept.
    std::optional<records::EntryId> keepRecord(int bonusSeat);
    void awaitAction();
    // `seconds` at the normal pace.
    void restartClock(int seconds);
    // The seconds a clock starting now counts down from, for `normal` at the normal pace.
    int clockSeconds(int normal) const;
    // Refuses the letter call with a message and passes the turn.
    void refuseCall(const core::Message& why);
    // Refuses a typed character that is no one letter of the board, keeping the turn and its clock.
    void refuseCharacter(const core::TypedLetter& typed);
    // Starts the turn clock, unless the clocks are off.
    void startClock();
    void choicesChanged(const services::Choices& now);
    // A message naming a seat: by the player's name with Use Player Names, else by the number.
    core::Message aboutPlayer(core::Text bySeat, core::Text byName, int player) const;
    void announceRound();
    // Makes the seats' computer players for a new game, from the choices.
    void seatPlayers();
    // Starts the pause of a computer whose move it is, or stops the pause clock when it is a
    // person's.
    void scheduleComputer();
    void computerStep();
    void computerMove();
    players::TableView tableView() const;
    // The editor or the records window takes the focus: a computer waits until it comes back.
    void holdComputer();
    void judgeAnswer(const std::string& answer);

    std::array<std::unique_ptr<players::ComputerPlayer>, kPlayers> m_computers;
    players::WordLists* m_wordLists = &players::WordLists::shared();
    core::TimeSeededRandom m_ownRandom;
    core::RandomSource* m_computerRandom = &m_ownRandom;
    std::unique_ptr<services::Clock> m_computerClock;
    int m_stepsLeft = 0;
    bool m_typed = false;           // the letter is in the box, to be entered when the pause ends
    bool m_computerHeld = false;    // the editor or the records window holds the computer
    bool m_computerActing = false;  // the computer's own move is under way: the actions are its
    // Whether a person's click or key comes in a computer's turn, where only the computer acts.
    bool personInComputersTurn() const { return isComputer(m_s.activePlayer) && !m_computerActing; }
    int m_thinkingSaid = 0;              // the seat whose thinking was last said to a screen reader
    std::vector<std::string> m_refused;  // the wrong answers of this round
    int m_wrongSolves = 0;

    storage::PuzzleFiles& m_files;
    core::RandomSource& m_random;
    core::DrawMemory& m_drawn;
    records::GameRecords& m_records;
    MainState m_s;
    std::unique_ptr<services::Clock> m_turnClock;
    services::ChoiceStore::Subscription m_choicesHeard;
};

}  // namespace talvoria::game

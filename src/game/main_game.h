// The main window's state and actions: the board, the turns, the wheel, solving and the rounds.
#pragma once

#include "core/board.h"
#include "core/draw_memory.h"
#include "core/random_source.h"
#include "game/wheel.h"
#include "records/game_records.h"
#include "services/window_logic.h"
#include "storage/puzzle_files.h"

#include <array>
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
    // name, or the seat's default where it was left empty.
    std::string spokenName(int player) const;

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

    storage::PuzzleFiles& m_files;
    core::RandomSource& m_random;
    core::DrawMemory& m_drawn;
    records::GameRecords& m_records;
    MainState m_s;
    std::unique_ptr<services::Clock> m_turnClock;
    services::ChoiceStore::Subscription m_choicesHeard;
};

}  // namespace talvoria::game

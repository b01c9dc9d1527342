/*
 * Runs one bonus round as a two-stage state machine. load() draws a puzzle and reveals the free
 * letters, doneClicked() checks the four boxes and opens the answer stage, and answerEnter() or
 * the last tick() decides the outcome. The flags lettersVisible and answerVisible in m_s say which
 * stage is on, and handlers ignore calls that do not fit it. A computer player goes through the
 * same setters and buttons as a person, driven by a clock of its own. win() and lose() stop the
 * clocks, store the result and end in done(), which starts a new game or ends the program.
 */
#include "bonus/bonus_round.h"

#include "core/codepage.h"
#include "core/phrase.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace talvoria::bonus {
namespace {

// Strips blanks from both ends and keeps those between words.
std::string trimSpaces(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    // Text that is empty or all blanks has no first character to keep; without this return,
    // substr() would throw on npos.
    if (first == std::string::npos) {
        return {};
    }
    // For two blanks, AB and one blank, first is 2 and the last kept index is 3, so the length is
    // 3 - 2 + 1 = 2.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Reveals each letter in turn; the cells that newly show a letter, in reading order.
template <class Letters> std::vector<int> revealEach(core::Board& board, const Letters& letters)
{
    std::vector<int> shown;
    for (const auto& letter : letters) {
        const std::vector<int> cells = board.reveal(letter);
        shown.insert(shown.end(), cells.begin(), cells.end());
    }
    // Cells were gathered letter by letter: 5 and 9 for one letter, then 2 for the next, become 2,
    // 5, 9.
    std::sort(shown.begin(), shown.end());
    return shown;
}

}  // namespace

BonusRound::BonusRound(const services::Services& services, services::WindowHost& host, storage::PuzzleFiles& files,
                       core::RandomSource& random, core::DrawMemory& drawn, records::GameRecords& records)
    : WindowLogic(services, host), m_files(files), m_random(random), m_drawn(drawn), m_records(records)
{
    // Neither clock runs yet: doneClicked() starts this one, computerWaits() the other.
    m_answerClock = m_services.clocks.createClock([this] { tick(); });
    m_computerClock = m_services.clocks.createClock([this] { computerStep(); }, players::kComputerStep);
    m_choicesHeard = m_services.choices.listen([this](const services::Choices& now) { choicesChanged(now); });
}

BonusRound::~BonusRound()
{
    // Gives back the hold that pause() took, since the clock service outlives this round.
    if (m_s.paused) {
        m_services.clocks.release();
    }
}

void BonusRound::choicesChanged(const services::Choices& now)
{
    // Before the answer stage there is nothing to adjust, because doneClicked() reads the current
    // choices itself.
    if (m_finished || !m_s.answerVisible) {
        return;
    }
    // Turned off, the countdown ends at once; turned on again, the answer gets its whole time.
    if (now.clocksOff && m_answerClock->running()) {
        m_answerClock->stop();
        m_s.clockOff = true;
        notify();
    } else if (!now.clocksOff && m_s.clockOff) {
        // Switching the clocks off with 7 seconds left and on again restarts from the full time,
        // not from 7.
        m_s.clockOff = false;
        m_s.secondsLeft = now.clockSeconds(kAnswerSeconds);
        m_answerClock->start();
        notify();
    }
}

void BonusRound::pause()
{
    // The paused flag pairs each hold() with one release(), so a second pause() takes no second
    // hold.
    if (m_finished || m_s.paused) {
        return;
    }
    m_s.paused = true;
    m_services.clocks.hold();
    announce({core::Text::SpokenPaused});
    notify();
}

void BonusRound::resume()
{
    if (!m_s.paused) {
        return;
    }
    m_s.paused = false;
    m_services.clocks.release();
    notify();
}

// Only the addresses are kept, so both objects must outlive their use here. load() builds the
// player from them, so a later call does not change a player already made.
void BonusRound::setComputerSources(players::WordLists& words, core::RandomSource& random)
{
    m_wordLists = &words;
    m_computerRandom = &random;
}

void BonusRound::load(long long carried, std::optional<records::EntryId> recordEntry, services::SeatPlayer player)
{
    m_recordEntry = recordEntry;
    if (player != services::SeatPlayer::Person) {
        const auto skill = player == services::SeatPlayer::Easy     ? players::Skill::Easy
                           : player == services::SeatPlayer::Medium ? players::Skill::Medium
                                                                    : players::Skill::Hard;
        // From here on m_computer being set is what shuts out a person's input.
        m_computer =
            std::make_unique<players::ComputerPlayer>(skill, m_wordLists->of(letters().language()), *m_computerRandom);
    }
    guarded([this, carried] {
        // The one reseed before the puzzle draw.
        m_random.reseed();
        m_s.total = carried;
        say({.text = core::Text::BonusCarried, .amount = carried});
        const double r = m_random.next();
        const std::int32_t count = m_files.readCount(storage::PuzzleList::Bonus);
        m_s.board.lay(m_files.readPhrase(storage::PuzzleList::Bonus, m_drawn.draw(count, r)));
        m_s.lighting = revealEach(m_s.board, std::array<std::string_view, 6>{"R", "S", "T", "L", "N", "E"});
        chime(m_s.lighting);
        announce({.text = core::Text::SpokenFreeLetters, .count = static_cast<int>(m_s.lighting.size())});
        if (m_computer) {
            computerWaits(players::kThinkingSteps + players::kThinkingStepsMore);
        }
    });
}

void BonusRound::computerWaits(int steps)
{
    m_stepsLeft = steps;
    m_computerClock->restart();
}

void BonusRound::computerStep()
{
    // With 3 steps, two clock calls only count down and the third makes the move.
    if (m_finished || !m_computer || --m_stepsLeft > 0) {
        return;
    }
    // Stopped before the move, because computerMove() may restart this clock for the next one;
    // stopping afterwards would cancel that wait.
    m_computerClock->stop();
    // Lets the computer's own calls past personWhileComputerPlays(), which would otherwise turn
    // them away like a person's.
    m_computerActing = true;
    computerMove();
    m_computerActing = false;
}

// Makes one action per call and asks for another wait. The first call chooses the letters and
// types box 0, the next three type boxes 1 to 3, the fifth presses Done, the sixth types the
// answer and the seventh enters it.
void BonusRound::computerMove()
{
    // What a person sees: the cells shown, and the letters shown for free or chosen.
    players::TableView view;
    view.language = letters().language();
    view.words = m_s.board.shownWords();
    view.called.assign(players::kFreeBonusLetters.begin(), players::kFreeBonusLetters.end());
    view.totals = {m_s.total};
    if (m_s.lettersVisible) {
        if (m_boxesTyped < 0) {
            m_chosen = m_computer->chooseBonusLetters(view);
            m_boxesTyped = 0;
        }
        if (m_boxesTyped < kBoxes) {
            // One box at a time, at a typing pace.
            setBoxText(m_boxesTyped, m_chosen[static_cast<std::size_t>(m_boxesTyped)]);
            ++m_boxesTyped;
            notify();
            computerWaits(players::kTypingSteps);
            return;
        }
        doneClicked();
        if (m_s.answerVisible) {
            computerWaits(players::kThinkingSteps + players::kThinkingStepsMore);
        } else {
            m_computer.reset();  // a refused choice: the round waits for its clock, as for anyone
        }
        return;
    }
    if (!m_s.answerVisible) {
        return;
    }
    if (!m_answerTyped) {
        // The chosen letters join the free ones, so the answer is worked out from all the letters
        // called.
        view.called.insert(view.called.end(), m_s.boxes.begin(), m_s.boxes.end());
        setAnswerText(m_computer->bonusAnswer(view));
        m_answerTyped = true;
        notify();
        computerWaits(players::kTypingSteps);
        return;
    }
    answerEnter();
}

// Stores the text unchecked; doneClicked() judges it. A box number out of range is ignored.
void BonusRound::setBoxText(int box, std::string text)
{
    if (!m_finished && box >= 0 && box < kBoxes && !personWhileComputerPlays()) {
        m_s.boxes[box] = std::move(text);
    }
}

void BonusRound::doneClicked()
{
    guarded([this] {
        if (!m_s.lettersVisible || personWhileComputerPlays()) {
            return;
        }
        // Every box is checked, and an emptied consonant box lets the round go on without it.
        // A box takes one letter of the board, folded as the language writes it (é is an E).
        for (std::string& box : m_s.boxes) {
            box = core::upperCase(box);
            const core::TypedLetter typed = letters().call(box);
            // An empty box or one holding AB fails the count of one character, is refused and
            // cleared.
            if (core::characterCount(box) == 1 && typed.kind == core::TypedLetter::Kind::Letter) {
                box = typed.letters;
            } else {
                play(services::Sound::Buzzer);
                say({core::Text::BoxesRefused});
                box.clear();
            }
        }
        // A vowel among the first three boxes leaves the letter stage open, so the player can
        // correct it and press Done again.
        for (int k = 0; k < kBoxes - 1; ++k) {
            if (core::Letters::isVowel(m_s.boxes[k])) {
                play(services::Sound::Buzzer);
                say({core::Text::BoxesRefused});
                return;
            }
        }
        // This also catches a vowel box that the loop above has just emptied.
        if (!core::Letters::isVowel(m_s.boxes[kBoxes - 1])) {
            play(services::Sound::Buzzer);
            say({core::Text::BoxesRefused});
            return;
        }
        m_s.lighting = revealEach(m_s.board, m_s.boxes);
        chime(m_s.lighting);
        m_s.answerVisible = true;
        m_s.secondsLeft = choices().clockSeconds(kAnswerSeconds);
        m_s.clockOff = choices().clocksOff;
        std::string letters;
        // Boxes T, empty, N and A are spoken as "T N A".
        for (const std::string& box : m_s.boxes) {
            if (!box.empty()) {
                letters += (letters.empty() ? "" : " ") + box;
            }
        }
        const int shown = static_cast<int>(m_s.lighting.size());
        // With the clocks off the countdown is not started, so time cannot lose the round.
        if (m_s.clockOff) {
            announce({.text = core::Text::SpokenChosenLettersUntimed, .letter = letters, .count = shown});
        } else {
            announce({.text = core::Text::SpokenChosenLetters,
                      .letter = letters,
                      .count = shown,
                      .seconds = m_s.secondsLeft});
            m_answerClock->start();
        }
        ++m_s.answerFocusRequests;
        // A further press of Done now returns at the top.
        m_s.lettersVisible = false;
    });
}

void BonusRound::setAnswerText(std::string text)
{
    if (!m_finished && !personWhileComputerPlays()) {
        m_s.answer = std::move(text);
    }
}

void BonusRound::answerEnter()
{
    guarded([this] {
        if (!m_s.answerVisible || personWhileComputerPlays()) {
            return;
        }
        // HELLO typed with blanks around it becomes HELLO and 15 blanks, filling the 20 cells
        // before it is judged.
        m_s.answer = core::padRight(trimSpaces(m_s.answer), kBonusCells);
        if (m_s.board.judge(m_s.answer, letters())) {
            win();
        } else {
            lose();
        }
    });
}

// Counting from 20, the time left is spoken at 10 and 5, the tick sounds at 3, 2 and 1, and 0
// loses the round.
void BonusRound::tick()
{
    guarded([this] {
        // A tick already on its way when the clock stopped must not start a second outcome.
        if (!m_answerClock->running()) {
            return;
        }
        --m_s.secondsLeft;
        if (m_s.secondsLeft > 0 && m_s.secondsLeft <= 3) {
            play(services::Sound::Tick);
        }
        if (std::ranges::find(kSpokenAnswerSeconds, m_s.secondsLeft) != kSpokenAnswerSeconds.end()) {
            announce({.text = core::Text::SpokenSecondsLeft, .seconds = m_s.secondsLeft});
        }
        if (m_s.secondsLeft == 0) {
            m_answerClock->stop();
            lose();
        }
    });
}

void BonusRound::win()
{
    m_answerClock->stop();
    m_computerClock->stop();
    // Added before the record and the message, so both carry the prize: 10000 becomes 35000.
    m_s.total += kPrize;
    keepRecord(true);
    play(services::Sound::BonusWon);
    say({.text = core::Text::BonusWon, .amount = m_s.total});
    done();
}

// The carried total is kept, and the message gives the solution.
void BonusRound::lose()
{
    m_answerClock->stop();
    m_computerClock->stop();
    keepRecord(false);
    play(services::Sound::BonusLost);
    say({.text = core::Text::BonusLost, .amount = m_s.total, .phrase = m_s.board.word()});
    done();
}

void BonusRound::keepRecord(bool won)
{
    if (!m_recordEntry) {
        return;
    }
    // The exchange empties m_recordEntry as it is read, so the entry is completed at most once.
    m_records.bonusFinished(*std::exchange(m_recordEntry, std::nullopt),
                            {.puzzle = m_s.board.word(), .won = won, .grandTotal = m_s.total});
    // A storage fault is told to the player, and the round still goes on to its end.
    if (const std::optional<core::Message> fault = m_records.takeFault()) {
        say(*fault);
    }
}

void BonusRound::done()
{
    m_answerClock->stop();
    // Lets the window show the final state before the question is asked.
    notify();
    const bool again = m_services.dialogs.ask({core::Text::PlayAgain});
    m_finished = true;
    if (again) {
        // The new main window is asked for while this one still exists; unloading comes last, and
        // nothing in done() touches the round after it.
        m_host.show(services::Window::Main);
        m_host.unload(services::Window::Bonus);
        return;
    }
    m_host.endProgram(0);
}

void BonusRound::closeClicked()
{
    if (m_finished) {
        return;
    }
    // Set before endProgram(), so a repeated close does nothing. The game's record entry is not
    // completed on this path.
    m_finished = true;
    m_answerClock->stop();
    m_computerClock->stop();
    m_host.endProgram(0);
}

}  // namespace talvoria::bonus

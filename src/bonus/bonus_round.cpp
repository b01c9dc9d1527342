#include "bonus/bonus_round.h"

#include "core/codepage.h"
#include "core/phrase.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace talvoria::bonus {
namespace {

constexpr const char* kBoxesRefused =
    "Please enter your three constinants in the first three boxes and your vowel in the last.";

std::string trimSpaces(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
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
    std::sort(shown.begin(), shown.end());
    return shown;
}

}  // namespace

BonusRound::BonusRound(ui::UiServices& ui, ui::WindowHost& host, storage::PuzzleFiles& files,
                       core::RandomSource& random)
    : WindowLogic(ui, host), m_files(files), m_random(random)
{
    m_timer1 = m_ui.createClock([this] { tick(); });
}

void BonusRound::load(long long carried)
{
    guarded([this, carried] {
        // The one reseed before the puzzle draw.
        m_random.reseed();
        m_s.bmoney1 = carried;
        say(std::to_string(carried));
        const double r = m_random.next();
        m_s.board.lay(m_files.pick(storage::PuzzleList::Bonus, r));
        m_s.lighting = revealEach(m_s.board, std::array<std::string_view, 6>{"R", "S", "T", "L", "N", "E"});
        chime(m_s.lighting);
    });
}

void BonusRound::setBoxText(int box, std::string text)
{
    if (!m_finished && box >= 0 && box < kBoxes) {
        m_s.boxes[box] = std::move(text);
    }
}

void BonusRound::doneClicked()
{
    guarded([this] {
        if (!m_s.lettersVisible) {
            return;
        }
        // Every box is checked, and an emptied consonant box lets the round go on without it.
        for (std::string& box : m_s.boxes) {
            box = core::upperCase(box);
            if (core::characterCount(box) != 1) {
                play(ui::Sound::Buzzer);
                say(kBoxesRefused);
                box.clear();
            }
        }
        for (int k = 0; k < kBoxes - 1; ++k) {
            if (core::isVowel(m_s.boxes[k])) {
                play(ui::Sound::Buzzer);
                say(kBoxesRefused);
                return;
            }
        }
        if (!core::isVowel(m_s.boxes[kBoxes - 1])) {
            play(ui::Sound::Buzzer);
            say(kBoxesRefused);
            return;
        }
        m_s.lighting = revealEach(m_s.board, m_s.boxes);
        chime(m_s.lighting);
        m_s.answerVisible = true;
        m_s.time = m_ui.choices().clockSeconds(kAnswerSeconds);
        m_timer1->start();
        ++m_s.answerFocusRequests;
        m_s.lettersVisible = false;
    });
}

void BonusRound::setAnswerText(std::string text)
{
    if (!m_finished) {
        m_s.answer = std::move(text);
    }
}

void BonusRound::answerEnter()
{
    guarded([this] {
        if (!m_s.answerVisible) {
            return;
        }
        m_s.answer = core::padRight(trimSpaces(m_s.answer), kBonusCells);
        if (m_s.board.judge(m_s.answer)) {
            win();
        } else {
            lose();
        }
    });
}

void BonusRound::tick()
{
    guarded([this] {
        // A tick already on its way when the clock stopped must not start a second outcome.
        if (!m_timer1->running()) {
            return;
        }
        --m_s.time;
        if (m_s.time > 0 && m_s.time <= 3) {
            play(ui::Sound::Tick);
        }
        if (m_s.time == 0) {
            m_timer1->stop();
            lose();
        }
    });
}

void BonusRound::win()
{
    m_timer1->stop();
    m_s.bmoney1 += kPrize;
    play(ui::Sound::BonusWon);
    say("You Win $25,000\n\rYour grand total is $" + std::to_string(m_s.bmoney1));
    done();
}

void BonusRound::lose()
{
    m_timer1->stop();
    play(ui::Sound::BonusLost);
    say("You lose\r\nThe word was " + m_s.board.word() + "\r\nYou still won $" + std::to_string(m_s.bmoney1));
    done();
}

void BonusRound::done()
{
    m_timer1->stop();
    notify();
    const bool again = m_ui.ask("Do you wish to play again?");
    m_finished = true;
    if (again) {
        m_host.show(ui::Window::Main);
        m_host.unload(ui::Window::Bonus);
        return;
    }
    m_host.endProgram(0);
}

void BonusRound::closeClicked()
{
    if (m_finished) {
        return;
    }
    m_finished = true;
    m_timer1->stop();
    m_host.endProgram(0);
}

}  // namespace talvoria::bonus

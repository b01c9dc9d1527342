#include "game/main_game.h"

#include "core/codepage.h"
#include "core/phrase.h"
#include "game/wheel.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace talvoria::game {
namespace {

// The amount of a money wedge; the penalty wedges never reach a letter call.
long long wedgeValue(const std::string& wedge)
{
    long long value = 0;
    for (const char c : wedge) {
        if (c < '0' || c > '9') {
            return 0;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string playerText(int player)
{
    return "Player " + std::to_string(player);
}

}  // namespace

MainGame::MainGame(ui::UiServices& ui, ui::WindowHost& host, storage::PuzzleFiles& files, core::RandomSource& random)
    : WindowLogic(ui, host), m_files(files), m_random(random)
{
    m_timer1 = m_ui.createClock([this] { tick(); });
    m_s.time = clockSeconds(10);
    m_timer1->start();
}

MainGame::~MainGame() = default;

int MainGame::clockSeconds(int normal) const
{
    return m_ui.choices().clockSeconds(normal);
}

void MainGame::load()
{
    guarded([this] {
        for (int k = 0; k < kPlayers; ++k) {
            m_s.renameItems[k] = m_s.names[k];
        }
        for (int k = 0; k < kPlayers; ++k) {
            notify();
            const std::string name = m_ui.prompt(playerText(k + 1) + ", Please enter your name");
            m_s.names[k] = name.empty() ? playerText(k + 1) : name;
        }
        m_s.round = 1;
        m_s.activeplayer = 1;
        getword();
    });
}

void MainGame::getword()
{
    m_s.board.lay(m_files.pickRandom(storage::PuzzleList::Regular, m_random));
    m_s.lighting.clear();
    say("Prepare to start round " + std::to_string(m_s.round));
    m_s.letleft = kAllLetters;
}

void MainGame::restartClock(int seconds)
{
    m_timer1->restart();
    m_s.time = clockSeconds(seconds);
}

void MainGame::idle()
{
    m_s.time = clockSeconds(10);
    m_s.spin.clear();
    m_s.entryVisible = false;
    m_timer1->restart();
    m_s.buttonsEnabled = true;
}

void MainGame::changeplayer()
{
    m_timer1->stop();
    m_s.time = clockSeconds(10);
    m_s.spin.clear();
    m_s.entryVisible = false;
    m_s.activeplayer = m_s.activeplayer % kPlayers + 1;
    m_s.buttonsEnabled = true;
    say(playerText(m_s.activeplayer) + "'s Turn");
    m_timer1->start();
}

void MainGame::tick()
{
    guarded([this] {
        --m_s.time;
        if (m_s.time > 0 && m_s.time <= 3) {
            play(ui::Sound::Tick);
        }
        if (m_s.time == 0) {
            play(ui::Sound::Buzzer);
            say("Time Up");
            changeplayer();
        }
    });
}

void MainGame::spinClicked()
{
    guarded([this] {
        if (!m_s.buttonsEnabled) {
            return;
        }
        m_s.text0 = "Enter a letter:";
        m_s.entryVisible = true;
        ++m_s.entryFocusRequests;
        m_s.vowel = "no";
        m_random.reseed();
        const int position =
            std::clamp(static_cast<int>(std::floor(m_random.next() * kWheelPositions)), 0, kWheelPositions - 1);
        m_s.spin = std::string(wedgeAt(position));
        play(ui::Sound::Ratchet);
        m_s.buttonsEnabled = false;
        restartClock(10);
        if (m_s.spin == kBankrupt) {
            play(ui::Sound::Penalty);
            say(m_s.spin);
            m_s.pmoney[m_s.activeplayer - 1] = 0;
            changeplayer();
        } else if (m_s.spin == kLoseATurn) {
            play(ui::Sound::Penalty);
            say(m_s.spin);
            changeplayer();
        }
    });
}

void MainGame::buyVowelClicked()
{
    guarded([this] {
        if (!m_s.buttonsEnabled) {
            return;
        }
        long long& money = m_s.pmoney[m_s.activeplayer - 1];
        if (money < kVowelPrice) {
            play(ui::Sound::Buzzer);
            say("You don't have enouph money to buy a vowel");
            return;
        }
        m_s.text0 = "Enter a vowel:";
        m_s.entryVisible = true;
        ++m_s.entryFocusRequests;
        m_s.vowel = "yes";
        m_s.buttonsEnabled = false;
        restartClock(10);
        money -= kVowelPrice;
    });
}

void MainGame::setEntryText(std::string text)
{
    if (!m_finished) {
        m_s.text1 = std::move(text);
    }
}

void MainGame::entryEnter()
{
    guarded([this] {
        if (!m_s.entryVisible) {
            return;
        }
        m_s.text1 = core::upperCase(m_s.text1);
        if (core::characterCount(m_s.text1) != 1) {
            play(ui::Sound::Buzzer);
            m_s.text1.clear();
            return;
        }
        const std::string letter = m_s.text1;
        m_timer1->stop();
        if (m_s.vowel == "no" && core::isVowel(letter)) {
            play(ui::Sound::Buzzer);
            say("You can't spin a vowel");
            m_s.text1.clear();
            changeplayer();
            return;
        }
        if (m_s.vowel == "yes" && !core::isVowel(letter)) {
            play(ui::Sound::Buzzer);
            say("You can only buy a vowel");
            m_s.text1.clear();
            changeplayer();
            return;
        }
        // A space is never a letter left: the blanks of called letters must not match it.
        const std::size_t at = letter == " " ? std::string::npos : m_s.letleft.find(letter);
        if (at == std::string::npos) {
            play(ui::Sound::Buzzer);
            say(letter + " has already been chosen.");
            m_s.text1.clear();
            changeplayer();
            return;
        }
        m_s.letleft[at] = ' ';
        const long long wedge = m_s.vowel == "no" ? wedgeValue(m_s.spin) : 0;
        const std::vector<int> shown = m_s.board.reveal(letter);
        m_s.pmoney[m_s.activeplayer - 1] += wedge * static_cast<long long>(shown.size());
        m_s.lighting = shown;
        chime(shown);
        if (shown.empty()) {
            play(ui::Sound::Buzzer);
            say("Sorry there are no " + letter + "'s");
            changeplayer();
        }
        m_s.text1.clear();
        idle();
    });
}

void MainGame::solveClicked()
{
    guarded([this] {
        if (!m_s.buttonsEnabled) {
            return;
        }
        notify();
        const std::string answer = core::upperCase(m_ui.prompt("Solve the puzzle", "Solve"));
        m_s.buttonsEnabled = false;
        restartClock(30);
        if (!m_s.board.judge(answer)) {
            play(ui::Sound::Buzzer);
            changeplayer();
            return;
        }
        m_s.board.revealAll();
        win();
    });
}

void MainGame::win()
{
    const int winner = m_s.activeplayer - 1;
    play(ui::Sound::RoundWon);
    say(playerText(m_s.activeplayer) + " Wins");
    m_s.ptotal[winner] += m_s.pmoney[winner];
    m_s.pmoney.fill(0);
    if (m_s.round == 3) {
        bonus();
        return;
    }
    ++m_s.round;
    m_s.board.reset();
    m_s.text1.clear();
    idle();
    m_s.activeplayer = m_s.round;
    getword();
}

void MainGame::bonus()
{
    for (const long long total : m_s.ptotal) {
        say(std::to_string(total));
    }
    const long long best = *std::max_element(m_s.ptotal.begin(), m_s.ptotal.end());
    std::vector<int> leaders;
    for (int k = 0; k < kPlayers; ++k) {
        if (m_s.ptotal[k] == best) {
            leaders.push_back(k + 1);
        }
    }
    int winner = leaders.front();
    if (leaders.size() > 1) {
        // A tie for the highest total is broken by a fair draw among the tied players.
        m_random.reseed();
        const auto drawn = static_cast<std::size_t>(std::floor(m_random.next() * static_cast<double>(leaders.size())));
        winner = leaders[std::min(drawn, leaders.size() - 1)];
        std::string tied = "Players ";
        for (std::size_t i = 0; i < leaders.size(); ++i) {
            tied += (i == 0 ? "" : i + 1 == leaders.size() ? " and " : ", ") + std::to_string(leaders[i]);
        }
        say(tied + " are tied with $" + std::to_string(best) + ". A draw sends " + playerText(winner) +
            " to the Bonus Round.");
    }
    m_s.bmoney = m_s.ptotal[winner - 1];
    m_timer1->stop();
    say("Congratulations Player " + std::to_string(winner) +
        ". You won the game. Get ready for the Bonus Round with a chance to win $25,000");
    notify();
    m_host.show(ui::Window::Bonus);
    m_finished = true;
    m_host.unload(ui::Window::Main);
}

void MainGame::editPhrasesClicked()
{
    guarded([this] {
        m_host.show(ui::Window::Editor);
        m_timer1->stop();
    });
}

void MainGame::renameClicked(int player)
{
    guarded([this, player] {
        if (player < 1 || player > kPlayers) {
            return;
        }
        notify();
        const std::string name = m_ui.prompt("Rename " + m_s.names[player - 1]);
        m_s.names[player - 1] = name;
        m_s.renameItems[player - 1] = name;
    });
}

void MainGame::exitClicked()
{
    guarded([this] {
        m_finished = true;
        m_timer1->stop();
        m_host.endProgram(0);
    });
}

}  // namespace talvoria::game

/*
 * Runs the three-round game: a seat spins, buys a vowel or solves, the board and the money follow,
 * and the best total goes on to the bonus round. The window and the computer players share the
 * same actions, which change m_s and end in passTurn for the next seat, awaitAction for another
 * move of the same seat, or winRound. Two clocks drive it besides the clicks: tick counts a turn
 * down, and computerStep counts out a computer's pause before it acts. load() comes before play,
 * since it seats the players and lays the first puzzle.
 */
#include "game/main_game.h"

#include "core/codepage.h"
#include "core/phrase.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace talvoria::game {

using core::Text;

MainGame::MainGame(const services::Services& services, services::WindowHost& host, storage::PuzzleFiles& files,
                   core::RandomSource& random, core::DrawMemory& drawn, records::GameRecords& records)
    : WindowLogic(services, host), m_files(files), m_random(random), m_drawn(drawn), m_records(records)
{
    // Seats count from 1 in messages and from 0 in the arrays, hence the k + 1 here and the player
    // - 1 elsewhere.
    for (int k = 0; k < kPlayers; ++k) {
        m_s.names[k] = m_services.dialogs.words({.text = Text::DefaultName, .player = k + 1});
    }
    m_s.lettersLeft = letters().row();
    m_turnClock = m_services.clocks.createClock([this] { tick(); });
    m_computerClock = m_services.clocks.createClock([this] { computerStep(); }, players::kComputerStep);
    m_s.secondsLeft = clockSeconds(10);
    startClock();
    // Listening comes last because the handler uses m_turnClock and m_s. The subscription is also
    // the last member declared, so it is destroyed before the clock it works on.
    m_choicesHeard = m_services.choices.listen([this](const services::Choices& now) { choicesChanged(now); });
}

MainGame::~MainGame()
{
    // The hold was placed on the clock service, not on this game's own clocks, so a game destroyed
    // while paused has to give it back.
    if (m_s.paused) {
        m_services.clocks.release();
    }
}

void MainGame::startClock()
{
    // The choice is read afresh at each start, so one changed while the clock stood still takes
    // effect here. clockOff also tells choicesChanged and tableView that there is no countdown.
    m_s.clockOff = choices().clocksOff;
    if (!m_s.clockOff) {
        m_turnClock->start();
    }
}

void MainGame::choicesChanged(const services::Choices& now)
{
    if (m_finished) {
        return;
    }
    // Turned off, the countdown ends at once; turned on again, the decision under way gets its
    // whole time.
    if (now.clocksOff && m_turnClock->running()) {
        m_turnClock->stop();
        m_s.clockOff = true;
        notify();
    } else if (!now.clocksOff && m_s.clockOff) {
        // What was left before does not count: a turn switched off at 4 seconds comes back with
        // the full time for 10 at the chosen pace.
        m_s.secondsLeft = clockSeconds(10);
        startClock();
        notify();
    }
}

std::string MainGame::spokenName(int player) const
{
    // An empty name is allowed in m_s.names, as after renameClicked with nothing typed; the
    // fallback is made here when the name is spoken and is not stored.
    const std::string& name = m_s.names[static_cast<std::size_t>(player - 1)];
    if (isComputer(player)) {
        return m_services.dialogs.words({.text = Text::ComputerName, .name = name});
    }
    return name.empty() ? m_services.dialogs.words({.text = Text::DefaultName, .player = player}) : name;
}

void MainGame::setComputerSources(players::WordLists& words, core::RandomSource& random)
{
    m_wordLists = &words;
    m_computerRandom = &random;
}

void MainGame::seatPlayers()
{
    // Reads the choices once into m_s.seats, on which isComputer relies from then on; a seat
    // changed in the choices later does not alter the game under way. Names of persons are left as
    // they are, those of computers are replaced.
    static constexpr std::array<Text, kPlayers> kNames{Text::ComputerFirstName, Text::ComputerSecondName,
                                                       Text::ComputerThirdName};
    bool anyone = false;
    for (int k = 0; k < kPlayers; ++k) {
        const services::SeatPlayer seat = choices().seat(k + 1);
        m_s.seats[k] = seat;
        m_computers[k].reset();
        if (seat == services::SeatPlayer::Person) {
            anyone = true;
            continue;
        }
        // Person was dealt with above, so whatever is neither Easy nor Medium plays as Hard.
        const auto skill = seat == services::SeatPlayer::Easy     ? players::Skill::Easy
                           : seat == services::SeatPlayer::Medium ? players::Skill::Medium
                                                                  : players::Skill::Hard;
        m_computers[k] =
            std::make_unique<players::ComputerPlayer>(skill, m_wordLists->of(letters().language()), *m_computerRandom);
        m_s.names[k] = m_services.dialogs.words({kNames[k]});
    }
    // With nobody at the table the messages close by themselves.
    m_services.dialogs.setUnattended(!anyone);
}

core::Message MainGame::aboutPlayer(core::Text bySeat, core::Text byName, int player) const
{
    // The two texts take different fields: byName is filled from .name, bySeat from .player.
    // Passing them in the wrong order would leave the message without its player.
    if (choices().playerNames) {
        return {.text = byName, .name = spokenName(player)};
    }
    return {.text = bySeat, .player = player};
}

void MainGame::pause()
{
    // A second pause must not reach hold(), since resume() releases just once.
    if (m_finished || m_s.paused) {
        return;
    }
    m_s.paused = true;
    m_services.clocks.hold();
    announce({Text::SpokenPaused});
    notify();
}

void MainGame::resume()
{
    if (!m_s.paused) {
        return;
    }
    m_s.paused = false;
    m_services.clocks.release();
    notify();
}

int MainGame::clockSeconds(int normal) const
{
    return choices().clockSeconds(normal);
}

void MainGame::load()
{
    guarded([this] {
        // Seating comes first: the loop below asks isComputer who is to be prompted, and the
        // computers' names must already be in place for the menu items.
        seatPlayers();
        for (int k = 0; k < kPlayers; ++k) {
            m_s.renameItems[k] = m_s.names[k];
        }
        // A computer is asked no name: it has its own.
        for (int k = 0; k < kPlayers; ++k) {
            if (isComputer(k + 1)) {
                continue;
            }
            const std::string name = prompt({.text = Text::EnterName, .player = k + 1});
            m_s.names[k] = name.empty() ? m_services.dialogs.words({.text = Text::DefaultName, .player = k + 1}) : name;
        }
        m_s.round = 1;
        m_s.activePlayer = 1;
        drawPuzzle();
    });
}

void MainGame::drawPuzzle()
{
    // Lays a new puzzle for the round in m_s.round. The caller sets round and activePlayer
    // beforehand, because the announcement names the opener and scheduleComputer starts that
    // seat's pause.
    m_random.reseed();
    const std::int32_t count = m_files.readCount(storage::PuzzleList::Regular);
    m_s.board.lay(m_files.readPhrase(storage::PuzzleList::Regular, m_drawn.draw(count, m_random.next())));
    // These are cell numbers of the previous puzzle and would light the wrong cells on the new
    // one.
    m_s.lighting.clear();
    say({.text = Text::PrepareRound, .round = m_s.round});
    m_s.lettersLeft = letters().row();
    // Wrong answers belong to one puzzle; kept longer, they would reach the computers through
    // tableView as answers refused for this one.
    m_refused.clear();
    m_thinkingSaid = 0;
    announceRound();
    scheduleComputer();
}

void MainGame::announceRound()
{
    // Speaks the length of each word, so that words of 4 and 5 cells are given as 4, the list
    // separator, then 5. A board without words gets the text that has no lengths.
    const std::string opener = spokenName(m_s.activePlayer);
    std::string lengths;
    for (const std::vector<int>& word : m_s.board.words()) {
        if (!lengths.empty()) {
            lengths += m_services.dialogs.words({Text::ListSeparator});
        }
        lengths += std::to_string(word.size());
    }
    if (lengths.empty()) {
        announce({.text = Text::SpokenRoundStartBlank, .name = opener, .round = m_s.round});
    } else {
        announce({.text = Text::SpokenRoundStart, .name = opener, .round = m_s.round, .detail = lengths});
    }
}

void MainGame::restartClock(int seconds)
{
    m_turnClock->stop();
    startClock();
    m_s.secondsLeft = clockSeconds(seconds);
}

void MainGame::awaitAction()
{
    // Opens another move for the seat in activePlayer, with fresh time, the wheel's result gone
    // and the letter box closed. Unlike passTurn it neither changes the seat nor says anything.
    m_s.secondsLeft = clockSeconds(10);
    m_s.wedge.reset();
    m_s.letterBoxVisible = false;
    m_turnClock->stop();
    startClock();
    m_s.buttonsEnabled = true;
    scheduleComputer();
}

void MainGame::passTurn()
{
    m_turnClock->stop();
    m_s.secondsLeft = clockSeconds(10);
    m_s.wedge.reset();
    m_s.letterBoxVisible = false;
    // Seats go round from 1 to 3: 1 % 3 + 1 is 2, and 3 % 3 + 1 is 1 again.
    m_s.activePlayer = m_s.activePlayer % kPlayers + 1;
    m_s.buttonsEnabled = true;
    say(aboutPlayer(Text::Turn, Text::NamedTurn, m_s.activePlayer));
    announce({.text = Text::SpokenTurn, .name = spokenName(m_s.activePlayer)});
    // The clock was stopped at the top and starts only after the turn has been announced, so the
    // message does not use up the new player's time.
    startClock();
    // Zero matches no seat, so a computer's thinking is announced again on its next turn.
    m_thinkingSaid = 0;
    scheduleComputer();
}

void MainGame::scheduleComputer()
{
    const int seat = m_s.activePlayer;
    // A move is open while the buttons work or a letter is awaited. With neither, or with a
    // person's seat, a held computer or a finished game, the pause clock is stopped.
    const bool toMove = m_s.buttonsEnabled || m_s.letterBoxVisible;
    if (m_finished || m_computerHeld || !isComputer(seat) || !toMove || !m_computers[seat - 1]) {
        m_computerClock->stop();
        m_s.thinking = 0;
        return;
    }
    // A fresh pause means a fresh decision: a letter typed but not yet entered is forgotten, and
    // computerMove decides again.
    m_typed = false;
    // For a draw below 1 the floor gives 0 to kThinkingStepsMore, so the pause lasts from
    // kThinkingSteps to kThinkingSteps + kThinkingStepsMore steps of the clock.
    m_stepsLeft = players::kThinkingSteps +
                  static_cast<int>(std::floor(m_computerRandom->next() * (players::kThinkingStepsMore + 1)));
    m_s.thinking = seat;
    // One turn can come through here several times, as after a spin and after a letter found; the
    // thinking is announced only the first time.
    if (m_thinkingSaid != seat) {
        m_thinkingSaid = seat;
        announce({.text = Text::SpokenThinking, .name = spokenName(seat)});
    }
    m_computerClock->restart();
}

void MainGame::computerStep()
{
    // Counting down before comparing makes the move fall on the last step: with 3 left, two calls
    // return and the third acts.
    if (m_finished || --m_stepsLeft > 0) {
        return;
    }
    // Stopped before the move, not after it, because the move itself often starts the next pause
    // through scheduleComputer, and a later stop would cancel that.
    m_computerClock->stop();
    // While this is set, personInComputersTurn lets the shared actions through; without it they
    // would turn the computer's own move away like a person's click.
    m_computerActing = true;
    if (m_typed) {
        m_typed = false;
        letterEnter();
    } else {
        computerMove();
    }
    m_computerActing = false;
}

void MainGame::computerMove()
{
    const int seat = m_s.activePlayer;
    players::ComputerPlayer* computer = m_computers[seat - 1].get();
    if (computer == nullptr) {
        return;
    }
    const players::Move move = computer->decide(tableView());
    // Cleared before the action, since the action may pass to another computer and set thinking to
    // that seat.
    m_s.thinking = 0;
    switch (move.kind) {
    case players::Move::Kind::Spin: spinClicked(); break;
    case players::Move::Kind::BuyVowel: buyVowelClicked(); break;
    case players::Move::Kind::Solve: solveWith(move.answer); break;
    case players::Move::Kind::CallLetter:
        // Typed into the box, then entered after a moment, as a person would.
        setLetterText(move.letter);
        m_typed = true;
        m_stepsLeft = players::kTypingSteps;
        m_computerClock->restart();
        notify();
        break;
    }
}

players::TableView MainGame::tableView() const
{
    // Built from what the board shows, never from the letters it hides.
    players::TableView view;
    view.language = letters().language();
    view.words = m_s.board.shownWords();
    // A letter counts as called when it is no longer in lettersLeft, whether or not the board had
    // it.
    for (const std::string& letter : letters().boardLetters()) {
        if (m_s.lettersLeft.find(letter) == std::string::npos) {
            view.called.push_back(letter);
        }
    }
    view.refused = m_refused;
    view.roundMoney = m_s.roundMoney[m_s.activePlayer - 1];
    view.totals.assign(m_s.totalMoney.begin(), m_s.totalMoney.end());
    // With the clocks off, secondsLeft keeps an old number that means nothing, so the view's own
    // default is left in place.
    if (!m_s.clockOff) {
        view.secondsLeft = m_s.secondsLeft;
    }
    if (m_s.letterBoxVisible) {
        view.phase = m_s.call == LetterCall::Vowel ? players::TableView::Phase::CallVowel
                                                   : players::TableView::Phase::CallConsonant;
    }
    view.wedge = m_s.wedge ? m_s.wedge->dollars() : 0;
    return view;
}

void MainGame::activated()
{
    if (m_finished || !m_computerHeld) {
        return;
    }
    // The flag has to fall first, as scheduleComputer starts no pause while it is set. The turn
    // clock is not started here.
    m_computerHeld = false;
    scheduleComputer();
    notify();
}

void MainGame::tick()
{
    guarded([this] {
        --m_s.secondsLeft;
        // With 10 seconds, the screen reader is told at 5, the tick sounds at 3, 2 and 1, and at 0
        // the turn passes.
        if (m_s.secondsLeft > 0 && m_s.secondsLeft <= 3) {
            play(services::Sound::Tick);
        }
        if (m_s.secondsLeft == kSpokenSeconds) {
            announce({.text = Text::SpokenSecondsLeft, .seconds = kSpokenSeconds});
        }
        if (m_s.secondsLeft == 0) {
            play(services::Sound::Buzzer);
            say({Text::TimeUp});
            passTurn();
        }
    });
}

void MainGame::spinClicked()
{
    guarded([this] {
        if (!m_s.buttonsEnabled || personInComputersTurn()) {
            return;
        }
        m_s.letterPrompt = Text::EnterLetter;
        m_s.letterBoxVisible = true;
        ++m_s.letterBoxFocusRequests;
        m_s.call = LetterCall::Consonant;
        m_random.reseed();
        // The floor of the draw times kWheelPositions gives a position from 0 to kWheelPositions -
        // 1; the clamp keeps a draw of exactly 1 from landing one past the end.
        const int position =
            std::clamp(static_cast<int>(std::floor(m_random.next() * kWheelPositions)), 0, kWheelPositions - 1);
        const Wedge wedge = wedgeAt(position);
        m_s.wedge = wedge;
        play(services::Sound::Ratchet);
        // With the buttons off, a second spin, a purchase or a solve is refused until awaitAction
        // or passTurn turns them on again.
        m_s.buttonsEnabled = false;
        restartClock(10);
        const std::string spinner = spokenName(m_s.activePlayer);
        switch (wedge.kind()) {
        case Wedge::Kind::Amount:
            announce({.text = Text::SpokenSpin, .name = spinner, .amount = wedge.dollars()});
            break;
        case Wedge::Kind::Bankrupt: announce({.text = Text::SpokenSpinBankrupt, .name = spinner}); break;
        case Wedge::Kind::LoseATurn: announce({.text = Text::SpokenSpinLoseATurn, .name = spinner}); break;
        }
        if (wedge.kind() == Wedge::Kind::Bankrupt) {
            play(services::Sound::Penalty);
            say({Text::Bankrupt});
            // Bankruptcy takes this round's money; totals won in earlier rounds stay. Losing a
            // turn costs no money.
            m_s.roundMoney[m_s.activePlayer - 1] = 0;
            passTurn();
        } else if (wedge.kind() == Wedge::Kind::LoseATurn) {
            play(services::Sound::Penalty);
            say({Text::LoseATurn});
            passTurn();
        } else {
            // The same seat still has a consonant to call, so a computer needs a second pause,
            // this time with the letter box open.
            scheduleComputer();
        }
    });
}

void MainGame::buyVowelClicked()
{
    guarded([this] {
        if (!m_s.buttonsEnabled || personInComputersTurn()) {
            return;
        }
        long long& money = m_s.roundMoney[m_s.activePlayer - 1];
        if (money < kVowelPrice) {
            play(services::Sound::Buzzer);
            say({Text::NoMoneyForVowel});
            return;
        }
        m_s.letterPrompt = Text::EnterVowel;
        m_s.letterBoxVisible = true;
        ++m_s.letterBoxFocusRequests;
        m_s.call = LetterCall::Vowel;
        m_s.buttonsEnabled = false;
        restartClock(10);
        // The price is paid when the box opens, not when a vowel is found: 600 becomes 350 at
        // once, and a refused or absent vowel gives nothing back. Exactly 250 is enough.
        money -= kVowelPrice;
        scheduleComputer();
    });
}

void MainGame::setLetterText(std::string text)
{
    if (!m_finished && !personInComputersTurn()) {
        m_s.letterBox = std::move(text);
    }
}

void MainGame::refuseCall(const core::Message& why)
{
    play(services::Sound::Buzzer);
    say(why);
    m_s.letterBox.clear();
    passTurn();
}

void MainGame::refuseCharacter(const core::TypedLetter& typed)
{
    play(services::Sound::Buzzer);
    if (typed.kind == core::TypedLetter::Kind::Several) {
        // The message quotes what was typed, so it must be said before the box is cleared.
        say({.text = Text::LetterWrittenAs, .letter = m_s.letterBox, .detail = typed.letters});
    } else {
        say({.text = Text::NotABoardLetter, .letter = typed.letters});
    }
    m_s.letterBox.clear();
    ++m_s.letterBoxFocusRequests;
}

void MainGame::letterEnter()
{
    guarded([this] {
        if (!m_s.letterBoxVisible || personInComputersTurn()) {
            return;
        }
        m_s.letterBox = core::upperCase(m_s.letterBox);
        // An empty box or several characters cost nothing: the box is emptied and the turn and its
        // clock go on.
        if (core::characterCount(m_s.letterBox) != 1) {
            play(services::Sound::Buzzer);
            m_s.letterBox.clear();
            return;
        }
        const core::TypedLetter typed = letters().call(m_s.letterBox);
        if (typed.kind != core::TypedLetter::Kind::Letter) {
            refuseCharacter(typed);
            return;
        }
        const std::string letter = typed.letters;
        // From here on the call counts, and each way out starts the clock again through passTurn
        // or awaitAction. The rejections above leave it running.
        m_turnClock->stop();
        if (m_s.call == LetterCall::Consonant && core::Letters::isVowel(letter)) {
            refuseCall({Text::CannotSpinVowel});
            return;
        }
        if (m_s.call == LetterCall::Vowel && !core::Letters::isVowel(letter)) {
            refuseCall({Text::OnlyBuyVowel});
            return;
        }
        // A space is never a letter left: the blanks of called letters must not match it.
        const std::size_t at = letter == " " ? std::string::npos : m_s.lettersLeft.find(letter);
        if (at == std::string::npos) {
            refuseCall({.text = Text::AlreadyChosen, .letter = letter});
            return;
        }
        // The letter gives way to one space, so ABCDE with C called becomes AB DE. A letter of
        // several bytes shrinks to one, which shifts what follows it; look letters up by find, not
        // by a fixed place.
        m_s.lettersLeft.replace(at, letter.size(), " ");
        // A consonant pays the wedge for each cell it shows, so 500 with three cells adds 1500. A
        // vowel pays 0 however often it appears.
        const long long pays = m_s.call == LetterCall::Consonant && m_s.wedge ? m_s.wedge->dollars() : 0;
        const std::vector<int> shown = m_s.board.reveal(letter);
        m_s.roundMoney[m_s.activePlayer - 1] += pays * static_cast<long long>(shown.size());
        m_s.lighting = shown;
        chime(shown);
        if (shown.empty()) {
            play(services::Sound::Buzzer);
            announce({.text = Text::SpokenNotThere, .letter = letter});
            say({.text = Text::NoSuchLetter, .letter = letter});
            passTurn();
        } else {
            const long long money = m_s.roundMoney[m_s.activePlayer - 1];
            const std::string caller = spokenName(m_s.activePlayer);
            if (shown.size() == 1) {
                announce({.text = Text::SpokenFoundOne, .name = caller, .letter = letter, .amount = money});
            } else {
                announce({.text = Text::SpokenFoundMany,
                          .name = caller,
                          .letter = letter,
                          .amount = money,
                          .count = static_cast<int>(shown.size())});
            }
        }
        m_s.letterBox.clear();
        // Reached after a miss as well: passTurn has then already moved on, so this opens the next
        // seat's move, not the caller's.
        awaitAction();
    });
}

void MainGame::solveClicked()
{
    guarded([this] {
        if (!m_s.buttonsEnabled || personInComputersTurn()) {
            return;
        }
        judgeAnswer(core::upperCase(prompt({Text::SolvePrompt}, {Text::SolveTitle})));
    });
}

void MainGame::solveWith(std::string answer)
{
    guarded([this, &answer] {
        if (m_s.buttonsEnabled && !personInComputersTurn()) {
            judgeAnswer(core::upperCase(answer));
        }
    });
}

void MainGame::judgeAnswer(const std::string& answer)
{
    // The buttons go off so that no other action starts while the answer is judged. A wrong answer
    // costs the turn but not the round's money, and is remembered for tableView so that the
    // computers know it was refused.
    m_s.buttonsEnabled = false;
    restartClock(30);
    if (!m_s.board.judge(answer, letters())) {
        m_refused.push_back(answer);
        ++m_wrongSolves;
        play(services::Sound::Buzzer);
        passTurn();
        return;
    }
    m_s.board.revealAll();
    winRound();
}

void MainGame::winRound()
{
    const int winner = m_s.activePlayer - 1;
    play(services::Sound::RoundWon);
    say(aboutPlayer(Text::RoundWon, Text::NamedRoundWon, m_s.activePlayer));
    // Only the winner's round money is banked. If the winner has 900 and another seat 400, the 900
    // joins the total and the 400 is lost when the array is cleared below.
    m_s.totalMoney[winner] += m_s.roundMoney[winner];
    ++m_s.roundsWon[winner];
    m_s.roundMoney.fill(0);
    std::string phrase = m_s.board.word();
    // Cuts the spaces after the last word. For a phrase of nothing but spaces the search gives
    // npos, and npos + 1 wraps to 0, so the whole string is erased.
    phrase.erase(phrase.find_last_not_of(' ') + 1);
    announce({.text = Text::SpokenSolved,
              .name = spokenName(m_s.activePlayer),
              .amount = m_s.totalMoney[winner],
              .phrase = phrase});
    if (m_s.round == 3) {
        finishGame();
        return;
    }
    ++m_s.round;
    m_s.board.reset();
    m_s.letterBox.clear();
    awaitAction();
    // The opener goes by the round, not by who won: seat 2 opens round 2 and seat 3 round 3. It is
    // set before drawPuzzle, which announces the opener and starts a computer's pause.
    m_s.activePlayer = m_s.round;
    drawPuzzle();
}

void MainGame::finishGame()
{
    const bool named = choices().playerNames;
    if (named) {
        core::Message totals{.text = Text::NamedTotals};
        for (int k = 0; k < kPlayers; ++k) {
            totals.names.push_back(spokenName(k + 1));
            totals.totals.push_back(m_s.totalMoney[k]);
        }
        say(totals);
    } else {
        for (const long long total : m_s.totalMoney) {
            say({.text = Text::FinalTotal, .amount = total});
        }
    }
    const long long best = *std::max_element(m_s.totalMoney.begin(), m_s.totalMoney.end());
    // Seats holding the highest total, in seat order. The maximum comes from the same array, so
    // there is at least one and front() is valid.
    std::vector<int> leaders;
    for (int k = 0; k < kPlayers; ++k) {
        if (m_s.totalMoney[k] == best) {
            leaders.push_back(k + 1);
        }
    }
    int winner = leaders.front();
    if (leaders.size() > 1) {
        // A tie for the highest total is broken by a fair draw among the tied players.
        m_random.reseed();
        // With two tied, a draw below 0.5 picks the first and one from 0.5 the second; the min
        // below keeps a draw of exactly 1 on the last.
        const auto drawn = static_cast<std::size_t>(std::floor(m_random.next() * static_cast<double>(leaders.size())));
        winner = leaders[std::min(drawn, leaders.size() - 1)];
        if (named) {
            core::Message tie{.text = leaders.size() == 2 ? Text::NamedTiedTwo : Text::NamedTiedThree,
                              .name = spokenName(winner),
                              .amount = best};
            for (const int seat : leaders) {
                tie.names.push_back(spokenName(seat));
            }
            say(tie);
        } else {
            say({.text = leaders.size() == 2 ? Text::TiedTwo : Text::TiedThree,
                 .player = winner,
                 .amount = best,
                 .tied = leaders});
        }
    }
    m_s.carriedTotal = m_s.totalMoney[winner - 1];
    m_turnClock->stop();
    m_computerClock->stop();
    m_s.thinking = 0;
    // Kept before the bonus round opens, because that window is handed the entry.
    const std::optional<records::EntryId> entry = keepRecord(winner);
    say(aboutPlayer(Text::GameWon, Text::NamedGameWon, winner));
    notify();
    m_host.showBonusRound({.carriedTotal = m_s.carriedTotal,
                           .recordEntry = entry,
                           .player = m_s.seats[winner - 1],
                           .name = m_s.names[winner - 1]});
    // From here on pause, choicesChanged, activated, setLetterText and computerStep do nothing.
    m_finished = true;
    m_host.unload(services::Window::Main);
}

std::optional<records::EntryId> MainGame::keepRecord(int bonusSeat)
{
    records::FinishedGame game{.finishedAt = std::chrono::system_clock::now(), .players = {}, .bonusSeat = bonusSeat};
    for (int k = 0; k < kPlayers; ++k) {
        game.players[k] = {
            .name = m_s.names[k], .total = m_s.totalMoney[k], .roundsWon = m_s.roundsWon[k], .player = m_s.seats[k]};
    }
    const std::optional<records::EntryId> entry = m_records.gameFinished(game);
    // A fault in keeping the record is told to the players but does not stop the game; the bonus
    // round still opens with whatever entry came back.
    if (const std::optional<core::Message> fault = m_records.takeFault()) {
        say(*fault);
    }
    return entry;
}

void MainGame::recordsClicked()
{
    guarded([this] {
        m_turnClock->stop();
        holdComputer();
    });
}

void MainGame::editPhrasesClicked()
{
    guarded([this] {
        m_host.show(services::Window::Editor);
        m_turnClock->stop();
        holdComputer();
    });
}

void MainGame::holdComputer()
{
    // The flag outlasts the stopped clock: any scheduleComputer call made meanwhile starts nothing
    // until activated() clears it.
    m_computerHeld = true;
    m_computerClock->stop();
    m_s.thinking = 0;
}

void MainGame::renameClicked(int player)
{
    guarded([this, player] {
        // A computer keeps its own name.
        if (player < 1 || player > kPlayers || isComputer(player)) {
            return;
        }
        const std::string name = prompt({.text = Text::RenamePrompt, .name = m_s.names[player - 1]});
        m_s.names[player - 1] = name;
        m_s.renameItems[player - 1] = name;
    });
}

void MainGame::exitClicked()
{
    guarded([this] {
        // Set before the program is told to end, so that a late computer step or change of choices
        // finds the game over.
        m_finished = true;
        m_turnClock->stop();
        m_computerClock->stop();
        m_host.endProgram(0);
    });
}

}  // namespace talvoria::game

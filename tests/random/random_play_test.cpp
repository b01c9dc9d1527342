// Random whole sessions on the window logic, with every rule checked after every step.
#include "app/lifecycle.h"
#include "core/codepage.h"
#include "core/phrase.h"
#include "invariants.h"
#include "random_inputs.h"
#include "scripted_ui.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>

namespace talvoria::testing {
namespace {

using storage::PuzzleList;

// More dialogs than this in one action means it never returns.
constexpr int kDialogsPerAction = 200;
// queuePlayAgain() answers yes only below this count, so a session that reaches its sixth game
// declines the play-again question and comes to an end.
constexpr int kGamesPerSession = 6;
// Counted from the loading of a main game and running on through its bonus round and any editor
// steps; play() reports a fault once a game goes past it.
constexpr int kStepsPerGame = 20000;
// Also the number of failed sessions after which the test starts no more. A session adds at most
// one fault, because fault() ignores what follows the first.
constexpr int kReportedFaults = 5;

// Compared with a whole log entry, not a prefix, so a change of the wording in the game has to be
// made here too or the question goes uncounted.
const std::string kAskAgain = "ask: Do you wish to play again?";
// One of these is expected in the log for each number the replace dialog asks for; see
// judgeReplace().
const std::string kAskNumber = "prompt: What phrase do you want to edit?";

// Thrown from inside a dialog, since that is the one place where the session regains control while
// an action loops. It unwinds the game logic up to act(), which must catch it ahead of
// std::exception, its base, to report it under its own text.
struct Hang : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the runs reached, to tell that random play gets deep into the game: a dialog or window
// entry that starts with the text, or holds it anywhere.
struct Event {
    const char* text;
    const char* name;
    // Set where a varying part comes first: "message: Player 2 Wins" has the player number before
    // the text, so a prefix test could not find it.
    bool anywhere = false;
};
// One log entry is tested against the whole table and may count for more than one event.
constexpr Event kEvents[] = {
    {"message: Time Up", "time-ups"},
    {"message: Bankcrupt", "bankrupts"},
    {"message: Sorry there are no", "absent letters"},
    {"message: You don't have enouph", "refused vowels"},
    {" Wins", "rounds won", true},
    {" are tied with ", "tied games", true},
    {"show: Bonus", "bonus rounds"},
    {"message: You Win", "bonus wins"},
    {"message: You lose", "bonus losses"},
    {"message: Please enter your three", "refused boxes"},
    {"show: Editor", "editor shown"},
    {"message: That phrase", "adds refused as too long or not storable"},
    {"message: Type a phrase first.", "blank adds refused"},
    {"prompt: The old puzzle", "replaces"},
    {"end: 0", "program ends"},
};

// One tally is shared by reference among the sessions of a run, so the counts and the fault limit
// span them.
struct Tally {
    // A name enters the map when its event first occurs. An event that random play did not reach
    // is therefore missing from the printed list rather than shown as 0.
    std::map<std::string, long long> events;
    long long games = 0;
    long long sessions = 0;
    long long steps = 0;
    long long checks = 0;
    int faults = 0;
};

bool startsWith(const std::string& text, std::string_view start)
{
    // compare() cuts the range at the end of the text, so a text shorter than `start` compares
    // unequal instead of being read past its end.
    return text.compare(0, start.size(), start) == 0;
}

// Looks from index `from` to the end of the log. Callers pass m_actionLogStart, so that a message
// left by an earlier action cannot satisfy a check on this one.
bool logged(const std::vector<std::string>& log, std::size_t from, std::string_view start)
{
    for (std::size_t i = from; i < log.size(); ++i) {
        if (startsWith(log[i], start)) {
            return true;
        }
    }
    return false;
}

// What the editor says after storing a phrase that holds a character no letter call can show.
constexpr std::string_view kUncallableWarning = "message: The phrase was stored, but no letter call can show";

// The message the editor gives for a phrase stored, or nothing when it says nothing.
std::optional<std::string> warningFor(const std::string& stored)
{
    // The characters are joined by single spaces: two of them, "#" and "%", would be listed as "#
    // %". An empty list means no message is due.
    std::string listed;
    for (const std::string& character : core::lettersOf(core::Language::English).uncallable(stored)) {
        listed += (listed.empty() ? "" : " ") + character;
    }
    if (listed.empty()) {
        return std::nullopt;
    }
    return core::english({.text = core::Text::UncallableStored, .letter = listed});
}

bool isDialog(const std::string& entry)
{
    // The entries "show: ", "unload: " and "end: " are in the same log but are no dialogs; they
    // may follow the end of the program, while a dialog may not.
    return startsWith(entry, "message: ") || startsWith(entry, "ask: ") || startsWith(entry, "prompt");
}

// An answer to the editor's number prompt and the number it stands for, if it is one.
struct NumberAnswer {
    std::string text;
    // Empty for text the prompt does not take as a number; replace() then lets the number from the
    // answer before stand.
    std::optional<int> value;
};

// One run of the program, from the first name prompt to its end, through the program's own
// lifecycle: this session stands in for the windows, watching what each one would show, and runs
// the deferred destruction once each action has returned.
class RandomSession final : public app::WindowViews {
public:
    // m_in draws from m_rng by reference, and the dialog hook set below captures `this`, so a
    // session has to stay where it was built.
    RandomSession(std::uint32_t seed, Tally& tally) : m_seed(seed), m_rng(seed), m_in(m_rng), m_tally(tally)
    {
        for (const PuzzleList list : {PuzzleList::Regular, PuzzleList::Bonus}) {
            for (const std::string& phrase : starterPhrases(list)) {
                // Each phrase goes to the file and to the model in the same order, because a
                // puzzle's number is its place in the list. The model keeps the padding; the set
                // of phrases ever held drops it.
                m_files.append(list, phrase);
                model(list).push_back(phrase);
                everHeld(list).insert(trimRight(phrase));
            }
        }
        m_ui.duringDialog = [this](const std::string& entry) { duringDialog(entry); };
    }

    // Plays until the program ends or a rule is broken, which is reported.
    void play()
    {
        ++m_tally.sessions;
        // Loading the first game runs as an action too, so its dialogs are watched and the rules
        // checked before the first step.
        act("start", [this] { m_lifecycle.show(services::Window::Main); });
        while (!m_ended && m_ok) {
            if (m_stepsThisGame > kStepsPerGame) {
                fault("the game found no end in " + std::to_string(kStepsPerGame) + " steps");
                break;
            }
            step();
        }
    }

private:
    // The state of a window as text at the moment it was unloaded, for settle() to compare with
    // the state once the action has returned.
    struct Unloaded {
        services::Window window;
        std::string snapshot;
    };

    // What the file of the list should hold, in order; puzzle number n is at index n - 1. The
    // judges change it as soon as an add or a replace should have succeeded.
    std::vector<std::string>& model(PuzzleList list)
    {
        return list == PuzzleList::Regular ? m_regularList : m_bonusList;
    }
    // Grows and never shrinks: a replaced phrase stays, since the board may still show a round
    // drawn before the replace.
    PhraseSet& everHeld(PuzzleList list) { return list == PuzzleList::Regular ? m_everRegular : m_everBonus; }

    static std::string nameOf(services::Window window)
    {
        switch (window) {
        case services::Window::Main: return "Main";
        case services::Window::Bonus: return "Bonus";
        case services::Window::Editor: return "Editor";
        }
        return {};
    }

    void wrap(game::MainGame& game) override
    {
        // Runs for each new game, including one after the play-again question. The totals restart
        // from zero here, or the next step would take the new game's totals for a loss.
        ++m_tally.games;
        ++m_gamesThisSession;
        m_stepsThisGame = 0;
        m_editorStoppedClock = false;
        m_totals = {};
        m_main = &game;
        // The copy is refreshed only when the logic announces a change. A change it fails to
        // announce leaves the copy behind, and the next comparison of the two reports it.
        m_main->setChangedHandler([this] { m_shownMain = m_main->state(); });
        m_shownMain = m_main->state();
    }

    void wrap(bonus::BonusRound& round) override
    {
        // Both counts belong to a single bonus round: a second outcome or a second play-again
        // question before the next reset is a fault.
        m_outcomes = 0;
        m_questions = 0;
        m_bonus = &round;
        m_bonus->setChangedHandler([this] { m_shownBonus = m_bonus->state(); });
        m_shownBonus = m_bonus->state();
    }

    void wrap(editor::PhraseEditor& edit) override
    {
        m_editor = &edit;
        m_editor->setChangedHandler([this] { m_shownEditor = m_editor->state(); });
        m_shownEditor = m_editor->state();
    }

    void present(services::Window window) override
    {
        // Logged so that the order of windows and dialogs can be judged together, as
        // judgeReplace() does when it compares the complete log of an action.
        m_ui.log.push_back("show: " + nameOf(window));
        switch (window) {
        case services::Window::Main: break;
        // What the lifecycle handed over, read from the round it loaded.
        case services::Window::Bonus: m_carried = m_bonus->state().total; break;
        // The window takes the focus as it shows.
        case services::Window::Editor: m_editor->activated(); break;
        }
    }

    // The logic lives on until the action returns; its state must not change meanwhile.
    void release(services::Window window) override
    {
        m_ui.log.push_back("unload: " + nameOf(window));
        switch (window) {
        case services::Window::Main:
            // A clock still running here would go on ticking for a window that is gone.
            expect(!m_main->turnClock().running(), [] { return "the main game was unloaded with its clock running"; });
            m_unloaded.push_back({window, describe(m_main->state())});
            // Clearing the pointer takes the window out of the rule checks and the choice of steps
            // from now on, while the second pointer lets settle() read the state once more.
            m_goneMain = std::exchange(m_main, nullptr);
            break;
        case services::Window::Bonus:
            expect(!m_bonus->answerClock().running(),
                   [] { return "the bonus round was unloaded with its clock running"; });
            m_unloaded.push_back({window, describe(m_bonus->state())});
            m_goneBonus = std::exchange(m_bonus, nullptr);
            break;
        case services::Window::Editor:
            m_unloaded.push_back({window, describe(m_editor->state())});
            m_goneEditor = std::exchange(m_editor, nullptr);
            break;
        }
    }

    // The calls wait for settle(), because the action that asks for them may still be running
    // inside a method of the object they destroy.
    void later(std::function<void()> call) override { m_later.push_back(std::move(call)); }

    void end(int status) override
    {
        m_ui.log.push_back("end: " + std::to_string(status));
        m_ended = true;
    }

    // Once the action has returned: what it unloaded has not changed since, and is destroyed.
    void settle()
    {
        // This comparison has to come before the deferred calls below, which end the life of the
        // objects it reads.
        for (const Unloaded& u : m_unloaded) {
            std::string now;
            switch (u.window) {
            case services::Window::Main: now = describe(m_goneMain->state()); break;
            case services::Window::Bonus: now = describe(m_goneBonus->state()); break;
            case services::Window::Editor: now = describe(m_goneEditor->state()); break;
            }
            expect(now == u.snapshot, [&] { return "state changed after unload:\n  " + u.snapshot + "\n  " + now; });
        }
        m_unloaded.clear();
        m_goneMain = nullptr;
        m_goneBonus = nullptr;
        m_goneEditor = nullptr;
        // The list is swapped out before it is walked, so a call that defers another one adds to a
        // fresh list; that one waits for the next settle().
        for (const auto& call : std::exchange(m_later, {})) {
            call();
        }
    }

    // Runs while a dialog is open, in the middle of an action. It may compare states and count,
    // but the windows' rules wait for checkAll(), as they hold only between actions.
    void duringDialog(const std::string& entry)
    {
        expect(!m_ended, [&] { return "a dialog opened after the program ended: " + entry; });
        // The count restarts with each action, so the 201st dialog of one action is the one that
        // throws.
        if (++m_dialogsThisAction > kDialogsPerAction) {
            throw Hang("more than " + std::to_string(kDialogsPerAction) + " dialogs in one action");
        }
        if (startsWith(entry, "message: You Win") || startsWith(entry, "message: You lose")) {
            // Cleared when a bonus round is loaded, so the check below allows one win or loss per
            // round, however many actions the round takes.
            ++m_outcomes;
            expect(m_outcomes == 1, [] { return "a second outcome in one bonus round"; });
        }
        if (entry == kAskAgain) {
            ++m_questions;
            expect(m_questions == 1, [] { return "the play-again question came twice"; });
        }
        // The window behind the dialog shows the state as it is.
        if (m_main) {
            // The input boxes are left out, since the session sets them itself and need not be
            // told of its own typing.
            expect(same(m_main->state(), m_shownMain, false),
                   [&] { return "the main window is not current behind " + entry; });
        }
        if (m_bonus) {
            expect(same(m_bonus->state(), m_shownBonus, false),
                   [&] { return "the bonus window is not current behind " + entry; });
        }
        if (m_editor) {
            expect(same(m_editor->state(), m_shownEditor, false),
                   [&] { return "the editor is not current behind " + entry; });
        }
        if (m_in.chance(0.3)) {
            // A second passing while the dialog is open must reach no window.
            const std::optional<game::MainState> main = m_main ? std::optional(m_main->state()) : std::nullopt;
            // Copies, not references: the tick below would otherwise change both sides of the
            // comparison.
            const std::optional<bonus::BonusState> round = m_bonus ? std::optional(m_bonus->state()) : std::nullopt;
            m_ui.tick();
            expect((!main || same(*main, m_main->state())) && (!round || same(*round, m_bonus->state())),
                   [&] { return "a tick acted while " + entry + " was open"; });
        }
    }

    // Runs one top-level action: what it unloaded is destroyed once it returns. `judge` runs
    // right after the action, before the rules are checked.
    template <class Action> void act(const std::string& what, Action&& action)
    {
        // For actions that have no verdict of their own; the rules in checkAll() still apply to
        // them.
        act(what, std::forward<Action>(action), [] {});
    }

    template <class Action, class Judge> void act(const std::string& what, Action&& action, Judge&& judge)
    {
        // Set before anything runs, because fault() names the action and the judges read the log
        // from the start index stored here.
        m_action = what;
        m_dialogsThisAction = 0;
        m_actionLogStart = m_ui.log.size();
        try {
            action();
        } catch (const Hang& hang) {
            fault(hang.what());
            // An action cut short leaves the logic halfway through a change, so nothing more is
            // judged, settled or checked and the session stops.
            m_ended = true;
            return;
        } catch (const std::exception& error) {
            fault(std::string("an exception left the action: ") + error.what());
            m_ended = true;
            return;
        }
        bool endSeen = false;
        for (std::size_t i = m_actionLogStart; i < m_ui.log.size(); ++i) {
            const std::string& entry = m_ui.log[i];
            // Tested before endSeen takes in the current entry, so it concerns entries that come
            // after the end. duringDialog() makes a like check while the dialog is open; this one
            // covers the finished log.
            expect(!(endSeen && isDialog(entry)), [&] { return "a dialog after the end: " + entry; });
            expect(entry.find("The game cannot go on") == std::string::npos,
                   [&] { return "the game stopped on a file error: " + entry; });
            endSeen = endSeen || startsWith(entry, "end: ");
            for (const Event& event : kEvents) {
                if (event.anywhere ? entry.find(event.text) != std::string::npos : startsWith(entry, event.text)) {
                    ++m_tally.events[event.name];
                }
            }
        }
        // Has to come before checkAll(), which compares the files with the model the judge
        // updates: an accepted add would otherwise look like a phrase too many in the file. It
        // also precedes settle(), so an editor closed by the action is still there to be read.
        judge();
        expect(m_ui.openDialogsAtOnce <= 1, [] { return "two dialogs were open at once"; });
        settle();
        // After the end no game window need be loaded, which checkAll() would report as a broken
        // rule.
        if (!m_ended) {
            checkAll();
        }
    }

    void step()
    {
        ++m_tally.steps;
        ++m_step;
        ++m_stepsThisGame;
        // Answers the last step queued but did not use would otherwise be given to this step's
        // dialogs and make the judges expect the wrong text.
        m_ui.prompts.clear();
        m_ui.questions.clear();
        // Filled up before each step rather than inside the action, so that the number of draws
        // taken is simply the drop in size measured at the end of the step.
        while (m_random.values.size() < 8) {
            m_random.values.push_back(m_in.draw());
        }
        m_reseedsBefore = m_random.reseeds;
        m_drawsLeftBefore = m_random.values.size();
        // With no game window loaded the editor always gets the turn; beside one it gets about a
        // quarter of them, so that the game moves on while the lists change.
        const bool editorTurn = m_editor && (!m_main && !m_bonus ? true : m_in.chance(0.25));
        if (editorTurn) {
            // Makes checkAll() read both files after this step. Other steps skip the reading, as
            // they do not write the lists.
            m_filesMayHaveChanged = true;
            editorStep();
        } else if (m_main) {
            mainStep();
        } else if (m_bonus) {
            bonusStep();
        }
        const auto draws = static_cast<int>(m_drawsLeftBefore - m_random.values.size());
        // The random source must be reseeded at least once for each value drawn: three draws in a
        // step call for three reseeds or more, and extra reseeds are allowed.
        expect(m_random.reseeds - m_reseedsBefore >= draws, [&] {
            return std::to_string(draws) + " draws after " + std::to_string(m_random.reseeds - m_reseedsBefore) +
                   " reseeds";
        });
    }

    void ticks(int n)
    {
        for (int i = 0; i < n && !m_ended && m_ok; ++i) {
            // Each second is an action of its own, so the rules are checked between ticks and the
            // run stops at the first broken one.
            act("tick " + std::to_string(i + 1) + " of " + std::to_string(n), [this] { m_ui.tick(); });
        }
    }

    void queueNames()
    {
        // From none to three names, for the name prompts of a game that may start within this
        // step.
        for (int k = m_in.between(0, 3); k > 0; --k) {
            m_ui.prompts.push_back(m_in.name());
        }
    }

    void queuePlayAgain()
    {
        // The count is tested first: in the sixth game 6 < 6 is false, so the answer is no without
        // a draw from the generator.
        m_ui.questions.push_back(m_gamesThisSession < kGamesPerSession && m_in.chance(0.5));
        queueNames();
    }

    void mainStep()
    {
        game::MainGame& game = *m_main;
        const game::MainState& s = game.state();
        // The limits below are in thousandths. A choice whose control is not available falls
        // through to a later branch: 250 with the buttons disabled becomes a letter call if the
        // letter box is visible, and otherwise one to twelve ticks.
        const int choice = m_in.between(0, 999);
        if (s.buttonsEnabled && choice < 300) {
            act("SPIN", [&] { game.spinClicked(); });
        } else if (s.buttonsEnabled && choice < 400) {
            act("BUY A VOWEL", [&] { game.buyVowelClicked(); });
        } else if (s.buttonsEnabled && choice < 500) {
            solve(game);
        } else if (s.letterBoxVisible && choice < 600) {
            // Taken before the action, as the call may change the board and the same letter has to
            // appear in the action's name.
            const std::string letter = m_in.letterEntry(s.board.word());
            act("letter " + letter, [&] {
                game.setLetterText(letter);
                game.letterEnter();
            });
        } else if (choice < 800) {
            ticks(m_in.between(1, 12));
        } else if (choice < 850) {
            const int player = m_in.between(1, 3);
            m_ui.prompts.push_back(m_in.name());
            act("rename " + std::to_string(player), [&] { game.renameClicked(player); });
        } else if (choice < 890) {
            // Set before the action because checkMain() runs inside act(). It stays set until the
            // next main game is loaded.
            m_editorStoppedClock = true;
            act("Edit Phrases", [&] { game.editPhrasesClicked(); });
        } else if (choice < 891) {
            // One choice in a thousand, as leaving ends the session and more frequent exits would
            // keep play from getting deep into a game.
            act("Exit", [&] { game.exitClicked(); });
        } else {
            ticks(1);
        }
        // The action may have unloaded the main game and settle() destroyed it, so `game` and `s`
        // are not to be used from here on; m_main tells whether it is still loaded.
        if (m_main && !m_ended) {
            for (int k = 0; k < game::kPlayers; ++k) {
                expect(m_main->state().totalMoney[k] >= m_totals[k],
                       [&] { return "the total of player " + std::to_string(k + 1) + " went down"; });
            }
            m_totals = m_main->state().totalMoney;
        }
    }

    void solve(game::MainGame& game)
    {
        const std::string word = game.state().board.word();
        // Half the answers are right, three in ten wrong and two in ten odd text. Odd text gets no
        // verdict of its own, because nothing promises whether it solves the puzzle.
        const int kind = m_in.between(0, 9);
        const std::string answer = kind < 5   ? m_in.rightAnswer(word)
                                   : kind < 8 ? m_in.wrongAnswer(word)
                                              : m_in.oddText();
        m_ui.prompts.push_back(answer);
        const int round = game.state().round;
        // A copy from before the action: a win moves on to another round or window, and the check
        // of the game's end needs the money and the active player as they were.
        const game::MainState before = game.state();
        act("SOLVE with \"" + answer + "\"", [&] { game.solveClicked(); });
        const std::string won = "message: Player " + std::to_string(before.activePlayer) + " Wins";
        if (kind < 5) {
            expect(logged(m_ui.log, m_actionLogStart, won), [] { return "the right answer did not win"; });
            // The third round is the last, so a win there must also settle the game.
            if (round == 3) {
                checkGameEnd(before);
            }
        } else if (kind < 8) {
            expect(!logged(m_ui.log, m_actionLogStart, won), [] { return "a wrong answer won"; });
        }
    }

    // The winner of the three rounds holds the highest total and carries it to the bonus round.
    void checkGameEnd(const game::MainState& before)
    {
        if (m_ended) {
            return;
        }
        std::array<long long, game::kPlayers> totals = before.totalMoney;
        // The last round's money counts before the best total is chosen. With totals of 500, 1200
        // and 300 and player 3 winning with 1000 in the round, player 3 has 1300, which is the sum
        // the bonus round must carry.
        totals[before.activePlayer - 1] += before.roundMoney[before.activePlayer - 1];
        const long long best = *std::max_element(totals.begin(), totals.end());
        expect(m_carried == best, [&] {
            return "the bonus round carries " + std::to_string(m_carried) + " of the best total " +
                   std::to_string(best);
        });
        bool named = false;
        for (int k = 0; k < game::kPlayers; ++k) {
            // When two players share the best total, a congratulation to either one is accepted.
            named = named || (totals[k] == best && logged(m_ui.log, m_actionLogStart,
                                                          "message: Congratulations Player " + std::to_string(k + 1)));
        }
        expect(named, [] { return "the congratulation names no player with the best total"; });
        expect(!m_main && (m_bonus || m_ended), [] { return "the bonus round did not take over from the main game"; });
    }

    void bonusStep()
    {
        bonus::BonusRound& round = *m_bonus;
        const bonus::BonusState& s = round.state();
        const int choice = m_in.between(0, 99);
        // Queued whatever the step turns out to be, since a tick can end the round as well as an
        // answer can, and the play-again question follows within the same action.
        queuePlayAgain();
        if (s.lettersVisible && choice < 35) {
            const std::vector<std::string> boxes = m_in.bonusBoxes();
            act("boxes", [&] {
                for (int k = 0; k < bonus::kBoxes; ++k) {
                    // A box is skipped one time in five and keeps what it held, so Done also meets
                    // half-filled boxes and ones left from an earlier try.
                    if (m_in.chance(0.8)) {
                        round.setBoxText(k, boxes[static_cast<std::size_t>(k)]);
                    }
                }
            });
        } else if (s.lettersVisible && choice < 75) {
            act("Done", [&] { round.doneClicked(); });
        } else if (s.answerVisible && choice < 60) {
            answer(round);
        } else {
            ticks(m_in.between(1, 12));
        }
    }

    void answer(bonus::BonusRound& round)
    {
        const std::string word = round.state().board.word();
        // Taken before the action, which may end this round and lead on to another game.
        const long long carried = m_carried;
        const int kind = m_in.between(0, 9);
        const std::string text = kind < 5 ? m_in.rightAnswer(word) : kind < 8 ? m_in.wrongAnswer(word) : m_in.oddText();
        act("answer \"" + text + "\"", [&] {
            round.setAnswerText(text);
            round.answerEnter();
        });
        // The total in the message is written without a separator, unlike the prize: carrying
        // 3000, the text must begin with "You Win $25,000" and go on to a grand total of $28000.
        // Here too odd text is left without a verdict.
        if (kind < 5) {
            expect(logged(m_ui.log, m_actionLogStart,
                          "message: You Win $25,000\n\rYour grand total is $" + std::to_string(carried + 25000)),
                   [] { return "the right answer did not win the prize on top of the carried total"; });
        } else if (kind < 8) {
            expect(logged(m_ui.log, m_actionLogStart, "message: You lose"),
                   [] { return "a wrong answer did not lose"; });
        }
    }

    void editorStep()
    {
        editor::PhraseEditor& edit = *m_editor;
        const int choice = m_in.between(0, 99);
        if (choice < 45) {
            // Of the 45 choices in a hundred that add a phrase, 30 press the button and 15 press
            // Enter, which follows a different rule for short text.
            add(edit, choice < 30);
        } else if (choice < 55) {
            const bool regular = m_in.chance(0.5);
            act(regular ? "View Regular" : "View Bonus", [&] { regular ? edit.viewRegular() : edit.viewBonus(); });
        } else if (choice < 80) {
            replace(edit);
        } else if (choice < 85) {
            act("activate the editor", [&] { edit.activated(); });
        } else if (choice < 90) {
            // Turns the choice over from its present value, so this step always changes it and
            // later adds meet both settings.
            const bool on = !m_ui.choicesNow.keepWordsWhole;
            act(on ? "Keep Words Whole on" : "Keep Words Whole off", [&] { edit.setKeepWordsWhole(on); });
        } else {
            act("Close", [&] { edit.closeClicked(); });
        }
    }

    void add(editor::PhraseEditor& edit, bool button)
    {
        // The list is fixed before the action, so the judge measures the phrase against the board
        // it was typed for.
        const PuzzleList list = edit.state().list;
        const std::string text = m_in.mixCase(m_in.phrase(storage::filesOf(list).board.cells()));
        act(
            std::string(button ? "Add It" : "Enter") + " with \"" + text + "\"",
            [&] {
                edit.setAddText(text);
                button ? edit.addClicked() : edit.addEnter();
            },
            [&] { judgeAdd(edit, list, text, button); });
    }

    // What the editor stores for the typed text: upper-cased, and with Keep Words Whole a regular
    // phrase laid whole on the rows when its words fit them.
    std::string stored(PuzzleList list, const std::string& typed) const
    {
        std::string upper = core::upperCase(typed);
        // Bonus phrases are not laid out, whatever the choice says. A regular phrase whose words
        // do not fit the rows falls back to the plain upper-cased text.
        if (list == PuzzleList::Regular && m_ui.choicesNow.keepWordsWhole) {
            return storage::laidForList(list, upper).value_or(upper);
        }
        return upper;
    }

    void judgeAdd(const editor::PhraseEditor& edit, PuzzleList list, const std::string& text, bool button)
    {
        // The button always tries to store. Enter does so only from three characters on: "AB" must
        // be passed over without a message, while "ABC" is either taken or refused.
        const bool tried = button || core::characterCount(text) > 2;
        const std::string upper = stored(list, text);
        // Judged on the text as it would be stored, not as typed, since upper-casing and the
        // layout on rows can change it.
        const bool accepted = tried && storable(list, upper);
        const bool warned = logged(m_ui.log, m_actionLogStart, kUncallableWarning);
        // The warning must come exactly when the phrase was accepted and holds an uncallable
        // character; a missing warning and a needless one both break the rule.
        expect(warned == (accepted && warningFor(upper).has_value()), [&] {
            return std::string(warned ? "a warning of uncallable characters for " : "no warning for ") + upper;
        });
        bool refused = false;
        for (std::size_t i = m_actionLogStart; i < m_ui.log.size(); ++i) {
            // A message other than the warning counts as a refusal, whatever it says. The warning
            // is left out because it comes with a phrase that was stored.
            refused = refused || (startsWith(m_ui.log[i], "message: ") && !startsWith(m_ui.log[i], kUncallableWarning));
        }
        if (!tried) {
            expect(!refused, [] { return "Enter with two characters or fewer answered with a message"; });
        } else {
            // Exactly one of the two must hold: a phrase that fits is stored without a refusal,
            // and one that does not fit is answered with a message.
            expect(accepted != refused, [&] {
                return std::string("the add was ") + (refused ? "refused" : "taken") + " though the phrase " +
                       (accepted ? "fits" : "does not fit");
            });
        }
        if (accepted) {
            // Added at the end even when the list already holds the same phrase, so duplicates
            // keep numbers of their own.
            model(list).push_back(upper);
            everHeld(list).insert(trimRight(upper));
            expect(edit.state().phraseToAdd.empty(), [] { return "the add box kept an added phrase"; });
        }
    }

    void replace(editor::PhraseEditor& edit)
    {
        // Chosen without regard to the mode the editor is in, so that a replace often has to
        // switch it; judgeReplace() checks that it did.
        const PuzzleList list = m_in.chance(0.5) ? PuzzleList::Regular : PuzzleList::Bonus;
        const int count = static_cast<int>(model(list).size());
        const int far = m_in.between(2, 40);
        // Pairs of typed text and the number it must count as. Halves go to the even neighbour, so
        // "1.5" and "2.5" both give 2. Values above 32767 are no number, nor are exponent and
        // hexadecimal forms, while a sign or surrounding spaces are accepted.
        const std::vector<NumberAnswer> odd = {
            {"abc", std::nullopt},
            {"", std::nullopt},
            {"  ", std::nullopt},
            {"99999", std::nullopt},
            {"40000", std::nullopt},
            {"32767.5", std::nullopt},
            {"1e2", std::nullopt},
            {"0x1", std::nullopt},
            {"-5", -5},
            {"1.5", 2},
            {"2.5", 2},
            {"+3", 3},
            {" 4 ", 4},
            {"-32768", -32768},
            {"32767", 32767},
            {std::to_string(count + 1), count + 1},
            {std::to_string(count + far) + ".0", count + far},
        };
        std::vector<NumberAnswer> numbers;
        for (int k = m_in.between(0, 3); k > 0; --k) {
            numbers.push_back(m_in.oneOf(odd));
        }
        // The last number leads on for certain.
        const int last = m_in.between(-2, count);
        // Never above the count, so the prompt is sure to lead on. The form with a fraction rounds
        // back to the same number: " 3.4" is 3.
        numbers.push_back({m_in.chance(0.2) ? " " + std::to_string(last) + ".4" : std::to_string(last), last});
        const std::string newPuzzle = m_in.mixCase(m_in.phrase(storage::filesOf(list).board.cells()));

        // The prompt asks again while the number is past the count; answers after the one that
        // leads on are never asked for.
        int n = 0;
        std::size_t asked = 0;
        while (asked < numbers.size()) {
            // Text that is no number keeps the number before it, 0 at first. With ten puzzles,
            // "11", "abc" and "3" are all asked for: 11 is too high, "abc" leaves it at 11, and 3
            // leads on. A first answer of "abc" leads on at once with 0.
            n = numbers[asked++].value.value_or(n);
            if (n <= count) {
                break;
            }
        }
        // Answers that will not be asked for are dropped, or the prompt for the new puzzle would
        // receive one of them.
        numbers.resize(asked);
        for (const NumberAnswer& a : numbers) {
            m_ui.prompts.push_back(a.text);
        }
        m_ui.prompts.push_back(newPuzzle);
        // Zero and negative numbers lead on too but name no puzzle, so the old text is expected to
        // be empty. The loop above has made sure that n is not past the count.
        const std::string old = n > 0 ? model(list)[static_cast<std::size_t>(n - 1)] : "";
        const bool regular = list == PuzzleList::Regular;
        std::string answers;
        for (const NumberAnswer& a : numbers) {
            answers += "\"" + a.text + "\" ";
        }
        act(
            std::string(regular ? "Edit Regular" : "Edit Bonus") + " answering " + answers + "then \"" + newPuzzle +
                "\"",
            [&] { regular ? edit.editRegular() : edit.editBonus(); },
            [&] { judgeReplace(edit, list, n, asked, old, newPuzzle); });
    }

    void judgeReplace(const editor::PhraseEditor& edit, PuzzleList list, int n, std::size_t asked,
                      const std::string& old, const std::string& newPuzzle)
    {
        const bool regular = list == PuzzleList::Regular;
        // The expected log is built in full and compared as a whole, so an extra, missing or
        // misplaced dialog is caught as well as a wrong text.
        std::vector<std::string> expected(asked, kAskNumber);
        expected.push_back("prompt: The old puzzle: " + old + "\n\r\n\rNew Puzzle:");
        const std::string replacement = stored(list, newPuzzle);
        // The warning is due only when something was really stored. A replace with no valid
        // number, or with a phrase that cannot be stored, is expected to end without a message,
        // unlike a refused add.
        if (const auto warning = warningFor(replacement); warning && n > 0 && storable(list, replacement)) {
            expected.push_back("message: " + *warning);
        }
        const std::vector<std::string> seen(m_ui.log.begin() + static_cast<std::ptrdiff_t>(m_actionLogStart),
                                            m_ui.log.end());
        expect(seen == expected, [&] {
            std::string out = "the replace asked";
            for (const std::string& e : seen) {
                out += "\n  " + e;
            }
            return out;
        });
        const std::string upper = stored(list, newPuzzle);
        if (n > 0 && storable(list, upper)) {
            // The phrase takes the place of the old one, so the numbers of the other puzzles stay
            // as they were.
            model(list)[static_cast<std::size_t>(n - 1)] = upper;
            everHeld(list).insert(trimRight(upper));
        }
        expect(edit.state().list == (regular ? storage::PuzzleList::Regular : storage::PuzzleList::Bonus),
               [] { return "the replace left the editor in the other mode"; });
    }

    void checkAll()
    {
        Checks checks;
        // Together with the next check this means that exactly one of the two game windows is
        // loaded between actions; the editor may be open beside either.
        checks.expect(m_main == nullptr || m_bonus == nullptr,
                      [] { return "the main game and the bonus round are loaded together"; });
        checks.expect(m_main != nullptr || m_bonus != nullptr,
                      [] { return "no game window is loaded and the program goes on"; });
        if (m_main) {
            // Given the phrases ever held rather than the present list, for the sake of a round
            // drawn before an edit.
            checkMain(checks, m_main->state(), m_main->turnClock().running(), m_editorStoppedClock, m_everRegular);
            checks.expect(same(m_main->state(), m_shownMain, false),
                          [] { return "the main window was not told of the last change"; });
        }
        if (m_bonus) {
            checkBonus(checks, m_bonus->state(), m_bonus->answerClock().running(), m_carried, m_everBonus);
            checks.expect(same(m_bonus->state(), m_shownBonus, false),
                          [] { return "the bonus window was not told of the last change"; });
        }
        if (m_editor) {
            const PuzzleList shown = m_editor->state().list;
            checkEditor(checks, *m_editor, model(shown));
            checks.expect(same(m_editor->state(), m_shownEditor, false),
                          [] { return "the editor was not told of the last change"; });
        }
        // Clears the flag as it reads it. It starts out set, so the starter lists are compared
        // with the files after the first action.
        if (std::exchange(m_filesMayHaveChanged, false)) {
            // Both lists are read, as a replace can write to either one and must leave the other
            // untouched.
            checkList(checks, m_files, PuzzleList::Regular, m_regularList);
            checkList(checks, m_files, PuzzleList::Bonus, m_bonusList);
        }
        m_tally.checks += checks.count();
        // The broken rules are all passed on, but fault() reports just the first of them.
        for (const std::string& rule : checks.broken()) {
            fault(rule);
        }
    }

    // For checks made while an action runs or is judged; a broken rule is reported at once instead
    // of being collected. The text is built only on failure, which keeps the many passing checks
    // cheap.
    template <class Rule> void expect(bool holds, Rule&& rule)
    {
        ++m_tally.checks;
        if (!holds) {
            fault(rule());
        }
    }

    void fault(const std::string& rule)
    {
        // Only the first fault of a session is reported, since later ones may be mere consequences
        // of it.
        if (!m_ok) {
            return;
        }
        m_ok = false;
        if (++m_tally.faults > kReportedFaults) {
            return;
        }
        std::string recent;
        // The last twelve log entries are shown. The test of the size keeps the unsigned
        // subtraction from wrapping round when the log is shorter.
        const std::size_t from = m_ui.log.size() > 12 ? m_ui.log.size() - 12 : 0;
        for (std::size_t i = from; i < m_ui.log.size(); ++i) {
            recent += "\n    " + m_ui.log[i];
        }
        // Does not stop the test function, so sessions with other seeds still run. The seed shown
        // is enough to play this session again.
        ADD_FAILURE() << "seed " << m_seed << ", step " << m_step << " (game " << m_gamesThisSession << "), action "
                      << m_action << ": " << rule << "\n  the last dialogs:" << recent;
    }

    const std::uint32_t m_seed;
    // The order of the members matters here: the generator comes before the inputs that refer to
    // it, and the folder before the files that are opened in it.
    std::mt19937 m_rng;
    Inputs m_in;
    Tally& m_tally;
    TempFolder m_folder;
    storage::PuzzleFiles m_files{m_folder.path()};
    ScriptedUi m_ui;
    FixedRandom m_random;
    // Built after the objects it is given, so it is also destroyed before them. The members below
    // do not exist yet while it is constructed, so its constructor must not call back into this
    // session.
    app::Lifecycle m_lifecycle{m_ui, m_files, m_random, *this};
    // The loaded logic as the lifecycle wrapped it, and what was unloaded during the running action.
    game::MainGame* m_main = nullptr;
    bonus::BonusRound* m_bonus = nullptr;
    editor::PhraseEditor* m_editor = nullptr;
    game::MainGame* m_goneMain = nullptr;
    bonus::BonusRound* m_goneBonus = nullptr;
    editor::PhraseEditor* m_goneEditor = nullptr;
    std::vector<std::function<void()>> m_later;
    std::vector<Unloaded> m_unloaded;
    // The states as last announced by the change handlers, standing for what the windows display.
    game::MainState m_shownMain;
    bonus::BonusState m_shownBonus;
    editor::EditorState m_shownEditor;
    std::vector<std::string> m_regularList;
    std::vector<std::string> m_bonusList;
    PhraseSet m_everRegular;
    PhraseSet m_everBonus;
    // The totals after the last step of the main game, below which no player may fall.
    std::array<long long, game::kPlayers> m_totals{};
    long long m_carried = 0;
    int m_outcomes = 0;
    int m_questions = 0;
    bool m_editorStoppedClock = false;
    bool m_filesMayHaveChanged = true;  // only the editor writes them
    bool m_ended = false;
    bool m_ok = true;
    int m_gamesThisSession = 0;
    int m_stepsThisGame = 0;
    long long m_step = 0;
    int m_dialogsThisAction = 0;
    std::size_t m_actionLogStart = 0;
    int m_reseedsBefore = 0;
    std::size_t m_drawsLeftBefore = 0;
    std::string m_action;
};

// An unset or empty variable gives the fallback. Text that does not begin with a number makes
// std::stoll throw, which fails the test instead of running with a wrong count.
long long fromEnvironment(const char* name, long long fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::stoll(value) : fallback;
}

// A session plays to its end whatever the count of games, so TALVORIA_RANDOM_SEED=s with
// TALVORIA_RANDOM_GAMES=1 replays session s alone.
TEST(RandomPlay, WholeSessionsKeepEveryRule)
{
    const long long games = fromEnvironment("TALVORIA_RANDOM_GAMES", 300);
    auto seed = static_cast<std::uint32_t>(fromEnvironment("TALVORIA_RANDOM_SEED", 1));
    Tally tally;
    // The count of games is tested between sessions only, so the last session may carry the run
    // past the number asked for.
    while (tally.games < games && tally.faults < kReportedFaults) {
        // The session is a temporary, destroyed with its folder and files before the next one
        // starts, so no session sees the lists another has edited.
        RandomSession(seed++, tally).play();
    }
    // The seed has already moved on past the last session: starting at 1, forty sessions leave it
    // at 41, and the line gives seeds 41 - 40 = 1 to 40.
    std::cout << "random play: " << tally.games << " games in " << tally.sessions << " sessions (seeds "
              << seed - tally.sessions << " to " << seed - 1 << "), " << tally.steps << " steps, " << tally.checks
              << " checks, " << tally.faults << " faults\n";
    for (const auto& [name, count] : tally.events) {
        std::cout << "  " << name << ": " << count << "\n";
    }
}

}  // namespace
}  // namespace talvoria::testing

// Random clicks and keys on the real windows, their dialogs answered as a player would.
#include "app/qt/session.h"
#include "dialog_driver.h"
#include "editor/widgets/editor_window.h"
#include "invariants.h"
#include "random_inputs.h"
#include "scripted_ui.h"
#include "ui/qt/board_cell.h"
#include "ui/qt/qt_services.h"
#include "ui/qt/words.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>

namespace talvoria::testing {
namespace {

using storage::PuzzleList;

// Counted in new main windows: once a session has seen this many, bonusStep queues only "no"
// answers to the play again question, so the session can come to its end.
constexpr int kGamesPerSession = 3;
// An upper bound, not a length: a session normally stops when the end handler runs, and play()
// fails if this many steps pass without that.
constexpr int kStepsPerSession = 1500;
// inspect() counts against this within one step and fails beyond it. A dialog that is held open
// counts twice, once when the hold starts and once when it is let go.
constexpr int kDialogsPerStep = 200;
// A clock this fast lets the countdowns run out within a few steps, while dialogs are open too.
constexpr int kClockMs = 2;

// Asks whether the widget would show if its window did, so the answer depends on the hide and show
// calls inside the window and not on whether the window itself is on screen.
template <class W> bool shown(const W* widget, const QWidget* window)
{
    return widget->isVisibleTo(window);
}

// The caption has to match exactly, including the ampersand that marks the access key: "&SPIN" is
// found, "SPIN" is not. Null when no button matches.
QPushButton* buttonCaptioned(QWidget& window, const QString& caption)
{
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
        if (b->text() == caption) {
            return b;
        }
    }
    return nullptr;
}

// Some callers look an action up by its menu text and others by its object name ("viewreg",
// "regpuz"), so both are compared. Null when neither matches.
QAction* actionNamed(QWidget& window, const QString& textOrName)
{
    for (QAction* a : window.findChildren<QAction*>()) {
        if (a->text() == textOrName || a->objectName() == textOrName) {
            return a;
        }
    }
    return nullptr;
}

// Types as a keyboard would: ASCII key by key, everything else as an input method commits it.
void type(QWidget* box, const std::string& utf8)
{
    const QString text = QString::fromStdString(utf8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() < 0x80) {
            QTest::keyClick(box, text[i].toLatin1());
            continue;
        }
        // A character outside the basic plane takes two QChars, which must be committed together
        // because half a pair is not a character. For such a pair at index 3, length is 2, mid(3,
        // 2) is sent, and i moves to 4 so that the loop goes on at 5.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QInputMethodEvent commit;
        commit.setCommitString(text.mid(i, length));
        QApplication::sendEvent(box, &commit);
        i += length - 1;
    }
}

// The program's own event loop for a while, as between two of a player's actions: the clocks
// tick as they would.
void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Empties the box as a player would, before typing into it.
void clear(QLineEdit* box)
{
    // The selection makes one Delete remove the whole text. On an empty box the key changes
    // nothing.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
}

// One player session in its own temporary folder, driven by a single seed. play() alternates
// between checking all open windows against their state and making one random move; dialogs opened
// by a move are answered by the driver from queues that the move filled beforehand, after
// inspect() has looked at them.
class RandomWindows {
public:
    // `accessKeys`: the player also presses the main window's access keys, Alt+S, Alt+B and Alt+L.
    RandomWindows(std::uint32_t seed, int& games, bool accessKeys)
        : m_seed(seed), m_rng(seed), m_in(m_rng), m_games(games), m_accessKeys(accessKeys)
    {
        // The temporary folder starts without phrases of its own, so both lists are filled before
        // the first window is shown.
        for (const PuzzleList list : {PuzzleList::Regular, PuzzleList::Bonus}) {
            for (const std::string& phrase : starterPhrases(list)) {
                m_files.append(list, phrase);
            }
        }
        // The handler only sets a flag, which checkWindows() and the loop in play() read; the
        // value passed to it plays no part.
        m_session.setEndHandler([this](int) { m_ended = true; });
        m_driver.inspect = [this](QWidget* dialog) { return inspect(dialog); };
    }

    void play()
    {
        // Queued before show(), so that answers are ready if showing the window opens name
        // prompts. Names left over are dropped by the clear in the first step.
        queueNames();
        m_session.show(services::Window::Main);
        for (int step = 0; step < kStepsPerSession && !m_ended && !::testing::Test::HasFailure(); ++step) {
            m_step = step;
            // Lets events that the previous step left pending run first, so that the checks see
            // the windows after that work and not halfway through it.
            QTest::qWait(0);
            // False means that the session has ended or that a rule was broken; the failure is
            // already recorded in the second case, so leaving here skips the "no end" expectation
            // below.
            if (!checkWindows()) {
                return;
            }
            // Answers the last step queued but did not use must not reach this step's dialogs, or
            // a leftover phrase could answer a question it was never meant for.
            m_driver.prompts.clear();
            m_driver.questions.clear();
            // Tops the queue up to eight draws and keeps what is left from earlier steps. Values
            // come from the seeded generator, so the game's own chance follows the seed too.
            while (m_random.values.size() < 8) {
                m_random.values.push_back(m_in.draw());
            }
            m_dialogs = 0;
            // An open editor gets about a quarter of the steps and the game windows the rest, so
            // play goes on behind it. The chance is drawn only while an editor exists.
            if (m_session.editorWindow() && m_in.chance(0.25)) {
                editorStep(*m_session.editorWindow());
            } else if (m_session.mainWindow()) {
                mainStep(*m_session.mainWindow());
            } else if (m_session.bonusWindow()) {
                bonusStep(*m_session.bonusWindow());
            }
            ++m_steps;
        }
        // Running out of steps is itself a failure, since every session is expected to reach its
        // end handler.
        EXPECT_TRUE(m_ended || ::testing::Test::HasFailure())
            << "seed " << m_seed << ": no end after " << kStepsPerSession << " steps";
    }

    int steps() const { return m_steps; }
    long long checks() const { return m_checks; }
    const QStringList& dialogs() const { return m_driver.seen; }

private:
    // Runs while each dialog is open, before the driver answers it. Some dialogs are held open
    // for a few of the driver's polls, so that clock ticks fall due while they are open.
    bool inspect(QWidget* dialog)
    {
        // Returning false leaves the dialog open until the driver's next poll. With m_holdPolls at
        // 2, the call that starts the hold and the next two return false, and the fourth goes on
        // to the checks below.
        if (dialog == m_held && m_holdPolls > 0) {
            --m_holdPolls;
            return false;
        }
        // Only visible message boxes and input dialogs count; the game and editor windows are
        // top-level widgets too but are passed over.
        QStringList open;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) {
                continue;
            }
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                open << box->text();
            } else if (auto* input = qobject_cast<QInputDialog*>(w)) {
                open << input->labelText();
            }
        }
        // Exactly one is expected: a second would mean that an action ran inside an open dialog's
        // event loop. The message adds up to the last eight dialogs seen, to show what led there.
        EXPECT_EQ(open.size(), 1) << where() << "dialogs open at once: " << open.join(" | ").toStdString()
                                  << "\n  after: "
                                  << m_driver.seen.mid(m_driver.seen.size() - 8).join(" | ").toStdString();
        EXPECT_TRUE(m_ui.dialogs.dialogOpen()) << where() << "a dialog the services do not know of";
        if (++m_dialogs > kDialogsPerStep) {
            ADD_FAILURE() << where() << "more than " << kDialogsPerStep << " dialogs in one step";
            // The failure makes play() stop, but only once this step returns, so the dialogs still
            // to come in it are given an answer of each kind.
            m_driver.prompts.push_back({"0"});
            m_driver.questions.push_back(false);
        }
        // The first test keeps a dialog whose hold has just run out from being held again, so
        // every hold ends.
        if (dialog != m_held && m_in.chance(0.3)) {
            m_held = dialog;
            m_holdPolls = m_in.between(1, 8);
            return false;
        }
        // m_held is only compared, never followed, so a dialog that has since been destroyed does
        // no harm; clearing it keeps a later dialog at the same address from being taken for the
        // held one.
        m_held = nullptr;
        return true;
    }

    // Names the seed, step and action in each failure. The seed can be given back through
    // TALVORIA_RANDOM_WINDOW_SEED to start from the same session.
    std::string where() const
    {
        return "seed " + std::to_string(m_seed) + ", step " + std::to_string(m_step) + " (" + m_action + "): ";
    }

    void queueNames()
    {
        // Between none and three names, so that some name prompts also meet an empty queue.
        for (int k = m_in.between(0, 3); k > 0; --k) {
            m_driver.prompts.push_back({QString::fromStdString(m_in.name()), m_in.chance(0.9)});
        }
    }

    // The windows a player should see, each showing its state; false once the game is gone.
    bool checkWindows()
    {
        game::MainWindow* main = m_session.mainWindow();
        bonus::BonusWindow* round = m_session.bonusWindow();
        // A main window not seen at the last check means a new game. m_lastMain is a QPointer and
        // turns null when its window is destroyed, so a new window at the same address is still
        // noticed.
        if (main && main != m_lastMain) {
            ++m_games;
            ++m_gamesThisSession;
            m_editorStoppedClock = false;
        }
        m_lastMain = main;
        // The total is taken the first time a bonus window is seen and stays fixed for that round,
        // as the base that checkBonus() gets in every later step.
        if (round != m_lastBonus && round) {
            m_carried = round->logic().state().total;
        }
        m_lastBonus = round;
        // Placed after the counting so that a game seen last is still counted, and before the
        // window checks because no window has to be open once the session has ended.
        if (m_ended) {
            return false;
        }
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << where() << "a dialog is left open";
        // Exactly one of the two game windows must exist: both at once fails, and so does neither.
        EXPECT_TRUE((main == nullptr) != (round == nullptr))
            << where() << "main window " << main << ", bonus window " << round;
        // The sets only grow. A phrase replaced in the editor leaves the file but may still be on
        // the board of the game in progress, so boards are checked against all phrases read so far
        // and not just the current ones.
        for (const PuzzleList list : {PuzzleList::Regular, PuzzleList::Bonus}) {
            try {
                for (const std::string& p : m_files.readAll(list)) {
                    (list == PuzzleList::Regular ? m_everRegular : m_everBonus).insert(trimRight(p));
                }
            } catch (const storage::StorageError& error) {
                ADD_FAILURE() << where() << error.what();
            }
        }
        Checks checks;
        if (main) {
            EXPECT_TRUE(main->isVisible()) << where() << "the main window is hidden";
            const game::MainState& s = main->logic().state();
            checkMain(checks, s, main->logic().turnClock().running(), m_editorStoppedClock, m_everRegular);
            // Compares each cell widget with the logic's state in both visibility and text, which
            // catches a state change that never reached the screen.
            for (int i = 0; i < game::kCells; ++i) {
                checks.expect(shown(main->cell(i), main) == s.board.cells()[i].visible &&
                                  main->cell(i)->text() == QString::fromStdString(s.board.cells()[i].text),
                              [&] { return "main cell " + std::to_string(i + 1) + " shows other than its state"; });
            }
            checks.expect(buttonCaptioned(*main, "&SPIN")->isEnabled() == s.buttonsEnabled,
                          [] { return "SPIN is enabled other than the state says"; });
            checks.expect(shown(main->letterBox(), main) == s.letterBoxVisible,
                          [] { return "the letter entry is shown other than the state says"; });
        }
        if (round) {
            EXPECT_TRUE(round->isVisible()) << where() << "the bonus window is hidden";
            const bonus::BonusState& s = round->logic().state();
            checkBonus(checks, s, round->logic().answerClock().running(), m_carried, m_everBonus);
            for (int i = 0; i < bonus::kBonusCells; ++i) {
                checks.expect(shown(round->cell(i), round) == s.board.cells()[i].visible &&
                                  round->cell(i)->text() == QString::fromStdString(s.board.cells()[i].text),
                              [&] { return "bonus cell " + std::to_string(i + 1) + " shows other than its state"; });
            }
            checks.expect(shown(round->doneButton(), round) == s.lettersVisible &&
                              shown(round->answerBox(), round) == s.answerVisible,
                          [] { return "the bonus boxes are shown other than the state says"; });
        }
        if (editor::EditorWindow* edit = m_session.editorWindow()) {
            EXPECT_TRUE(edit->isVisible()) << where() << "the editor is hidden";
            const editor::EditorState& s = edit->logic().state();
            const PuzzleList list = s.list;
            // The list is read afresh from the files, so the editor's state is held against what
            // is stored and not against its own copy.
            checkEditor(checks, edit->logic(), m_files.readAll(list));
            // The logic's text goes through the same display conversion before the comparison,
            // because the listing box holds display text.
            const QString listing = ui::toDisplay(edit->logic().listing().text());
            checks.expect(edit->listing()->listingText() == listing, [&] {
                return "the listing box shows " + edit->listing()->listingText().toStdString() + "\n instead of " +
                       listing.toStdString();
            });
            checks.expect(shown(edit->addRegularButton(), edit) == (s.list == storage::PuzzleList::Regular) &&
                              shown(edit->addBonusButton(), edit) == (s.list == storage::PuzzleList::Bonus),
                          [] { return "the other mode's add button is shown"; });
        }
        m_checks += checks.count();
        for (const std::string& rule : checks.broken()) {
            ADD_FAILURE() << where() << rule;
        }
        // Covers only the rules gathered in checks. A failed EXPECT above does not change the
        // result, but it ends the loop in play() through HasFailure().
        return checks.broken().empty();
    }

    // Choices are in thousandths: 250 SPIN, 70 vowel, 100 SOLVE, 230 letter, 200 wait, 50 rename,
    // 30 editor. Leaving the game takes only 3 in 1000, so that most sessions get some way before
    // it. The state reference belongs to the window, so it is read before the action that may
    // close that window.
    void mainStep(game::MainWindow& window)
    {
        const int choice = m_in.between(0, 999);
        const game::MainState& s = window.logic().state();
        if (choice < 250) {
            click(window, "&SPIN");
        } else if (choice < 320) {
            click(window, "&BUY A VOWEL");
        } else if (choice < 420) {
            // Kinds 0 to 4 give the right answer, 5 to 7 a wrong one, 8 and 9 odd text.
            const int kind = m_in.between(0, 9);
            const std::string answer = kind < 5   ? m_in.rightAnswer(s.board.word())
                                       : kind < 8 ? m_in.wrongAnswer(s.board.word())
                                                  : m_in.oddText();
            // The prompt must be queued before the click, because the dialog runs and is answered
            // inside it.
            m_driver.prompts.push_back({QString::fromStdString(answer), kind != 9});
            click(window, "SO&LVE");
        } else if (choice < 650) {
            m_action = "type a letter";
            QLineEdit* entry = window.letterBox();
            // The entry is hidden in some states, and then the step passes without a key.
            if (shown(entry, &window)) {
                // In three cases out of ten the old text stays, so that new letters are added to
                // what an earlier step left.
                if (m_in.chance(0.7)) {
                    clear(entry);
                }
                type(entry, m_in.letterEntry(s.board.word()));
                QTest::keyClick(entry, Qt::Key_Return);
            }
        } else if (choice < 850) {
            m_action = "wait";
            // At kClockMs of 2, a wait of 40 ms leaves room for about twenty clock ticks.
            idle(m_in.between(0, 40));
        } else if (choice < 900) {
            m_action = "rename";
            for (QMenu* menu : window.findChildren<QMenu*>()) {
                if (menu->title() == "Rename Players") {
                    m_driver.prompts.push_back({QString::fromStdString(m_in.name()), m_in.chance(0.9)});
                    menu->actions().at(m_in.between(0, 2))->trigger();
                }
            }
        } else if (choice < 930) {
            m_action = "Edit Phrases";
            // Tells checkMain() that the editor was opened during this game. It stays set after
            // the editor closes and is cleared only when a new main window appears.
            m_editorStoppedClock = true;
            actionNamed(window, "&Edit Phrases")->trigger();
        } else if (choice < 932) {
            m_action = "Exit";
            actionNamed(window, "E&xit")->trigger();
        } else if (choice < 933) {
            m_action = "close the main window from the title bar";
            window.close();
        } else if (choice < 980 && m_accessKeys) {
            // Access keys reach only the active window, and press their button a moment later.
            m_action = "access key";
            window.activateWindow();
            if (QTest::qWaitForWindowActive(&window)) {
                QTest::keyClick(&window, m_in.oneOf(std::vector<Qt::Key>{Qt::Key_S, Qt::Key_B, Qt::Key_L}),
                                Qt::AltModifier);
            }
        } else {
            m_action = "nothing";
        }
    }

    void bonusStep(bonus::BonusWindow& window)
    {
        const bonus::BonusState& s = window.logic().state();
        // Queued whatever the action turns out to be, since the round can also end by its clock
        // during a wait. A "yes" is possible only below the session's game limit, and the names
        // are there for the new game it starts.
        m_driver.questions.push_back(m_gamesThisSession < kGamesPerSession && m_in.chance(0.6));
        queueNames();
        // What a number does depends on the boxes shown: 50 presses Done while the letter boxes
        // are visible, types an answer while the answer box is, and waits when neither is. Only 98
        // and 99 close the window in every state.
        const int choice = m_in.between(0, 99);
        if (s.lettersVisible && choice < 40) {
            m_action = "boxes";
            const std::vector<std::string> boxes = m_in.bonusBoxes();
            for (int k = 0; k < bonus::kBoxes; ++k) {
                clear(window.box(k));
                type(window.box(k), boxes[static_cast<std::size_t>(k)]);
            }
        } else if (s.lettersVisible && choice < 75) {
            m_action = "Done";
            QTest::mouseClick(window.doneButton(), Qt::LeftButton);
        } else if (s.answerVisible && choice < 60) {
            m_action = "answer";
            const int kind = m_in.between(0, 9);
            clear(window.answerBox());
            type(window.answerBox(), kind < 6 ? m_in.rightAnswer(s.board.word()) : m_in.wrongAnswer(s.board.word()));
            QTest::keyClick(window.answerBox(), Qt::Key_Return);
        } else if (choice < 98) {
            m_action = "wait";
            idle(m_in.between(0, 40));
        } else {
            m_action = "close the bonus window from the title bar";
            window.close();
        }
    }

    void editorStep(editor::EditorWindow& window)
    {
        const int choice = m_in.between(0, 99);
        const editor::EditorState& s = window.logic().state();
        const PuzzleList list = s.list;
        if (choice < 40) {
            m_action = "add";
            clear(window.phraseBox());
            // The phrase is made for the board width of the list being edited, so the two lists
            // get different limits.
            type(window.phraseBox(), m_in.phrase(storage::filesOf(list).board.cells()));
            // Both ways of adding are tried; the button has to match the mode, because only that
            // mode's add button is visible.
            if (m_in.chance(0.5)) {
                QTest::keyClick(window.phraseBox(), Qt::Key_Return);
            } else {
                QTest::mouseClick(s.list == storage::PuzzleList::Regular ? window.addRegularButton()
                                                                         : window.addBonusButton(),
                                  Qt::LeftButton);
            }
        } else if (choice < 50) {
            m_action = "view";
            actionNamed(window, m_in.chance(0.5) ? "viewreg" : "viewbon")->trigger();
        } else if (choice < 80) {
            m_action = "replace";
            // Drawn without regard to the list on view, so a replace can also target the other
            // one.
            const bool regular = m_in.chance(0.5);
            const int count = m_files.readCount(regular ? PuzzleList::Regular : PuzzleList::Bonus);
            // Prompts are used in order, so this number comes before the usual one. With 5 phrases
            // it lies between 6 and 14, past the end of the list, and the next prompt then gives a
            // number from -1 to 5.
            if (m_in.chance(0.4)) {
                m_driver.prompts.push_back({QString::number(count + m_in.between(1, 9))});
            }
            m_driver.prompts.push_back({QString::number(m_in.between(-1, count))});
            m_driver.prompts.push_back({QString::fromStdString(m_in.phrase(regular ? 52 : 20)), m_in.chance(0.9)});
            actionNamed(window, regular ? "regpuz" : "bonpuz")->trigger();
        } else if (choice < 90) {
            m_action = "Close";
            QTest::mouseClick(window.closeButton(), Qt::LeftButton);
        } else {
            m_action = "close from the title bar";
            window.close();
        }
    }

    void click(QWidget& window, const QString& caption)
    {
        m_action = caption.toStdString();
        QPushButton* button = buttonCaptioned(window, caption);
        // ASSERT leaves only this function, not the step or the session; play() stops at its next
        // loop test.
        ASSERT_NE(button, nullptr) << caption.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Members are built in this order, and later ones use earlier ones: the folder gives the files
    // their path, and the session is built from the services, files and random source. Destruction
    // runs the other way, so the session goes before what it was given. Keep the order when adding
    // members.
    const std::uint32_t m_seed;
    std::mt19937 m_rng;
    Inputs m_in;
    int& m_games;
    const bool m_accessKeys;
    TempFolder m_folder;
    storage::PuzzleFiles m_files{m_folder.path()};
    FixedRandom m_random;
    ui::QtServices m_ui{kClockMs};
    app::Session m_session{m_ui.all(), m_files, m_random};
    DialogDriver m_driver;
    QPointer<game::MainWindow> m_lastMain;
    QPointer<bonus::BonusWindow> m_lastBonus;
    PhraseSet m_everRegular;
    PhraseSet m_everBonus;
    long long m_carried = 0;
    bool m_editorStoppedClock = false;
    bool m_ended = false;
    int m_gamesThisSession = 0;
    int m_step = 0;
    int m_steps = 0;
    int m_dialogs = 0;
    QWidget* m_held = nullptr;
    int m_holdPolls = 0;
    long long m_checks = 0;
    std::string m_action;
};

// Plays sessions from the first seed on until the number of games is reached; both can be
// raised for longer local runs with TALVORIA_RANDOM_WINDOW_GAMES and TALVORIA_RANDOM_WINDOW_SEED.
void playRandomWindows(bool accessKeys)
{
    const char* wanted = std::getenv("TALVORIA_RANDOM_WINDOW_GAMES");
    // An empty variable counts as unset, giving 5 games and, below, seed 1. Text that is not a
    // number makes stoi throw.
    const int target = wanted && *wanted ? std::stoi(wanted) : 5;
    const char* first = std::getenv("TALVORIA_RANDOM_WINDOW_SEED");
    int games = 0;
    int steps = 0;
    long long checks = 0;
    std::map<QString, int> reached;
    // Each session takes the next seed. The target is tested only between sessions, so it can be
    // passed: with 5 wanted, two sessions of three games end at 6.
    for (auto seed = static_cast<std::uint32_t>(first && *first ? std::stoul(first) : 1);
         games < target && !::testing::Test::HasFailure(); ++seed) {
        RandomWindows run(seed, games, accessKeys);
        run.play();
        steps += run.steps();
        checks += run.checks();
        for (const QString& dialog : run.dialogs()) {
            for (const char* text : {" Wins", "Time Up", "You Win", "You lose", "The old puzzle", "That phrase",
                                     "Bankcrupt", "Please enter your three", "play again"}) {
                // Adds 1 or 0. The zero matters as well, since it creates the entry, and the
                // report then shows a text that no dialog contained as 0 instead of leaving it
                // out.
                reached[text] += dialog.contains(text);
            }
        }
    }
    std::cout << "random windows: " << games << " games, " << steps << " steps, " << checks << " checks\n";
    for (const auto& [text, count] : reached) {
        std::cout << "  \"" << text.toStdString() << "\": " << count << "\n";
    }
}

TEST(RandomWindows, RandomClicksAndKeysKeepTheWindowsWhole)
{
    playRandomWindows(false);
}

// Starts from the same seeds as the test above, with choices 933 to 979 now pressing an access
// key.
TEST(RandomWindows, RandomAccessKeysKeepTheWindowsWhole)
{
    playRandomWindows(true);
}

// An access key presses its button at once and clicks it a tenth of a second later, from a
// timer that also runs inside any modal dialog opened meanwhile. Alt+B with no money opens a
// message; Alt+S pressed right after must not spin inside it.
TEST(RandomWindows, AccessKeyPressedBeforeADialogOpensStartsNoActionInsideIt)
{
    TempFolder folder;
    storage::PuzzleFiles files{folder.path()};
    files.append(PuzzleList::Regular, "HELLO WORLD");
    FixedRandom random;
    ui::QtServices ui;
    app::Session session{ui.all(), files, random};
    session.setEndHandler([](int) {});
    DialogDriver driver;
    session.show(services::Window::Main);
    game::MainWindow* main = session.mainWindow();
    ASSERT_NE(main, nullptr);
    QPushButton* spin = buttonCaptioned(*main, "&SPIN");
    // Set after show(), so that nothing drawn while the window is set up can use it. A spin that
    // did start would find this value.
    random.values = {wheelDraw(11)};  // Bankcrupt
    int most = 0;
    // Each dialog stays open until SPIN's delayed click has come.
    driver.inspect = [&](QWidget*) {
        int open = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            open += w->isVisible() && (qobject_cast<QMessageBox*>(w) || qobject_cast<QInputDialog*>(w));
        }
        // Keeps the largest number of dialogs open at the same moment over all polls, since a
        // second one could be gone again by the time the test looks.
        most = std::max(most, open);
        return !spin->isDown();
    };
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    // The order matters: B's click comes due first and opens its message while SPIN is still held
    // down, so SPIN's click falls inside that message's event loop.
    QTest::keyClick(main, Qt::Key_B, Qt::AltModifier);
    QTest::keyClick(main, Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(spin->isDown()) << "Alt+S holds SPIN down until its click";
    // Waits for both the delayed click and the closing of the last dialog, so that the count below
    // is final.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !spin->isDown() && !QApplication::activeModalWidget(); }));
    // One, not zero: the message must have opened, and nothing may have opened on top of it.
    EXPECT_EQ(most, 1) << "dialogs seen: " << driver.seen.join(" | ").toStdString();
}

// The same delayed click as above, on SOLVE in the third round: the winning answer unloads the
// main window while the vowel refusal, a dialog of that window, is still open: the window would
// be destroyed inside the refusal's event loop, taking the message box on the stack with it.
TEST(RandomWindows, AccessKeyWinningTheGameInsideADialogLeavesTheBonusRoundRunning)
{
    TempFolder folder;
    storage::PuzzleFiles files{folder.path()};
    files.append(PuzzleList::Regular, "HELLO WORLD");
    files.append(PuzzleList::Bonus, "GREEN TEA");
    FixedRandom random;
    ui::QtServices ui;
    app::Session session{ui.all(), files, random};
    session.setEndHandler([](int) {});
    DialogDriver driver;
    session.show(services::Window::Main);
    // A QPointer, because winning may destroy the window; it then reads as null and can still be
    // tested at the end.
    QPointer<game::MainWindow> main = session.mainWindow();
    ASSERT_NE(main, nullptr);
    // Solving the puzzle twice brings the game to the third round, where the next right answer
    // wins it.
    for (int round = 1; round <= 2; ++round) {
        driver.prompts.push_back({"hello world"});
        QTest::mouseClick(buttonCaptioned(*main, "SO&LVE"), Qt::LeftButton);
    }
    ASSERT_EQ(main->logic().state().round, 3);
    QPointer<QPushButton> solve = buttonCaptioned(*main, "SO&LVE");
    int most = 0;
    // Each dialog stays open until SOLVE's delayed click has come.
    driver.inspect = [&](QWidget*) {
        int open = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            open += w->isVisible() && (qobject_cast<QMessageBox*>(w) || qobject_cast<QInputDialog*>(w));
        }
        most = std::max(most, open);
        // A destroyed button counts as clicked. Without the null test, the dialog would be waiting
        // on a button that no longer exists.
        return solve.isNull() || !solve->isDown();
    };
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    // SOLVE's answer is queued before its key, since the delayed click can come at any time once
    // events run.
    driver.prompts.push_back({"hello world"});
    QTest::keyClick(main, Qt::Key_L, Qt::AltModifier);
    ASSERT_TRUE(solve->isDown()) << "Alt+L holds SOLVE down until its click";
    // Clicked with the mouse while SOLVE is still held down, so the refusal opens at once and
    // SOLVE's delayed click comes due inside it.
    QTest::mouseClick(buttonCaptioned(*main, "&BUY A VOWEL"), Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (solve.isNull() || !solve->isDown()) && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(most, 1) << "dialogs seen: " << driver.seen.join(" | ").toStdString();
    // Either outcome will do: the main window is still there, or the bonus window has taken its
    // place.
    EXPECT_TRUE(!main.isNull() || session.bonusWindow() != nullptr) << "no game window is left";
}

}  // namespace
}  // namespace talvoria::testing

/*
 * Plays the game through the session's own windows: replies for prompts and questions are queued
 * in a scripted driver, buttons and boxes get clicks and keys, and the driver's record of what was
 * shown is checked in order. A reply has to be queued before the click that asks for it. The
 * session replaces the main window by the bonus window and, after a yes to playing again, by a new
 * main window, so the tests fetch the pointers anew after each change. Old windows go away only
 * when the tests deliver the deferred deletions.
 */
#include "app/qt/session.h"
#include "program_fixture.h"
#include "scripted_ui.h"
#include "ui/qt/qt_services.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace talvoria {
namespace {

// Whole games through the real windows and dialogs, from the name prompts to the play-again
// question, on one regular and one bonus puzzle.
class WholeGameTest : public ::testing::Test, protected testing::ProgramOnFolder {
protected:
    void SetUp() override
    {
        // With one puzzle in each list, every round of both games in the first test shows the same
        // phrase, which lets playGame give fixed answers.
        files.append(storage::PuzzleList::Regular, "HELLO WORLD");
        files.append(storage::PuzzleList::Bonus, "GREEN TEA");
    }

    // Plays one game in which player 1 earns 300 on an L, then the three players solve a
    // round each, and the bonus is answered with `bonusAnswer`.
    void playGame(const QString& bonusAnswer)
    {
        // A failed ASSERT leaves only this helper, and the calling test goes on after it.
        ASSERT_NE(session.mainWindow(), nullptr);
        // QPointer turns null when the window is deleted, which the check after the third round
        // relies on.
        QPointer<game::MainWindow> window = session.mainWindow();
        // HELLO WORLD has three Ls, so a spin of 150 brings 3 x 150 = 450, the total shown in the
        // messages.
        random.values = {testing::wheelDraw(0)};  // 150
        clickButton(*window, "&SPIN");
        QTest::keyClicks(window->letterBox(), "l");
        QTest::keyClick(window->letterBox(), Qt::Key_Return);
        for (int round = 1; round <= 3; ++round) {
            driver.prompts.push_back({"hello world"});
            clickButton(*window, "SO&LVE");
        }
        // deleteLater waits for the event loop, which does not run between these steps, so the
        // deletion is delivered by hand. Without this the old main window would still exist at the
        // next check.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull()) << "the main window is gone once the bonus round starts";
        bonus::BonusWindow* bonus = session.bonusWindow();
        ASSERT_NE(bonus, nullptr);
        for (int k = 0; k < 4; ++k) {
            QTest::keyClicks(bonus->box(k), QStringList{"g", "c", "d", "a"}[k]);
        }
        QTest::mouseClick(bonus->doneButton(), Qt::LeftButton);
        ASSERT_TRUE(bonus->answerBox()->isVisible());
        QTest::keyClicks(bonus->answerBox(), bonusAnswer);
        QTest::keyClick(bonus->answerBox(), Qt::Key_Return);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void clickButton(QWidget& window, const QString& caption)
    {
        QPushButton* button = testing::buttonIn(window, caption);
        ASSERT_NE(button, nullptr) << caption.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

TEST_F(WholeGameTest, TwoGamesFromTheNamePromptsToPlayAgain)
{
    driver.prompts = {{"ANN"}, {"BOB"}, {"CY"}};
    // Yes to the first play-again question starts the second game, and no to the second one ends
    // the program.
    driver.questions = {true, false};
    session.show(services::Window::Main);
    playGame("green tea");
    // The bonus adds 25,000 to the 450 of the rounds, which makes the 25450 of the grand total.
    const QStringList firstGame = {
        "Talvoria: Player 1, Please enter your name",
        "Talvoria: Player 2, Please enter your name",
        "Talvoria: Player 3, Please enter your name",
        "Talvoria: Prepare to start round 1",
        "Solve: Solve the puzzle",
        "Talvoria: Player 1 Wins",
        "Talvoria: Prepare to start round 2",
        "Solve: Solve the puzzle",
        "Talvoria: Player 2 Wins",
        "Talvoria: Prepare to start round 3",
        "Solve: Solve the puzzle",
        "Talvoria: Player 3 Wins",
        "Talvoria: 450",
        "Talvoria: 0",
        "Talvoria: 0",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one message, too long for one literal
        "Talvoria: Congratulations Player 1. You won the game. Get ready for the Bonus Round with a chance to "
        "win $25,000",
        "Talvoria: 450",
        "Talvoria: You Win $25,000\nYour grand total is $25450",
        "Talvoria: Do you wish to play again?",
    };
    // The list is cut to the first game's length because the second game's opening prompts are
    // already recorded behind it.
    EXPECT_EQ(driver.seen.mid(0, firstGame.size()), firstGame);
    EXPECT_EQ(session.bonusWindow(), nullptr) << "play again unloads the bonus round";
    ASSERT_NE(session.mainWindow(), nullptr) << "and opens a fresh main window";
    EXPECT_EQ(session.mainWindow()->logic().state().totalMoney, (std::array<long long, 3>{0, 0, 0}));
    EXPECT_EQ(session.mainWindow()->logic().state().names[0], "Player 1") << "new names were asked for";
    EXPECT_EQ(driver.seen.mid(firstGame.size(), 4), firstGame.mid(0, 4));

    driver.seen.clear();
    playGame("GREEN PEA");
    // GREEN PEA misses by one letter, so the 450 stays without the bonus. The phrase comes back
    // with the trailing blanks of the board word.
    EXPECT_EQ(driver.seen.mid(driver.seen.size() - 3),
              (QStringList{"Talvoria: 450", "Talvoria: You lose\nThe word was GREEN TEA           \nYou still won $450",
                           "Talvoria: Do you wish to play again?"}));
    EXPECT_EQ(endStatus, 0);
}

TEST_F(WholeGameTest, TheNextGameOfASittingPlaysPuzzlesNotPlayedYet)
{
    // With the puzzles from SetUp this makes six regular and two bonus ones, just enough for two
    // games of three rounds and a bonus, so a repeated puzzle would show up in the final list.
    for (const char* phrase : {"SECOND ROUND", "THIRD ROUND", "FOURTH ROUND", "FIFTH ROUND", "SIXTH ROUND"}) {
        files.append(storage::PuzzleList::Regular, phrase);
    }
    files.append(storage::PuzzleList::Bonus, "DICE BOX");
    driver.questions = {true, false};
    session.show(services::Window::Main);
    // The random source gives 0 throughout: every draw is the first puzzle not played yet.
    std::vector<std::string> played;
    for (int game = 1; game <= 2; ++game) {
        QPointer<game::MainWindow> window = session.mainWindow();
        ASSERT_NE(window, nullptr) << "game " << game;
        for (int round = 1; round <= 3; ++round) {
            // The word is read before the click, as solving moves the game on to the next puzzle.
            const std::string& word = window->logic().state().board.word();
            // Cuts the blanks that pad the board word: for DICE BOX the last letter is at index 7,
            // so 8 characters are kept. A blank word would give an empty string, since npos + 1
            // wraps to 0.
            played.push_back(word.substr(0, word.find_last_not_of(' ') + 1));
            driver.prompts.push_back({QString::fromStdString(played.back())});
            clickButton(*window, "SO&LVE");
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        bonus::BonusWindow* bonus = session.bonusWindow();
        ASSERT_NE(bonus, nullptr) << "game " << game;
        const std::string& word = bonus->logic().state().board.word();
        played.push_back(word.substr(0, word.find_last_not_of(' ') + 1));
        for (int k = 0; k < 4; ++k) {
            QTest::keyClicks(bonus->box(k), QStringList{"g", "c", "d", "a"}[k]);
        }
        QTest::mouseClick(bonus->doneButton(), Qt::LeftButton);
        QTest::keyClicks(bonus->answerBox(), QString::fromStdString(played.back()));
        QTest::keyClick(bonus->answerBox(), Qt::Key_Return);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(played, (std::vector<std::string>{"HELLO WORLD", "SECOND ROUND", "THIRD ROUND", "GREEN TEA",
                                                "FOURTH ROUND", "FIFTH ROUND", "SIXTH ROUND", "DICE BOX"}));
    EXPECT_EQ(endStatus, 0);
}

}  // namespace
}  // namespace talvoria

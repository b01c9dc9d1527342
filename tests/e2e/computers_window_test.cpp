// A whole game in the real windows with a person in seat 1, driven by the test, and two computers.
#include "app/qt/session.h"
#include "dialog_driver.h"
#include "scripted_ui.h"
#include "ui/qt/qt_services.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace talvoria {
namespace {

using services::SeatPlayer;

// The test runs the event loop itself in short slices, so the windows, the timers and the
// computers go on between its checks until the end handler reports a status.
TEST(ComputersWindow, APersonAndTwoComputersPlayAWholeGame)
{
    testing::TempFolder folder;
    storage::PuzzleFiles files(folder.path());
    // The word list given to the computers further down holds each word of these phrases and of
    // the bonus phrase.
    for (const char* phrase : {"HELLO WORLD", "GOOD MORNING", "THANK YOU"}) {
        files.append(storage::PuzzleList::Regular, phrase);
    }
    files.append(storage::PuzzleList::Bonus, "GREEN TEA");
    testing::FixedRandom random;
    // The clocks at a fiftieth of their pace: a computer's pauses shrink with them.
    ui::QtServices ui(20);
    // Seat 1 is left as it is and stays the person's. The choices hold plain integers, hence the
    // casts.
    ui.choices.change([](services::Choices& c) {
        c.seat2 = static_cast<int>(SeatPlayer::Hard);
        c.seat3 = static_cast<int>(SeatPlayer::Medium);
    });
    players::WordLists words;
    words.put(players::WordList(core::Language::English,
                                {"HELLO", "WORLD", "GOOD", "MORNING", "THANK", "YOU", "GREEN", "TEA"}));
    // The computers draw from the time, unlike the session with its fixed source, so their play
    // can differ between runs. The test therefore expects no particular winner.
    core::TimeSeededRandom computerRandom;
    app::Session session(ui.all(), files, random);
    session.setComputerSources(words, computerRandom);
    // Negative means that the game has not ended yet; the loop below runs on that.
    int endStatus = -1;
    session.setEndHandler([&](int status) { endStatus = status; });
    testing::DialogDriver driver;
    // One name for one person: the computers' seats must not use up a prompt. The false below is
    // the no to another game. Both are queued before the main window is shown, as the checks on
    // the dialogs follow straight after.
    driver.prompts = {{"ANN"}};
    driver.questions = {false};
    session.show(services::Window::Main);
    ASSERT_NE(session.mainWindow(), nullptr);
    EXPECT_EQ(driver.seen.count(QStringLiteral("Talvoria: Player 2, Please enter your name")), 0)
        << "a computer is asked no name";
    const auto* seat2 = session.mainWindow()->findChild<QLabel*>(QStringLiteral("play2"));
    ASSERT_NE(seat2, nullptr);
    EXPECT_TRUE(seat2->text().startsWith(QStringLiteral("◆ "))) << seat2->text().toStdString();

    // The person solves whenever it is their turn; the computers play theirs by themselves.
    bool bonusSeen = false;
    // At least 3000 times 5 ms, or 15 seconds. A game that hangs leaves the loop with endStatus
    // still -1 and fails the check after it.
    for (int wait = 0; wait < 3000 && endStatus < 0; ++wait) {
        QTest::qWait(5);
        // Pending deletions are carried out before this round asks the session for its windows.
        // The pointers are fetched anew each time, since a window may be gone by the next round.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (game::MainWindow* window = session.mainWindow(); window && window->isVisible()) {
            const game::MainState& s = window->logic().state();
            // An open modal dialog would keep the click from reaching the button, so the person
            // waits for it to close.
            if (s.activePlayer == 1 && s.buttonsEnabled && QApplication::activeModalWidget() == nullptr) {
                const std::string& word = s.board.word();
                // The answer is read off the board and cut after its last non-blank: "HELLO WORLD
                // " has it at index 10, so 11 characters are kept. It is queued before the click
                // that asks for it.
                driver.prompts.push_back({QString::fromStdString(word.substr(0, word.find_last_not_of(' ') + 1))});
                auto* solve = window->findChild<QPushButton*>(QStringLiteral("Command3"));
                ASSERT_NE(solve, nullptr);
                QTest::mouseClick(solve, Qt::LeftButton);
            }
        }
        if (bonus::BonusWindow* bonus = session.bonusWindow(); bonus && !bonusSeen) {
            // The bonus window stays open over many rounds of the loop; the flag makes the person
            // answer it once.
            bonusSeen = true;
            if (!bonus->logic().computerPlays()) {
                // The person won the main game: they answer the bonus round too.
                for (int k = 0; k < 4; ++k) {
                    QTest::keyClicks(bonus->box(k), QStringList{"g", "c", "d", "a"}[k]);
                }
                QTest::mouseClick(bonus->doneButton(), Qt::LeftButton);
                QTest::keyClicks(bonus->answerBox(), QStringLiteral("green tea"));
                QTest::keyClick(bonus->answerBox(), Qt::Key_Return);
            }
        }
    }
    EXPECT_EQ(endStatus, 0) << "the game ended with its bonus round and no to playing again";
    EXPECT_TRUE(bonusSeen);
    EXPECT_EQ(driver.seen.count(QStringLiteral("Talvoria: Time Up")), 0) << "the computers act before the clock ends";
    EXPECT_TRUE(driver.seen.contains(QStringLiteral("Talvoria: Do you wish to play again?")));
}

}  // namespace
}  // namespace talvoria

// Computer players in the main game: their seats, their pace, and their moves through the game's own actions.
#include "core/codepage.h"
#include "game/main_game.h"
#include "scripted_ui.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace talvoria::game {
namespace {

using services::SeatPlayer;

// The most steps of a computer's pause before it acts: its thinking, then its typing.
constexpr int kMostSteps = players::kThinkingSteps + players::kThinkingStepsMore + players::kTypingSteps;

class ComputersTest : public ::testing::Test {
protected:
    // The words as a list file holds them: a capital would make a word a name, which no list takes.
    ComputersTest() { words.put(players::WordList(core::Language::English, {"banana", "bread", "hello", "world"})); }

    // A game whose only puzzle is `phrase`, its seats played as given; the people's names answered.
    void start(std::array<SeatPlayer, kPlayers> seats, const std::string& phrase = "BANANA BREAD")
    {
        files.append(storage::PuzzleList::Regular, phrase);
        for (int k = 0; k < kPlayers; ++k) {
            ui.choicesNow.seatKind(k + 1) = static_cast<int>(seats[k]);
        }
        ui.prompts = {"ANN", "BOB", "CY"};
        game = std::make_unique<MainGame>(ui, ui, files, random, ui.drawnRegular);
        game->setComputerSources(words, computerRandom);
        game->load();
    }
    const MainState& s() const { return game->state(); }
    // Lets time pass as it does at the table: a second of the turn clock every ten steps.
    void steps(int n)
    {
        for (int i = 0; i < n; ++i) {
            ui.step();
            if (++m_steps % 10 == 0) {
                ui.tick();
            }
        }
    }
    bool logged(const std::string& entry) const
    {
        return std::find(ui.log.begin(), ui.log.end(), entry) != ui.log.end();
    }

    testing::TempFolder folder;
    storage::PuzzleFiles files{folder.path()};
    testing::ScriptedUi ui;
    testing::FixedRandom random;
    testing::FixedRandom computerRandom;
    players::WordLists words;
    std::unique_ptr<MainGame> game;

private:
    int m_steps = 0;
};

TEST_F(ComputersTest, AComputerIsAskedNoNameAndIsNamedAsOne)
{
    start({SeatPlayer::Person, SeatPlayer::Hard, SeatPlayer::Person});
    EXPECT_EQ(std::count_if(ui.log.begin(), ui.log.end(),
                            [](const std::string& e) { return e.rfind("prompt: Player", 0) == 0; }),
              2);
    EXPECT_FALSE(logged("prompt: Player 2, Please enter your name"));
    EXPECT_EQ(s().names[1], "Max");
    EXPECT_EQ(game->spokenName(2), "Max (computer)");
    EXPECT_EQ(game->spokenName(1), "ANN");
    ui.prompts = {"EVE"};
    game->renameClicked(2);
    EXPECT_EQ(s().names[1], "Max") << "only the people are renamed";
    EXPECT_FALSE(ui.unattended);
}

TEST_F(ComputersTest, ThreeComputersPlayAWholeGameWithNobodyAtTheTable)
{
    start({SeatPlayer::Easy, SeatPlayer::Medium, SeatPlayer::Hard});
    EXPECT_TRUE(ui.unattended) << "the messages close by themselves";
    EXPECT_TRUE(
        std::none_of(ui.log.begin(), ui.log.end(), [](const std::string& e) { return e.rfind("prompt", 0) == 0; }));
    for (int i = 0; i < 100000 && ui.carriedTotals.empty(); ++i) {
        steps(1);
    }
    EXPECT_EQ(ui.carriedTotals.size(), 1U) << "the third round was won";
    EXPECT_FALSE(logged("message: Time Up")) << "a computer acts before its clock runs out";
}

TEST_F(ComputersTest, AComputerThinksThenActsThroughTheGamesOwnActions)
{
    start({SeatPlayer::Hard, SeatPlayer::Person, SeatPlayer::Person});
    EXPECT_EQ(s().thinking, 1);
    ASSERT_EQ(std::count(ui.announced.begin(), ui.announced.end(), "announce: Ada (computer) is thinking."), 1);
    steps(players::kThinkingSteps - 1);
    EXPECT_TRUE(s().buttonsEnabled) << "it thinks at least 1.2 seconds";
    // A person's clicks and keys do nothing in a computer's turn.
    game->spinClicked();
    game->buyVowelClicked();
    EXPECT_TRUE(s().buttonsEnabled);
    random.values = {testing::wheelDraw(6)};
    steps(1);  // its own draws, all 0 here, make every pause the shortest
    ASSERT_TRUE(s().letterBoxVisible) << "a Hard player spins first on a blank board";
    steps(players::kThinkingSteps);
    ASSERT_EQ(core::characterCount(s().letterBox), 1U) << "the letter is typed into the box";
    EXPECT_TRUE(s().letterBoxVisible) << "and entered a moment later";
    const std::string letter = s().letterBox;
    steps(players::kTypingSteps);
    EXPECT_EQ(s().lettersLeft.find(letter), std::string::npos) << letter << " was called";
    EXPECT_EQ(std::count(ui.announced.begin(), ui.announced.end(), "announce: Ada (computer) is thinking."), 1)
        << "its thinking is said once a turn";
}

TEST_F(ComputersTest, APauseAndTheEditorHoldAComputer)
{
    start({SeatPlayer::Medium, SeatPlayer::Person, SeatPlayer::Person});
    game->pause();
    steps(3 * kMostSteps);
    EXPECT_TRUE(s().buttonsEnabled) << "nothing moves while paused";
    game->resume();
    game->editPhrasesClicked();
    steps(3 * kMostSteps);
    EXPECT_TRUE(s().buttonsEnabled) << "nor while the editor has the focus";
    EXPECT_EQ(s().thinking, 0);
    game->activated();
    EXPECT_EQ(s().thinking, 1) << "the main window back, it thinks again";
    random.values = {testing::wheelDraw(6)};
    steps(kMostSteps);
    EXPECT_FALSE(s().buttonsEnabled && s().activePlayer == 1) << "it has made its move";
}

TEST_F(ComputersTest, ThreePeopleArePlayedExactlyAsBefore)
{
    start({SeatPlayer::Person, SeatPlayer::Person, SeatPlayer::Person});
    EXPECT_EQ(s().thinking, 0);
    EXPECT_FALSE(game->computerClock().running());
    steps(5 * kMostSteps);
    EXPECT_TRUE(ui.announced.end() == std::find_if(ui.announced.begin(), ui.announced.end(), [](const std::string& a) {
                    return a.find("thinking") != std::string::npos;
                }));
}

}  // namespace
}  // namespace talvoria::game

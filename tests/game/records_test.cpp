// A finished game reaches the records: its entry at the third round's end, completed by the bonus round.
#include "app/lifecycle.h"
#include "no_views.h"
#include "scripted_ui.h"

#include <gtest/gtest.h>

namespace talvoria {
namespace {

using storage::PuzzleList;

// Keeps what the game hands over; a fault, when set, is told once after the next call.
class KeptRecords final : public records::GameRecords {
public:
    std::vector<records::BestGame> bestGames() override { return {}; }
    std::vector<records::BonusWin> bonusWins() override { return {}; }
    std::vector<records::NameStatistics> nameStatistics() override { return {}; }
    void clear() override {}
    bool keeping() const override { return keeps; }
    std::optional<records::EntryId> gameFinished(const records::FinishedGame& game) override
    {
        games.push_back(game);
        // The game is noted even when keeps is false; what is withheld is the id. The size is read
        // after the push, so the first entry gets 41 + 1 = 42.
        return keeps ? std::optional<records::EntryId>(41 + static_cast<int>(games.size())) : std::nullopt;
    }
    void bonusFinished(records::EntryId entry, const records::BonusResult& result) override
    {
        bonuses.emplace_back(entry, result);
    }
    // The exchange hands the fault over and leaves nullopt behind, so asking again yields nothing.
    std::optional<core::Message> takeFault() override { return std::exchange(fault, std::nullopt); }

    std::vector<records::FinishedGame> games;
    std::vector<std::pair<records::EntryId, records::BonusResult>> bonuses;
    std::optional<core::Message> fault;
    bool keeps = true;
};

// Plays through a real Lifecycle, with KeptRecords standing where the records go. playThreeRounds
// has to come before answerTheBonus, which needs the bonus round to exist.
class RecordsOfAGame : public ::testing::Test {
protected:
    RecordsOfAGame()
    {
        files.append(PuzzleList::Regular, "BANANA BREAD");
        files.append(PuzzleList::Bonus, "GREEN TEA");
    }
    // Three rounds: ANN wins the first with 1000, BOB the second with 1500, CY the third with 500.
    void playThreeRounds()
    {
        // The names are queued before the window is shown, since starting the game asks for them;
        // the answers to the solve prompts are added behind them.
        ui.prompts = {"ANN", "BOB", "CY"};
        lifecycle.show(services::Window::Main);
        game::MainGame& game = *lifecycle.mainGame();
        // Each place a letter fills in BANANA BREAD pays 500: two Ns make ANN's 1000, two Bs and
        // one R BOB's 1500, one D CY's 500.
        const auto earn = [&](const std::string& letter) {
            random.values.push_back(testing::wheelDraw(9));  // 500 a letter
            game.spinClicked();
            game.setLetterText(letter);
            game.letterEnter();
        };
        const auto solve = [&] {
            ui.prompts.emplace_back("BANANA BREAD");
            game.solveClicked();
        };
        earn("n");
        solve();
        earn("b");
        earn("r");
        solve();
        earn("d");
        solve();
        views.runLater();
    }
    void answerTheBonus(const std::string& answer)
    {
        bonus::BonusRound& round = *lifecycle.bonusRound();
        for (int k = 0; k < bonus::kBoxes; ++k) {
            // Boxes 0 to 3 get B, C, D and the vowel A; the literal has to hold a letter for each
            // of the kBoxes boxes.
            round.setBoxText(k, std::string(1, "BCDA"[k]));
        }
        round.doneClicked();
        round.setAnswerText(answer);
        round.answerEnter();
    }

    testing::TempFolder folder;
    storage::PuzzleFiles files{folder.path()};
    testing::ScriptedUi ui;
    testing::FixedRandom random;
    testing::NoViews views;
    KeptRecords kept;
    // Declared last, so it is built after the objects passed to it and destroyed before them.
    app::Lifecycle lifecycle{ui, files, random, views, kept};
};

TEST_F(RecordsOfAGame, TheThirdRoundKeepsTheGameAndTheBonusRoundCompletesIt)
{
    playThreeRounds();
    ASSERT_EQ(kept.games.size(), 1u);
    const records::FinishedGame& game = kept.games.front();
    EXPECT_EQ(game.players[0], (records::PlayerResult{"ANN", 1000, 1}));
    EXPECT_EQ(game.players[1], (records::PlayerResult{"BOB", 1500, 1}));
    EXPECT_EQ(game.players[2], (records::PlayerResult{"CY", 500, 1}));
    // Seats count from 1: BOB, at index 1 of players, goes on with the highest total, 1500.
    EXPECT_EQ(game.bonusSeat, 2);
    EXPECT_TRUE(kept.bonuses.empty()) << "the bonus round has not ended";

    answerTheBonus("GREEN TEA");
    ASSERT_EQ(kept.bonuses.size(), 1u);
    EXPECT_EQ(kept.bonuses[0].first, 42) << "the entry the third round made";
    EXPECT_EQ(kept.bonuses[0].second.won, true);
    // The prize of 25,000 on top of the 1500 BOB brought from the three rounds.
    EXPECT_EQ(kept.bonuses[0].second.grandTotal, 26500);
    EXPECT_EQ(kept.bonuses[0].second.puzzle.substr(0, 9), "GREEN TEA");
    EXPECT_EQ(ui.log.end()[-2], "message: You Win $25,000\n\rYour grand total is $26500")
        << "the game's messages are as without records";
}

TEST_F(RecordsOfAGame, ALostBonusRoundIsKeptAsLost)
{
    playThreeRounds();
    answerTheBonus("GREEN PEA");
    ASSERT_EQ(kept.bonuses.size(), 1u);
    EXPECT_FALSE(kept.bonuses[0].second.won);
    // No prize is added: the 1500 from the three rounds stands.
    EXPECT_EQ(kept.bonuses[0].second.grandTotal, 1500);
}

TEST_F(RecordsOfAGame, AFaultIsSaidOnceAndTheGamePlaysOn)
{
    // Without an id from gameFinished there is no entry for bonusFinished to complete, so bonuses
    // has to stay empty even though the bonus round is won.
    kept.keeps = false;
    kept.fault =
        core::Message{.text = core::Text::RecordsDamaged, .detail = "file is not a database", .file = "records.sqlite"};
    playThreeRounds();
    const auto said = std::count(
        ui.log.begin(), ui.log.end(),
        "message: records.sqlite: is damaged (file is not a database)\r\nThe game goes on without keeping records.");
    EXPECT_EQ(said, 1);
    // An ASSERT, because answerTheBonus dereferences this pointer: the test has to stop here if it
    // is null.
    ASSERT_NE(lifecycle.bonusRound(), nullptr) << "the bonus round still comes";
    answerTheBonus("GREEN TEA");
    EXPECT_TRUE(kept.bonuses.empty()) << "no entry to complete";
    EXPECT_EQ(ui.log.end()[-2], "message: You Win $25,000\n\rYour grand total is $26500");
}

}  // namespace
}  // namespace talvoria

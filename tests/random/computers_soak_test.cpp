// Whole games of three computer players on each language's starter puzzles, every rule checked
// after every step of their pauses.
#include "app/lifecycle.h"
#include "core/codepage.h"
#include "core/phrase.h"
#include "invariants.h"
#include "no_views.h"
#include "scripted_ui.h"

#include <gtest/gtest.h>

namespace talvoria::testing {
namespace {

using services::SeatPlayer;
using storage::PuzzleList;

constexpr int kGames = 200;
// More steps than this in one game means a computer stopped playing.
constexpr int kStepsPerGame = 200000;

struct Soak {
    const char* language;
    const char* folder;
    core::Language letters;
};

void PrintTo(const Soak& soak, std::ostream* out)
{
    *out << soak.language;
}

class ComputersSoak : public ::testing::TestWithParam<Soak> {};

TEST_P(ComputersSoak, ThreeComputersPlayWholeGamesByEveryRuleAndNeverRunOutOfTime)
{
    const core::Letters& letters = core::lettersOf(GetParam().letters);
    TempFolder folder;
    storage::PuzzleFiles files(folder.path());
    const std::string data = std::string(TALVORIA_SOURCE_DIR "/data/") + GetParam().folder;
    const PhraseSet regular = storeStarters(files, PuzzleList::Regular, data + "regular.txt", letters);
    const PhraseSet bonus = storeStarters(files, PuzzleList::Bonus, data + "bonus.txt", letters);
    ScriptedUi ui;
    ui.language = GetParam().letters;
    ui.questions.assign(kGames - 1, true);  // play again, and then no more
    // Every mix of skills comes round.
    ui.choicesNow.seat1 = static_cast<int>(SeatPlayer::Easy);
    ui.choicesNow.seat2 = static_cast<int>(SeatPlayer::Medium);
    ui.choicesNow.seat3 = static_cast<int>(SeatPlayer::Hard);
    // Draws of their own for the wheel, the puzzles and the computers: every run plays the same games.
    SeededRandom random(static_cast<std::uint64_t>(GetParam().letters) + 1);
    SeededRandom computerRandom(static_cast<std::uint64_t>(GetParam().letters) + 101);
    NoViews views;
    app::Lifecycle lifecycle(ui, files, random, views);
    lifecycle.setComputerSources(players::WordLists::shared(), computerRandom);
    int games = 0;
    long long carried = 0;
    views.onPresent = [&](services::Window window) {
        if (window == services::Window::Bonus) {
            ++games;
            carried = lifecycle.bonusRound()->state().total;
            // The next game seats the skills one place on.
            std::swap(ui.choicesNow.seat1, ui.choicesNow.seat2);
            std::swap(ui.choicesNow.seat2, ui.choicesNow.seat3);
        }
    };
    lifecycle.show(services::Window::Main);
    long long steps = 0;
    long long gameStarted = 0;
    int gamesSeen = 0;
    Checks checks;
    while (!lifecycle.ended()) {
        if (games != gamesSeen) {
            gamesSeen = games;
            gameStarted = steps;
        }
        if (steps - gameStarted > kStepsPerGame) {
            ADD_FAILURE() << "game " << games + 1 << " stopped: "
                          << (lifecycle.mainGame()     ? describe(lifecycle.mainGame()->state())
                              : lifecycle.bonusRound() ? describe(lifecycle.bonusRound()->state())
                                                       : std::string("no window"));
            break;
        }
        ui.step();
        if (++steps % 10 == 0) {
            ui.tick();  // a second of the clocks every ten steps of a computer's pause
        }
        views.runLater();
        if (lifecycle.ended()) {
            break;  // the last bonus round ended, and the players want no more
        }
        if (const game::MainGame* main = lifecycle.mainGame()) {
            checkMain(checks, main->state(), main->turnClock().running(), false, regular, letters);
        }
        if (const bonus::BonusRound* round = lifecycle.bonusRound()) {
            checkBonus(checks, round->state(), round->answerClock().running(), carried, bonus);
        }
        if (checks.broken().size() > 5) {
            break;
        }
    }
    EXPECT_TRUE(lifecycle.ended()) << "the computers stopped playing after " << games << " games";
    EXPECT_EQ(games, kGames);
    for (const std::string& rule : checks.broken()) {
        ADD_FAILURE() << rule;
    }
    EXPECT_EQ(std::count(ui.log.begin(), ui.log.end(), "message: Time Up"), 0) << "a computer ran out of time";
    std::cout << GetParam().language << ": " << games << " games, " << steps << " steps, " << checks.count()
              << " rules checked\n";
}

const Soak kSoaks[] = {
    {"English", "", core::Language::English},
    {"German", "de/", core::Language::German},
    {"French", "fr/", core::Language::French},
    {"Spanish", "es/", core::Language::Spanish},
};

INSTANTIATE_TEST_SUITE_P(Languages, ComputersSoak, ::testing::ValuesIn(kSoaks),
                         [](const ::testing::TestParamInfo<Soak>& info) { return std::string(info.param.language); });

}  // namespace
}  // namespace talvoria::testing

// Computer players against each other, headless: whole games on each language's starter puzzles
// through the game's own logic, every rule checked, and what each skill makes of them.
//   talvoria_tournament [GAMES]   GAMES of each pairing in each language (1000 unless given)
#include "app/lifecycle.h"
#include "invariants.h"
#include "no_views.h"
#include "scripted_ui.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using talvoria::core::Language;
using talvoria::services::SeatPlayer;
using talvoria::storage::PuzzleList;
namespace testing = talvoria::testing;
namespace app = talvoria::app;
namespace records = talvoria::records;
namespace services = talvoria::services;

// The games' records, kept to read who went to the bonus round and who played each seat.
class Results final : public records::GameRecords {
public:
    // The copy kept here is all the tournament learns of a finished main game. Returning no entry
    // id means there is no entry for a bonus result to refer to, and bonusFinished drops that
    // result anyway.
    std::optional<records::EntryId> gameFinished(const records::FinishedGame& game) override
    {
        games.push_back(game);
        return std::nullopt;
    }
    void bonusFinished(records::EntryId /*entry*/, const records::BonusResult& /*result*/) override {}
    std::vector<records::BestGame> bestGames() override { return {}; }
    std::vector<records::BonusWin> bonusWins() override { return {}; }
    std::vector<records::NameStatistics> nameStatistics() override { return {}; }
    void clear() override {}
    bool keeping() const override { return true; }
    std::optional<talvoria::core::Message> takeFault() override { return std::nullopt; }

    // playGame makes a new Results for each game, so a non-empty list also serves as the sign that
    // this game's main part has finished.
    std::vector<records::FinishedGame> games;
};

// The switch has no default, so a compiler that warns about unhandled enumerators will point here
// when a kind of player is added. Person leaves the switch and gets its name from the last line.
const char* skillName(SeatPlayer seat)
{
    switch (seat) {
    case SeatPlayer::Easy: return "Easy";
    case SeatPlayer::Medium: return "Medium";
    case SeatPlayer::Hard: return "Hard";
    case SeatPlayer::Person: break;
    }
    return "Person";
}

struct Tally {
    // Keyed by the kind of player that reached the bonus round, not by seat, so two players of the
    // same skill share one count.
    std::map<SeatPlayer, int> wins;
    std::map<SeatPlayer, std::vector<double>> hiddenAtSolve;  // the share of letter cells hidden
    int games = 0;
    int wrongSolves = 0;
    int broken = 0;
    int timeUps = 0;
    int stalled = 0;
    std::vector<double> decisionMs;
};

// The share of the board's letter cells still hidden.
double hiddenShare(const talvoria::game::MainState& s)
{
    // Only visible cells count as letter cells. With 12 visible and 3 of them revealed, 9 are
    // hidden and the share is 0.75. A board with no visible cell gives 0.0 instead of a division
    // by zero.
    int cells = 0;
    int hidden = 0;
    for (const talvoria::core::Cell& cell : s.board.cells()) {
        cells += cell.visible ? 1 : 0;
        hidden += cell.visible && !cell.revealed ? 1 : 0;
    }
    return cells > 0 ? static_cast<double>(hidden) / cells : 0.0;
}

// More steps than this (over an hour of play) and a game counts as stalled.
constexpr long long kStallSteps = 40000;

// Plays one game of the three skills, seat 1 to 3, to the end of its bonus round.
void playGame(Language language, const talvoria::core::Letters& letters, talvoria::storage::PuzzleFiles& files,
              const testing::PhraseSet& regular, const testing::PhraseSet& bonus, std::array<SeatPlayer, 3> seats,
              Tally& tally)
{
    testing::ScriptedUi ui;
    ui.language = language;
    for (int k = 0; k < 3; ++k) {
        // Seats are numbered from 1 in the choices and from 0 in the array.
        ui.choicesNow.seatKind(k + 1) = static_cast<int>(seats[static_cast<std::size_t>(k)]);
    }
    talvoria::core::TimeSeededRandom random;
    talvoria::core::TimeSeededRandom computerRandom;
    testing::NoViews views;
    Results results;
    // Declared after the objects it is given, so it is destroyed before them.
    app::Lifecycle lifecycle(ui, files, random, views, results);
    lifecycle.setComputerSources(talvoria::players::WordLists::shared(), computerRandom);
    lifecycle.show(services::Window::Main);
    long long carried = 0;
    const talvoria::bonus::BonusRound* lastRound = nullptr;
    long long steps = 0;
    int wrong = 0;
    while (!lifecycle.ended()) {
        // A stalled game returns at once and so stays out of the games, wins, wrong solves and
        // clocks run out. The broken rules, decision times and solve shares it had already added
        // to the tally remain.
        if (++steps > kStallSteps) {
            ++tally.stalled;
            if (const talvoria::game::MainGame* main = lifecycle.mainGame()) {
                std::fprintf(stderr, "stalled: %s\n", testing::describe(main->state()).c_str());
            } else if (const talvoria::bonus::BonusRound* round = lifecycle.bonusRound()) {
                std::fprintf(stderr, "stalled: %s\n", testing::describe(round->state()).c_str());
            }
            return;
        }
        // Everything needed from the main game is copied out before the step, because the step may
        // end that game. Afterwards the old pointer is only compared with the new one, never
        // followed.
        const talvoria::game::MainGame* before = lifecycle.mainGame();
        const int thinking = before ? before->state().thinking : 0;
        const double hidden = before ? hiddenShare(before->state()) : 0.0;
        const SeatPlayer mover = before
                                     ? before->state().seats[static_cast<std::size_t>(before->state().activePlayer - 1)]
                                     : SeatPlayer::Person;
        const std::array<int, 3> won = before ? before->state().roundsWon : std::array<int, 3>{};
        const int wrongBefore = before ? before->wrongSolves() : 0;
        // Only ui.step() lies between the two clock readings, so the ticks, the deferred view work
        // and the rule checks do not count towards a move's time.
        const auto start = std::chrono::steady_clock::now();
        ui.step();
        const auto took = std::chrono::steady_clock::now() - start;
        if (steps % 10 == 0) {
            ui.tick();  // a second of the clocks every ten steps of a computer's pause
        }
        // Run before the game is looked up again, so the state compared and checked below includes
        // what the deferred work did.
        views.runLater();
        const talvoria::game::MainGame* after = lifecycle.mainGame();
        // A step counts as a decision when a computer was thinking before it and that value has
        // changed since, or the main game is gone. Steps that merely wait leave the value alone
        // and are not timed.
        if (before != nullptr && thinking != 0 && (after != before || after->state().thinking != thinking)) {
            tally.decisionMs.push_back(std::chrono::duration<double, std::milli>(took).count());
        }
        if (before != nullptr) {
            // A round won in this step, by the player who moved, with what was hidden before.
            std::array<int, 3> now = won;
            // While the game goes on, its own state holds the rounds won. Once it is gone, the
            // finished record supplies them, so the solve that ends the main game is counted too.
            // With neither to read, the numbers stay equal and no solve is noted.
            if (after == before) {
                now = after->state().roundsWon;
            } else if (!results.games.empty()) {
                for (std::size_t k = 0; k < 3; ++k) {
                    now[k] = results.games.back().players[k].roundsWon;
                }
            }
            if (now != won) {
                tally.hiddenAtSolve[mover].push_back(hidden);
            }
            // If the main game has gone, the count from before the step stands in for the new one,
            // so this step adds 0.
            wrong += (after == before ? after->wrongSolves() : wrongBefore) - wrongBefore;
        }
        if (lifecycle.ended()) {
            break;
        }
        testing::Checks checks;
        if (after != nullptr) {
            testing::checkMain(checks, after->state(), after->turnClock().running(), false, regular, letters);
        }
        if (const talvoria::bonus::BonusRound* round = lifecycle.bonusRound()) {
            // A new bonus round is recognised by its address. Its total at first sight is kept as
            // the carried amount, and each later check of that round is given the same figure.
            if (round != lastRound) {
                lastRound = round;
                carried = round->state().total;
            }
            testing::checkBonus(checks, round->state(), round->answerClock().running(), carried, bonus);
        }
        // Checks are made afresh after each step, so a rule that stays broken for 5 steps adds 5,
        // not 1.
        tally.broken += static_cast<int>(checks.broken().size());
    }
    if (!results.games.empty()) {
        const records::FinishedGame& game = results.games.back();
        tally.wins[game.players[static_cast<std::size_t>(game.bonusSeat - 1)].player] += 1;
        ++tally.games;
    }
    tally.wrongSolves += wrong;
    // The log belongs to this game's own ui, so nothing from earlier games is counted again.
    tally.timeUps += static_cast<int>(std::count(ui.log.begin(), ui.log.end(), "message: Time Up"));
}

// Plays `games` games of the three skills, seated one place on each game.
void play(Language language, const char* folder, std::array<SeatPlayer, 3> skills, int games, Tally& tally)
{
    const talvoria::core::Letters& letters = talvoria::core::lettersOf(language);
    testing::TempFolder puzzles;
    talvoria::storage::PuzzleFiles files(puzzles.path());
    const std::string data = std::string(TALVORIA_DATA_DIR "/") + folder;
    const testing::PhraseSet regular =
        testing::storeStarters(files, PuzzleList::Regular, data + "regular.txt", letters);
    const testing::PhraseSet bonus = testing::storeStarters(files, PuzzleList::Bonus, data + "bonus.txt", letters);
    for (int game = 0; game < games; ++game) {
        std::array<SeatPlayer, 3> seats{};
        for (std::size_t k = 0; k < 3; ++k) {
            // Moves each skill one place per game, so no skill keeps the advantage of a seat. With
            // Hard first in skills, Hard sits in seat 1 in game 0, seat 3 in game 1, seat 2 in
            // game 2, then seat 1 again.
            seats[k] = skills[(k + static_cast<std::size_t>(game)) % 3];
        }
        playGame(language, letters, files, regular, bonus, seats, tally);
    }
}

// Takes the values by copy because it sorts them; the caller's list keeps its order.
double percentile(std::vector<double> values, double at)
{
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    // With 10 values, 0.5 picks index 5, the sixth smallest. 1.0 would give index 10, one past the
    // end, so it is held to 9, the largest.
    return values[std::min(values.size() - 1, static_cast<std::size_t>(at * static_cast<double>(values.size())))];
}

double mean(const std::vector<double>& values)
{
    double sum = 0.0;
    for (const double v : values) {
        sum += v;
    }
    return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
}

}  // namespace

int main(int argc, char* argv[])
{
    // An argument that is not a number reads as 0 and is raised to 1, so at least one game is
    // played for each pairing.
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    struct Each {
        const char* name;
        Language language;
        const char* folder;
    };
    const Each languages[] = {{"English", Language::English, ""},
                              {"German", Language::German, "de/"},
                              {"French", Language::French, "fr/"},
                              {"Spanish", Language::Spanish, "es/"}};
    struct Pairing {
        SeatPlayer player;
        SeatPlayer others;
    };
    const Pairing pairings[] = {{SeatPlayer::Hard, SeatPlayer::Easy},
                                {SeatPlayer::Hard, SeatPlayer::Medium},
                                {SeatPlayer::Medium, SeatPlayer::Easy}};
    bool ok = true;
    for (const Each& each : languages) {
        std::printf("%s (%d games a pairing)\n", each.name, games);
        // Gathers the three pairings of one language. Wins are not merged into it, as they mean
        // something only within their own pairing.
        Tally all;
        for (const Pairing& pairing : pairings) {
            Tally tally;
            play(each.language, each.folder, {pairing.player, pairing.others, pairing.others}, games, tally);
            // One player faces two of the other skill, so an even match would show about 33.3%,
            // not 50%. If every game stalled, the divisor is held at 1 and the share is 0.
            const double share = 100.0 * tally.wins[pairing.player] / std::max(1, tally.games);
            std::printf("  %-6s against two %-6s wins %5.1f%% of %d games\n", skillName(pairing.player),
                        skillName(pairing.others), share, tally.games);
            std::fflush(stdout);
            for (auto& [skill, shares] : tally.hiddenAtSolve) {
                all.hiddenAtSolve[skill].insert(all.hiddenAtSolve[skill].end(), shares.begin(), shares.end());
            }
            all.games += tally.games;
            all.wrongSolves += tally.wrongSolves;
            all.broken += tally.broken;
            all.timeUps += tally.timeUps;
            all.stalled += tally.stalled;
            all.decisionMs.insert(all.decisionMs.end(), tally.decisionMs.begin(), tally.decisionMs.end());
        }
        // These shares mix the pairings: Hard's solves come from games against Easy and against
        // Medium. A skill without a solve prints 0.0% and 0 solves.
        for (const SeatPlayer skill : {SeatPlayer::Easy, SeatPlayer::Medium, SeatPlayer::Hard}) {
            std::printf("  %-6s solves with %4.1f%% of the letter cells still hidden (%zu solves)\n", skillName(skill),
                        100.0 * mean(all.hiddenAtSolve[skill]), all.hiddenAtSolve[skill].size());
        }
        std::printf("  wrong solves per game %.2f; a move takes %.3f ms at the median, %.3f ms at worst (%zu moves)\n",
                    static_cast<double>(all.wrongSolves) / std::max(1, all.games), percentile(all.decisionMs, 0.5),
                    percentile(all.decisionMs, 1.0), all.decisionMs.size());
        std::printf("  rules broken %d, clocks run out %d, games stalled %d\n", all.broken, all.timeUps, all.stalled);
        std::fflush(stdout);
        // One bad language makes the exit status 1, but the remaining languages are still played
        // and printed. Stalled games are reported without affecting the status.
        ok = ok && all.broken == 0 && all.timeUps == 0;
    }
    return ok ? 0 : 1;
}

// The computer players' decisions with the Debian word lists: whole rounds of the starter
// puzzles, and the first decision of a round, when every word is read from the whole list.
#include "core/board.h"
#include "core/random_source.h"
#include "players/computer_player.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace talvoria::bench {
namespace {

using core::Language;
using players::Move;
using players::TableView;

// Draws that repeat from run to run.
class Draws final : public core::RandomSource {
public:
    void reseed() override {}
    // A 64-bit linear congruential step, where unsigned overflow wraps modulo 2^64. The top 53
    // bits of the state, scaled by 2^-53, fill a double exactly, so the result is at least 0 and
    // stays below 1.
    double next() override
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(m_state >> 11) * 0x1.0p-53;
    }

private:
    // Every Draws starts from this same state and reseed() leaves it alone, so a new object
    // replays the same sequence.
    std::uint64_t m_state = 42;
};

// Loads a language's list on first use and keeps it for the program's life, so the pointer stays
// valid. Null when the list could not be loaded.
const players::WordList* wordsOf(Language language)
{
    static std::map<Language, std::optional<players::WordList>> lists;
    auto [at, added] = lists.try_emplace(language);
    // A failed load stays in the map as an empty optional, so it is not tried again.
    if (added) {
        at->second = players::WordList::fromFile(players::WordList::debianPath(language), language);
    }
    return at->second ? &*at->second : nullptr;
}

// The starter puzzles of the language, laid on the main board.
std::vector<std::string> phrasesOf(Language language)
{
    // Indexed by the numeric value of Language, so the order must match the enum: 0 reads the top
    // folder, 2 reads /fr.
    const char* folder[] = {"", "/de", "/fr", "/es"};
    std::ifstream in(std::string(TALVORIA_DATA_DIR) + folder[static_cast<int>(language)] + "/regular.txt");
    std::vector<std::string> phrases;
    // The limit counts phrases kept, not lines read: comments, blank lines and phrases that do not
    // fit the board use up none of the 100.
    for (std::string line; std::getline(in, line) && phrases.size() < 100;) {
        if (!line.empty() && line[0] != '#') {
            if (std::optional<std::string> laid = core::layOnRows(line, core::kMainBoard)) {
                phrases.push_back(*laid);
            }
        }
    }
    return phrases;
}

// Takes the view by value and rebuilds only its words, so the money, phase, called letters and
// refused answers carry over from the caller's.
TableView viewOf(const core::Board& board, TableView view)
{
    view.words.clear();
    for (const std::vector<int>& word : board.words()) {
        players::ShownWord shown;
        for (const int cell : word) {
            // A hidden cell becomes an empty string: the player learns the word's length but not
            // the letter.
            shown.push_back(board.cells()[cell].revealed ? board.cells()[cell].text : std::string());
        }
        view.words.push_back(std::move(shown));
    }
    return view;
}

// Plays every puzzle to its solve with one seat, timing each decision; the counters are the
// median and the slowest.
void BM_DecisionsOfWholeRounds(benchmark::State& state)
{
    const auto language = static_cast<Language>(state.range(0));
    const auto skill = static_cast<players::Skill>(state.range(1));
    const players::WordList* words = wordsOf(language);
    if (words == nullptr) {
        state.SkipWithError("the Debian word list is not installed");
        return;
    }
    const std::vector<std::string> phrases = phrasesOf(language);
    const core::Letters& letters = core::lettersOf(language);
    std::vector<double> times;
    for (auto _ : state) {
        // Made anew for each iteration but shared by its puzzles, so a puzzle's draws depend on
        // the decisions made before it.
        Draws draws;
        for (const std::string& phrase : phrases) {
            players::ComputerPlayer player(skill, *words, draws);
            core::Board board(core::kMainBoard);
            board.lay(phrase);
            TableView view;
            view.language = language;
            // The cap ends a puzzle that is still unsolved after 80 decisions.
            for (int move = 0; move < 80; ++move) {
                // Built before the clock starts, so that only decide() is timed.
                const TableView shown = viewOf(board, view);
                const auto start = std::chrono::steady_clock::now();
                const Move made = player.decide(shown);
                times.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                benchmark::DoNotOptimize(made);
                // The phase after a called letter or a wrong answer; a spin or a bought vowel
                // replaces it below.
                view.phase = TableView::Phase::ChooseAction;
                if (made.kind == Move::Kind::Spin) {
                    view.phase = TableView::Phase::CallConsonant;
                } else if (made.kind == Move::Kind::BuyVowel) {
                    view.roundMoney -= players::kVowelPrice;
                    view.phase = TableView::Phase::CallVowel;
                } else if (made.kind == Move::Kind::CallLetter) {
                    // There is no wheel here: a letter earns a flat 500 for each entry reveal()
                    // returns, so three give 1500 and a miss gives 0.
                    view.roundMoney += 500 * static_cast<long long>(board.reveal(made.letter).size());
                    view.called.push_back(made.letter);
                } else if (board.judge(made.answer, letters)) {
                    break;
                } else {
                    // Shown to the player at its next decision, as a wrong answer does not end the
                    // round.
                    view.refused.push_back(made.answer);
                }
            }
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["decisions"] = static_cast<double>(times.size());
    // With an even count this is the upper of the two middle times: of 4, the third smallest.
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["max_ms"] = times.back();
}

// A round's first decision on the fullest board: every word read from the whole list.
void BM_FirstDecision(benchmark::State& state)
{
    const auto language = static_cast<Language>(state.range(0));
    const players::WordList* words = wordsOf(language);
    if (words == nullptr) {
        state.SkipWithError("the Debian word list is not installed");
        return;
    }
    std::vector<std::string> phrases = phrasesOf(language);
    std::sort(phrases.begin(), phrases.end(), [](const std::string& a, const std::string& b) {
        return std::count(a.begin(), a.end(), ' ') < std::count(b.begin(), b.end(), ' ');
    });
    core::Board board(core::kMainBoard);
    board.lay(phrases.front());  // the fewest spaces: the most letters
    TableView view;
    view.language = language;
    view.phase = TableView::Phase::CallConsonant;
    const TableView shown = viewOf(board, view);
    Draws draws;
    for (auto _ : state) {
        // A new player for each iteration, so that nothing kept from an earlier decision shortens
        // this one; its construction is timed too.
        players::ComputerPlayer player(players::Skill::Hard, *words, draws);
        benchmark::DoNotOptimize(player.decide(shown));
    }
}

void languagesAndSkills(benchmark::internal::Benchmark* bench)
{
    // Four languages by three skills make 12 runs; the benchmarks cast the numbers back to the
    // enums.
    for (int language = 0; language < 4; ++language) {
        for (int skill = 0; skill < 3; ++skill) {
            bench->Args({language, skill});
        }
    }
}

// One iteration already plays up to 100 puzzles; the counters hold the time per decision, while
// the reported time covers the whole pass.
BENCHMARK(BM_DecisionsOfWholeRounds)->Apply(languagesAndSkills)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstDecision)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvoria::bench

// Tables written as text for the players' tests, and a seeded random source.
#pragma once

#include "core/codepage.h"
#include "core/random_source.h"
#include "players/table_view.h"
#include "players/word_list.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace talvoria::players::testing {

using Phase = TableView::Phase;

// The letters of a text, one a character: "ÑAB" is Ñ, A and B.
inline std::vector<std::string> lettersOf(std::string_view letters)
{
    return core::characters(letters);
}

// A table from its board as text ("H_LLO W_RLD", `_` for a hidden cell) and the letters called.
inline TableView table(std::string_view board, std::string_view called, long long money = 0,
                       Phase phase = Phase::ChooseAction, core::Language language = core::Language::English)
{
    TableView view;
    view.language = language;
    view.words = shownWords(board);
    view.called = lettersOf(called);
    view.roundMoney = money;
    view.totals = {0, 0, 0};
    view.phase = phase;
    view.wedge = phase == Phase::CallConsonant ? 500 : 0;
    return view;
}

// A splitmix64 generator whose draws a test can repeat: reseeding changes nothing.
class SeededRandom final : public core::RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : m_state(seed) {}
    void reseed() override {}
    double next() override
    {
        m_state += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1.0p-53;
    }

private:
    std::uint64_t m_state;
};

}  // namespace talvoria::players::testing

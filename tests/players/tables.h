// Tables written as text for the players' tests, and a seeded random source.
#pragma once

#include "core/codepage.h"
#include "core/random_source.h"
#include "players/table_view.h"
#include "players/word_list.h"
#include "scripted_ui.h"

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

using talvoria::testing::SeededRandom;

}  // namespace talvoria::players::testing

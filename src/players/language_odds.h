// What the players know of each language before they read a word list: how often its letters
// appear in running text, and its most common words.
#pragma once

#include "core/letters.h"

#include <span>
#include <string_view>

namespace talvoria::players {

// The share of running text (in percent) each board letter makes up, in the order of the board's
// row; the letters a language writes otherwise are counted as the board writes them (in German Ä
// as A and E).
std::span<const double> letterFrequencies(core::Language language);

// The language's most common words in board letters, most common first.
std::span<const std::string_view> commonWords(core::Language language);

}  // namespace talvoria::players

// Rules of phrase text: padding, spaces and the comparison of answers.
#pragma once

#include "core/letters.h"

#include <string>
#include <string_view>
#include <vector>

namespace talvoria::core {

// The text with spaces appended until it holds `width` characters; a longer text is unchanged.
std::string padRight(std::string_view text, std::size_t width);

// The text without leading and trailing spaces and with every run of spaces taken as one.
std::string collapseSpaces(std::string_view text);

// Whether a typed answer solves the phrase: the answer is folded into the board letters of the
// language (case, and in German "ß" as SS), the phrase too in every language but English, and
// spaces laying the words on the board's rows or typed around the words do not count. Every
// other character must match.
bool solves(std::string_view answer, std::string_view phrase, const Letters& letters);

// The words of a phrase laid on rows, separated by single spaces: the inverse of layOnRows.
inline std::string unlay(std::string_view phrase)
{
    return collapseSpaces(phrase);
}

}  // namespace talvoria::core

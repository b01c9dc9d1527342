// Rules of phrases on a board: padding, the comparison of answers, and laying words on rows.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace talvoria::storage {

// The text with spaces appended until it holds `width` characters; a longer text is unchanged.
std::string padRight(std::string_view text, std::size_t width);

// The text without leading and trailing spaces and with every run of spaces taken as one.
std::string collapseSpaces(std::string_view text);

// Whether a typed answer solves the phrase: case is folded on the answer, and spaces laying the
// words on the board's rows or typed around the words do not count. Every other character must
// match.
bool solves(std::string_view answer, std::string_view phrase);

// The rows of the main board.
inline constexpr std::size_t kMainRows[] = {18, 16, 18};

// Lays the words of the text on rows of the given widths, each word whole on one row, every row
// but the last filled with spaces to its end. Nothing when the words do not fit.
std::optional<std::string> layOnRows(std::string_view text, std::span<const std::size_t> rows);

// The words of a laid-out phrase separated by single spaces: the inverse of layOnRows.
inline std::string unlay(std::string_view phrase)
{
    return collapseSpaces(phrase);
}

}  // namespace talvoria::storage

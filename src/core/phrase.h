// Rules of phrase text: padding, spaces, vowels and the comparison of answers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talvoria::core {

// The text with spaces appended until it holds `width` characters; a longer text is unchanged.
std::string padRight(std::string_view text, std::size_t width);

// The text without leading and trailing spaces and with every run of spaces taken as one.
std::string collapseSpaces(std::string_view text);

// Whether a typed answer solves the phrase: case is folded on the answer, and spaces laying the
// words on the board's rows or typed around the words do not count. Every other character must
// match.
bool solves(std::string_view answer, std::string_view phrase);

// The characters of the phrase that no letter call can show: every one but the letters A to Z
// and the space, each named once, in the order they first appear. A call names one of A to Z,
// so the cell of any other character (a hyphen, a digit, an accented or a small letter) stays
// hidden, looking like a letter not yet called, until the phrase is solved.
std::vector<std::string> uncallableCharacters(std::string_view phrase);
// Those characters one space apart, as a message names them ("- '"); empty when there are none.
std::string uncallableList(std::string_view phrase);

// Whether the letter is one of the five vowels A, E, I, O and U.
inline bool isVowel(std::string_view letter)
{
    return letter == "A" || letter == "E" || letter == "I" || letter == "O" || letter == "U";
}

// The words of a phrase laid on rows, separated by single spaces: the inverse of layOnRows.
inline std::string unlay(std::string_view phrase)
{
    return collapseSpaces(phrase);
}

}  // namespace talvoria::core

/*
 * Compares typed answers with stored phrases and lays words on the rows of a board. Both start
 * from collapseSpaces, so the row padding that layOnRows adds does not affect solves. Widths go
 * through characterCount, not the byte size.
 */
#include "phrase.h"

#include "codepage.h"

#include <vector>

namespace talvoria::storage {

std::string padRight(std::string_view text, std::size_t width)
{
    std::string out(text);
    const std::size_t length = characterCount(text);
    // Also keeps the unsigned subtraction from wrapping.
    if (length < width) {
        out.append(width - length, ' ');
    }
    return out;
}

std::string collapseSpaces(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    bool pendingSpace = false;
    for (const char c : text) {
        if (c == ' ') {
            // Leading spaces find `out` empty and are dropped; trailing ones stay pending and are
            // never written.
            pendingSpace = !out.empty();
            continue;
        }
        if (pendingSpace) {
            out += ' ';
            pendingSpace = false;
        }
        out += c;
    }
    return out;
}

bool solves(std::string_view answer, std::string_view phrase)
{
    // The phrase's case is not folded, so a lower-case letter in it can go unmatched.
    return collapseSpaces(upperCase(answer)) == collapseSpaces(phrase);
}

std::optional<std::string> layOnRows(std::string_view text, std::span<const std::size_t> rows)
{
    std::vector<std::string> words;
    const std::string single = collapseSpaces(text);
    std::size_t start = 0;
    while (start < single.size()) {
        std::size_t end = single.find(' ', start);
        if (end == std::string::npos) {
            end = single.size();
        }
        words.push_back(single.substr(start, end - start));
        start = end + 1;
    }
    std::string out;
    std::size_t row = 0;
    std::size_t used = 0;  // characters on the current row
    for (std::size_t w = 0; w < words.size(); ++w) {
        const std::size_t length = characterCount(words[w]);
        // A word with more words after it keeps a space behind it on its row, so that the stored
        // phrase always parts its words with a space.
        const std::size_t after = w + 1 < words.size() ? 1 : 0;
        // On an 18-wide row, words of 10 and 7 fit if the text ends there (10 + 1 + 7 = 18); with
        // another word following, 19 moves the second down.
        while (row < rows.size() && (used == 0 ? 0 : used + 1) + length + after > rows[row]) {
            out.append(rows[row] - used, ' ');
            ++row;
            used = 0;
        }
        // Text without words never gets here and yields an empty string.
        if (row == rows.size()) {
            return std::nullopt;
        }
        if (used > 0) {
            out += ' ';
            ++used;
        }
        out += words[w];
        used += length;
    }
    return out;
}

}  // namespace talvoria::storage

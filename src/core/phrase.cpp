/*
 * Pads, tidies and compares phrase text, and finds the characters in it that no call can show.
 * Comparing answers rests on the space folding, and the joined list on the character search, so a
 * change to either helper reaches both.
 */
#include "core/phrase.h"

#include "core/codepage.h"

#include <algorithm>

namespace talvoria::core {

std::string padRight(std::string_view text, std::size_t width)
{
    std::string out(text);
    const std::size_t length = characterCount(text);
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
            // A space is owed only once something has been written, and is paid out just before
            // the next other character. So leading and trailing spaces vanish: "  A  B " gives "A
            // B".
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

std::vector<std::string> uncallableCharacters(std::string_view phrase)
{
    std::vector<std::string> found;
    const auto callable = [](char c) { return (c >= 'A' && c <= 'Z') || c == ' '; };
    if (std::all_of(phrase.begin(), phrase.end(), callable)) {
        return found;
    }
    for (std::string& character : characters(phrase)) {
        // The size is tested first, so a character of several bytes counts as uncallable whatever
        // its first byte is.
        if ((character.size() != 1 || !callable(character[0])) &&
            std::find(found.begin(), found.end(), character) == found.end()) {
            found.push_back(std::move(character));
        }
    }
    return found;
}

bool solves(std::string_view answer, std::string_view phrase)
{
    return collapseSpaces(upperCase(answer)) == collapseSpaces(phrase);
}

std::string uncallableList(std::string_view phrase)
{
    std::string listed;
    for (const std::string& character : uncallableCharacters(phrase)) {
        listed += (listed.empty() ? "" : " ") + character;
    }
    return listed;
}

}  // namespace talvoria::core

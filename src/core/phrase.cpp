#include "core/phrase.h"

#include "core/codepage.h"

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

bool solves(std::string_view answer, std::string_view phrase, const Letters& letters)
{
    // English holds the phrase to its stored case; the other languages fold it as they fold
    // the answer, so that a phrase stored with an umlaut is solved as it is typed.
    const bool english = letters.language() == Language::English;
    return collapseSpaces(letters.fold(answer)) == collapseSpaces(english ? std::string(phrase) : letters.fold(phrase));
}

}  // namespace talvoria::core

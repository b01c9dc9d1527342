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
    return collapseSpaces(upperCase(answer)) == collapseSpaces(phrase);
}

}  // namespace talvoria::core

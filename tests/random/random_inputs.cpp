/*
 * Turns one seeded random stream into what a player could type: letters, names, phrases, answers
 * and box texts. The basic draws read the generator, and the text methods build on them and on one
 * another, often passing the result through mixCase() at the end. Since one generator serves them,
 * the order and number of draws is part of what a seed means: a draw added, dropped or moved
 * changes what follows it in the session.
 */
#include "random_inputs.h"

#include "core/codepage.h"
#include "core/phrase.h"

#include <algorithm>
#include <cmath>

namespace talvoria::testing {

std::vector<std::string> starterPhrases(storage::PuzzleList list)
{
    if (list == storage::PuzzleList::Regular) {
        return {"A QUIET WALK IN   THE PINE FOREST", "THE EARLY BIRD CATCHES THE WORM BUT THE SECOND MOUSE",
                "CAFÉ AU LAIT", "BANANA BREAD", "HELLO WORLD"};
    }
    return {"GREEN TEA", "STRAWBERRY MILKSHAKE", "CRÈME BRÛLÉE", "NIGHT OWL"};
}

int Inputs::between(int low, int high)
{
    // The distribution is built anew for the call, so nothing is carried over between calls except
    // the generator's own state.
    return std::uniform_int_distribution<int>(low, high)(m_rng);
}

bool Inputs::chance(double p)
{
    return std::bernoulli_distribution(p)(m_rng);
}

double Inputs::draw()
{
    const double largest = std::nextafter(1.0, 0.0);
    // Two kinds in ten return an end of the range, where an index computed from the value is most
    // likely to go wrong.
    const int kind = between(0, 9);
    if (kind == 0) {
        return 0.0;
    }
    if (kind == 1) {
        return largest;
    }
    // Some library implementations can round up to exactly 1.0, which a source in [0, 1) must not
    // give, so the result is capped.
    return std::min(std::uniform_real_distribution<double>(0.0, 1.0)(m_rng), largest);
}

std::string Inputs::mixCase(std::string_view text)
{
    std::string out;
    for (std::string c : core::characters(text)) {
        if (chance(0.5)) {
            if (c.size() == 1 && c[0] >= 'A' && c[0] <= 'Z') {
                c[0] = static_cast<char>(c[0] - 'A' + 'a');
            } else if (c.size() == 2 && c[0] == '\xC3') {
                // U+00C0 to U+00DE, the times sign U+00D7 apart, have their lower case 0x20 above.
                const auto low = static_cast<unsigned char>(c[1]);
                // É is C3 89, and 89 + 20 gives C3 A9, é. ß, C3 9F, lies past the range and stays
                // as it is, as does a letter with another first byte, such as Œ.
                if (low >= 0x80 && low <= 0x9E && low != 0x97) {
                    c[1] = static_cast<char>(low + 0x20);
                }
            }
        }
        out += c;
    }
    return out;
}

std::string Inputs::oddText()
{
    static const std::vector<std::string> odd = {
        "",
        " ",
        "   ",
        "日本",
        "😀",
        "日本 CAFÉ",
        "ÿ",
        "ß",
        "œuvre",
        "€",
        "ab",
        "A\tB",
        "12345",
        "?!",
        "-",
        "éclair",
        "\xC2\xA0",     // a no-break space: one character, not a gap
        "TEA\xC2\x81",  // a C1 control the code page keeps
        "   spaced   out   ",
        std::string(52, 'X'),
        std::string(60, 'Y'),
        std::string(124, 'Z'),
        std::string(130, 'Q'),
        std::string(300, 'W'),
        "naïve façade",
        "über straße",
    };
    return oneOf(odd);
}

std::string Inputs::name()
{
    static const std::vector<std::string> names = {
        "", "ANN", "bob", "Cy", "ZOË", "日本", "😀", "  ", std::string(100, 'N'), "Player 2", "&Amp", "a\tb",
    };
    return oneOf(names);
}

std::string Inputs::consonant()
{
    static const std::string consonants = "BCDFGHJKLMNPQRSTVWXYZ";
    return mixCase(std::string(1, consonants[static_cast<std::size_t>(between(0, 20))]));
}

std::string Inputs::vowel()
{
    static const std::string vowels = "AEIOU";
    return mixCase(std::string(1, vowels[static_cast<std::size_t>(between(0, 4))]));
}

std::string Inputs::letterEntry(const std::string& word)
{
    // Of twenty kinds, ten give a plain letter, three a vowel and seven an odd entry.
    const int kind = between(0, 19);
    if (kind < 10) {
        // Repeats are kept, so a letter that stands twice in the word is twice as likely to be
        // called.
        std::vector<std::string> onBoard;
        for (const std::string& c : core::characters(word)) {
            if (c.size() == 1 && c[0] >= 'A' && c[0] <= 'Z') {
                onBoard.push_back(c);
            }
        }
        if (!onBoard.empty() && chance(0.6)) {
            return mixCase(oneOf(onBoard));
        }
        return mixCase(std::string(1, static_cast<char>('A' + between(0, 25))));
    }
    if (kind < 13) {
        return vowel();
    }
    static const std::vector<std::string> odd = {
        "", " ", "1", "9", "!", "é", "É", "ß", "ÿ", "Ÿ", "日", "😀", "ab", "AB", "a ", " a", "\xC2\xA0",
    };
    return oneOf(odd);
}

std::string Inputs::phrase(int width)
{
    static const std::vector<std::string> words = {
        "apple", "river", "stone",  "quiet", "moon",  "bright", "café", "crème", "zoë", "jump", "fox",
        "123",   "a",     "garden", "œuvre", "naïve", "façade", "ß",    "OWL",   "Tea", "x",
    };
    const int kind = between(0, 19);
    if (kind < 9) {
        // Up to four over the board's width, so some phrases built of words are too long. The
        // first word is taken whatever the limit.
        const int limit = between(1, width + 4);
        std::string out = oneOf(words);
        while (true) {
            const std::string next = out + " " + oneOf(words);
            if (static_cast<int>(core::characterCount(next)) > limit) {
                break;
            }
            out = next;
        }
        return out;
    }
    if (kind < 13) {
        // Exactly as wide as the board, or one character wider.
        const int length = width + (kind < 11 ? 0 : 1);
        std::string out;
        for (int i = 0; i < length; ++i) {
            // A space at every sixth place splits the text into words of five letters.
            out += i % 6 == 5 ? ' ' : static_cast<char>('a' + between(0, 25));
        }
        return out;
    }
    return oddText();
}

std::string Inputs::rightAnswer(const std::string& phrase)
{
    if (chance(0.25)) {
        return mixCase(phrase);
    }
    std::string out(static_cast<std::size_t>(between(0, 3)), ' ');
    const std::string single = core::collapseSpaces(phrase);
    // Going byte by byte is enough here, as no byte of a multi-byte UTF-8 character equals a
    // space.
    for (const char c : single) {
        out += c == ' ' ? std::string(static_cast<std::size_t>(between(1, 3)), ' ') : std::string(1, c);
    }
    out += std::string(static_cast<std::size_t>(between(0, 60)), ' ');
    return mixCase(out);
}

std::string Inputs::wrongAnswer(const std::string& phrase)
{
    std::string right = rightAnswer(phrase);
    if (chance(0.5)) {
        // The padding stays in front of the extra character, so "TEA" may become "TEAS" or "TEA
        // S".
        return right + oneOf(std::vector<std::string>{"S", "q", "1", "!", "É"});
    }
    // Without its last character other than a space.
    const std::size_t last = right.find_last_not_of(' ');
    // Split into characters, not bytes, so an accented last letter goes as a whole: "CAFÉ" leaves
    // "CAF", not half a letter.
    const std::vector<std::string> chars = core::characters(right.substr(0, last + 1));
    std::string out;
    for (std::size_t i = 0; i + 1 < chars.size(); ++i) {
        out += chars[i];
    }
    return out;
}

std::vector<std::string> Inputs::bonusBoxes()
{
    if (chance(0.5)) {
        // Braces evaluate their entries from left to right, so a seed gives the same boxes with
        // any compiler.
        return {consonant(), consonant(), consonant(), vowel()};
    }
    std::vector<std::string> boxes;
    for (int k = 0; k < 4; ++k) {
        switch (between(0, 8)) {
        case 0:
        case 1: boxes.push_back(consonant()); break;
        case 2: boxes.push_back(vowel()); break;
        case 3: boxes.emplace_back(""); break;
        case 4: boxes.emplace_back("ab"); break;
        case 5: boxes.emplace_back(" "); break;
        case 6: boxes.emplace_back("7"); break;
        case 7: boxes.emplace_back("é"); break;
        default: boxes.push_back(oneOf(std::vector<std::string>{"日", "ÿ", "😀", "Ab"})); break;
        }
    }
    return boxes;
}

}  // namespace talvoria::testing

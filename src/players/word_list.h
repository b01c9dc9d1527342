// The words a computer player knows, in board letters, indexed by their length in cells.
#pragma once

#include "core/letters.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace talvoria::players {

class WordList {
public:
    // No board holds a longer word: each word lies whole on one row, and the widest has 20 cells.
    static constexpr int kLongestWord = 20;

    // Every word of one length. A word is its letters' codes: each letter's place in the board's
    // row (A is 0; in Spanish Ñ is 14).
    struct Bucket {
        int length = 0;
        std::vector<std::uint8_t> codes;  // word k at [k * length, (k + 1) * length)
        std::vector<float> weights;
        std::size_t sorted = 0;  // the words before this are in alphabetical order, the learnt ones after

        std::size_t size() const { return weights.size(); }
        const std::uint8_t* word(std::size_t k) const { return codes.data() + k * static_cast<std::size_t>(length); }
    };

    // The words as a list file holds them, one an entry: each folded into board letters; words
    // holding anything but letters, and proper names, are left out (see admit()).
    WordList(core::Language language, const std::vector<std::string>& words);

    // Reads a word list file, one word a line, in UTF-8 or else Latin-1; nothing when it cannot
    // be read.
    static std::optional<WordList> fromFile(const std::filesystem::path& path, core::Language language);
    // Where Debian keeps the language's list (packages wamerican, wngerman, wfrench, wspanish).
    static std::filesystem::path debianPath(core::Language language);

    // The entry in board letters, or nothing when the list leaves it out: an entry with a
    // character that folds into no board letter (an apostrophe, a digit, a hyphen, an accent
    // English does not fold), a proper name (a capital first letter; in German, where every
    // noun has one, a capital after the first letter), or a word too long for a board.
    static std::optional<std::string> admit(std::string_view entry, core::Language language);

    core::Language language() const { return m_language; }
    const core::Letters& letters() const { return core::lettersOf(m_language); }
    // The distinct words.
    std::size_t size() const;
    // The words of a length in cells; an empty bucket for any length the list has none of.
    const Bucket& ofLength(int cells) const;

    // A word's weight, written in board letters; 0 when the list lacks it. Only the shares of
    // words of one length count, so length itself cannot weigh: the order of the file is
    // alphabetical and says nothing either. Every word weighs 1, and the language's most common
    // words (language_odds.h) from about 200 for the first down to about 6, so that THE outweighs
    // the rare three-letter words that fit the same cells.
    double weightOf(std::string_view boardWord) const;

    // Adds the words of a phrase the table has seen solved, at the weight of a common word: a
    // collection's phrases share their words. Words the list leaves out stay out.
    void learn(std::string_view phrase);
    // Rises each time learn() adds a word, so that what was read from the list before is known
    // to be stale.
    std::uint64_t revision() const { return m_revision; }

private:
    void addAll(const std::vector<std::string>& folded);
    // Where a word lies in its bucket, or nothing.
    static std::optional<std::size_t> find(const Bucket& bucket, std::string_view codes);
    std::string codesOf(std::string_view boardWord) const;

    core::Language m_language;
    std::vector<Bucket> m_buckets;  // by length, 0 to kLongestWord
    std::uint64_t m_revision = 0;
};

}  // namespace talvoria::players

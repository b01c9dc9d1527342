/*
 * Builds, searches and extends a table of words grouped by length. Entries of a file or a vector
 * pass through admit, which filters them and folds them into board letters; addAll then turns them
 * into row codes, sorts them, drops duplicates and raises the weights of common words. Lookups
 * convert a word with codesOf, pick the bucket by the number of codes and search it with find.
 * Words learnt later go behind a bucket's sorted part, so the positions of earlier words, which
 * serve as ids, never move.
 */
#include "players/word_list.h"

#include "core/codepage.h"
#include "players/language_odds.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <sstream>

namespace talvoria::players {
namespace {

// As heavy as the common word of rank 36: 200 / (1 + 36 / 4) = 20.
constexpr float kLearntWeight = 20.0F;

// The weight of the common word of rank r (from 0): about 200 for the first, 6 near the end.
float commonWeight(std::size_t rank)
{
    // Rank 0 gives 200, rank 4 gives 100 and rank 36 gives 20. From rank 796 on the quotient would
    // be 1 or less, so the floor keeps a common word from weighing less than an ordinary one.
    return std::max(1.0F, 200.0F / (1.0F + static_cast<float>(rank) / 4.0F));
}

bool isAsciiCapital(char c)
{
    return c >= 'A' && c <= 'Z';
}

// Whether a character is a capital letter: one that upper-casing leaves as it is. ß has no
// capital of its own in the code page, and is lower case.
bool isCapital(std::string_view character)
{
    if (character.size() == 1) {
        return isAsciiCapital(character[0]);
    }
    return character != "ß" && core::upperCase(character) == character;
}

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    // A character other than a blank was found above, so the search from the end finds one too and
    // the length is at least 1.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

WordList::WordList(core::Language language, const std::vector<std::string>& words) : m_language(language)
{
    std::vector<std::string> folded;
    folded.reserve(words.size());
    for (const std::string& entry : words) {
        if (std::optional<std::string> word = admit(entry, language)) {
            folded.push_back(std::move(*word));
        }
    }
    addAll(folded);
}

std::optional<WordList> WordList::fromFile(const std::filesystem::path& path, core::Language language)
{
    // Binary mode hands the bytes over unchanged; the carriage return a line may then end in is
    // trimmed by admit.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return std::nullopt;
    }
    if (!core::isUtf8(bytes)) {
        // Latin-1, read as the code page that extends it.
        bytes = core::fromCp1252(std::move(bytes));
    }
    std::vector<std::string> entries;
    std::size_t start = 0;
    // A last line without a newline still counts: `end` becomes the size and `start` passes it,
    // which ends the loop. A newline at the very end adds no empty entry.
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            end = bytes.size();
        }
        entries.emplace_back(bytes, start, end - start);
        start = end + 1;
    }
    return WordList(language, entries);
}

std::filesystem::path WordList::debianPath(core::Language language)
{
    switch (language) {
    case core::Language::German: return "/usr/share/dict/ngerman";
    case core::Language::French: return "/usr/share/dict/french";
    case core::Language::Spanish: return "/usr/share/dict/spanish";
    case core::Language::English: break;
    }
    return "/usr/share/dict/american-english";
}

std::optional<std::string> WordList::admit(std::string_view entry, core::Language language)
{
    entry = trimmed(entry);
    if (entry.empty()) {
        return std::nullopt;
    }
    const bool capitalNouns = language == core::Language::German;
    const core::Letters& letters = core::lettersOf(language);
    // An ASCII entry needs no folding and has one byte to a cell, so it is checked and upper-cased
    // in one pass. In German "Haus" becomes HAUS while "USA" is refused at its second letter; in
    // English "Paris" is refused at its first.
    if (core::isAscii(entry)) {
        std::string word;
        word.reserve(entry.size());
        for (std::size_t i = 0; i < entry.size(); ++i) {
            const char c = entry[i];
            if (isAsciiCapital(c)) {
                if (i > 0 || !capitalNouns) {
                    return std::nullopt;
                }
                word += c;
            } else if (c >= 'a' && c <= 'z') {
                word += static_cast<char>(c - 'a' + 'A');
            } else {
                return std::nullopt;
            }
        }
        if (word.size() > static_cast<std::size_t>(kLongestWord)) {
            return std::nullopt;
        }
        return word;
    }
    const std::vector<std::string> characters = core::characters(entry);
    // Capitals must be looked for before folding, because the folded word is in board letters and
    // no longer shows which ones the entry had.
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (isCapital(characters[i]) && (i > 0 || !capitalNouns)) {
            return std::nullopt;
        }
    }
    std::string word = letters.fold(entry);
    const std::vector<std::string> cells = core::characters(word);
    // The length is counted in characters of the folded word, not in bytes, so that Ñ takes one
    // cell.
    if (cells.size() > static_cast<std::size_t>(kLongestWord) ||
        !std::all_of(cells.begin(), cells.end(),
                     [&](const std::string& cell) { return letters.isBoardLetter(cell); })) {
        return std::nullopt;
    }
    return word;
}

// Gives an empty string as soon as one character is not in the row, and for an empty word; the
// callers take that as a word the list cannot hold.
std::string WordList::codesOf(std::string_view boardWord) const
{
    const std::vector<std::string> row = letters().boardLetters();
    std::string codes;
    for (const std::string& cell : core::characters(boardWord)) {
        const auto at = std::find(row.begin(), row.end(), cell);
        if (at == row.end()) {
            return {};
        }
        // A has code 0, so the string may contain zero bytes: its size must tell its length, never
        // a terminator.
        codes += static_cast<char>(at - row.begin());
    }
    return codes;
}

// Replaces all the buckets, learnt words included; the constructor alone calls it. An ASCII word
// must consist of A to Z, as admit ensures, because its letters index asciiCode unchecked.
void WordList::addAll(const std::vector<std::string>& folded)
{
    // The codes of the ASCII letters, and of the few others a row holds.
    const std::vector<std::string> row = letters().boardLetters();
    std::array<int, 26> asciiCode{};
    for (std::size_t k = 0; k < row.size(); ++k) {
        if (row[k].size() == 1) {
            asciiCode[static_cast<std::size_t>(row[k][0] - 'A')] = static_cast<int>(k);
        }
    }
    std::vector<std::vector<std::string>> byLength(kLongestWord + 1);
    for (const std::string& word : folded) {
        std::string codes;
        if (core::isAscii(word)) {
            codes.resize(word.size());
            std::transform(word.begin(), word.end(), codes.begin(),
                           [&](char c) { return static_cast<char>(asciiCode[static_cast<std::size_t>(c - 'A')]); });
        } else {
            codes = codesOf(word);
        }
        if (!codes.empty() && codes.size() <= static_cast<std::size_t>(kLongestWord)) {
            byLength[codes.size()].push_back(std::move(codes));
        }
    }
    m_buckets.assign(kLongestWord + 1, Bucket{});
    for (std::size_t length = 0; length < byLength.size(); ++length) {
        std::vector<std::string>& words = byLength[length];
        // Sorting serves twice: unique drops only neighbouring duplicates, and find halves its
        // range by this same order. Duplicates do arise, as in German, where "weg" and "Weg" both
        // become WEG.
        std::sort(words.begin(), words.end());
        words.erase(std::unique(words.begin(), words.end()), words.end());
        Bucket& bucket = m_buckets[length];
        bucket.length = static_cast<int>(length);
        bucket.codes.reserve(words.size() * length);
        for (const std::string& codes : words) {
            bucket.codes.insert(bucket.codes.end(), codes.begin(), codes.end());
        }
        bucket.weights.assign(words.size(), 1.0F);
        bucket.sorted = words.size();
    }
    const std::span<const std::string_view> common = commonWords(m_language);
    for (std::size_t rank = 0; rank < common.size(); ++rank) {
        const std::string codes = codesOf(common[rank]);
        if (codes.empty() || codes.size() > static_cast<std::size_t>(kLongestWord)) {
            continue;
        }
        Bucket& bucket = m_buckets[codes.size()];
        // A common word the list lacks is not added. A skipped word still uses up its rank, so the
        // weights of those after it do not shift.
        if (const std::optional<std::size_t> at = find(bucket, codes)) {
            bucket.weights[*at] = std::max(bucket.weights[*at], commonWeight(rank));
        }
    }
}

// The codes must be as long as the bucket's words, which is why callers choose the bucket by their
// size.
std::optional<std::size_t> WordList::find(const Bucket& bucket, std::string_view codes)
{
    const auto wordAt = [&](std::size_t k) {
        return std::string_view(reinterpret_cast<const char*>(bucket.word(k)), static_cast<std::size_t>(bucket.length));
    };
    // Narrows to the first sorted word not below `codes`. With four sorted words and the wanted
    // one at 2, the range goes from 0-4 to 0-2 to 2-2, and the word at 2 is then compared.
    std::size_t low = 0;
    std::size_t high = bucket.sorted;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (wordAt(middle) < codes) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (low < bucket.sorted && wordAt(low) == codes) {
        return low;
    }
    // Learnt words lie in the order they came, so they have to be compared one by one.
    for (std::size_t k = bucket.sorted; k < bucket.size(); ++k) {
        if (wordAt(k) == codes) {
            return k;
        }
    }
    return std::nullopt;
}

std::size_t WordList::size() const
{
    std::size_t total = 0;
    for (const Bucket& bucket : m_buckets) {
        total += bucket.size();
    }
    return total;
}

const WordList::Bucket& WordList::ofLength(int cells) const
{
    // One empty bucket that outlives the call, so the reference returned for a length out of range
    // stays valid.
    static const Bucket none;
    if (cells <= 0 || cells > kLongestWord) {
        return none;
    }
    return m_buckets[static_cast<std::size_t>(cells)];
}

double WordList::weightOf(std::string_view boardWord) const
{
    const std::string codes = codesOf(boardWord);
    // Tested before the size is used as an index, since the buckets end at kLongestWord.
    if (codes.empty() || codes.size() > static_cast<std::size_t>(kLongestWord)) {
        return 0.0;
    }
    const Bucket& bucket = m_buckets[codes.size()];
    const std::optional<std::size_t> at = find(bucket, codes);
    return at ? bucket.weights[*at] : 0.0;
}

void WordList::learn(std::string_view phrase)
{
    std::istringstream words(letters().fold(phrase));
    std::string word;
    while (words >> word) {
        const std::string codes = codesOf(word);
        if (codes.empty() || codes.size() > static_cast<std::size_t>(kLongestWord)) {
            continue;
        }
        Bucket& bucket = m_buckets[codes.size()];
        // A known word is raised to 20 at least and keeps any greater weight. The revision stays
        // as it is: no id is added or moved, and CandidateCache holds ids but no weights.
        if (const std::optional<std::size_t> at = find(bucket, codes)) {
            bucket.weights[*at] = std::max(bucket.weights[*at], kLearntWeight);
            continue;
        }
        // Codes and weights must grow together, since size() counts the weights while word() reads
        // the codes. `sorted` stays put, which leaves the new word to find's second loop. Growing
        // may move the storage, so pointers from word() do not outlast this.
        bucket.codes.insert(bucket.codes.end(), codes.begin(), codes.end());
        bucket.weights.push_back(kLearntWeight);
        ++m_revision;
    }
}

}  // namespace talvoria::players

/*
 * Works out what a partly hidden board may say: the list's entries that fit each word, the odds of
 * each letter still open, and whole answers with their chances. The constructor does the reading
 * in a fixed order, called letters first, then candidates, then odds; the other methods only query
 * the result. A letter's code is its index in the board's row, and also its bit in the mask of
 * called letters. bestGuess() searches the likeliest combinations of candidates and falls back to
 * filledGuess(), which also tries spellings the list lacks. A cache passed in can spare a new scan
 * of the list as the board fills up.
 */
#include "players/reading.h"

#include "players/language_odds.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <numeric>
#include <queue>
#include <set>
#include <sstream>
#include <unordered_set>

namespace talvoria::players {
namespace {

// The weight of the chance that a word with every cell hidden is none the list holds: half an
// ordinary word's. A word of a few likely candidates is then never quite certain.
constexpr double kUnknownWeight = 0.5;

}  // namespace

// The chance that the heaviest candidate is the word. With weights 1.0 and 0.5 and an unknown
// weight of 0.25 it is 1.0 / 1.75, about 0.57. For a word with hidden cells, `unknown` must be set
// first; being above zero, it also keeps the division defined when there are no candidates.
double Reading::Word::bestShare() const
{
    if (hidden == 0) {
        return 1.0;
    }
    return bestWeight / (weight + unknown);
}

Reading::Reading(const TableView& view, const WordList& list, CandidateCache* cache)
    : m_letters(&core::lettersOf(view.language)), m_list(list), m_listFits(list.language() == view.language),
      m_row(m_letters->boardLetters())
{
    // A called text that is no letter of this board has no code and is skipped. The mask has 32
    // bits, which bounds the length of a board's row.
    for (const std::string& letter : view.called) {
        if (const int code = codeOf(letter); code >= 0) {
            m_called |= 1U << code;
        }
    }
    // Empty words are dropped from m_shown and m_words alike, so one index serves both, though it
    // may differ from the index in view.words.
    for (const ShownWord& shown : view.words) {
        if (shown.empty()) {
            continue;
        }
        m_shown.push_back(shown);
        Word word;
        for (const std::string& cell : shown) {
            if (cell.empty()) {
                word.cells.push_back(kHidden);
                ++word.hidden;
                continue;
            }
            // A letter that shows counts as called even if view.called lacks it. Any other
            // character is marked kNotALetter, which later keeps the list from being used for this
            // word.
            const int code = codeOf(cell);
            word.cells.push_back(code >= 0 ? code : kNotALetter);
            if (code >= 0) {
                m_called |= 1U << code;
            }
        }
        m_cells += static_cast<int>(shown.size());
        m_hidden += word.hidden;
        m_words.push_back(std::move(word));
    }

    // Refused answers are brought to the form answer() builds, folded and with single spaces
    // between words, because isRefused() compares the texts exactly.
    for (const std::string& answer : view.refused) {
        std::istringstream typed(m_letters->fold(answer));
        std::string folded;
        for (std::string word; typed >> word;) {
            folded += (folded.empty() ? "" : " ") + word;
        }
        m_refused.push_back(std::move(folded));
    }

    // The prior is a letter's share among the letters still open. With only E and T open in
    // English, E gets 12.7 / 21.8, about 0.58, and T the other 0.42. With none open all priors
    // stay 0, which avoids dividing by zero.
    const std::span<const double> frequencies = letterFrequencies(view.language);
    m_prior.assign(m_row.size(), 0.0);
    double open = 0.0;
    for (int code = 0; code < letterCount(); ++code) {
        if (!isCalled(code) && static_cast<std::size_t>(code) < frequencies.size()) {
            m_prior[static_cast<std::size_t>(code)] = frequencies[static_cast<std::size_t>(code)];
            open += frequencies[static_cast<std::size_t>(code)];
        }
    }
    for (double& prior : m_prior) {
        prior = open > 0.0 ? prior / open : 0.0;
    }

    // Cached candidates are ids into the list's buckets, so they hold only for the same list
    // object at the same revision and in the same language.
    const bool cacheFits = cache != nullptr && cache->list == &list && cache->revision == list.revision() &&
                           cache->language == view.language;
    // This needs a loop of its own after all words are taken in: a letter showing in the last word
    // rules out candidates of the first, so m_called must be complete.
    for (std::size_t k = 0; k < m_words.size(); ++k) {
        const CandidateCache::Word* before = cacheFits && k < cache->words.size() ? &cache->words[k] : nullptr;
        readWord(m_words[k], before, list.ofLength(static_cast<int>(m_words[k].cells.size())));
    }
    m_odds.assign(m_row.size(), LetterOdds{});
    // For each letter, the chance that no word hides it: a product over the words, which treats
    // them as independent.
    std::vector<double> absent(m_row.size(), 1.0);
    for (Word& word : m_words) {
        if (word.hidden == 0) {
            continue;
        }
        const WordList::Bucket& bucket = list.ofLength(static_cast<int>(word.cells.size()));
        std::vector<std::size_t> hiddenAt;
        for (std::size_t i = 0; i < word.cells.size(); ++i) {
            if (word.cells[i] == kHidden) {
                hiddenAt.push_back(i);
            }
        }
        std::vector<double> present(m_row.size(), 0.0);
        std::vector<double> expected(m_row.size(), 0.0);
        for (const std::uint32_t id : word.candidates) {
            const double weight = bucket.weights[id];
            const std::uint8_t* letters = bucket.word(id);
            std::uint32_t holds = 0;
            // A letter counts in `expected` once for each hidden cell it fills, but in `present`
            // once for each candidate. A candidate of weight 2 with two hidden E's adds 4 to the
            // first and 2 to the second.
            for (const std::size_t i : hiddenAt) {
                expected[letters[i]] += weight;
                holds |= 1U << letters[i];
            }
            // Each round takes the lowest set bit as a letter's code, and holds - 1 then clears
            // that bit.
            for (; holds != 0; holds &= holds - 1) {
                present[static_cast<std::size_t>(std::countr_zero(holds))] += weight;
            }
        }
        // The unknown weight shrinks as the word shows: 0.5 with all cells hidden, 0.25 with two
        // of four.
        word.unknown = kUnknownWeight * word.hidden / static_cast<double>(word.cells.size());
        const double total = word.weight + word.unknown;
        for (std::size_t code = 0; code < m_row.size(); ++code) {
            if (isCalled(static_cast<int>(code))) {
                continue;
            }
            const double prior = m_prior[code];
            // An unlisted word is taken to draw each hidden cell from the priors. With a prior of
            // 0.1 and two hidden cells, the letter is in it with chance 1 - 0.9 * 0.9 = 0.19.
            const double inWord = (present[code] + word.unknown * (1.0 - std::pow(1.0 - prior, word.hidden))) / total;
            // Rounding could lift the sum just above 1, and the product would then turn negative;
            // hence the cap.
            absent[code] *= 1.0 - std::min(1.0, inWord);
            m_odds[code].expected += (expected[code] + word.unknown * word.hidden * prior) / total;
        }
        m_confidence *= word.bestShare();
    }
    for (std::size_t code = 0; code < m_row.size(); ++code) {
        m_odds[code].presence = isCalled(static_cast<int>(code)) ? 0.0 : 1.0 - absent[code];
    }

    // The cache is rewritten only now, since readWord() was given pointers into its old words.
    // Each entry keeps the cells and called letters its candidates were chosen by, for the next
    // reading to compare.
    if (cache != nullptr) {
        cache->list = &list;
        cache->revision = list.revision();
        cache->language = view.language;
        cache->words.clear();
        for (const Word& word : m_words) {
            cache->words.push_back({word.cells, m_called, word.candidates});
        }
    }
}

// The code of a board letter, or -1 for any other text, the empty one included.
int Reading::codeOf(std::string_view letter) const
{
    const auto at = std::find(m_row.begin(), m_row.end(), letter);
    return at == m_row.end() ? -1 : static_cast<int>(at - m_row.begin());
}

// Collects the entries that fit the word and adds up their weights. A word shown whole, one with a
// character that is no letter, or a list of another language leaves it without candidates.
void Reading::readWord(Word& word, const CandidateCache::Word* before, const WordList::Bucket& bucket) const
{
    if (word.hidden == 0 || !m_listFits || bucket.size() == 0 ||
        std::find(word.cells.begin(), word.cells.end(), kNotALetter) != word.cells.end()) {
        return;
    }
    const std::size_t length = word.cells.size();
    // The old candidates suffice if every cell that showed is unchanged and no called letter has
    // been taken back: whatever failed to fit then fails now as well. On a new board one of these
    // checks may fail, and the whole bucket is scanned.
    const bool narrows = before != nullptr && before->cells.size() == length && (before->called & ~m_called) == 0 &&
                         std::equal(before->cells.begin(), before->cells.end(), word.cells.begin(),
                                    [](int was, int is) { return was == kHidden || was == is; });
    const auto fits = [&](std::uint32_t id) {
        const std::uint8_t* letters = bucket.word(id);
        for (std::size_t i = 0; i < length; ++i) {
            const int cell = word.cells[i];
            // A hidden cell cannot hold a called letter, as that letter would show. With T and E
            // showing around one hidden cell, THE fits but TEE does not.
            if (cell == kHidden ? ((m_called >> letters[i]) & 1U) != 0 : letters[i] != cell) {
                return false;
            }
        }
        return true;
    };
    const auto take = [&](std::uint32_t id) {
        if (!fits(id)) {
            return;
        }
        word.candidates.push_back(id);
        const double weight = bucket.weights[id];
        word.weight += weight;
        // Ids come in rising order on both paths, so on equal weights the lowest id stays best.
        // ranked() breaks ties the same way, which bestGuess() relies on to start from the best
        // candidates.
        if (weight > word.bestWeight) {
            word.bestWeight = weight;
            word.best = id;
        }
    };
    if (narrows) {
        for (const std::uint32_t id : before->ids) {
            take(id);
        }
    } else {
        for (std::uint32_t id = 0; id < bucket.size(); ++id) {
            take(id);
        }
    }
}

// A word shown whole counts as read, though it has no candidates.
bool Reading::everyWordRead() const
{
    return std::all_of(m_words.begin(), m_words.end(),
                       [](const Word& word) { return word.hidden == 0 || !word.candidates.empty(); });
}

// Sorts a copy, so the candidates keep the rising order of ids that readWord() needs when it
// narrows them. Returns fewer than `count` when there are fewer candidates.
std::vector<std::uint32_t> Reading::ranked(std::size_t word, std::size_t count) const
{
    const Word& read = m_words[word];
    const WordList::Bucket& bucket = m_list.ofLength(static_cast<int>(read.cells.size()));
    std::vector<std::uint32_t> ids = read.candidates;
    count = std::min(count, ids.size());
    std::partial_sort(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(count), ids.end(),
                      [&](std::uint32_t a, std::uint32_t b) {
                          return bucket.weights[a] != bucket.weights[b] ? bucket.weights[a] > bucket.weights[b] : a < b;
                      });
    ids.resize(count);
    return ids;
}

// Builds the text from one candidate id for each word; -1, or a missing entry, means no choice.
// Ids are not checked against the bucket, so they must come from this reading.
std::string Reading::answer(const std::vector<std::int64_t>& choices) const
{
    // The likeliest letter not called fills the cells no candidate explains; with every letter
    // called, those cells hold characters no call shows, and the language's commonest letter
    // stands in for them.
    int fill = -1;
    for (int code = 0; code < letterCount(); ++code) {
        if (!isCalled(code) && (fill < 0 || odds(code).expected > odds(fill).expected)) {
            fill = code;
        }
    }
    if (fill < 0) {
        const std::span<const double> frequencies = letterFrequencies(m_letters->language());
        fill = static_cast<int>(std::max_element(frequencies.begin(), frequencies.end()) - frequencies.begin());
    }
    std::string text;
    for (std::size_t k = 0; k < m_words.size(); ++k) {
        if (!text.empty()) {
            text += ' ';
        }
        const Word& word = m_words[k];
        const std::int64_t choice = k < choices.size() ? choices[k] : -1;
        // A word shown whole is copied from its cells whatever the choice says.
        if (choice >= 0 && word.hidden > 0) {
            const WordList::Bucket& bucket = m_list.ofLength(static_cast<int>(word.cells.size()));
            const std::uint8_t* letters = bucket.word(static_cast<std::size_t>(choice));
            for (std::size_t i = 0; i < word.cells.size(); ++i) {
                text += m_row[letters[i]];
            }
            continue;
        }
        for (const std::string& cell : m_shown[k]) {
            text += cell.empty() ? m_row[static_cast<std::size_t>(fill)] : cell;
        }
    }
    return text;
}

// Expects text in the form answer() gives; other spacing would not match.
bool Reading::isRefused(std::string_view answer) const
{
    return std::find(m_refused.begin(), m_refused.end(), answer) != m_refused.end();
}

// Takes no account of refused answers, unlike bestGuess().
std::string Reading::bestAnswer() const
{
    std::vector<std::int64_t> best;
    for (const Word& word : m_words) {
        best.push_back(word.best);
    }
    return answer(best);
}

Reading::Guess Reading::bestGuess() const
{
    // The answers in falling order of their chance, each made of a few of every word's likeliest
    // candidates: the first the table has not refused is the guess. The refused ones before it
    // were wrong, so its chance grows by their share.
    constexpr std::size_t kRanks = 8;
    // Bounds the search, since eight ranks for each of several words make far too many
    // combinations: five words already give 32768.
    constexpr int kTries = 256;
    std::vector<std::vector<std::uint32_t>> ranks(m_words.size());
    std::vector<std::vector<double>> shares(m_words.size());
    for (std::size_t k = 0; k < m_words.size(); ++k) {
        const Word& word = m_words[k];
        if (word.hidden == 0 || word.candidates.empty()) {
            continue;
        }
        const WordList::Bucket& bucket = m_list.ofLength(static_cast<int>(word.cells.size()));
        ranks[k] = ranked(k, kRanks);
        for (const std::uint32_t id : ranks[k]) {
            shares[k].push_back(bucket.weights[id] / (word.weight + word.unknown));
        }
    }
    struct Step {
        double chance;
        std::vector<std::size_t> at;  // each word's rank
        bool operator<(const Step& other) const { return chance < other.chance; }
    };
    // m_confidence is the chance with every word at rank 0, so each word's share is swapped in as
    // a ratio. With a confidence of 0.3, moving a word from a share of 0.6 to one of 0.3 gives
    // 0.15.
    const auto chanceOf = [&](const std::vector<std::size_t>& at) {
        double chance = m_confidence;
        for (std::size_t k = 0; k < at.size(); ++k) {
            if (!shares[k].empty()) {
                chance *= shares[k][at[k]] / shares[k][0];
            }
        }
        return chance;
    };
    // A best-first search over the words' ranks. Shares fall with rank, so a step's successors are
    // no likelier than the step itself, and the queue gives up answers in falling order of chance.
    std::priority_queue<Step> open;
    std::set<std::vector<std::size_t>> seen;
    open.push({m_confidence, std::vector<std::size_t>(m_words.size(), 0)});
    seen.insert(open.top().at);
    double refused = 0.0;
    for (int tries = 0; tries < kTries && !open.empty(); ++tries) {
        Step step = open.top();
        open.pop();
        std::vector<std::int64_t> choices;
        for (std::size_t k = 0; k < m_words.size(); ++k) {
            choices.push_back(ranks[k].empty() ? -1 : static_cast<std::int64_t>(ranks[k][step.at[k]]));
        }
        std::string answer = this->answer(choices);
        if (!isRefused(answer)) {
            // If an answer of chance 0.5 was refused, the next one of 0.2 rises to 0.2 / 0.5 =
            // 0.4. The cap and the test on `refused` guard against rounding and a zero divisor.
            return {std::move(answer), refused < 1.0 ? std::min(1.0, step.chance / (1.0 - refused)) : step.chance};
        }
        refused += step.chance;
        // Successors put one word one rank lower. Ranks (1, 1) can be reached from both (1, 0) and
        // (0, 1), so `seen` lets each combination in once.
        for (std::size_t k = 0; k < m_words.size(); ++k) {
            if (step.at[k] + 1 < ranks[k].size()) {
                std::vector<std::size_t> next = step.at;
                ++next[k];
                if (seen.insert(next).second) {
                    const double chance = chanceOf(next);
                    open.push({chance, std::move(next)});
                }
            }
        }
    }
    return filledGuess();
}

// The last resort once bestGuess() has met only refused answers. It builds texts directly, so it
// can offer words the list lacks, and gives them a chance of 0.
Reading::Guess Reading::filledGuess() const
{
    std::vector<int> order;
    for (int code = 0; code < letterCount(); ++code) {
        if (!isCalled(code)) {
            order.push_back(code);
        }
    }
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return odds(a).expected != odds(b).expected ? odds(a).expected > odds(b).expected : frequency(a) > frequency(b);
    });
    // With no letter open there is nothing to fill in, and the base of the count below would be
    // zero. A hidden cell also means there is at least one word, which the recursion needs.
    if (order.empty() || m_hidden == 0) {
        return {};
    }
    // Each word's ways: as shown when whole, else every candidate of the list, heaviest first,
    // then its hidden cells filled with the letters not called, likeliest first (a word may be
    // one the list lacks).
    constexpr std::size_t kMostWays = 4096;
    std::vector<std::vector<std::string>> ways(m_words.size());
    for (std::size_t k = 0; k < m_words.size(); ++k) {
        const Word& word = m_words[k];
        const ShownWord& shown = m_shown[k];
        if (word.hidden == 0) {
            ways[k].push_back(std::accumulate(shown.begin(), shown.end(), std::string()));
            continue;
        }
        // Remembers the spellings taken from the list, so the filling below does not add them
        // twice.
        std::unordered_set<std::string> listed;
        if (!word.candidates.empty()) {
            const WordList::Bucket& bucket = m_list.ofLength(static_cast<int>(word.cells.size()));
            for (const std::uint32_t id : ranked(k, std::min(kMostWays, word.candidates.size()))) {
                std::string text;
                for (std::size_t i = 0; i < word.cells.size(); ++i) {
                    text += m_row[bucket.word(id)[i]];
                }
                listed.insert(text);
                ways[k].push_back(std::move(text));
            }
        }
        // The last hidden cell changes fastest.
        for (std::size_t way = 0; way < kMostWays; ++way) {
            std::string text;
            // The number of the way is read as digits in base order.size(), one for each hidden
            // cell. With three open letters and two hidden cells, way 5 gives the digits 1 and 2.
            std::size_t rest = way;
            std::vector<std::size_t> digits(static_cast<std::size_t>(word.hidden), 0);
            for (std::size_t d = digits.size(); d-- > 0;) {
                digits[d] = rest % order.size();
                rest /= order.size();
            }
            // What is left over means that all fillings are used up: in the same example, way 9 is
            // the first past the nine there are.
            if (rest > 0) {
                break;
            }
            std::size_t slot = 0;
            for (const std::string& cell : shown) {
                text += cell.empty() ? m_row[static_cast<std::size_t>(order[digits[slot++]])] : cell;
            }
            if (!listed.contains(text)) {
                ways[k].push_back(std::move(text));
            }
        }
    }
    // The ways to put the words together in rising order of their ranks added up, so that every
    // word's doubt is tried early; each refused answer is one of them, so one more than were
    // refused is enough to find a new one.
    const std::unordered_set<std::string> refused(m_refused.begin(), m_refused.end());
    // The highest sum of ranks possible. Every word has at least one way, so the subtraction
    // cannot wrap around.
    std::size_t most = 0;
    for (const std::vector<std::string>& word : ways) {
        most += word.size() - 1;
    }
    std::vector<std::size_t> at(ways.size(), 0);
    std::size_t tried = 0;
    std::string found;
    // Chooses the ranks of the words from `k` on, adding up to `rest`; true once an answer is found.
    const std::function<bool(std::size_t, std::size_t)> choose = [&](std::size_t k, std::size_t rest) {
        // The last word must take all that remains of the sum, so each combination turns up under
        // one sum only.
        if (k + 1 == ways.size()) {
            if (rest >= ways[k].size()) {
                return false;
            }
            at[k] = rest;
            ++tried;
            std::string text;
            for (std::size_t w = 0; w < at.size(); ++w) {
                text += (w == 0 ? "" : " ") + ways[w][at[w]];
            }
            if (!refused.contains(text)) {
                found = std::move(text);
                return true;
            }
            // True here ends the search without an answer: `found` stays empty, and the caller
            // tells the two cases apart by that.
            return tried > m_refused.size();
        }
        // For two words and a sum of 1 this tries ranks (0, 1), then (1, 0), so later words change
        // first.
        for (std::size_t rank = 0; rank <= rest && rank < ways[k].size(); ++rank) {
            at[k] = rank;
            if (choose(k + 1, rest - rank)) {
                return true;
            }
        }
        return false;
    };
    for (std::size_t sum = 0; sum <= most && tried <= m_refused.size(); ++sum) {
        if (choose(0, sum)) {
            break;
        }
    }
    if (!found.empty()) {
        return {std::move(found), 0.0};
    }
    return {};
}

}  // namespace talvoria::players

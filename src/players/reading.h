// What a player reads from the table: each word's candidates from the word list, and from their
// weights the odds of every letter not yet called and the confidence in the whole phrase.
#pragma once

#include "players/table_view.h"
#include "players/word_list.h"

#include <cstdint>
#include <string>
#include <vector>

namespace talvoria::players {

// The candidates a player read from its last table. The next reading starts from them when its
// table only narrows them (the same word, more cells shown, more letters called), instead of
// scanning the list again.
struct CandidateCache {
    struct Word {
        std::vector<int> cells;          // each cell's letter code, kHidden, or kNotALetter
        std::uint32_t called = 0;        // the letters no hidden cell can hold
        std::vector<std::uint32_t> ids;  // the candidates, in the bucket's order
    };
    const WordList* list = nullptr;
    std::uint64_t revision = 0;
    core::Language language = core::Language::English;
    std::vector<Word> words;
};

// The odds of one letter not yet called.
struct LetterOdds {
    double presence = 0.0;  // that at least one hidden cell holds it
    double expected = 0.0;  // the number of hidden cells expected to hold it
};

class Reading {
public:
    static constexpr int kHidden = -1;
    static constexpr int kNotALetter = -2;  // a shown cell that is no board letter

    // What one word of the board allows.
    struct Word {
        std::vector<int> cells;  // as in CandidateCache::Word
        int hidden = 0;
        std::vector<std::uint32_t> candidates;  // ids in the list's bucket of the word's length
        double weight = 0.0;                    // the candidates' weights together
        // The weight left for the chance that the word is none the list holds: half a word's,
        // less as more of it shows.
        double unknown = 0.0;
        std::int64_t best = -1;  // the heaviest candidate (the first in the list's order on a tie)
        double bestWeight = 0.0;

        // The share of the heaviest candidate: 1 for a word wholly shown.
        double bestShare() const;
    };

    // Reads the table with the list, which must be of the view's language to be used: of another,
    // no word has a candidate and the odds are the language's letter frequencies alone.
    Reading(const TableView& view, const WordList& list, CandidateCache* cache = nullptr);

    const core::Letters& letters() const { return *m_letters; }
    // The letters are coded by their place in the board's row.
    int letterCount() const { return static_cast<int>(m_row.size()); }
    const std::string& letter(int code) const { return m_row[static_cast<std::size_t>(code)]; }
    int codeOf(std::string_view letter) const;
    bool isVowel(int code) const { return core::Letters::isVowel(letter(code)); }
    bool isCalled(int code) const { return (m_called >> code) & 1U; }
    // The odds of a letter not called: both 0 for a called one.
    const LetterOdds& odds(int code) const { return m_odds[static_cast<std::size_t>(code)]; }
    // The letter's share of running text in the language, among the letters not called.
    double frequency(int code) const { return m_prior[static_cast<std::size_t>(code)]; }

    const std::vector<Word>& words() const { return m_words; }
    int cells() const { return m_cells; }
    int hiddenCells() const { return m_hidden; }
    // The chance that the heaviest candidates of all the words together are the phrase: the
    // product of their shares; 0 while a word with hidden cells has no candidate.
    double confidence() const { return m_confidence; }
    // Whether every word is shown whole or has a candidate.
    bool everyWordRead() const;

    // A word's candidates, heaviest first (the list's order on a tie), at most `count`.
    std::vector<std::uint32_t> ranked(std::size_t word, std::size_t count) const;
    // The phrase as the player would type it, with for each word the candidate chosen, or -1 for
    // the word as shown with each hidden cell given the likeliest letter not called.
    std::string answer(const std::vector<std::int64_t>& choices) const;
    // The likeliest answer the table has not refused, and the chance that it is right given that
    // the refused ones were wrong; an empty answer, with no chance, when there is none.
    struct Guess {
        std::string answer;
        double chance = 0.0;
    };
    Guess bestGuess() const;
    // When every answer of the candidates was refused, or a word has none: the hidden cells
    // filled with the letters not called, likeliest first, in the first way not yet refused, so
    // that a board whose words are in no list is still solved in the end.
    Guess filledGuess() const;
    // The answer of the heaviest candidates, refused or not.
    std::string bestAnswer() const;
    // Whether the table refused the answer already.
    bool isRefused(std::string_view answer) const;

private:
    void readWord(Word& word, const CandidateCache::Word* before, const WordList::Bucket& bucket) const;

    const core::Letters* m_letters;
    const WordList& m_list;
    bool m_listFits;
    std::vector<std::string> m_row;
    std::vector<ShownWord> m_shown;
    std::vector<std::string> m_refused;  // in board letters, one space between the words
    std::uint32_t m_called = 0;          // called letters, and letters shown
    std::vector<double> m_prior;
    std::vector<LetterOdds> m_odds;
    std::vector<Word> m_words;
    int m_cells = 0;
    int m_hidden = 0;
    double m_confidence = 1.0;
};

}  // namespace talvoria::players

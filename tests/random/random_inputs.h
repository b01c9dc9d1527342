// What a player might type or pick, drawn from one seeded generator.
#pragma once

#include "storage/puzzle_files.h"

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace talvoria::testing {

// The puzzles every random session starts with: row padding, a phrase filling the whole main
// board, one filling the whole bonus board, and accented letters.
std::vector<std::string> starterPhrases(storage::PuzzleList list);

class Inputs {
public:
    explicit Inputs(std::mt19937& rng) : m_rng(rng) {}

    int between(int low, int high);  // both ends included
    bool chance(double p);
    template <class T> const T& oneOf(const std::vector<T>& items)
    {
        return items[static_cast<std::size_t>(between(0, static_cast<int>(items.size()) - 1))];
    }
    // A value for the random source: uniform in [0, 1), now and then exactly 0 or the largest
    // double below 1.
    double draw();

    // Letters of a-z and of the accented upper-case range turned to lower case at random.
    std::string mixCase(std::string_view text);
    // Text no sensible player types: blanks, characters outside the code page, very long text.
    std::string oddText();
    std::string name();
    // A letter call for a board holding `word`: mostly letters, often ones on the board.
    std::string letterEntry(const std::string& word);
    // Text for the editor's add box or its new-puzzle prompt, for a board `width` cells wide.
    std::string phrase(int width);
    // Always solves `phrase`: case, the spaces between the words and around them vary.
    std::string rightAnswer(const std::string& phrase);
    // Never solves `phrase`, which holds at least one character other than a space.
    std::string wrongAnswer(const std::string& phrase);
    std::string consonant();
    std::string vowel();
    // The four bonus boxes: often three consonants and a vowel, else anything.
    std::vector<std::string> bonusBoxes();

private:
    std::mt19937& m_rng;
};

}  // namespace talvoria::testing

// The word lists of the languages the computer players play in, each read once when first needed.
#pragma once

#include "core/letters.h"
#include "players/word_list.h"

#include <array>
#include <memory>

namespace talvoria::players {

class WordLists {
public:
    // The lists of the program: Debian's, read on first use.
    static WordLists& shared();

    // The language's list: the one given, else Debian's, else an empty one (a computer then plays
    // by the language's letter frequencies alone).
    WordList& of(core::Language language);
    // Uses `words` for its language from now on.
    void put(WordList words);

private:
    std::array<std::unique_ptr<WordList>, 4> m_lists;
};

}  // namespace talvoria::players

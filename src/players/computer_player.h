// A computer player: reads the table as a person at it would, with the words of its language,
// and chooses its moves with the care of its skill.
#pragma once

#include "core/random_source.h"
#include "players/reading.h"
#include "players/table_view.h"
#include "players/word_list.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace talvoria::players {

// The letters the bonus round shows for free.
inline constexpr std::array<std::string_view, 6> kFreeBonusLetters{"R", "S", "T", "L", "N", "E"};

class ComputerPlayer {
public:
    // The list must outlive the player, and be of the language of the tables it is shown to play
    // well. A Hard player draws nothing from `random`: its moves are fixed by the table.
    ComputerPlayer(Skill skill, const WordList& words, core::RandomSource& random);

    Skill skill() const { return m_skill; }

    // The move for the table's phase, always legal (isLegal()): Spin, BuyVowel or Solve while an
    // action is to be chosen; after a spin or a purchase, the call of a consonant or a vowel. It
    // spins only while a consonant is left to call, and solves when it has nothing else to do.
    // Should a table ask for a call when every letter of the kind has been called, which the
    // player never brings about, the call's letter is empty.
    Move decide(const TableView& view);

    // The bonus round's choice on a board showing its free letters: three consonants, then a
    // vowel, all board letters, none free nor called. Empty strings only where the language has
    // no such letter left.
    std::array<std::string, 4> chooseBonusLetters(const TableView& view);
    // The bonus answer once the chosen letters show: the player's best guess, possibly wrong, or
    // empty when it has none.
    std::string bonusAnswer(const TableView& view);

private:
    Move chooseAction(const Reading& reading, const TableView& view);
    // The letter to call among `legal` (consonants or vowels alone); -1 when there is none.
    int pickLetter(const Reading& reading, const std::vector<int>& legal, bool vowels);
    // An answer with the mistakes of an Easy player: now and then a word's second likeliest
    // candidate, or one after it; `otherwise` when the table refused that answer.
    std::string roughAnswer(const Reading& reading, const std::string& otherwise);
    double draw();

    Skill m_skill;
    const WordList& m_words;
    core::RandomSource& m_random;
    CandidateCache m_cache;
};

}  // namespace talvoria::players

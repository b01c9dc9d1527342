/*
 * Checks a player's move against a view of the table and turns a board from text into cells and
 * back. isLegal lets the phase decide which kinds of move count, then tests the letter, money or
 * answer against the view alone, changing nothing. shownWords and shownText are opposites and
 * share one convention: an empty string is a hidden cell.
 */
#include "players/table_view.h"

#include "core/codepage.h"

#include <algorithm>

namespace talvoria::players {

bool isLegal(const TableView& view, const Move& move)
{
    const core::Letters& letters = core::lettersOf(view.language);
    // A letter the board shows has been called, or given for free.
    const auto called = [&](const std::string& letter) {
        return std::find(view.called.begin(), view.called.end(), letter) != view.called.end() ||
               std::any_of(view.words.begin(), view.words.end(), [&](const ShownWord& word) {
                   return std::find(word.begin(), word.end(), letter) != word.end();
               });
    };
    switch (view.phase) {
    case TableView::Phase::ChooseAction:
        switch (move.kind) {
        case Move::Kind::Spin: return true;
        case Move::Kind::BuyVowel: {
            const std::vector<std::string> row = letters.boardLetters();
            // Exactly 250 is enough. A vowel the board shows counts as called, so with all of them
            // called or shown the purchase is refused.
            return view.roundMoney >= kVowelPrice &&
                   std::any_of(row.begin(), row.end(), [&](const std::string& letter) {
                       return core::Letters::isVowel(letter) && !called(letter);
                   });
        }
        case Move::Kind::Solve: return !move.answer.empty();
        case Move::Kind::CallLetter: return false;
        }
        return false;
    case TableView::Phase::CallConsonant:
        return move.kind == Move::Kind::CallLetter && letters.isConsonant(move.letter) && !called(move.letter);
    case TableView::Phase::CallVowel:
        return move.kind == Move::Kind::CallLetter && core::Letters::isVowel(move.letter) && !called(move.letter);
    }
    return false;
}

std::vector<ShownWord> shownWords(std::string_view text, char hidden)
{
    std::vector<ShownWord> words;
    bool inWord = false;
    for (std::string& character : core::characters(text)) {
        if (character == " ") {
            inWord = false;
            continue;
        }
        // A word starts at its first character, not at a space, so leading, trailing or doubled
        // spaces make no empty words: "A  B_" gives {A} and {B, empty}.
        if (!inWord) {
            words.emplace_back();
            inWord = true;
        }
        // The size test comes first because `hidden` is one byte: it must not be compared with the
        // first byte of a longer character such as Ñ.
        words.back().push_back(character.size() == 1 && character[0] == hidden ? std::string() : std::move(character));
    }
    return words;
}

std::string shownText(const std::vector<ShownWord>& words, char hidden)
{
    std::string text;
    for (const ShownWord& word : words) {
        if (!text.empty()) {
            text += ' ';
        }
        for (const std::string& cell : word) {
            text += cell.empty() ? std::string(1, hidden) : cell;
        }
    }
    return text;
}

}  // namespace talvoria::players

// What a computer player is told about the table and what it answers.
#pragma once

#include "core/letters.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvoria::players {

enum class Skill { Easy, Medium, Hard };

// One word of the board: each cell the board letter it shows (UTF-8), or empty while hidden.
using ShownWord = std::vector<std::string>;

// Exactly what a person at the table sees, and nothing more: the view holds no hidden letter, so
// a player built on it cannot peek.
struct TableView {
    enum class Phase {
        ChooseAction,   // spin, buy a vowel or solve
        CallConsonant,  // after a spin that stopped on an amount
        CallVowel       // after buying a vowel
    };

    core::Language language = core::Language::English;
    // The board's words in reading order: their lengths are what the board shows of them.
    std::vector<ShownWord> words;
    // The letters called so far (a called letter shows in every cell that holds it). In the
    // bonus round the free letters count as called.
    std::vector<std::string> called;
    // The answers refused this round, as they were typed: everyone heard them, and a player does
    // not give one twice.
    std::vector<std::string> refused;
    long long roundMoney = 0;       // this seat's money in the round
    std::vector<long long> totals;  // every seat's banked total, in seat order
    // The turn clock's seconds left, nothing while the clocks are off. The players decide at
    // once, so it plays no part in their choice; it is here so that a view is the whole table.
    std::optional<int> secondsLeft;
    Phase phase = Phase::ChooseAction;
    long long wedge = 0;  // what each consonant shown pays, while one is to be called
};

// A computer player's move. `letter` is a board letter of the language (CallLetter); `answer` is
// the whole phrase as the player types it, board letters with the words one space apart (Solve).
struct Move {
    enum class Kind { Spin, BuyVowel, Solve, CallLetter };
    Kind kind = Kind::Spin;
    std::string letter;
    std::string answer;

    bool operator==(const Move&) const = default;
};

inline constexpr long long kVowelPrice = 250;

// Whether the game takes the move at the table: in the choice of an action a spin, a vowel bought
// with $250 of the round's money while a vowel is left to call, or an answer that is not empty;
// after a spin a consonant, after a purchase a vowel, of the board's letters and not yet called.
bool isLegal(const TableView& view, const Move& move);

// The words of a board written as text, one character a cell, `hidden` for a hidden cell and
// spaces between the words: "H_LLO W_RLD". UTF-8, so that Ñ is one cell.
std::vector<ShownWord> shownWords(std::string_view text, char hidden = '_');

// The board as text again, `hidden` for each hidden cell.
std::string shownText(const std::vector<ShownWord>& words, char hidden = '_');

}  // namespace talvoria::players

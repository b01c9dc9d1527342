// A board of letter cells: its rows, the phrase laid on it, what each cell shows, and the judge of
// answers.
#pragma once

#include "core/letters.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace talvoria::core {

// What one cell of a board shows.
struct Cell {
    bool visible = true;
    // Revealed cells sit on the window background; the others are blue.
    bool revealed = false;
    std::string text;

    bool operator==(const Cell&) const = default;
};

// The rows of a board, top to bottom, each a number of cells. Cells are counted from 0 in
// reading order.
class BoardShape {
public:
    constexpr explicit BoardShape(std::span<const int> rows) : m_rows(rows) {}

    constexpr std::span<const int> rows() const { return m_rows; }
    constexpr int cells() const
    {
        int total = 0;
        for (const int width : m_rows) {
            total += width;
        }
        return total;
    }
    // The widest row: the rows are centred on it.
    constexpr int width() const
    {
        int widest = 0;
        for (const int row : m_rows) {
            widest = row > widest ? row : widest;
        }
        return widest;
    }
    // The row (from 0) that holds the cell, and the cell's place in it (from 0).
    constexpr int rowOf(int cell) const
    {
        int row = 0;
        for (int first = 0; row + 1 < static_cast<int>(m_rows.size()) && cell >= first + m_rows[row]; ++row) {
            first += m_rows[row];
        }
        return row;
    }
    constexpr int columnOf(int cell) const
    {
        const int row = rowOf(cell);
        for (int above = 0; above < row; ++above) {
            cell -= m_rows[above];
        }
        return cell;
    }
    // How many cells the row is indented by on each side of the widest row.
    constexpr int indentOf(int row) const { return (width() - m_rows[row]) / 2; }

private:
    std::span<const int> m_rows;
};

inline constexpr std::array<int, 3> kMainRows{18, 16, 18};
inline constexpr std::array<int, 1> kBonusRows{20};
inline constexpr BoardShape kMainBoard{kMainRows};
inline constexpr BoardShape kBonusBoard{kBonusRows};
static_assert(kMainBoard.cells() == 52 && kBonusBoard.cells() == 20);

// Lays the words of the text on the rows of a board, each word whole on one row, every row but the
// last filled with spaces to its end. Nothing when the words do not fit.
std::optional<std::string> layOnRows(std::string_view text, BoardShape shape);

// The same laid phrase appended to `out`; false, with `out` as it was, when the words do not fit.
bool appendLaidOnRows(std::string& out, std::string_view text, BoardShape shape);

// Whether the phrase is exactly what layOnRows() makes of its own words.
bool isLaidOnRows(std::string_view phrase, BoardShape shape);

class Board {
public:
    explicit Board(BoardShape shape);

    BoardShape shape() const { return m_shape; }
    int size() const { return m_shape.cells(); }

    // Lays a phrase: the word is the phrase padded with spaces to the board's size (a longer
    // phrase stays whole and the board shows its start); cell i hides the letter i of the word,
    // and a space hides its cell.
    void lay(std::string_view phrase);
    // Every cell as it is before a phrase is laid: visible, not revealed, empty.
    void reset();

    // Shows the letter in every cell that hides it; the cells it newly showed (not those that
    // already did), in reading order.
    std::vector<int> reveal(std::string_view letter);
    // Shows every hidden letter and takes every cell off the blue; the cells that newly show a
    // letter, in reading order.
    std::vector<int> revealAll();

    // Whether a typed answer solves the word in the language of `letters`: see solves().
    bool judge(std::string_view answer, const Letters& letters) const;

    // The words of the word as the board holds them: each the cells of a run of letters between
    // spaces, in reading order.
    std::vector<std::vector<int>> words() const;
    // The words as a person at the table sees them: each run of cells shown on the board, each
    // cell its letter once revealed, else empty. Built from what the cells show alone, never
    // from the letters they hide.
    std::vector<std::vector<std::string>> shownWords() const;

    const std::string& word() const { return m_word; }
    const std::vector<std::string>& hiddenText() const { return m_hiddenText; }
    const std::vector<Cell>& cells() const { return m_cells; }

private:
    BoardShape m_shape;
    std::string m_word;
    std::vector<std::string> m_hiddenText;  // the character each cell hides
    std::vector<Cell> m_cells;
};

}  // namespace talvoria::core

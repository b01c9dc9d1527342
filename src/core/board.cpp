#include "core/board.h"

#include "core/codepage.h"
#include "core/phrase.h"

namespace talvoria::core {

std::optional<std::string> layOnRows(std::string_view text, BoardShape shape)
{
    std::vector<std::string> words;
    const std::string single = collapseSpaces(text);
    std::size_t start = 0;
    while (start < single.size()) {
        std::size_t end = single.find(' ', start);
        if (end == std::string::npos) {
            end = single.size();
        }
        words.push_back(single.substr(start, end - start));
        start = end + 1;
    }
    const std::span<const int> rows = shape.rows();
    std::string out;
    std::size_t row = 0;
    std::size_t used = 0;  // characters on the current row
    for (std::size_t w = 0; w < words.size(); ++w) {
        const std::size_t length = characterCount(words[w]);
        // A word with more words after it keeps a space behind it on its row, so that the stored
        // phrase always parts its words with a space.
        const std::size_t after = w + 1 < words.size() ? 1 : 0;
        while (row < rows.size() && (used == 0 ? 0 : used + 1) + length + after > static_cast<std::size_t>(rows[row])) {
            out.append(static_cast<std::size_t>(rows[row]) - used, ' ');
            ++row;
            used = 0;
        }
        if (row == rows.size()) {
            return std::nullopt;
        }
        if (used > 0) {
            out += ' ';
            ++used;
        }
        out += words[w];
        used += length;
    }
    return out;
}

Board::Board(BoardShape shape)
    : m_shape(shape), m_word(static_cast<std::size_t>(shape.cells()), ' '),
      m_templet(static_cast<std::size_t>(shape.cells())), m_cells(static_cast<std::size_t>(shape.cells()))
{
}

void Board::lay(std::string_view phrase)
{
    m_word = padRight(phrase, static_cast<std::size_t>(size()));
    std::vector<std::string> letters = characters(m_word);
    for (std::size_t i = 0; i < m_templet.size(); ++i) {
        m_templet[i] = std::move(letters[i]);
        if (m_templet[i] == " ") {
            m_cells[i].visible = false;
        }
    }
}

void Board::reset()
{
    m_cells.assign(m_cells.size(), Cell{});
}

std::vector<int> Board::reveal(std::string_view letter)
{
    std::vector<int> shown;
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        if (m_templet[i] == letter) {
            if (!m_cells[i].revealed) {
                shown.push_back(static_cast<int>(i));
            }
            m_cells[i].text = m_templet[i];
            m_cells[i].revealed = true;
        }
    }
    return shown;
}

std::vector<int> Board::revealAll()
{
    std::vector<int> shown;
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        Cell& cell = m_cells[i];
        if (cell.visible && cell.text != m_templet[i]) {
            cell.text = m_templet[i];
            shown.push_back(static_cast<int>(i));
        }
        cell.revealed = true;
    }
    return shown;
}

bool Board::judge(std::string_view answer) const
{
    return solves(answer, m_word);
}

std::vector<std::vector<int>> Board::words() const
{
    std::vector<std::vector<int>> out;
    bool inWord = false;
    for (std::size_t i = 0; i < m_templet.size(); ++i) {
        if (m_templet[i] == " ") {
            inWord = false;
            continue;
        }
        if (!inWord) {
            out.emplace_back();
            inWord = true;
        }
        out.back().push_back(static_cast<int>(i));
    }
    return out;
}

}  // namespace talvoria::core

#include "core/board.h"

#include "core/codepage.h"
#include "core/phrase.h"

#include <algorithm>

namespace talvoria::core {

namespace {

// Lays the words of the text (parted by runs of spaces) on the rows of the board, handing what
// the laid phrase holds to the sink piece by piece: sink.spaces(n) for n spaces, sink.word(w)
// for a word. False when the words do not fit, or when the sink says stop by returning false.
template <class Sink> bool layWords(std::string_view text, BoardShape shape, Sink& sink)
{
    const std::span<const int> rows = shape.rows();
    // Scanned by hand: the words are short, and an import lays a hundred thousand phrases.
    const auto skipSpaces = [&](std::size_t at) {
        while (at < text.size() && text[at] == ' ') {
            ++at;
        }
        return at;
    };
    std::size_t row = 0;
    std::size_t used = 0;  // characters on the current row
    std::size_t start = skipSpaces(0);
    while (start < text.size()) {
        std::size_t end = start;
        unsigned char bytes = 0;  // every byte of the word or'ed: below 0x80 means ASCII
        while (end < text.size() && text[end] != ' ') {
            bytes |= static_cast<unsigned char>(text[end]);
            ++end;
        }
        const std::string_view word = text.substr(start, end - start);
        const std::size_t next = skipSpaces(end);
        const std::size_t length = bytes < 0x80 ? word.size() : characterCount(word);
        // A word with more words after it keeps a space behind it on its row, so that the stored
        // phrase always parts its words with a space.
        const std::size_t after = next < text.size() ? 1 : 0;
        while (row < rows.size() && (used == 0 ? 0 : used + 1) + length + after > static_cast<std::size_t>(rows[row])) {
            if (!sink.spaces(static_cast<std::size_t>(rows[row]) - used)) {
                return false;
            }
            ++row;
            used = 0;
        }
        if (row == rows.size()) {
            return false;
        }
        if (used > 0) {
            if (!sink.spaces(1)) {
                return false;
            }
            ++used;
        }
        if (!sink.word(word)) {
            return false;
        }
        used += length;
        start = next;
    }
    return true;
}

}  // namespace

bool appendLaidOnRows(std::string& out, std::string_view text, BoardShape shape)
{
    // Written through a cursor into room made beforehand: the laid phrase is never longer than
    // the words and the spaces of the rows.
    struct Writer {
        char* at;
        bool spaces(std::size_t n)
        {
            at = std::fill_n(at, n, ' ');
            return true;
        }
        bool word(std::string_view w)
        {
            at = std::copy(w.begin(), w.end(), at);
            return true;
        }
    };
    const std::size_t before = out.size();
    out.resize(before + text.size() + static_cast<std::size_t>(shape.cells()));
    Writer writer{out.data() + before};
    const bool fits = layWords(text, shape, writer);
    out.resize(fits ? static_cast<std::size_t>(writer.at - out.data()) : before);
    return fits;
}

std::optional<std::string> layOnRows(std::string_view text, BoardShape shape)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(shape.cells()));
    if (!appendLaidOnRows(out, text, shape)) {
        return std::nullopt;
    }
    return out;
}

bool isLaidOnRows(std::string_view phrase, BoardShape shape)
{
    // Compares as it lays, so that nothing is built.
    struct Comparer {
        std::string_view rest;
        bool spaces(std::size_t n)
        {
            if (rest.size() < n || rest.find_first_not_of(' ') < n) {
                return false;
            }
            rest.remove_prefix(n);
            return true;
        }
        bool word(std::string_view w)
        {
            if (rest.substr(0, w.size()) != w) {
                return false;
            }
            rest.remove_prefix(w.size());
            return true;
        }
    } comparer{phrase};
    return layWords(phrase, shape, comparer) && comparer.rest.empty();
}

Board::Board(BoardShape shape)
    : m_shape(shape), m_word(static_cast<std::size_t>(shape.cells()), ' '),
      m_hiddenText(static_cast<std::size_t>(shape.cells())), m_cells(static_cast<std::size_t>(shape.cells()))
{
}

void Board::lay(std::string_view phrase)
{
    m_word = padRight(phrase, static_cast<std::size_t>(size()));
    std::vector<std::string> letters = characters(m_word);
    for (std::size_t i = 0; i < m_hiddenText.size(); ++i) {
        m_hiddenText[i] = std::move(letters[i]);
        if (m_hiddenText[i] == " ") {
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
        if (m_hiddenText[i] == letter) {
            if (!m_cells[i].revealed) {
                shown.push_back(static_cast<int>(i));
            }
            m_cells[i].text = m_hiddenText[i];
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
        if (cell.visible && cell.text != m_hiddenText[i]) {
            cell.text = m_hiddenText[i];
            shown.push_back(static_cast<int>(i));
        }
        cell.revealed = true;
    }
    return shown;
}

bool Board::judge(std::string_view answer, const Letters& letters) const
{
    return solves(answer, m_word, letters);
}

std::vector<std::vector<int>> Board::words() const
{
    std::vector<std::vector<int>> out;
    bool inWord = false;
    for (std::size_t i = 0; i < m_hiddenText.size(); ++i) {
        if (m_hiddenText[i] == " ") {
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

std::vector<std::vector<std::string>> Board::shownWords() const
{
    std::vector<std::vector<std::string>> out;
    bool inWord = false;
    for (const Cell& cell : m_cells) {
        if (!cell.visible) {
            inWord = false;
            continue;
        }
        if (!inWord) {
            out.emplace_back();
            inWord = true;
        }
        out.back().push_back(cell.revealed ? cell.text : std::string());
    }
    return out;
}

}  // namespace talvoria::core

#include "editor/phrase_editor.h"

#include "core/board.h"
#include "core/codepage.h"

#include <algorithm>
#include <cstdint>

namespace talvoria::editor {
namespace {

constexpr const char* kEditPrompt = "What phrase do you want to edit?";
constexpr const char* kListBusy =
    "Another program is changing the puzzle list. Nothing was stored; try again in a moment.";

storage::PuzzleList listOf(Mode mode)
{
    return mode == Mode::Regular ? storage::PuzzleList::Regular : storage::PuzzleList::Bonus;
}

int widthOf(Mode mode)
{
    return storage::filesOf(listOf(mode)).board.cells();
}

std::string frame1Of(Mode mode)
{
    return mode == Mode::Regular ? "Existing Regular Puzzles" : "Existing Bonus Puzzles";
}

bool isDigits(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Runs one step of the replace action; a puzzle-file failure only skips that step.
template <class Step> void attempt(Step&& step)
{
    try {
        step();
    } catch (const storage::StorageError&) {
    }
}

}  // namespace

std::optional<int> toRecordNumber(std::string_view answer)
{
    const std::size_t first = answer.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    answer = answer.substr(first, answer.find_last_not_of(" \t") - first + 1);
    const bool negative = answer.front() == '-';
    if (negative || answer.front() == '+') {
        answer.remove_prefix(1);
    }
    const std::size_t point = answer.find('.');
    const std::string_view whole = answer.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : answer.substr(point + 1);
    if ((whole.empty() && fraction.empty()) || !isDigits(whole) || !isDigits(fraction)) {
        return std::nullopt;
    }
    // Rounding never lowers the magnitude, so past 32768 nothing can come back into range.
    constexpr std::int64_t kLargestMagnitude = 32768;
    std::int64_t magnitude = 0;
    for (const char c : whole) {
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > kLargestMagnitude) {
            return std::nullopt;
        }
    }
    if (!fraction.empty()) {
        const char lead = fraction.front();
        const bool pastHalf = fraction.find_first_not_of('0', 1) != std::string_view::npos;
        if (lead > '5' || (lead == '5' && (pastHalf || magnitude % 2 == 1))) {
            ++magnitude;
        }
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT16_MIN || value > INT16_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

PhraseEditor::PhraseEditor(ui::UiServices& ui, ui::WindowHost& host, storage::PuzzleFiles& files)
    : WindowLogic(ui, host), m_files(files)
{
    m_s.keepWordsWhole = m_ui.choices().keepWordsWhole;
}

void PhraseEditor::fillExisting(Mode mode)
{
    // Emptied first, so that a list whose count cannot be read leaves the box empty.
    m_listingQuiet = false;
    ++m_s.existing.fills;
    m_s.existing.list = listOf(mode);
    m_s.existing.count = 0;
    m_listing.fill(listOf(mode));
    m_s.existing.count = m_listing.count();
}

void PhraseEditor::listingRead()
{
    if (m_finished || !m_listing.failed()) {
        return;
    }
    const std::exception_ptr failure = m_listing.takeFailure();
    if (!m_listingQuiet) {
        guarded([&] { std::rethrow_exception(failure); });
    }
}

void PhraseEditor::load()
{
    guarded([this] {
        m_s.mode = Mode::Regular;
        fillExisting(Mode::Regular);
    });
}

void PhraseEditor::activated()
{
    if (m_finished) {
        return;
    }
    ++m_s.addwordFocusRequests;
    notify();
}

void PhraseEditor::viewList(Mode mode)
{
    guarded([this, mode] {
        m_s.frame1 = frame1Of(mode);
        m_s.mode = mode;
        showAddwordRows();
        fillExisting(mode);
        m_s.frame2 = "Phrase to Add  (" + std::to_string(widthOf(mode)) + " chr. Max)";
    });
}

void PhraseEditor::viewRegular()
{
    viewList(Mode::Regular);
}

void PhraseEditor::viewBonus()
{
    viewList(Mode::Bonus);
}

std::optional<std::string> PhraseEditor::refusal(Mode mode, const std::string& phrase)
{
    const auto fault = storage::phraseFault(listOf(mode), phrase);
    if (!fault) {
        return std::nullopt;
    }
    if (*fault == storage::PhraseFault::Blank) {
        return "Type a phrase first.";
    }
    return "That phrase " + storage::describe(*fault, listOf(mode)) + ".";
}

std::string PhraseEditor::toStore(Mode mode, const std::string& upper) const
{
    if (mode == Mode::Regular && m_s.keepWordsWhole) {
        if (auto laid = storage::laidForList(storage::PuzzleList::Regular, upper)) {
            return std::move(*laid);
        }
    }
    return upper;
}

void PhraseEditor::showAddwordRows()
{
    m_s.addwordRows.clear();
    const std::string upper = core::upperCase(m_s.addword);
    if (upper.find_first_not_of(' ') == std::string::npos) {
        return;
    }
    core::Board board(storage::filesOf(listOf(m_s.mode)).board);
    board.lay(toStore(m_s.mode, upper));
    std::size_t cell = 0;
    for (const int width : board.shape().rows()) {
        std::string row;
        for (int k = 0; k < width; ++k) {
            row += board.templet()[cell++];
        }
        m_s.addwordRows.push_back(std::move(row));
    }
}

void PhraseEditor::setAddText(std::string text)
{
    if (m_finished) {
        return;
    }
    m_s.addword = std::move(text);
    showAddwordRows();
    notify();
}

void PhraseEditor::setKeepWordsWhole(bool on)
{
    if (m_finished) {
        return;
    }
    m_ui.choices().keepWordsWhole = on;
    m_ui.keepChoices();
    m_s.keepWordsWhole = on;
    showAddwordRows();
    notify();
}

void PhraseEditor::addClicked()
{
    guarded([this] {
        m_s.addword = core::upperCase(m_s.addword);
        const std::string phrase = toStore(m_s.mode, m_s.addword);
        if (const auto reason = refusal(m_s.mode, phrase)) {
            say(*reason);
            ++m_s.addwordFocusRequests;
            return;
        }
        const storage::PuzzleList list = listOf(m_s.mode);
        std::int32_t count = 0;
        try {
            count = m_files.append(list, phrase);
        } catch (const storage::ListBusy&) {
            say(kListBusy);
            ++m_s.addwordFocusRequests;
            return;
        }
        m_s.addword.clear();
        m_s.addwordRows.clear();
        // The new phrase becomes the listing's last line, unless another program added to the
        // list meanwhile: then the listing is read anew.
        if (m_s.existing.list == list && count == m_s.existing.count + 1) {
            m_listing.appended(phrase);
            m_s.existing.count = count;
            m_listingQuiet = false;
        } else {
            fillExisting(m_s.mode);
        }
        ++m_s.addwordFocusRequests;
    });
}

void PhraseEditor::addEnter()
{
    if (!m_finished && core::characterCount(m_s.addword) > 2) {
        addClicked();
    }
}

void PhraseEditor::editList(Mode mode)
{
    if (m_finished) {
        return;
    }
    const storage::PuzzleList list = listOf(mode);
    // An answer that is no number keeps the number of the pass before, and a count that cannot
    // be read keeps the count read before; both start at 0, so answering 0 always leads on.
    int n = 0;
    std::int32_t count = 0;
    do {
        notify();
        if (const auto number = toRecordNumber(m_ui.prompt(kEditPrompt))) {
            n = *number;
        }
        attempt([&] { count = m_files.readCount(list); });
    } while (n > count);

    std::string old;
    if (n > 0) {
        attempt([&] { old = m_files.readPhrase(list, n); });
    }
    notify();
    const std::string answer =
        toStore(mode, core::upperCase(m_ui.prompt("The old puzzle: " + old + "\n\r\n\rNew Puzzle:")));
    // Cancel cannot be told from an empty answer; both keep the old phrase, as does any answer
    // the add action would refuse.
    if (n > 0 && !refusal(mode, answer)) {
        attempt([&] { m_files.replace(list, n, answer); });
    }
    m_s.frame1 = frame1Of(mode);
    m_s.mode = mode;
    showAddwordRows();
    attempt([&] { fillExisting(mode); });
    m_listingQuiet = true;
    notify();
}

void PhraseEditor::editRegular()
{
    editList(Mode::Regular);
}

void PhraseEditor::editBonus()
{
    editList(Mode::Bonus);
}

void PhraseEditor::closeClicked()
{
    if (m_finished) {
        return;
    }
    m_finished = true;
    m_host.unload(ui::Window::Editor);
}

}  // namespace talvoria::editor

/*
 * Holds the actions behind the phrase editor: showing one of two phrase lists, adding to it,
 * replacing a phrase by number and previewing the typed phrase on the board. Typed text is folded
 * and passed through toStore() and refusal() before it goes to the puzzle files; the preview uses
 * the same folding and toStore(), so it matches what an add would store. Adding and replacing both
 * go through storeRefused(), which turns a busy, full or unlockable list into a message. m_s.list
 * decides where an add goes, so viewing or editing a list also redirects later adds.
 */
#include "editor/phrase_editor.h"

#include "core/board.h"
#include "core/codepage.h"
#include "core/phrase.h"

#include <algorithm>
#include <cstdint>

namespace talvoria::editor {
namespace {

using core::Text;
using storage::PuzzleList;

int widthOf(PuzzleList list)
{
    return storage::filesOf(list).board.cells();
}

Text listingCaptionOf(PuzzleList list)
{
    return list == PuzzleList::Regular ? Text::ExistingRegular : Text::ExistingBonus;
}

bool isDigits(std::string_view text)
{
    // An empty text passes, which lets toRecordNumber() accept "5." and ".5"; it turns away the
    // case of both parts empty itself.
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Runs one step of the replace action; a puzzle-file failure only skips that step.
template <class Step> void attempt(Step&& step)
{
    try {
        // A call that throws never reaches the assignment around it, so the variable a step would
        // set keeps its earlier value, and editList() builds on this.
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
        // Checked after each digit, so the magnitude cannot overflow however long the answer is.
        if (magnitude > kLargestMagnitude) {
            return std::nullopt;
        }
    }
    if (!fraction.empty()) {
        const char lead = fraction.front();
        // Digits after the first decide whether the fraction lies beyond one half: 2.5 stays at 2
        // because 2 is even, 3.5 goes to 4, and 2.51 goes to 3.
        const bool pastHalf = fraction.find_first_not_of('0', 1) != std::string_view::npos;
        if (lead > '5' || (lead == '5' && (pastHalf || magnitude % 2 == 1))) {
            ++magnitude;
        }
    }
    // The sign matters at the edge: -32768.5 rounds to the even -32768 and is accepted, while
    // 32767.5 rounds up to 32768 and is not.
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT16_MIN || value > INT16_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

PhraseEditor::PhraseEditor(const services::Services& services, services::WindowHost& host, storage::PuzzleFiles& files)
    : WindowLogic(services, host), m_files(files)
{
    m_s.keepWordsWhole = choices().keepWordsWhole;
}

void PhraseEditor::fillExisting(PuzzleList list)
{
    // Emptied first, so that a list whose count cannot be read leaves the box empty.
    m_listingQuiet = false;
    // Raised before the fill, which may throw, so the window can still tell that the box was
    // emptied.
    ++m_s.existing.fills;
    m_s.existing.list = list;
    m_s.existing.count = 0;
    m_listing.fill(list);
    m_s.existing.count = m_listing.count();
}

void PhraseEditor::listingRead()
{
    if (m_finished || !m_listing.failed()) {
        return;
    }
    const std::exception_ptr failure = m_listing.takeFailure();
    if (!m_listingQuiet) {
        // Thrown again inside guarded(), so a failed read is handled like a failure in the
        // editor's own actions.
        guarded([&] { std::rethrow_exception(failure); });
    }
}

void PhraseEditor::load()
{
    guarded([this] {
        m_s.list = PuzzleList::Regular;
        fillExisting(PuzzleList::Regular);
    });
}

void PhraseEditor::activated()
{
    if (m_finished) {
        return;
    }
    ++m_s.phraseFocusRequests;
    notify();
}

void PhraseEditor::viewList(PuzzleList list)
{
    guarded([this, list] {
        m_s.listingCaption = listingCaptionOf(list);
        // Set before showPhraseRows(), which takes the board from m_s.list; the typed phrase may
        // fall on different rows there.
        m_s.list = list;
        showPhraseRows();
        fillExisting(list);
        m_s.addCaption = {.text = Text::PhraseToAdd, .count = widthOf(list)};
    });
}

void PhraseEditor::viewRegular()
{
    viewList(PuzzleList::Regular);
}

void PhraseEditor::viewBonus()
{
    viewList(PuzzleList::Bonus);
}

std::optional<core::Message> PhraseEditor::refusal(PuzzleList list, const std::string& phrase)
{
    const auto fault = storage::phraseFault(list, phrase);
    if (!fault) {
        return std::nullopt;
    }
    switch (*fault) {
    case storage::PhraseFault::Blank: return core::Message{Text::TypePhraseFirst};
    case storage::PhraseFault::TooLong: return core::Message{.text = Text::PhraseTooLong, .count = widthOf(list)};
    case storage::PhraseFault::NotInCodePage: return core::Message{Text::PhraseNotInCodePage};
    case storage::PhraseFault::ControlCharacter: return core::Message{Text::PhraseControlCharacter};
    }
    return std::nullopt;
}

std::string PhraseEditor::toStore(PuzzleList list, const std::string& upper) const
{
    // Only a regular phrase is ever laid; when laidForList() yields nothing, the upper-cased text
    // is stored as it is.
    if (list == PuzzleList::Regular && m_s.keepWordsWhole) {
        if (auto laid = storage::laidForList(PuzzleList::Regular, upper)) {
            return std::move(*laid);
        }
    }
    return upper;
}

void PhraseEditor::showPhraseRows()
{
    m_s.phraseRows.clear();
    const std::string upper = letters().fold(m_s.phraseToAdd);
    if (upper.find_first_not_of(' ') == std::string::npos) {
        return;
    }
    core::Board board(storage::filesOf(m_s.list).board);
    board.lay(toStore(m_s.list, upper));
    // One index runs on through all rows, so with rows of 12 and 14 the second row takes cells 12
    // to 25.
    std::size_t cell = 0;
    for (const int width : board.shape().rows()) {
        std::string row;
        for (int k = 0; k < width; ++k) {
            row += board.hiddenText()[cell++];
        }
        m_s.phraseRows.push_back(std::move(row));
    }
}

void PhraseEditor::setAddText(std::string text)
{
    if (m_finished) {
        return;
    }
    // Kept as typed; only the copy made for the rows is folded. Folding here would make the window
    // put changed text back into the box during typing.
    m_s.phraseToAdd = std::move(text);
    showPhraseRows();
    notify();
}

void PhraseEditor::setKeepWordsWhole(bool on)
{
    if (m_finished) {
        return;
    }
    m_services.choices.change([on](services::Choices& choices) { choices.keepWordsWhole = on; });
    m_s.keepWordsWhole = on;
    showPhraseRows();
    notify();
}

void PhraseEditor::addClicked()
{
    guarded([this] {
        // The folded text goes back into the state, so after a refusal the box shows what was
        // judged, ready to be corrected.
        m_s.phraseToAdd = letters().fold(m_s.phraseToAdd);
        const PuzzleList list = m_s.list;
        const std::string phrase = toStore(list, m_s.phraseToAdd);
        if (const auto reason = refusal(list, phrase)) {
            say(*reason);
            ++m_s.phraseFocusRequests;
            return;
        }
        std::int32_t count = 0;
        if (const auto refused = storeRefused([&] { count = m_files.append(list, phrase); })) {
            say(*refused);
            ++m_s.phraseFocusRequests;
            return;
        }
        m_s.phraseToAdd.clear();
        m_s.phraseRows.clear();
        // The new phrase becomes the listing's last line, unless another program added to the
        // list meanwhile: then the listing is read anew.
        announce({.text = Text::SpokenAdded, .count = count, .phrase = phrase});
        // With 40 lines shown, a returned count of 41 means only this phrase was added; 42 means
        // another program added one as well, and a single appended line would not be enough.
        if (m_s.existing.list == list && count == m_s.existing.count + 1) {
            m_listing.appended(phrase);
            m_s.existing.count = count;
            m_listingQuiet = false;
        } else {
            fillExisting(list);
        }
        ++m_s.phraseFocusRequests;
        warnOfUncallable(phrase);
    });
}

void PhraseEditor::addEnter()
{
    if (!m_finished && core::characterCount(m_s.phraseToAdd) > 2) {
        addClicked();
    }
}

void PhraseEditor::editList(PuzzleList list)
{
    if (m_finished) {
        return;
    }
    // An answer that is no number keeps the number of the pass before, and a count that cannot
    // be read keeps the count read before; both start at 0, so answering 0 always leads on.
    int n = 0;
    std::int32_t count = 0;
    // In a list of 40, answering 50 asks again, a text answer then keeps the 50 and asks once
    // more, and 12 goes on. Zero and negative numbers also leave the loop but replace nothing.
    do {
        if (const auto number = toRecordNumber(prompt({Text::EditPrompt}))) {
            n = *number;
        }
        attempt([&] { count = m_files.readCount(list); });
    } while (n > count);

    std::string old;
    if (n > 0) {
        attempt([&] { old = m_files.readPhrase(list, n); });
    }
    const core::Message newPuzzle{.text = Text::ReplacePrompt, .phrase = old};
    std::string typed = prompt(newPuzzle);
    // Cancel cannot be told from an empty answer; both keep the old phrase, as does any answer
    // the add action would refuse. While another program changes the list the prompt comes
    // back holding what was typed, for another try once it is done.
    for (std::string answer = toStore(list, letters().fold(typed)); n > 0 && !refusal(list, answer);
         answer = toStore(list, letters().fold(typed))) {
        std::optional<core::Message> refused;
        // Tells a finished store from a failure swallowed below: both leave refused empty, but
        // only the first is announced.
        bool stored = false;
        guarded([&] {
            try {
                refused = storeRefused([&] { m_files.replace(list, n, answer); });
                stored = !refused;
            } catch (const storage::ListDamaged&) {
                throw;  // named, and the program ends, as an add does
            } catch (const storage::StorageError&) {
            }
        });
        if (m_finished) {
            return;
        }
        if (!refused) {
            if (stored) {
                announce({.text = Text::SpokenReplaced, .count = n, .phrase = answer});
                warnOfUncallable(answer);
            }
            break;
        }
        say(*refused);
        // Only a busy list is worth another try; the other refusals end the attempts.
        if (refused->text != Text::ListBusy) {
            break;
        }
        typed = prompt(newPuzzle, {Text::Title}, typed);
    }
    m_s.listingCaption = listingCaptionOf(list);
    m_s.list = list;
    showPhraseRows();
    attempt([&] { fillExisting(list); });
    // Set after the fill, because fillExisting() clears the flag; set earlier, it would be lost
    // and a phrase that cannot be read would no longer be passed over.
    m_listingQuiet = true;
    notify();
}

template <class Store> std::optional<core::Message> PhraseEditor::storeRefused(Store&& store)
{
    // The store hands its result back through captures, since only a refusal is returned here. An
    // exception not caught below goes on to the caller's handlers.
    try {
        store();
    } catch (const storage::ListBusy&) {
        return core::Message{Text::ListBusy};
    } catch (const storage::ListFull&) {
        return core::Message{Text::ListFull};
    } catch (const storage::LockUnavailable& error) {
        return core::Message{.text = Text::ListCannotBeLocked, .cause = {error.message()}};
    }
    return std::nullopt;
}

void PhraseEditor::warnOfUncallable(const std::string& stored)
{
    if (std::string listed = letters().uncallableList(stored); !listed.empty()) {
        say({.text = Text::UncallableStored, .letter = std::move(listed)});
    }
}

void PhraseEditor::lineReached(std::int64_t line)
{
    if (m_finished || line < 0 || line >= m_listing.lineCount()) {
        return;
    }
    const std::string text = m_listing.line(line);
    announce(text.empty() ? core::Message{Text::BlankCell} : core::Message{.text = Text::SpokenLine, .phrase = text});
}

void PhraseEditor::editRegular()
{
    editList(PuzzleList::Regular);
}

void PhraseEditor::editBonus()
{
    editList(PuzzleList::Bonus);
}

void PhraseEditor::closeClicked()
{
    if (m_finished) {
        return;
    }
    // Set before the unload, so a second close, or a call that arrives during it, finds the editor
    // finished.
    m_finished = true;
    m_host.unload(services::Window::Editor);
}

}  // namespace talvoria::editor

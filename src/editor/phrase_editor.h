// The phrase editor's state and actions: listing, adding and replacing the puzzles of both lists.
#pragma once

#include "core/message.h"
#include "editor/listing.h"
#include "services/window_logic.h"
#include "storage/puzzle_files.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvoria::editor {

// What the listing box shows; its lines come from PhraseEditor::listing().
struct Existing {
    storage::PuzzleList list = storage::PuzzleList::Regular;
    std::int32_t count = 0;
    // Raised each time the box is emptied and filled anew. Between two fills the count only
    // grows, by the lines an add appended.
    int fills = 0;

    bool operator==(const Existing&) const = default;
};

// Everything the window shows.
struct EditorState {
    storage::PuzzleList list = storage::PuzzleList::Regular;  // the list shown, which an add goes to
    core::Text listingCaption = core::Text::ExistingPhrases;
    core::Message addCaption{.text = core::Text::PhraseToAdd, .count = core::kMainBoard.cells()};
    Existing existing;
    std::string phraseToAdd;
    // The rows of the board, top to bottom, as they would show the phrase an add would store
    // now; nothing while the phrase is blank.
    std::vector<std::string> phraseRows;
    bool keepWordsWhole = false;
    int phraseFocusRequests = 0;  // raised each time the add box is to take the focus
};

class PhraseEditor final : public services::WindowLogic {
public:
    PhraseEditor(const services::Services& services, services::WindowHost& host, storage::PuzzleFiles& files);

    const EditorState& state() const { return m_s; }
    // The lines of the listing box.
    ListingModel& listing() { return m_listing; }
    // Window load: the regular listing, in regular mode.
    void load();
    // Window activation: the add box takes the focus.
    void activated();

    // View menu: show a list and add to it from now on.
    void viewRegular();
    void viewBonus();
    // Edit menu (regpuz, bonpuz): replace one phrase of a list, chosen by number. Nothing in
    // these fails aloud: a step that cannot be done is passed over.
    void editRegular();
    void editBonus();

    void setAddText(std::string text);
    // The visible "Add It" button: adds the typed phrase, upper-cased, to the list shown, and
    // with keepWordsWhole a regular phrase laid whole on the rows when its words fit them.
    // While another program is changing the list, or when it is full or cannot be locked, that
    // is said, nothing is stored and the phrase is kept.
    void addClicked();
    // Enter in the add box: acts as "Add It" once the box holds more than 2 characters.
    void addEnter();
    void closeClicked();
    // Options > Keep Words Whole, kept with the players' other choices.
    void setKeepWordsWhole(bool on);
    // To be called once lines of the listing were read, outside any paint: a phrase the listing
    // could not read ends the program as a damaged list does, except after a replace, which
    // passes over what it cannot read.
    void listingRead();
    // The listing's cursor moved to another line (0 is the empty first line): a screen reader
    // hears the line.
    void lineReached(std::int64_t line);

private:
    void viewList(storage::PuzzleList list);
    void editList(storage::PuzzleList list);
    void fillExisting(storage::PuzzleList list);
    // The text an add or a replace in the list stores for the upper-cased text.
    std::string toStore(storage::PuzzleList list, const std::string& upper) const;
    void showPhraseRows();
    // Runs a store of the list: the message of a refusal the editor goes on past (the list busy,
    // full or without a lock), or nothing when it stored. Other failures are thrown on.
    template <class Store> static std::optional<core::Message> storeRefused(Store&& store);
    // Says so when the phrase stored holds a character no letter call can show.
    void warnOfUncallable(const std::string& stored);
    // Why the phrase cannot go into the list, or nothing when it can.
    static std::optional<core::Message> refusal(storage::PuzzleList list, const std::string& phrase);

    storage::PuzzleFiles& m_files;
    EditorState m_s;
    ListingModel m_listing{m_files};
    bool m_listingQuiet = false;  // filled by a replace: failures to read it are passed over
};

// The answer as a 16-bit record number: a decimal number, possibly signed and with a fraction,
// between spaces, rounded half to even. Nothing for any other text or outside -32768..32767.
std::optional<int> toRecordNumber(std::string_view answer);

}  // namespace talvoria::editor

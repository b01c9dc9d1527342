// The phrase editor's state and actions: listing, adding and replacing the puzzles of both lists.
#pragma once

#include "core/window_logic.h"
#include "storage/puzzle_files.h"
#include "ui/ui_services.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvoria::editor {

// Which list an add goes to; Command1 is the regular add button, Command2 the bonus one.
enum class Mode { Regular, Bonus };

// Everything the window shows.
struct EditorState {
    Mode mode = Mode::Regular;
    std::string frame1 = "Existing Phrases";
    std::string frame2 = "Phrase to Add  (52 chr. Max)";
    std::string existing;  // the listing, lines separated by CR LF
    std::string addword;
    int addwordFocusRequests = 0;  // raised each time addword is to take the focus
};

class PhraseEditor final : public core::WindowLogic {
public:
    PhraseEditor(ui::UiServices& ui, ui::WindowHost& host, storage::PuzzleFiles& files);

    const EditorState& state() const { return m_s; }
    // Window load: the regular listing, in regular mode.
    void load();
    // Window activation: addword takes the focus.
    void activated();

    // View menu: show a list and add to it from now on.
    void viewRegular();
    void viewBonus();
    // Edit menu (regpuz, bonpuz): replace one phrase of a list, chosen by number. Nothing in
    // these fails aloud: a step that cannot be done is passed over.
    void editRegular();
    void editBonus();

    void setAddText(std::string text);
    // The visible "Add It" button: adds addword, upper-cased, to the current mode's list.
    void addClicked();
    // Enter in addword: acts as "Add It" once the box holds more than 2 characters.
    void addEnter();
    void closeClicked();

private:
    void viewList(Mode mode);
    void editList(Mode mode);
    void fillExisting(Mode mode);
    // Why the phrase cannot go into the list, or nothing when it can.
    static std::optional<std::string> refusal(Mode mode, const std::string& phrase);

    storage::PuzzleFiles& m_files;
    EditorState m_s;
};

// The listing of a list, built a phrase at a time: for i = 1 to N, CR LF, i, ". " and phrase i.
// Empty for an empty list.
class Listing {
public:
    void add(std::string_view phrase);
    std::string take() { return std::move(m_text); }

private:
    std::string m_text;
    std::size_t m_count = 0;
};

std::string listing(const std::vector<std::string>& phrases);

// The answer as a 16-bit record number: a decimal number, possibly signed and with a fraction,
// between spaces, rounded half to even. Nothing for any other text or outside -32768..32767.
std::optional<int> toRecordNumber(std::string_view answer);

}  // namespace talvoria::editor

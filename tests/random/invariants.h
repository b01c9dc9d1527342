// The rules that hold of every window's state, and of the puzzle files, whenever a player may act.
#pragma once

#include "bonus/bonus_round.h"
#include "editor/phrase_editor.h"
#include "game/main_game.h"

#include <set>
#include <string>
#include <vector>

namespace talvoria::testing {

// Counts the rules checked and keeps the broken ones; `rule` says what broke, and runs only then.
class Checks {
public:
    template <class Rule> void expect(bool holds, Rule&& rule)
    {
        ++m_count;
        if (!holds) {
            m_broken.push_back(rule());
        }
    }
    long long count() const { return m_count; }
    const std::vector<std::string>& broken() const { return m_broken; }

private:
    long long m_count = 0;
    std::vector<std::string> m_broken;
};

// The state as one text, for reports.
std::string describe(const game::MainState& s);
std::string describe(const bonus::BonusState& s);
std::string describe(const editor::EditorState& s);

// Whether two states show the same. `withInputs` also compares the boxes the player types into,
// which the widgets feed to the logic rather than show from it.
bool same(const game::MainState& a, const game::MainState& b, bool withInputs = true);
bool same(const bonus::BonusState& a, const bonus::BonusState& b, bool withInputs = true);
bool same(const editor::EditorState& a, const editor::EditorState& b, bool withInputs = true);

// Every phrase a list has held, without trailing spaces: the round in play may have been drawn
// before an edit.
using PhraseSet = std::set<std::string>;
std::string trimRight(const std::string& phrase);

// Between two actions of the main game, played with the board letters of `letters`.
// `editorStoppedClock`: the editor was opened in this game, which leaves the turn clock stopped
// until the next action restarts it.
void checkMain(Checks& checks, const game::MainState& s, bool clockRunning, bool editorStoppedClock,
               const PhraseSet& regular, const core::Letters& letters = core::lettersOf(core::Language::English));
// Between two actions of the bonus round, loaded with `carried`.
void checkBonus(Checks& checks, const bonus::BonusState& s, bool clockRunning, long long carried,
                const PhraseSet& bonusList);
// Between two editor actions; `shown` is the list of the editor's mode as the files hold it.
void checkEditor(Checks& checks, editor::PhraseEditor& editor, const std::vector<std::string>& shown);

// Whether a list can take the upper-cased phrase: not blank, no wider than its board,
// writable in the code page, and free of control characters.
bool storable(storage::PuzzleList list, const std::string& phrase);

// Stores a starter list file in the files as the puzzle tool imports it, folded into the board
// letters of `letters`; its phrases, without their padding.
PhraseSet storeStarters(storage::PuzzleFiles& files, storage::PuzzleList list, const std::string& file,
                        const core::Letters& letters);

// The files hold exactly `expected` for the list, and every phrase in it could have been stored.
void checkList(Checks& checks, const storage::PuzzleFiles& files, storage::PuzzleList list,
               const std::vector<std::string>& expected);

}  // namespace talvoria::testing

/*
 * Holds the rules that the main game, the bonus round, the editor and the puzzle files must keep
 * between steps, and writes their states as text for failure messages. Each rule goes to
 * Checks::expect as a condition and a callable that builds its message, so one broken rule doesn't
 * keep the next from being looked at. checkMain and checkBonus share checkLaidOut for the board
 * and then add their own rules. They need the phrase set that storeStarters returns when it fills
 * the files, so that call comes first. checkEditor and checkList compare against phrases the
 * caller keeps.
 */
#include "invariants.h"

#include "core/codepage.h"
#include "core/phrase.h"
#include "shown.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace talvoria::testing {
namespace {

// The wedge texts that may stand beside an open consonant entry. They are compared as text with
// wedgeText, so a money wedge missing here would be reported as a broken rule.
constexpr std::string_view kMoneyWedges[] = {"150", "250", "300", "400", "500", "600", "750", "1000"};

// The quotes make padding and empty strings visible: a blank cell reads " " and an empty one "".
std::string inQuotes(const std::string& text)
{
    return "\"" + text + "\"";
}

template <class Items> std::string join(const Items& items)
{
    std::string out;
    for (const std::string& item : items) {
        out += inQuotes(item) + ",";
    }
    return out;
}

// One mark and the shown text for each cell: r for revealed, b for visible but still blue, a dot
// for not visible. A revealed A, a blue cell and a blank read "rA,b,.,".
template <class Cells> std::string board(const Cells& cells)
{
    std::string out;
    for (const auto& c : cells) {
        out += c.visible ? (c.revealed ? "r" : "b") : ".";
        out += c.text + ",";
    }
    return out;
}

// Expects a single upper-case letter. An empty string is no vowel, which lets an empty consonant
// box pass in checkBonus and makes an empty vowel box fail there.
bool isVowel(const std::string& c)
{
    return c == "A" || c == "E" || c == "I" || c == "O" || c == "U";
}

// The hidden text holds the characters of `word`, which is a phrase of the list padded to `width`,
// and each cell is hidden exactly where its letter is a space.
template <class State>
void checkLaidOut(Checks& checks, const State& s, std::size_t width, const PhraseSet& list, const char* what)
{
    // The board's word is padded with spaces to its full width while the set holds trimmed
    // phrases, so the padding has to go before the lookup. A word of nothing but spaces trims to
    // an empty phrase and is accepted.
    const std::string phrase = trimRight(s.board.word());
    checks.expect(list.contains(phrase) || phrase.empty(), [&] {
        return std::string(what) + " word " + inQuotes(s.board.word()) + " is no phrase of its list";
    });
    // Counted in characters and not bytes: Ñ takes two bytes in UTF-8 but one cell.
    checks.expect(core::characterCount(s.board.word()) == width,
                  [&] { return std::string(what) + " word " + inQuotes(s.board.word()) + " does not fill the board"; });
    std::string joined;
    for (std::size_t i = 0; i < width; ++i) {
        joined += s.board.hiddenText()[i];
        // Comparing the joined text with the word is not enough: "AB" in one cell and "" in the
        // next would join to the same text as "A" and "B".
        checks.expect(core::characterCount(s.board.hiddenText()[i]) == 1, [&] {
            return std::string(what) + " hidden text " + std::to_string(i + 1) + " holds " +
                   inQuotes(s.board.hiddenText()[i]);
        });
        checks.expect(s.board.cells()[i].visible == (s.board.hiddenText()[i] != " "), [&] {
            return std::string(what) + " cell " + std::to_string(i + 1) + " is " +
                   (s.board.cells()[i].visible ? "shown" : "hidden") + " over " + inQuotes(s.board.hiddenText()[i]);
        });
        const auto& cell = s.board.cells()[i];
        // A cell that isn't revealed must have no text, whether it is blue or not visible, so no
        // letter shows before its time.
        checks.expect(cell.revealed ? cell.text == s.board.hiddenText()[i] : cell.text.empty(), [&] {
            return std::string(what) + " cell " + std::to_string(i + 1) + (cell.revealed ? " revealed" : " blue") +
                   " shows " + inQuotes(cell.text) + " over " + inQuotes(s.board.hiddenText()[i]);
        });
    }
    checks.expect(joined == s.board.word(),
                  [&] { return std::string(what) + " hidden text " + inQuotes(joined) + " is not the word laid out"; });
}

}  // namespace

std::string describe(const game::MainState& s)
{
    std::ostringstream out;
    // Prompts and captions are written in English in these descriptions, so a failure reads the
    // same in whichever language the game was played.
    out << "word=" << inQuotes(s.board.word()) << " call=" << callText(s.call) << " active=" << s.activePlayer
        << " round=" << s.round << " bmoney=" << s.carriedTotal << " names=" << join(s.names)
        << " items=" << join(s.renameItems) << " pmoney=";
    for (const long long m : s.roundMoney) {
        out << m << ",";
    }
    out << " ptotal=";
    for (const long long m : s.totalMoney) {
        out << m << ",";
    }
    out << " templet=" << join(s.board.hiddenText()) << " cells=" << board(s.board.cells())
        << " letleft=" << inQuotes(s.lettersLeft) << " spin=" << inQuotes(wedgeText(s.wedge))
        << " time=" << s.secondsLeft << " text0=" << inQuotes(core::english(s.letterPrompt))
        << " entry=" << s.letterBoxVisible << " buttons=" << s.buttonsEnabled << " focus=" << s.letterBoxFocusRequests;
    out << " text1=" << inQuotes(s.letterBox);
    return out.str();
}

std::string describe(const bonus::BonusState& s)
{
    std::ostringstream out;
    out << "word=" << inQuotes(s.board.word()) << " bmoney1=" << s.total << " templet=" << join(s.board.hiddenText())
        << " cells=" << board(s.board.cells()) << " letters=" << s.lettersVisible << " answerShown=" << s.answerVisible
        << " time=" << s.secondsLeft << " focus=" << s.answerFocusRequests;
    out << " boxes=" << join(s.boxes) << " answer=" << inQuotes(s.answer);
    return out.str();
}

std::string describe(const editor::EditorState& s)
{
    std::ostringstream out;
    out << "mode=" << (s.list == storage::PuzzleList::Regular ? "regular" : "bonus")
        << " frame1=" << inQuotes(core::english(s.listingCaption))
        << " frame2=" << inQuotes(core::english(s.addCaption))
        << " existing=" << (s.existing.list == storage::PuzzleList::Regular ? "regular" : "bonus") << ","
        << s.existing.count << " phrases,fill " << s.existing.fills << " keepWordsWhole=" << s.keepWordsWhole
        << " focus=" << s.phraseFocusRequests;
    out << " addword=" << inQuotes(s.phraseToAdd) << " rows=" << join(s.phraseRows);
    return out.str();
}

// Reads as many cells from b as a has, so both must come from boards of the same size.
template <class Cells> bool sameCells(const Cells& a, const Cells& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
        return x.visible == y.visible && x.revealed == y.revealed && x.text == y.text;
    });
}

// Compares what the state shows rather than how it is held: wedges and prompts count as equal when
// their text is. Without withInputs the letter box is left out, so two states that differ just in
// what has been typed are the same.
bool same(const game::MainState& a, const game::MainState& b, bool withInputs)
{
    return a.board.word() == b.board.word() && a.call == b.call && a.activePlayer == b.activePlayer &&
           a.round == b.round && a.carriedTotal == b.carriedTotal && a.names == b.names &&
           a.renameItems == b.renameItems && a.roundMoney == b.roundMoney && a.totalMoney == b.totalMoney &&
           a.board.hiddenText() == b.board.hiddenText() && sameCells(a.board.cells(), b.board.cells()) &&
           a.lettersLeft == b.lettersLeft && wedgeText(a.wedge) == wedgeText(b.wedge) &&
           a.secondsLeft == b.secondsLeft && core::english(a.letterPrompt) == core::english(b.letterPrompt) &&
           a.letterBoxVisible == b.letterBoxVisible && a.buttonsEnabled == b.buttonsEnabled &&
           a.letterBoxFocusRequests == b.letterBoxFocusRequests && (!withInputs || a.letterBox == b.letterBox);
}

// Here the inputs are the letter boxes and the typed answer.
bool same(const bonus::BonusState& a, const bonus::BonusState& b, bool withInputs)
{
    return a.board.word() == b.board.word() && a.total == b.total && a.board.hiddenText() == b.board.hiddenText() &&
           sameCells(a.board.cells(), b.board.cells()) && a.lettersVisible == b.lettersVisible &&
           a.answerVisible == b.answerVisible && a.secondsLeft == b.secondsLeft &&
           a.answerFocusRequests == b.answerFocusRequests &&
           (!withInputs || (a.boxes == b.boxes && a.answer == b.answer));
}

// The inputs here are the phrase to add and the phrase rows; captions are compared by their
// English text.
bool same(const editor::EditorState& a, const editor::EditorState& b, bool withInputs)
{
    return a.list == b.list && core::english(a.listingCaption) == core::english(b.listingCaption) &&
           core::english(a.addCaption) == core::english(b.addCaption) && a.existing == b.existing &&
           a.keepWordsWhole == b.keepWordsWhole && a.phraseFocusRequests == b.phraseFocusRequests &&
           (!withInputs || (a.phraseToAdd == b.phraseToAdd && a.phraseRows == b.phraseRows));
}

std::string trimRight(const std::string& phrase)
{
    // For an empty or all-space phrase find_last_not_of gives npos, and npos + 1 wraps to 0, so
    // the result is empty. For "AB  " it gives 1, and two characters are kept.
    return phrase.substr(0, phrase.find_last_not_of(' ') + 1);
}

void checkMain(Checks& checks, const game::MainState& s, bool clockRunning, bool editorStoppedClock,
               const PhraseSet& regular, const core::Letters& letters)
{
    checks.expect(s.activePlayer >= 1 && s.activePlayer <= game::kPlayers,
                  [&] { return "activeplayer " + std::to_string(s.activePlayer) + " highlights no single seat"; });
    checks.expect(s.round >= 1 && s.round <= 3, [&] { return "round " + std::to_string(s.round); });
    // Seats are numbered from 1 in the state and the messages, but the money arrays start at 0.
    for (int k = 0; k < game::kPlayers; ++k) {
        checks.expect(s.roundMoney[k] >= 0, [&] { return "pmoney " + std::to_string(k + 1) + " is negative"; });
        checks.expect(s.totalMoney[k] >= 0, [&] { return "ptotal " + std::to_string(k + 1) + " is negative"; });
    }
    const std::vector<std::string> row = letters.boardLetters();
    const std::vector<std::string> left = core::characters(s.lettersLeft);
    // The letters left form a row with fixed places: a called letter becomes a space and the
    // others don't move up. With B called, a row starting ABC starts "A C".
    checks.expect(left.size() == row.size(), [&] {
        return "letleft " + inQuotes(s.lettersLeft) + " is not " + std::to_string(row.size()) + " characters";
    });
    // Bounded by both sizes, since the length rule above may just have failed.
    for (std::size_t i = 0; i < left.size() && i < row.size(); ++i) {
        checks.expect(left[i] == row[i] || left[i] == " ",
                      [&] { return "letleft " + inQuotes(s.lettersLeft) + " holds a letter out of its place"; });
    }
    checkLaidOut(checks, s, game::kCells, regular, "main");
    for (int i = 0; i < game::kCells; ++i) {
        const std::string& letter = s.board.hiddenText()[i];
        // The test for a board letter has to come with the search: a space in the phrase is not
        // among the letters left at the start, and would otherwise count as called and be expected
        // to show as revealed. With E called, a cell holding E must be revealed and one holding T
        // must still be blue.
        const bool called = letters.isBoardLetter(letter) && s.lettersLeft.find(letter) == std::string::npos;
        checks.expect(s.board.cells()[i].revealed == called, [&] {
            return "cell " + std::to_string(i + 1) + " holding " + inQuotes(letter) + " is " +
                   (s.board.cells()[i].revealed ? "revealed" : "blue") + " though the letter was " +
                   (called ? "" : "not ") + "called";
        });
    }
    // Zero is out of range: by the time a state is checked, a clock that ran out must have been
    // dealt with and set again.
    checks.expect(s.secondsLeft >= 1 && s.secondsLeft <= 10,
                  [&] { return "turn clock shows " + std::to_string(s.secondsLeft); });
    // The caller passes editorStoppedClock when a stopped clock is to be accepted; otherwise the
    // clock has to run in each state checked.
    checks.expect(clockRunning || editorStoppedClock, [&] { return "turn clock stopped between actions"; });
    // Exactly one of the two is on offer: the player either chooses an action or enters a letter.
    checks.expect(s.buttonsEnabled != s.letterBoxVisible, [&] {
        return std::string("buttons ") + (s.buttonsEnabled ? "enabled" : "disabled") + " with the entry " +
               (s.letterBoxVisible ? "shown" : "hidden");
    });
    if (s.letterBoxVisible) {
        // The entry opens in two ways, and call, prompt and wedge must agree on which. A consonant
        // call with "500" on the wedge passes; a vowel call with "500" fails, because a bought
        // vowel leaves the wedge empty.
        const bool afterSpin =
            s.call == game::LetterCall::Consonant && core::english(s.letterPrompt) == "Enter a letter:" &&
            std::find(std::begin(kMoneyWedges), std::end(kMoneyWedges), wedgeText(s.wedge)) != std::end(kMoneyWedges);
        const bool afterPurchase = s.call == game::LetterCall::Vowel &&
                                   core::english(s.letterPrompt) == "Enter a vowel:" && wedgeText(s.wedge).empty();
        checks.expect(afterSpin || afterPurchase, [&] {
            return "entry shown with call=" + callText(s.call) + " text0=" + inQuotes(core::english(s.letterPrompt)) +
                   " spin=" + inQuotes(wedgeText(s.wedge));
        });
    } else {
        // With the entry closed no spin is pending, so a wedge text still standing would be left
        // over from an earlier turn.
        checks.expect(wedgeText(s.wedge).empty(),
                      [&] { return "spin shows " + inQuotes(wedgeText(s.wedge)) + " between actions"; });
    }
}

void checkBonus(Checks& checks, const bonus::BonusState& s, bool clockRunning, long long carried,
                const PhraseSet& bonusList)
{
    checkLaidOut(checks, s, bonus::kBonusCells, bonusList, "bonus");
    // These six letters are revealed from the start of the round. The chosen letters count once
    // the answer box is open; before that they are just typed text, and a cell revealed for one of
    // them breaks the rule.
    std::set<std::string> shown = {"R", "S", "T", "L", "N", "E"};
    if (s.answerVisible) {
        shown.insert(s.boxes.begin(), s.boxes.end());
    }
    for (int i = 0; i < bonus::kBonusCells; ++i) {
        // Blank cells hold a space, which is not among the six letters, so they must not be
        // revealed while the letters are being chosen. An empty box adds "" to the set, which
        // matches no cell holding one character.
        const bool chosen = shown.contains(s.board.hiddenText()[i]);
        checks.expect(s.board.cells()[i].revealed == chosen, [&] {
            return "bonus cell " + std::to_string(i + 1) + " holding " + inQuotes(s.board.hiddenText()[i]) + " is " +
                   (s.board.cells()[i].revealed ? "revealed" : "blue");
        });
    }
    checks.expect(s.lettersVisible != s.answerVisible, [&] {
        return std::string("letter boxes ") + (s.lettersVisible ? "shown" : "hidden") + " with the answer box " +
               (s.answerVisible ? "shown" : "hidden");
    });
    // Unlike the turn clock, this one stands still while the letters are chosen and runs exactly
    // as long as the answer box is shown.
    checks.expect(clockRunning == s.answerVisible, [&] {
        return std::string("answer clock ") + (clockRunning ? "running" : "stopped") + " with the answer box " +
               (s.answerVisible ? "shown" : "hidden");
    });
    checks.expect(s.secondsLeft >= 1 && s.secondsLeft <= bonus::kAnswerSeconds,
                  [&] { return "answer clock shows " + std::to_string(s.secondsLeft); });
    // The round must leave the total at what the main game handed over, so the caller has to take
    // carried when the round opens.
    checks.expect(s.total == carried, [&] {
        return "bmoney1 " + std::to_string(s.total) + " is not the carried " + std::to_string(carried);
    });
    // The boxes are judged once the answer is open, as they may be half filled before then.
    if (s.answerVisible) {
        for (int k = 0; k < bonus::kBoxes; ++k) {
            const std::string& box = s.boxes[k];
            // The last box needs a vowel, while those before it may be empty or hold one character
            // that is no vowel. With T in an earlier box and A in the last both pass; with the
            // last one empty the rule is broken.
            const bool fits = k < bonus::kBoxes - 1 ? core::characterCount(box) <= 1 && !isVowel(box) : isVowel(box);
            checks.expect(fits,
                          [&] { return "the answer opened with box " + std::to_string(k) + " " + inQuotes(box); });
        }
    }
}

void checkEditor(Checks& checks, editor::PhraseEditor& editor, const std::vector<std::string>& shown)
{
    const editor::EditorState& s = editor.state();
    const storage::PuzzleList list =
        s.list == storage::PuzzleList::Regular ? storage::PuzzleList::Regular : storage::PuzzleList::Bonus;
    const std::string listed = editor.listing().text();
    // The editor must agree with the caller's phrases twice, in the count it shows and in the full
    // listing text. A listing that failed breaks the rule even if its text matches.
    checks.expect(s.existing.list == list && s.existing.count == static_cast<std::int32_t>(shown.size()) &&
                      listed == editor::listing(shown) && !editor.listing().failed(),
                  [&] { return "the listing " + inQuotes(listed) + " is not the list of the editor's mode"; });
    const std::string modeCaption =
        s.list == storage::PuzzleList::Regular ? "Existing Regular Puzzles" : "Existing Bonus Puzzles";
    // "Existing Phrases" is accepted as a second caption for the regular list, but not for the
    // bonus list.
    checks.expect(core::english(s.listingCaption) == modeCaption ||
                      (core::english(s.listingCaption) == "Existing Phrases" && s.list == storage::PuzzleList::Regular),
                  [&] { return "Frame1 reads " + inQuotes(core::english(s.listingCaption)) + " in the other mode"; });
    checks.expect(core::english(s.addCaption) == "Phrase to Add  (52 chr. Max)" ||
                      core::english(s.addCaption) == "Phrase to Add  (20 chr. Max)",
                  [&] { return "Frame2 reads " + inQuotes(core::english(s.addCaption)); });
}

bool storable(storage::PuzzleList list, const std::string& phrase)
{
    const auto width = static_cast<std::size_t>(storage::filesOf(list).board.cells());
    // An empty phrase and one of spaces alone both give npos here and are refused. The width is
    // that of the list's own board, counted in characters, so a phrase that fits the regular board
    // can be too long for the bonus one. Each character must also have a place in code page 1252.
    return phrase.find_first_not_of(' ') != std::string::npos && core::characterCount(phrase) <= width &&
           core::toCp1252(phrase).has_value() && !core::hasControlCharacter(phrase);
}

void checkList(Checks& checks, const storage::PuzzleFiles& files, storage::PuzzleList list,
               const std::vector<std::string>& expected)
{
    const char* name = list == storage::PuzzleList::Regular ? "regular" : "bonus";
    try {
        const std::vector<std::string> held = files.readAll(list);
        // Vectors are compared, so the order of the phrases and any repeats count, not just which
        // phrases are held.
        checks.expect(held == expected, [&] {
            std::string out = std::string("the ") + name + " list holds";
            for (const std::string& p : held) {
                out += ' ';
                out += inQuotes(p);
            }
            out += " instead of";
            for (const std::string& p : expected) {
                out += ' ';
                out += inQuotes(p);
            }
            return out;
        });
        // The count is read by a call of its own and must match the number of phrases read, so a
        // list whose two parts disagree is noticed.
        checks.expect(files.readCount(list) == static_cast<std::int32_t>(held.size()),
                      [&] { return std::string("the ") + name + " count is not its number of phrases"; });
        for (const std::string& p : held) {
            checks.expect(storable(list, p),
                          [&] { return std::string("the ") + name + " list holds the unplayable " + inQuotes(p); });
        }
    } catch (const storage::StorageError& error) {
        // A list that can't be read is recorded as a broken rule, so the exception doesn't end the
        // run and the caller still gets its report.
        checks.expect(false, [&] { return std::string("the ") + name + " list cannot be read: " + error.what(); });
    }
}

PhraseSet storeStarters(storage::PuzzleFiles& files, storage::PuzzleList list, const std::string& file,
                        const core::Letters& letters)
{
    PhraseSet phrases;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // The line is folded into board letters before it is laid out, since folding can change
        // its length. A line that can't be laid out goes neither into the file nor into the set,
        // which keeps the two in step.
        if (const std::optional<std::string> laid = storage::laidForList(list, letters.fold(line))) {
            files.append(list, *laid);
            // Trimmed just as checkLaidOut trims the board's word; with the padding kept, the
            // lookup there would miss.
            phrases.insert(trimRight(*laid));
        }
    }
    return phrases;
}

}  // namespace talvoria::testing

#include "invariants.h"

#include "core/codepage.h"
#include "core/phrase.h"

#include <algorithm>
#include <sstream>

namespace talvoria::testing {
namespace {

constexpr std::string_view kMoneyWedges[] = {"150", "250", "300", "400", "500", "600", "750", "1000"};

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

template <class Cells> std::string board(const Cells& cells)
{
    std::string out;
    for (const auto& c : cells) {
        out += c.visible ? (c.revealed ? "r" : "b") : ".";
        out += c.text + ",";
    }
    return out;
}

bool isCapital(const std::string& c)
{
    return c.size() == 1 && c[0] >= 'A' && c[0] <= 'Z';
}

bool isVowel(const std::string& c)
{
    return c == "A" || c == "E" || c == "I" || c == "O" || c == "U";
}

// The templet holds the characters of `word`, which is a phrase of the list padded to `width`,
// and each cell is hidden exactly where its letter is a space.
template <class State>
void checkLaidOut(Checks& checks, const State& s, std::size_t width, const PhraseSet& list, const char* what)
{
    const std::string phrase = trimRight(s.board.word());
    checks.expect(list.count(phrase) > 0 || phrase.empty(), [&] {
        return std::string(what) + " word " + inQuotes(s.board.word()) + " is no phrase of its list";
    });
    checks.expect(core::characterCount(s.board.word()) == width,
                  [&] { return std::string(what) + " word " + inQuotes(s.board.word()) + " does not fill the board"; });
    std::string joined;
    for (std::size_t i = 0; i < width; ++i) {
        joined += s.board.templet()[i];
        checks.expect(core::characterCount(s.board.templet()[i]) == 1, [&] {
            return std::string(what) + " templet " + std::to_string(i + 1) + " holds " + inQuotes(s.board.templet()[i]);
        });
        checks.expect(s.board.cells()[i].visible == (s.board.templet()[i] != " "), [&] {
            return std::string(what) + " cell " + std::to_string(i + 1) + " is " +
                   (s.board.cells()[i].visible ? "shown" : "hidden") + " over " + inQuotes(s.board.templet()[i]);
        });
        const auto& cell = s.board.cells()[i];
        checks.expect(cell.revealed ? cell.text == s.board.templet()[i] : cell.text.empty(), [&] {
            return std::string(what) + " cell " + std::to_string(i + 1) + (cell.revealed ? " revealed" : " blue") +
                   " shows " + inQuotes(cell.text) + " over " + inQuotes(s.board.templet()[i]);
        });
    }
    checks.expect(joined == s.board.word(),
                  [&] { return std::string(what) + " templet " + inQuotes(joined) + " is not the word laid out"; });
}

}  // namespace

std::string describe(const game::MainState& s)
{
    std::ostringstream out;
    out << "word=" << inQuotes(s.board.word()) << " vowel=" << s.vowel << " active=" << s.activeplayer
        << " round=" << s.round << " bmoney=" << s.bmoney << " names=" << join(s.names)
        << " items=" << join(s.renameItems) << " pmoney=";
    for (const long long m : s.pmoney) {
        out << m << ",";
    }
    out << " ptotal=";
    for (const long long m : s.ptotal) {
        out << m << ",";
    }
    out << " templet=" << join(s.board.templet()) << " cells=" << board(s.board.cells())
        << " letleft=" << inQuotes(s.letleft) << " spin=" << inQuotes(s.spin) << " time=" << s.time
        << " text0=" << inQuotes(s.text0) << " entry=" << s.entryVisible << " buttons=" << s.buttonsEnabled
        << " focus=" << s.entryFocusRequests;
    out << " text1=" << inQuotes(s.text1);
    return out.str();
}

std::string describe(const bonus::BonusState& s)
{
    std::ostringstream out;
    out << "word=" << inQuotes(s.board.word()) << " bmoney1=" << s.bmoney1 << " templet=" << join(s.board.templet())
        << " cells=" << board(s.board.cells()) << " letters=" << s.lettersVisible << " answerShown=" << s.answerVisible
        << " time=" << s.time << " focus=" << s.answerFocusRequests;
    out << " boxes=" << join(s.boxes) << " answer=" << inQuotes(s.answer);
    return out.str();
}

std::string describe(const editor::EditorState& s)
{
    std::ostringstream out;
    out << "mode=" << (s.mode == editor::Mode::Regular ? "regular" : "bonus") << " frame1=" << inQuotes(s.frame1)
        << " frame2=" << inQuotes(s.frame2)
        << " existing=" << (s.existing.list == storage::PuzzleList::Regular ? "regular" : "bonus") << ","
        << s.existing.count << " phrases,fill " << s.existing.fills << " keepWordsWhole=" << s.keepWordsWhole
        << " focus=" << s.addwordFocusRequests;
    out << " addword=" << inQuotes(s.addword) << " rows=" << join(s.addwordRows);
    return out.str();
}

template <class Cells> bool sameCells(const Cells& a, const Cells& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
        return x.visible == y.visible && x.revealed == y.revealed && x.text == y.text;
    });
}

bool same(const game::MainState& a, const game::MainState& b, bool withInputs)
{
    return a.board.word() == b.board.word() && a.vowel == b.vowel && a.activeplayer == b.activeplayer &&
           a.round == b.round && a.bmoney == b.bmoney && a.names == b.names && a.renameItems == b.renameItems &&
           a.pmoney == b.pmoney && a.ptotal == b.ptotal && a.board.templet() == b.board.templet() &&
           sameCells(a.board.cells(), b.board.cells()) && a.letleft == b.letleft && a.spin == b.spin &&
           a.time == b.time && a.text0 == b.text0 && a.entryVisible == b.entryVisible &&
           a.buttonsEnabled == b.buttonsEnabled && a.entryFocusRequests == b.entryFocusRequests &&
           (!withInputs || a.text1 == b.text1);
}

bool same(const bonus::BonusState& a, const bonus::BonusState& b, bool withInputs)
{
    return a.board.word() == b.board.word() && a.bmoney1 == b.bmoney1 && a.board.templet() == b.board.templet() &&
           sameCells(a.board.cells(), b.board.cells()) && a.lettersVisible == b.lettersVisible &&
           a.answerVisible == b.answerVisible && a.time == b.time && a.answerFocusRequests == b.answerFocusRequests &&
           (!withInputs || (a.boxes == b.boxes && a.answer == b.answer));
}

bool same(const editor::EditorState& a, const editor::EditorState& b, bool withInputs)
{
    return a.mode == b.mode && a.frame1 == b.frame1 && a.frame2 == b.frame2 && a.existing == b.existing &&
           a.keepWordsWhole == b.keepWordsWhole && a.addwordFocusRequests == b.addwordFocusRequests &&
           (!withInputs || (a.addword == b.addword && a.addwordRows == b.addwordRows));
}

std::string trimRight(const std::string& phrase)
{
    return phrase.substr(0, phrase.find_last_not_of(' ') + 1);
}

void checkMain(Checks& checks, const game::MainState& s, bool clockRunning, bool editorStoppedClock,
               const PhraseSet& regular)
{
    checks.expect(s.activeplayer >= 1 && s.activeplayer <= game::kPlayers,
                  [&] { return "activeplayer " + std::to_string(s.activeplayer) + " highlights no single seat"; });
    checks.expect(s.round >= 1 && s.round <= 3, [&] { return "round " + std::to_string(s.round); });
    for (int k = 0; k < game::kPlayers; ++k) {
        checks.expect(s.pmoney[k] >= 0, [&] { return "pmoney " + std::to_string(k + 1) + " is negative"; });
        checks.expect(s.ptotal[k] >= 0, [&] { return "ptotal " + std::to_string(k + 1) + " is negative"; });
    }
    checks.expect(s.letleft.size() == 26, [&] { return "letleft " + inQuotes(s.letleft) + " is not 26 characters"; });
    for (std::size_t i = 0; i < s.letleft.size() && i < 26; ++i) {
        checks.expect(s.letleft[i] == game::kAllLetters[i] || s.letleft[i] == ' ',
                      [&] { return "letleft " + inQuotes(s.letleft) + " holds a letter out of its place"; });
    }
    checkLaidOut(checks, s, game::kCells, regular, "main");
    for (int i = 0; i < game::kCells; ++i) {
        const std::string& letter = s.board.templet()[i];
        const bool called = isCapital(letter) && s.letleft.find(letter) == std::string::npos;
        checks.expect(s.board.cells()[i].revealed == called, [&] {
            return "cell " + std::to_string(i + 1) + " holding " + inQuotes(letter) + " is " +
                   (s.board.cells()[i].revealed ? "revealed" : "blue") + " though the letter was " +
                   (called ? "" : "not ") + "called";
        });
    }
    checks.expect(s.time >= 1 && s.time <= 10, [&] { return "turn clock shows " + std::to_string(s.time); });
    checks.expect(clockRunning || editorStoppedClock, [&] { return "turn clock stopped between actions"; });
    checks.expect(s.buttonsEnabled != s.entryVisible, [&] {
        return std::string("buttons ") + (s.buttonsEnabled ? "enabled" : "disabled") + " with the entry " +
               (s.entryVisible ? "shown" : "hidden");
    });
    if (s.entryVisible) {
        const bool afterSpin =
            s.vowel == "no" && s.text0 == "Enter a letter:" &&
            std::find(std::begin(kMoneyWedges), std::end(kMoneyWedges), s.spin) != std::end(kMoneyWedges);
        const bool afterPurchase = s.vowel == "yes" && s.text0 == "Enter a vowel:" && s.spin.empty();
        checks.expect(afterSpin || afterPurchase, [&] {
            return "entry shown with vowel=" + inQuotes(s.vowel) + " text0=" + inQuotes(s.text0) +
                   " spin=" + inQuotes(s.spin);
        });
    } else {
        checks.expect(s.spin.empty(), [&] { return "spin shows " + inQuotes(s.spin) + " between actions"; });
    }
}

void checkBonus(Checks& checks, const bonus::BonusState& s, bool clockRunning, long long carried,
                const PhraseSet& bonusList)
{
    checkLaidOut(checks, s, bonus::kBonusCells, bonusList, "bonus");
    std::set<std::string> shown = {"R", "S", "T", "L", "N", "E"};
    if (s.answerVisible) {
        shown.insert(s.boxes.begin(), s.boxes.end());
    }
    for (int i = 0; i < bonus::kBonusCells; ++i) {
        const bool chosen = shown.count(s.board.templet()[i]) > 0;
        checks.expect(s.board.cells()[i].revealed == chosen, [&] {
            return "bonus cell " + std::to_string(i + 1) + " holding " + inQuotes(s.board.templet()[i]) + " is " +
                   (s.board.cells()[i].revealed ? "revealed" : "blue");
        });
    }
    checks.expect(s.lettersVisible != s.answerVisible, [&] {
        return std::string("letter boxes ") + (s.lettersVisible ? "shown" : "hidden") + " with the answer box " +
               (s.answerVisible ? "shown" : "hidden");
    });
    checks.expect(clockRunning == s.answerVisible, [&] {
        return std::string("answer clock ") + (clockRunning ? "running" : "stopped") + " with the answer box " +
               (s.answerVisible ? "shown" : "hidden");
    });
    checks.expect(s.time >= 1 && s.time <= bonus::kAnswerSeconds,
                  [&] { return "answer clock shows " + std::to_string(s.time); });
    checks.expect(s.bmoney1 == carried, [&] {
        return "bmoney1 " + std::to_string(s.bmoney1) + " is not the carried " + std::to_string(carried);
    });
    if (s.answerVisible) {
        for (int k = 0; k < bonus::kBoxes; ++k) {
            const std::string& box = s.boxes[k];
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
        s.mode == editor::Mode::Regular ? storage::PuzzleList::Regular : storage::PuzzleList::Bonus;
    const std::string listed = editor.listing().text();
    checks.expect(s.existing.list == list && s.existing.count == static_cast<std::int32_t>(shown.size()) &&
                      listed == editor::listing(shown) && !editor.listing().failed(),
                  [&] { return "the listing " + inQuotes(listed) + " is not the list of the editor's mode"; });
    const std::string modeCaption =
        s.mode == editor::Mode::Regular ? "Existing Regular Puzzles" : "Existing Bonus Puzzles";
    checks.expect(s.frame1 == modeCaption || (s.frame1 == "Existing Phrases" && s.mode == editor::Mode::Regular),
                  [&] { return "Frame1 reads " + inQuotes(s.frame1) + " in the other mode"; });
    checks.expect(s.frame2 == "Phrase to Add  (52 chr. Max)" || s.frame2 == "Phrase to Add  (20 chr. Max)",
                  [&] { return "Frame2 reads " + inQuotes(s.frame2); });
}

bool storable(storage::PuzzleList list, const std::string& phrase)
{
    const auto width = static_cast<std::size_t>(storage::filesOf(list).board.cells());
    return phrase.find_first_not_of(' ') != std::string::npos && core::characterCount(phrase) <= width &&
           core::toCp1252(phrase).has_value() && !core::hasControlCharacter(phrase);
}

void checkList(Checks& checks, const storage::PuzzleFiles& files, storage::PuzzleList list,
               const std::vector<std::string>& expected)
{
    const char* name = list == storage::PuzzleList::Regular ? "regular" : "bonus";
    try {
        const std::vector<std::string> held = files.readAll(list);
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
        checks.expect(files.readCount(list) == static_cast<std::int32_t>(held.size()),
                      [&] { return std::string("the ") + name + " count is not its number of phrases"; });
        for (const std::string& p : held) {
            checks.expect(storable(list, p),
                          [&] { return std::string("the ") + name + " list holds the unplayable " + inQuotes(p); });
        }
    } catch (const storage::StorageError& error) {
        checks.expect(false, [&] { return std::string("the ") + name + " list cannot be read: " + error.what(); });
    }
}

}  // namespace talvoria::testing

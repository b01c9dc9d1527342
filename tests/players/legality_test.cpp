// Whatever the table, no player makes a move the game refuses, and with the real word list a Hard
// player solves real phrases.
#include "players/computer_player.h"

#include "core/board.h"
#include "tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace talvoria::players {
namespace {

using core::Language;
using Kind = Move::Kind;
using testing::Phase;
using testing::SeededRandom;

// Known words are in dictionary spelling and are converted before use. Unknown ones go onto the
// board exactly as written, so they must already be in board capitals.
struct Language_ {
    Language language;
    std::vector<std::string> known;    // the list's words
    std::vector<std::string> unknown;  // words a phrase may hold that the list lacks
};

const std::vector<Language_>& languages()
{
    // The known words include ß, ü, œ, é and ñ, so tables also cover spellings whose board form
    // differs from the dictionary's, and English has one-letter words.
    static const std::vector<Language_> all = {
        {Language::English,
         {"the", "cat", "sat", "on", "mat", "hello", "world", "quick", "brown", "fox", "a", "i"},
         {"ZORGON", "XYLT"}},
        {Language::German, {"Straße", "der", "die", "Größe", "über", "Haus", "Katze"}, {"QUAXL"}},
        {Language::French, {"été", "cœur", "maison", "le", "la", "chat"}, {"ZYXW"}},
        {Language::Spanish, {"año", "niño", "el", "la", "casa", "mañana", "pingüino"}, {"ÑXQ"}},
    };
    return all;
}

// A random table: a phrase of known and unknown words, some letters called and shown, some money
// and a phase.
TableView randomTable(const Language_& language, SeededRandom& random)
{
    const core::Letters& letters = core::lettersOf(language.language);
    // Scales a draw to an index from 0 to n - 1, which needs next() to stay below 1. With n = 4 a
    // draw of 0.6 gives 2, so a phrase has one to four words.
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random.next() * static_cast<double>(n)); };
    std::vector<std::string> phrase;
    const std::size_t words = 1 + pick(4);
    for (std::size_t k = 0; k < words; ++k) {
        // At this rate a phrase of four words is wholly known about 52 times in 100 (0.85 to the
        // fourth power), so boards with and without candidates both turn up often.
        const bool known = random.next() < 0.85;
        const std::vector<std::string>& from = known ? language.known : language.unknown;
        // The result of admit is used without a check, so each entry in known must be a word that
        // admit accepts.
        phrase.push_back(known ? *WordList::admit(from[pick(from.size())], language.language)
                               : from[pick(from.size())]);
    }
    TableView view;
    view.language = language.language;
    // Drawn once for the whole table, not per letter. Tables thus range from almost nothing called
    // to almost everything called, and the late ones reach the states where no letter is left.
    const double share = random.next();
    for (const std::string& letter : letters.boardLetters()) {
        if (random.next() < share) {
            view.called.push_back(letter);
        }
    }
    for (const std::string& word : phrase) {
        ShownWord shown;
        // Works by character and not by byte, so that a letter such as Ñ fills one cell.
        for (const std::string& cell : core::characters(word)) {
            const bool called = std::find(view.called.begin(), view.called.end(), cell) != view.called.end();
            // An empty string marks a hidden cell. A cell is shown exactly when its letter has
            // been called, so the board and the called list agree.
            shown.push_back(called ? cell : std::string());
        }
        view.words.push_back(shown);
    }
    // 249 and 250 lie on either side of the price of a vowel, and 20000 is a sum worth protecting.
    const long long money[] = {0, 100, 249, 250, 1000, 20000};
    view.roundMoney = money[pick(6)];
    view.totals = {0, view.roundMoney, 5000};
    // Relies on the three phases being numbered 0 to 2.
    view.phase = static_cast<Phase>(pick(3));
    // About one table in five has a refused answer. If the board is fully shown, that answer is
    // the board's own text, which the legality test has to allow for.
    if (random.next() < 0.2) {
        view.refused.push_back(shownText(view.words, 'A'));
    }
    return view;
}

// Goes by the called list and not by the board, so a letter counts as open even if the phrase does
// not contain it.
bool anyOpen(const TableView& view, bool vowels)
{
    return std::ranges::any_of(core::lettersOf(view.language).boardLetters(), [&](const std::string& letter) {
        return core::Letters::isVowel(letter) == vowels &&
               std::find(view.called.begin(), view.called.end(), letter) == view.called.end();
    });
}

TEST(ComputerPlayer, NoSkillEverMakesAMoveTheGameRefuses)
{
    for (const Language_& language : languages()) {
        const WordList list(language.language, language.known);
        for (const Skill skill : {Skill::Easy, Skill::Medium, Skill::Hard}) {
            // Each pairing of skill and language gets its own seed and so its own run of tables,
            // the same on every run.
            SeededRandom tables(static_cast<std::uint64_t>(skill) * 1000 +
                                static_cast<std::uint64_t>(language.language));
            SeededRandom draws(17);
            // One player decides all 400 tables in turn, so anything it wrongly kept from an
            // earlier table could show up as an illegal move.
            ComputerPlayer player(skill, list, draws);
            for (int n = 0; n < 400; ++n) {
                const TableView view = randomTable(language, tables);
                const Move move = player.decide(view);
                const std::string board = shownText(view.words);
                // The phase is drawn without regard to the letters left, so a table may ask for a
                // vowel when all of them are called. No legal call exists then, and the agreed
                // reply is a call with an empty letter, checked before isLegal is asked.
                const bool callWithNothingOpen =
                    view.phase != Phase::ChooseAction && !anyOpen(view, view.phase == Phase::CallVowel);
                if (callWithNothingOpen) {
                    EXPECT_EQ(move, (Move{Kind::CallLetter, "", ""})) << board;
                    continue;
                }
                ASSERT_TRUE(isLegal(view, move)) << board << " letter " << move.letter << " answer " << move.answer;
                if (move.kind == Kind::Spin) {
                    EXPECT_TRUE(anyOpen(view, false)) << "a spin with no consonant left to call: " << board;
                }
                if (move.kind == Kind::Solve) {
                    // The answer is of the board's shape, in its letters.
                    const std::vector<ShownWord> answer = shownWords(move.answer);
                    // The number of words and the length of each are asserted, not just expected,
                    // because the loops index the board with the answer's positions.
                    ASSERT_EQ(answer.size(), view.words.size()) << move.answer;
                    for (std::size_t k = 0; k < answer.size(); ++k) {
                        ASSERT_EQ(answer[k].size(), view.words[k].size()) << move.answer;
                        for (std::size_t i = 0; i < answer[k].size(); ++i) {
                            // A hidden cell accepts any letter; a shown one must be matched
                            // exactly.
                            EXPECT_TRUE(view.words[k][i].empty() || view.words[k][i] == answer[k][i]) << move.answer;
                        }
                    }
                    const bool shownWhole = board.find('_') == std::string::npos;
                    // Stuck means that neither a spin nor a purchase can lead to a call. With
                    // every consonant called and a vowel open, 249 is stuck and 250 is not.
                    const bool stuck = !anyOpen(view, false) && (view.roundMoney < kVowelPrice || !anyOpen(view, true));
                    if (shownWhole) {
                        EXPECT_EQ(move.answer, board);
                    }
                    // A refused answer may be repeated in two cases only: when the board is whole,
                    // as its text is the sole fitting answer, and when solving is the one move
                    // left.
                    if (!shownWhole && !stuck) {
                        EXPECT_TRUE(std::find(view.refused.begin(), view.refused.end(), move.answer) ==
                                    view.refused.end())
                            << "a refused answer given again: " << move.answer << " on " << board << " money "
                            << view.roundMoney << " phase " << static_cast<int>(view.phase);
                    }
                }
            }
        }
    }
}

TEST(ComputerPlayer, WithNoCandidateAPlayerSolvesOnlyWhenNothingElseIsLeft)
{
    const WordList list(Language::English, {"hello"});
    for (const Skill skill : {Skill::Easy, Skill::Medium, Skill::Hard}) {
        SeededRandom draws(23);
        ComputerPlayer player(skill, list, draws);
        // The list holds a single word of five letters, and no word on these boards has that
        // length, so there is never a candidate.
        for (const char* board : {"Z_RG_N Q__X", "____", "X_"}) {
            for (const long long money : {0LL, 1000LL}) {
                EXPECT_NE(player.decide(testing::table(board, "ZRGNQX", money)).kind, Kind::Solve) << board;
            }
        }
        // Every consonant called and no money for a vowel: the guess fills the hidden cells.
        const Move stuck = player.decide(testing::table("X_Z", "BCDFGHJKLMNPQRSTVWXYZ"));
        EXPECT_EQ(stuck.kind, Kind::Solve);
        // Only the length is checked, because which letter fills the gap is left open.
        EXPECT_EQ(stuck.answer.size(), 3U);
    }
}

TEST(ComputerPlayer, AHardPlayerWithTheDebianListSolvesRealPhrases)
{
    const std::filesystem::path path = WordList::debianPath(Language::English);
    // The list belongs to the system and not to the project, so its absence skips the test instead
    // of failing it.
    if (!std::filesystem::exists(path)) {
        GTEST_SKIP() << path << " is not installed (package wamerican)";
    }
    const std::optional<WordList> list = WordList::fromFile(path, Language::English);
    ASSERT_TRUE(list);
    const char* phrases[] = {
        "BREAK THE ICE",         "ONCE IN A BLUE MOON",       "PIECE OF CAKE", "UNDER THE WEATHER",
        "CALL IT A NIGHT",       "BARKING UP THE WRONG TREE", "HANG IN THERE", "THE LAST STRAW",
        "LET SLEEPING DOGS LIE", "SPEAK OF THE DEVIL",        "KNOCK ON WOOD", "A DIME A DOZEN",
    };
    const core::Letters& letters = core::lettersOf(Language::English);
    SeededRandom wheel(31);
    std::size_t wrong = 0;
    for (const char* phrase : phrases) {
        core::Board board(core::kMainBoard);
        // The layout is used without a check, so a phrase added above must fit on the main board.
        board.lay(*core::layOnRows(phrase, core::kMainBoard));
        ComputerPlayer player(Skill::Hard, *list, wheel);
        // Called letters, money, phase and refusals build up in this one view over the game. Only
        // the words are rebuilt before each move, from the cells revealed so far.
        TableView view = testing::table("", "", 0);
        bool solved = false;
        // One seat alone: a missed call or a wrong answer only costs the seat its next move.
        for (int move = 0; move < 60 && !solved; ++move) {
            view.words.clear();
            for (const std::vector<int>& word : board.words()) {
                ShownWord shown;
                for (const int cell : word) {
                    shown.push_back(board.cells()[cell].revealed ? board.cells()[cell].text : std::string());
                }
                view.words.push_back(shown);
            }
            const Move made = player.decide(view);
            ASSERT_TRUE(isLegal(view, made)) << phrase;
            // Plays the part of the game: a spin leads to a consonant call, a purchase to a vowel
            // call, and either call back to the choice of action. A wrong solve leaves the phase
            // as it was.
            switch (made.kind) {
            case Kind::Spin:
                // A fixed amount: the wheel's penalties would only lengthen the game.
                view.phase = Phase::CallConsonant;
                view.wedge = 500;
                break;
            case Kind::BuyVowel:
                // The price is taken on buying, before the vowel is named. The legality check
                // above has already ruled out a purchase the seat cannot afford.
                view.roundMoney -= kVowelPrice;
                view.phase = Phase::CallVowel;
                break;
            case Kind::CallLetter:
                if (!core::Letters::isVowel(made.letter)) {
                    // Pays the wedge for each cell revealed: T in THE LAST STRAW opens three and
                    // earns 1500. A consonant that is not there earns 0, and vowels take the other
                    // branch and earn nothing.
                    view.roundMoney += view.wedge * static_cast<long long>(board.reveal(made.letter).size());
                } else {
                    board.reveal(made.letter);
                }
                // Recorded even when the letter opened no cell, since otherwise the player could
                // go on calling it.
                view.called.push_back(made.letter);
                view.phase = Phase::ChooseAction;
                break;
            case Kind::Solve:
                solved = board.judge(made.answer, letters);
                if (!solved) {
                    // Without this the next decision would see the same table and Hard, which does
                    // not vary, would repeat the answer until the moves ran out.
                    view.refused.push_back(made.answer);
                }
                break;
            }
        }
        // Fails if the 60 moves were used up without a correct answer.
        EXPECT_TRUE(solved) << phrase;
        // A word of many equal candidates, with money at stake, is worth a guess or two.
        EXPECT_LE(view.refused.size(), 4U) << phrase << ": " << ::testing::PrintToString(view.refused);
        wrong += view.refused.size();
    }
    // Across the twelve phrases at most twelve wrong answers are allowed, one each on average,
    // which is stricter than the limit of four for a single phrase.
    EXPECT_LE(wrong, std::size(phrases));
}

}  // namespace
}  // namespace talvoria::players

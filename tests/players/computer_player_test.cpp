// The computer players' choices: the Hard player's rules as a table, and what sets the Medium
// and Easy players apart from it.
#include "players/computer_player.h"

#include "tables.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace talvoria::players {
namespace {

using core::Language;
using Kind = Move::Kind;
using testing::Phase;
using testing::SeededRandom;
using testing::table;

// The words come in groups that differ by a letter or two, so a board leaves a known set of
// candidates: _ELLO fits three, C_T fits cat, cot and cut, and H_LLO fits only hello. The expected
// moves below are worked out against these groups, so adding or dropping a word can change them.
const WordList& englishWords()
{
    static const WordList list(Language::English, {"hello", "cello", "jello", "chirp", "moon", "main", "mean", "moan",
                                                   "morn", "cat", "cot", "cut"});
    return list;
}

TEST(ComputerPlayer, HardPlaysTheBestMoveItFinds)
{
    // Each Case holds only a reference to its list, so the lists must live as long as the table of
    // cases. The words are given in ordinary spelling, while the moves are expected in board
    // capitals.
    static const WordList spanish(Language::Spanish, {"año"});
    static const WordList german(Language::German, {"Straße"});
    // One text field serves both kinds of result: the answer for a Solve, the letter for a call.
    // It stays empty for Spin and BuyVowel, which carry neither.
    struct Case {
        const char* why;
        const WordList& list;
        TableView view;
        Kind kind;
        std::string letterOrAnswer;
    };
    // Takes the table by value, so it can add the refusal and hand back the changed copy. Its one
    // use passes "hello chirp" in lower case against a player that answers in capitals, so the
    // refusal has to hold whatever the case.
    const auto refused = [](TableView view, std::string answer) {
        view.refused.push_back(std::move(answer));
        return view;
    };
    // Rows often repeat a board and change one thing, so the pair shows what tips the decision.
    // H_LLO CH_RP is solved with no money and has a vowel bought at 1000; the 750 in the next row
    // is what remains after paying 250. _ELLO is a spin with nothing at stake and a solve at
    // 20000. There CELLO is expected although hello comes first in the list, so list order does
    // not settle that tie. In German, Straße fills seven cells as STRASSE, which leaves R to call.
    const Case cases[] = {
        {"sure enough, with nothing better to do", englishWords(), table("H_LLO CH_RP", "HLOCRP"), Kind::Solve,
         "HELLO CHIRP"},
        {"a vowel that is nearly sure keeps the turn", englishWords(), table("H_LLO CH_RP", "HLOCRP", 1000),
         Kind::BuyVowel, ""},
        {"the likelier vowel", englishWords(), table("H_LLO CH_RP", "HLOCRP", 750, Phase::CallVowel), Kind::CallLetter,
         "E"},
        {"nothing known yet", englishWords(), table("_____ _____", ""), Kind::Spin, ""},
        {"three candidates tie: the commonest letter", englishWords(), table("_ELLO", "ELO", 0, Phase::CallConsonant),
         Kind::CallLetter, "H"},
        {"a called letter is never called again", englishWords(), table("_ELLO", "ELOH", 0, Phase::CallConsonant),
         Kind::CallLetter, "C"},
        {"vowels are where the doubt is", englishWords(), table("M__N", "MN", 1000), Kind::BuyVowel, ""},
        {"no vowel without $250", englishWords(), table("M__N", "MN", 200), Kind::Spin, ""},
        {"the vowel in most candidates", englishWords(), table("M__N", "MN", 1000, Phase::CallVowel), Kind::CallLetter,
         "A"},
        {"only vowels can be missing and none can be bought", englishWords(), table("C_T", "CT"), Kind::Solve, "CAT"},
        {"every consonant called", englishWords(), table("C_T", "BCDFGHJKLMNPQRSTVWXYZ"), Kind::Solve, "CAT"},
        {"a whole board shown", englishWords(), table("HELLO", "HELO"), Kind::Solve, "HELLO"},
        {"a whole board shown, of words it does not know", englishWords(), table("ZORGON", "ZORGN"), Kind::Solve,
         "ZORGON"},
        {"no candidate: no solve", englishWords(), table("Z_RG_N", "ZRGN", 1000), Kind::Spin, ""},
        {"no candidate: the language's commonest consonant", englishWords(),
         table("Z_RG_N", "ZRGN", 0, Phase::CallConsonant), Kind::CallLetter, "T"},
        {"a refused answer is not given again", englishWords(), refused(table("H_LLO CH_RP", "HLOCRP"), "hello chirp"),
         Kind::Spin, ""},
        {"little at stake: it spins", englishWords(), table("_ELLO", "ELO"), Kind::Spin, ""},
        {"much at stake: it solves rather than risk Bankcrupt", englishWords(), table("_ELLO", "ELO", 20000),
         Kind::Solve, "CELLO"},
        {"Ñ is a consonant of its own", spanish, table("A_O", "AO", 0, Phase::CallConsonant, Language::Spanish),
         Kind::CallLetter, "Ñ"},
        {"ß is written SS", german, table("ST_ASSE", "STAE", 0, Phase::CallConsonant, Language::German),
         Kind::CallLetter, "R"},
    };
    // A new player and a new random source for each row keep one decision from affecting the next,
    // so rows can be moved or added freely.
    for (const Case& c : cases) {
        SeededRandom random(1);
        ComputerPlayer player(Skill::Hard, c.list, random);
        const Move move = player.decide(c.view);
        EXPECT_EQ(move.kind, c.kind) << c.why;
        // For a move that is not a Solve the letter is compared, so a Spin or BuyVowel must also
        // come back with an empty letter.
        EXPECT_EQ(move.kind == Kind::Solve ? move.answer : move.letter, c.letterOrAnswer) << c.why;
    }
}

TEST(ComputerPlayer, HardDrawsNothingAndPlaysTheSameTableTheSameWay)
{
    // Three candidates fit this board, so there is a real choice to make and a random pick would
    // have room to show.
    const TableView view = table("_ELLO", "ELO", 0, Phase::CallConsonant);
    SeededRandom first(1);
    SeededRandom second(2);
    ComputerPlayer a(Skill::Hard, englishWords(), first);
    ComputerPlayer b(Skill::Hard, englishWords(), second);
    const Move once = a.decide(view);
    // Asking the same player twice catches state kept between decisions; asking one with another
    // seed catches a dependence on the random source.
    EXPECT_EQ(a.decide(view), once);
    EXPECT_EQ(b.decide(view), once);
    // By now the first source has served two decisions. Its next number must still be the first
    // number of a fresh source with the same seed, which it would not be after a draw.
    EXPECT_EQ(first.next(), SeededRandom(1).next()) << "the Hard player drew from its random source";
}

// How often each move is made at the table by players of the skill, one a seed.
std::map<std::string, int> movesOf(Skill skill, const WordList& list, const TableView& view, int players = 400)
{
    // A move that was never made has no key here. Callers read counts with [], which gives 0 for a
    // missing key, or use contains and at when absence itself matters.
    std::map<std::string, int> made;
    for (int seed = 0; seed < players; ++seed) {
        // Seeds run from 0 up, so the counts are the same on every run and the thresholds in the
        // tests cannot fail by chance.
        SeededRandom random(static_cast<std::uint64_t>(seed));
        ComputerPlayer player(skill, list, random);
        const Move move = player.decide(view);
        switch (move.kind) {
        case Kind::Spin: ++made["spin"]; break;
        case Kind::BuyVowel: ++made["buy"]; break;
        // The prefix keeps answers apart from called letters, which are stored under the bare
        // letter.
        case Kind::Solve: ++made["solve " + move.answer]; break;
        case Kind::CallLetter: ++made[move.letter]; break;
        }
    }
    return made;
}

TEST(ComputerPlayer, TheSkillsCallTheBestLetterLessAndLessOften)
{
    // JELLO is the one candidate: J is the best call, T the language's commonest consonant.
    const WordList list(Language::English, {"jello"});
    const TableView view = table("_ELLO", "ELO", 0, Phase::CallConsonant);
    std::map<std::string, int> hard = movesOf(Skill::Hard, list, view);
    std::map<std::string, int> medium = movesOf(Skill::Medium, list, view);
    std::map<std::string, int> easy = movesOf(Skill::Easy, list, view);
    // The counts are out of 400: Hard must call J every time, Medium more than three times in four
    // but not always, Easy fewer than three in four.
    EXPECT_EQ(hard["J"], 400);
    EXPECT_GT(medium["J"], 300);
    EXPECT_LT(medium["J"], 400) << "a Medium player now and then takes a near-best letter";
    EXPECT_GT(easy["T"], 120) << "an Easy player often calls the commonest letter";
    EXPECT_LT(easy["J"], 300);
    // Among E, L and O, which are already called, L is the only consonant, so this rules out both
    // vowels and repeated calls. The lookups above may have added J or T with a count of 0, which
    // does no harm as both pass the check.
    for (const auto& [letter, count] : easy) {
        EXPECT_TRUE(core::lettersOf(Language::English).isConsonant(letter) && letter != "L") << letter;
    }
}

TEST(ComputerPlayer, AnEasyPlayerRarelyBuysAVowelAndSolvesLate)
{
    // The bounds ask for at least one purchase but fewer than one in four.
    std::map<std::string, int> buying = movesOf(Skill::Easy, englishWords(), table("M__N", "MN", 1000));
    EXPECT_GT(buying["buy"], 0);
    EXPECT_LT(buying["buy"], 100) << "Hard buys at this table";

    // The learnt words make the phrase nearly sure, though most of it is hidden.
    WordList list(Language::English, {"hello", "world"});
    list.learn("HELLO WORLD");
    // Only two of the ten letters are shown, so a solve here rests on the learnt words and not on
    // the board.
    const TableView hidden = table("H____ W____", "HW");
    SeededRandom random(3);
    EXPECT_EQ(ComputerPlayer(Skill::Hard, list, random).decide(hidden).kind, Kind::Solve);
    EXPECT_EQ(ComputerPlayer(Skill::Medium, list, random).decide(hidden).kind, Kind::Solve);
    EXPECT_FALSE(movesOf(Skill::Easy, list, hidden).contains("solve HELLO WORLD"));
    // With nine of the ten letters shown even Easy must solve, all 400 times. If no player did, at
    // would throw and fail the test.
    EXPECT_EQ(movesOf(Skill::Easy, list, table("HELLO WORL_", "HELOWR")).at("solve HELLO WORLD"), 400);
}

TEST(ComputerPlayer, AnEasyPlayerSometimesAnswersANearCandidate)
{
    // The hidden cell can only be a vowel for the words in the list, and this table gives no money
    // to buy one, so each player is expected to solve.
    const std::map<std::string, int> answers = movesOf(Skill::Easy, englishWords(), table("HELLO C_T", "HELOCT"));
    int right = 0;
    int near = 0;
    for (const auto& [move, count] : answers) {
        // Since any other move ends the test here, right and near add up to 400. The limits below
        // therefore mean more than half right and more than a tenth near.
        ASSERT_TRUE(move == "solve HELLO CAT" || move == "solve HELLO COT" || move == "solve HELLO CUT") << move;
        (move == "solve HELLO CAT" ? right : near) += count;
    }
    EXPECT_GT(right, 200);
    EXPECT_GT(near, 40);
}

TEST(ComputerPlayer, TheBonusLettersAreThreeConsonantsAndAVowelNoneFree)
{
    // NIÑO is the one candidate: Ñ and I are the calls, and the rest the likeliest of the others.
    const WordList spanish(Language::Spanish, {"niño"});
    const TableView bonus = table("N__O", "RSTLNE", 0, Phase::ChooseAction, Language::Spanish);
    SeededRandom random(5);
    const std::array<std::string, 4> hard = ComputerPlayer(Skill::Hard, spanish, random).chooseBonusLetters(bonus);
    // The consonants fill places 0 to 2 and the vowel place 3, so Ñ first also means the best
    // consonant leads.
    EXPECT_EQ(hard[0], "Ñ");
    EXPECT_EQ(hard[3], "I");
    for (const Skill skill : {Skill::Easy, Skill::Medium, Skill::Hard}) {
        for (int seed = 0; seed < 50; ++seed) {
            SeededRandom draws(static_cast<std::uint64_t>(seed));
            // The free letters count as called whether or not the table lists them.
            TableView view = bonus;
            view.called.clear();
            const std::array<std::string, 4> chosen = ComputerPlayer(skill, spanish, draws).chooseBonusLetters(view);
            const std::set<std::string> distinct(chosen.begin(), chosen.end());
            // A set drops duplicates, so a size of four shows that no letter was chosen twice.
            EXPECT_EQ(distinct.size(), 4U);
            for (std::size_t k = 0; k < chosen.size(); ++k) {
                // Both predicates are tested at each place, so a character that is neither
                // consonant nor vowel fails too.
                EXPECT_EQ(core::lettersOf(Language::Spanish).isConsonant(chosen[k]), k < 3) << chosen[k];
                EXPECT_EQ(core::Letters::isVowel(chosen[k]), k == 3) << chosen[k];
                for (const std::string_view free : kFreeBonusLetters) {
                    EXPECT_NE(chosen[k], free);
                }
            }
        }
    }
}

TEST(ComputerPlayer, TheBonusAnswerIsTheBestGuessOrNothing)
{
    WordList list(Language::English, {"hello", "cello", "jello", "world"});
    // Learning HELLO is what should lift it above cello and jello, which fit _ELL_ equally well.
    list.learn("HELLO");
    // When everySkillAnswers is false, only Hard is held to the exact text. An empty hard string
    // means that no answer is to be given.
    struct Case {
        const char* board;
        const char* called;  // besides the free letters
        std::string hard;
        bool everySkillAnswers;
    };
    const Case cases[] = {
        {"_ELL_ __RL_", "", "HELLO WORLD", false},
        {"HELL_ W_RLD", "HW", "HELLO WORLD", true},
        {"_ELL_ Z_RL_", "", "", true},  // no word it knows fits the second
        {"ZORG", "ZOG", "ZORG", true},  // shown whole
    };
    for (const Case& c : cases) {
        for (const Skill skill : {Skill::Easy, Skill::Medium, Skill::Hard}) {
            SeededRandom random(9);
            ComputerPlayer player(skill, list, random);
            const std::string answer = player.bonusAnswer(table(c.board, c.called));
            if (skill == Skill::Hard || c.everySkillAnswers) {
                EXPECT_EQ(answer, c.hard) << c.board;
            } else {
                // The weaker skills may pass or give another answer, but it must have the board's
                // length, 11 characters for HELLO WORLD.
                EXPECT_TRUE(answer.empty() || answer.size() == c.hard.size()) << answer;
            }
        }
    }
}

}  // namespace
}  // namespace talvoria::players

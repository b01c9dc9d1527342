#include "core/board.h"
#include "core/codepage.h"
#include "core/phrase.h"

#include <gtest/gtest.h>

namespace talvoria::core {
namespace {

TEST(CodePage, EveryByteSurvivesARoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    EXPECT_EQ(toCp1252(fromCp1252(all)), all);
}

// isAscii reads eight bytes at a time; a high byte at any place of a word or of the tail counts.
TEST(CodePage, AsciiMeansNoByteFrom0x80Up)
{
    EXPECT_TRUE(isAscii(""));
    EXPECT_TRUE(isAscii("HELLO WORLD AND MORE\x7F"));
    for (const std::size_t length : {1U, 7U, 8U, 9U, 16U, 23U}) {
        for (std::size_t at = 0; at < length; ++at) {
            std::string text(length, 'A');
            text[at] = '\xE9';
            EXPECT_FALSE(isAscii(text)) << length << " bytes, high byte at " << at;
            EXPECT_EQ(fromCp1252(std::string(text)), fromCp1252(std::string_view(text)));
        }
    }
}

TEST(CodePage, ControlCharactersAreTheC0AndC1RangesAndDelete)
{
    for (const char* control : {"\x01", "\n", "A\tB", "\x1F", "\x7F", "\xC2\x80", "TEA\xC2\x9F"}) {
        EXPECT_TRUE(hasControlCharacter(control)) << control;
    }
    for (const char* shown : {"", " ", "~", "\xC2\xA0", "\xC2\xA1", "\xE2\x82\xAC", "CAF\xC3\x89"}) {
        EXPECT_FALSE(hasControlCharacter(shown)) << shown;
    }
    // The text is read eight bytes at a time: a control character at every place of a word, and
    // after a letter of the code page.
    for (const char control : {'\x00', '\x01', '\t', '\x1F', '\x7F'}) {
        for (std::size_t at = 0; at < 17; ++at) {
            std::string text(17, '~');
            text[at] = control;
            EXPECT_TRUE(hasControlCharacter(text)) << at;
            EXPECT_TRUE(hasControlCharacter("CAF\xC3\x89 " + text)) << at;
        }
    }
    EXPECT_FALSE(hasControlCharacter(" !\"#$%&'()*+,-./0123456789:;<=>?@AZ[\\]^_`az{|}~ \xC3\x89 ~~~~~~~~"));
}

TEST(CodePage, Utf8IsCheckedWhereverItStrays)
{
    const std::string plain(40, 'A');
    EXPECT_TRUE(isUtf8(plain + "CAF\xC3\x89" + plain + "\xE2\x82\xAC" + plain));
    for (std::size_t at = 0; at < 40; at += 3) {
        std::string stray = plain;
        stray[at] = '\xC3';  // a lead byte followed by no continuation
        EXPECT_FALSE(isUtf8(stray)) << at;
        EXPECT_FALSE(isUtf8("\xC3\x89" + stray)) << at;
    }
}

TEST(CodePage, CharactersOutsideTheCodePageAreRefused)
{
    EXPECT_FALSE(toCp1252("\xE6\x97\xA5"));   // 日
    EXPECT_FALSE(toCp1252("\xCE\xA9"));       // Ω
    EXPECT_FALSE(toCp1252("\xFF\xFE"));       // not UTF-8 at all
    EXPECT_EQ(toCp1252("\xC5\x93"), "\x9C");  // œ
}

TEST(CodePage, UpperCaseKnowsTheCodePageLetters)
{
    const std::pair<const char*, const char*> cases[] = {
        {"banana bread", "BANANA BREAD"},
        {"caf\xC3\xA9 \xC3\xBF \xC5\xA1 \xC5\x93", "CAF\xC3\x89 \xC5\xB8 \xC5\xA0 \xC5\x92"},  // é ÿ š œ
        {"\xC3\xB7 \xC3\x9F 1?", "\xC3\xB7 \xC3\x9F 1?"},  // ÷ and ß have no single-byte upper case
        {"\xCE\xB1", "\xCE\xB1"},                          // α, outside the code page, as typed
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(upperCase(in), out) << in;
    }
}

TEST(CodePage, CharactersCountCodePointsNotBytes)
{
    EXPECT_EQ(characterCount("\xC3\xA9"), 1u);
    EXPECT_EQ(characterCount("A\xE6\x97\xA5"
                             "B"),
              3u);
    EXPECT_EQ(characters("A\xC3\xA9"), (std::vector<std::string>{"A", "\xC3\xA9"}));
    EXPECT_EQ(padRight("\xC3\xA9", 3), "\xC3\xA9  ");
}

TEST(Phrase, AnswersFoldCaseAndIgnoreSpacing)
{
    struct Case {
        const char* answer;
        const char* phrase;
        bool solves;
    };
    const Case cases[] = {
        {"hello world", "HELLO WORLD", true},
        {"  hello   world ", "HELLO WORLD                ", true},
        {"a quiet walk in the pine forest", "A QUIET WALK IN   THE PINE FOREST", true},
        {"HELLOWORLD", "HELLO WORLD", false},
        {"HELLO WORLD!", "HELLO WORLD", false},
        {"", "", true},
        {"", "A", false},
        {"hello world", "hello world", false},         // only the answer is upper-cased
        {"hello w\xCE\xBFrld", "HELLO WORLD", false},  // a Greek omicron is no O
    };
    for (const Case& c : cases) {
        EXPECT_EQ(solves(c.answer, c.phrase, lettersOf(Language::English)), c.solves)
            << '"' << c.answer << "\" for \"" << c.phrase << '"';
    }
}

TEST(Phrase, WordsAreLaidOnTheBoardRows)
{
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"HOT COCOA", "HOT COCOA"},
        {"A QUIET WALK IN THE PINE FOREST", "A QUIET WALK IN   THE PINE FOREST"},
        // A word that would fill its row to the last cell leaves a space behind it.
        {"A PATIENT GARDENER GROWS", "A PATIENT         GARDENER GROWS"},
        {"  SPACED   OUT  ", "SPACED OUT"},
        {"ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMNOPQR"},
        // Seventeen letters fit row 3 but not the 16 cells of row 2.
        {"X ABCDEFGHIJKLMNOPQ", "X" + std::string(17 + 16, ' ') + "ABCDEFGHIJKLMNOPQ"},
        {"ABCDEFGHIJKLMNOPQRS", std::nullopt},
        {"AAAAAAAAAAAAAAAA BBBBBBBBBBBBBBB CCCCCCCCCCCCCCCCC D", std::nullopt},
    };
    for (const auto& [text, laid] : cases) {
        EXPECT_EQ(layOnRows(text, kMainBoard), laid) << text;
        EXPECT_EQ(isLaidOnRows(text, kMainBoard), laid == text) << text;
        if (laid) {
            EXPECT_EQ(unlay(*laid), collapseSpaces(text));
            EXPECT_TRUE(isLaidOnRows(*laid, kMainBoard)) << *laid;
            EXPECT_FALSE(isLaidOnRows(*laid + " ", kMainBoard)) << "no space after the last word";
            EXPECT_FALSE(isLaidOnRows(" " + *laid, kMainBoard)) << "no space before the first";
        }
    }
    // A row padded one space short or one too long.
    EXPECT_FALSE(isLaidOnRows("A PATIENT        GARDENER GROWS", kMainBoard));
    EXPECT_FALSE(isLaidOnRows("A PATIENT          GARDENER GROWS", kMainBoard));
}

TEST(Phrase, UncallableCharactersAreAllButTheLettersAToZAndTheSpace)
{
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"HOT COCOA", {}},
        {"", {}},
        {"CAUGHT RED-HANDED", {"-"}},
        {"DON'T COUNT ON IT - WON'T YOU", {"'", "-"}},
        {"CAF\xC3\x89 AU LAIT 2", {"\xC3\x89", "2"}},
        {"as Typed", {"a", "s", "y", "p", "e", "d"}},
        {"TAB\tHERE", {"\t"}},
    };
    for (const auto& [phrase, hidden] : cases) {
        EXPECT_EQ(lettersOf(Language::English).uncallable(phrase), hidden) << phrase;
    }
}

}  // namespace
}  // namespace talvoria::core

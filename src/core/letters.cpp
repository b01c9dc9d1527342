/*
 * Turns typed text into the letters of one language's board and finds the characters of a phrase
 * that no letter call can name. One constant table entry per language holds the row of letters and
 * the folding rules, and lettersOf hands out a reference to it. Text is upper-cased first and then
 * folded character by character, so the fold tables are matched against upper-case forms. call
 * sorts the folded result into its kinds, while uncallable tests a phrase as stored, without
 * folding.
 */
#include "core/letters.h"

#include "core/codepage.h"

#include <algorithm>
#include <array>

namespace talvoria::core {
namespace {

using Fold = Letters::Fold;

// The Latin letters with a mark, as the languages that drop marks write them. The dotted and
// dotless I come from Turkish keyboards, ẞ is the capital of ß.
constexpr std::array<Fold, 41> kAccents{{
    {"À", "A"}, {"Á", "A"},  {"Â", "A"}, {"Ã", "A"},  {"Ä", "A"}, {"Å", "A"}, {"Æ", "AE"}, {"Ç", "C"},  {"È", "E"},
    {"É", "E"}, {"Ê", "E"},  {"Ë", "E"}, {"Ì", "I"},  {"Í", "I"}, {"Î", "I"}, {"Ï", "I"},  {"Ð", "D"},  {"Ñ", "N"},
    {"Ò", "O"}, {"Ó", "O"},  {"Ô", "O"}, {"Õ", "O"},  {"Ö", "O"}, {"Ø", "O"}, {"Ù", "U"},  {"Ú", "U"},  {"Û", "U"},
    {"Ü", "U"}, {"Ý", "Y"},  {"Ÿ", "Y"}, {"Œ", "OE"}, {"Š", "S"}, {"Ž", "Z"}, {"ß", "SS"}, {"ẞ", "SS"}, {"İ", "I"},
    {"ı", "I"}, {"Þ", "TH"}, {"ÿ", "Y"}, {"œ", "OE"}, {"š", "S"},
}};

constexpr std::array<Fold, 2> kTurkishI{{{"İ", "I"}, {"ı", "I"}}};
// foldOf searches these before kAccents, which would otherwise turn Ä into A instead of AE.
constexpr std::array<Fold, 3> kUmlauts{{{"Ä", "AE"}, {"Ö", "OE"}, {"Ü", "UE"}}};

constexpr std::string_view kLatin = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kSpanish = "ABCDEFGHIJKLMNÑOPQRSTUVWXYZ";

// lettersOf indexes this table by the enum's value, so the entries must stay in the order of
// Language.
constexpr std::array<Letters, 4> kLetters{{
    {Language::English, kLatin, false, kTurkishI.data(), kTurkishI.size()},
    {Language::German, kLatin, true, kUmlauts.data(), kUmlauts.size()},
    {Language::French, kLatin, true, nullptr, 0},
    {Language::Spanish, kSpanish, true, nullptr, 0},
}};

}  // namespace

Language languageOfCode(std::string_view code)
{
    // The match is exact: "DE" or "de_DE" falls through to English.
    if (code == "de") {
        return Language::German;
    }
    if (code == "fr") {
        return Language::French;
    }
    if (code == "es") {
        return Language::Spanish;
    }
    return Language::English;
}

const Letters& lettersOf(Language language)
{
    return kLetters[static_cast<std::size_t>(language)];
}

std::vector<std::string> Letters::boardLetters() const
{
    return characters(m_row);
}

bool Letters::isBoardLetter(std::string_view letter) const
{
    // One byte can only be A to Z, which every row contains.
    if (letter.size() == 1) {
        return letter[0] >= 'A' && letter[0] <= 'Z';
    }
    // The row's other letters are whole characters of two bytes or more.
    return !letter.empty() && static_cast<unsigned char>(letter[0]) >= 0xC0 && characterCount(letter) == 1 &&
           m_row.find(letter) != std::string_view::npos;
}

bool Letters::isVowel(std::string_view letter)
{
    return letter == "A" || letter == "E" || letter == "I" || letter == "O" || letter == "U";
}

std::string_view Letters::foldOf(std::string_view upper) const
{
    // The board's own letters come first, so Spanish keeps Ñ where French goes on to kAccents and
    // gets N.
    if (isBoardLetter(upper)) {
        return upper;
    }
    for (std::size_t k = 0; k < m_ownCount; ++k) {
        if (m_own[k].from == upper) {
            return m_own[k].to;
        }
    }
    if (m_foldsAccents) {
        for (const Fold& fold : kAccents) {
            if (fold.from == upper) {
                return fold.to;
            }
        }
    }
    return upper;
}

std::string Letters::fold(std::string_view typed) const
{
    std::string upper = upperCase(typed);
    // No fold starts from an ASCII character, so plain text is finished here.
    if (isAscii(upper)) {
        return upper;
    }
    std::string out;
    out.reserve(upper.size() + 4);
    for (const std::string& character : characters(upper)) {
        out += foldOf(character);
    }
    return out;
}

TypedLetter Letters::call(std::string_view typed) const
{
    std::string folded = fold(typed);
    if (m_language == Language::English) {
        return {TypedLetter::Kind::Letter, std::move(folded)};
    }
    if (isBoardLetter(folded)) {
        return {TypedLetter::Kind::Letter, std::move(folded)};
    }
    // A typed "ä" in German folds to "AE" and becomes Several; "5" stays one character and becomes
    // NotOnBoard. The size test also keeps an empty text out of Several, since all_of is true for
    // an empty range.
    const std::vector<std::string> parts = characters(folded);
    const bool letters = parts.size() > 1 && std::all_of(parts.begin(), parts.end(), [this](const std::string& part) {
                             return isBoardLetter(part);
                         });
    if (letters) {
        return {TypedLetter::Kind::Several, std::move(folded)};
    }
    return {TypedLetter::Kind::NotOnBoard, upperCase(typed)};
}

std::vector<std::string> Letters::uncallable(std::string_view phrase) const
{
    std::vector<std::string> found;
    const auto plain = [](char c) { return (c >= 'A' && c <= 'Z') || c == ' '; };
    // A shortcut for phrases of A to Z and spaces, which hold nothing uncallable in any language.
    // A lower-case letter fails it and is then listed.
    if (std::all_of(phrase.begin(), phrase.end(), plain)) {
        return found;
    }
    for (std::string& character : characters(phrase)) {
        if (character != " " && !isBoardLetter(character) &&
            std::find(found.begin(), found.end(), character) == found.end()) {
            found.push_back(std::move(character));
        }
    }
    return found;
}

std::string Letters::uncallableList(std::string_view phrase) const
{
    std::string listed;
    for (const std::string& character : uncallable(phrase)) {
        listed += (listed.empty() ? "" : " ") + character;
    }
    return listed;
}

}  // namespace talvoria::core

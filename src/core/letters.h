// Each language's letters: what its board writes, its vowels and consonants, and how typed text
// folds into board letters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talvoria::core {

enum class Language { English, German, French, Spanish };

// The language of a code the settings file and the translations use ("de"); English for any
// code the game does not speak.
Language languageOfCode(std::string_view code);

// What a typed letter call names, folded into the board's letters.
struct TypedLetter {
    enum class Kind {
        Letter,     // one letter: `letters` is the call
        Several,    // a letter the board writes as several (Ä as AE): `letters` are those
        NotOnBoard  // a character that is no letter of the board: `letters` is it, upper-cased
    };
    Kind kind = Kind::Letter;
    std::string letters;

    bool operator==(const TypedLetter&) const = default;
};

class Letters {
public:
    // A character the language writes as other board letters (upper case, UTF-8).
    struct Fold {
        std::string_view from;
        std::string_view to;
    };

    constexpr Letters(Language language, std::string_view row, bool foldsAccents, const Fold* own, std::size_t ownCount)
        : m_language(language), m_row(row), m_foldsAccents(foldsAccents), m_own(own), m_ownCount(ownCount)
    {
    }

    Language language() const { return m_language; }
    // The board's letters in the order of the row of letters left, each one character.
    std::vector<std::string> boardLetters() const;
    // The same as one UTF-8 text: "ABC...Z", with Ñ after N in Spanish.
    std::string_view row() const { return m_row; }
    bool isBoardLetter(std::string_view letter) const;
    // The vowels are A, E, I, O and U in every language; the consonants are the other board letters.
    static bool isVowel(std::string_view letter);
    bool isConsonant(std::string_view letter) const { return isBoardLetter(letter) && !isVowel(letter); }

    // Typed text in the board's letters: upper case, whatever the process locale, and each
    // character the language writes otherwise folded (in German "Große" is GROSSE). Characters
    // that fold into no letter (a digit, a hyphen) stay as they are. English folds only the
    // dotted and dotless I of a Turkish keyboard; its accented letters stay, as typed.
    std::string fold(std::string_view typed) const;

    // A typed call of one character. English takes every character as it is, upper-cased, and
    // leaves the refusals to the rules of a call.
    TypedLetter call(std::string_view typed) const;

    // The characters of a phrase that no call can show: all but the board's letters and the
    // space, each named once, in the order they first appear.
    std::vector<std::string> uncallable(std::string_view phrase) const;
    // Those characters one space apart ("- '"); empty when there are none.
    std::string uncallableList(std::string_view phrase) const;

private:
    std::string_view foldOf(std::string_view upper) const;

    Language m_language;
    std::string_view m_row;
    bool m_foldsAccents;
    const Fold* m_own;
    std::size_t m_ownCount;
};

const Letters& lettersOf(Language language);

}  // namespace talvoria::core

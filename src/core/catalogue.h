// The words of every text: the English source of each id, and how a message's values fill it.
#pragma once

#include "core/letters.h"
#include "core/message.h"

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace talvoria::core {

// The values a text can name, in the order its %1, %2... take them.
enum class Field {
    Player,
    Name,
    Letter,
    Amount,
    Count,
    Round,
    Row,
    Cell,
    Phrase,
    Detail,
    SecondDetail,
    FirstTied,
    SecondTied,
    ThirdTied,
    Seconds,
    Total,
    FirstName,
    SecondName,
    ThirdName,
    FirstTotal,
    SecondTotal,
    ThirdTotal,
    File,
    Line,
    List,
    Argument,
    Number,
    CountFile,
    Skipped,
    Version,
    ReadsVersion
};

struct CatalogueEntry {
    // The English words, exactly as the game shows them; %1, %2... stand for the fields.
    const char* source;
    std::array<Field, 6> fields{};
    Text text;
    std::size_t fieldCount = 0;
    // Tells this text from another of the same English words that translates differently; null
    // where there is none.
    const char* disambiguation = nullptr;
    // A text with a count takes the plural form its translation gives for the number
    // `countedBy` names; in English `one` where the number is 1, where it differs.
    bool counted = false;
    Field countedBy = Field::Count;
    const char* one = nullptr;
};

// Whether the field holds an amount of money, which each language writes its own way.
bool isMoney(Field field);
// An amount of dollars as the language writes it, with the sign: $1850 in English, 1850 $ and
// 25.000 $ in German and Spanish, 25 000 $ in French (with its no-break spaces).
std::string money(long long dollars, Language language);
// The number that chooses the plural form of a counted text.
long long countOf(const CatalogueEntry& entry, const Message& message);

// The translation context every text of the catalogue belongs to.
inline constexpr const char* kTextContext = "talvoria";

const CatalogueEntry& catalogueEntry(Text text);
// Every entry, in the order of the ids.
std::span<const CatalogueEntry> catalogue();

// How a message inside another (its cause) is worded.
using Wording = std::function<std::string(const Message&)>;

// The words `pattern` (the entry's source or a translation of it into `language`) says for the
// message: each %n replaced, in one pass, by the n-th field the entry names, an amount of money
// as `language` writes it (English patterns write the dollar sign themselves, so there it is
// the bare digits); a cause given in place of the detail in the words of `inner`, English
// unless it is given.
std::string fill(std::string_view pattern, const Message& message, const Wording& inner = {},
                 Language language = Language::English);
// The English pattern of the message: the source, or its form for one where its count is 1.
const char* englishPattern(const Message& message);
// The message in English.
std::string english(const Message& message);
std::string english(Text text);

}  // namespace talvoria::core

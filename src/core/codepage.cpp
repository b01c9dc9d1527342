/*
 * Decodes UTF-8 one sequence at a time and maps the code points to and from single code-page bytes
 * through one shared table. Text going to the files is decoded, then looked up; bytes coming back
 * index the table and are encoded again. The walking loops lean on one rule: a decoded step is at
 * least one byte long, so they end on malformed input too. What a malformed byte means is left to
 * the caller: conversion and validation refuse it, while upper-casing, splitting and counting take
 * it as one character.
 */
#include "core/codepage.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace talvoria::core {
namespace {

// Code points of the bytes 0x80 to 0x9F; the undefined ones keep their own number.
constexpr std::array<char32_t, 32> kHighTable = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Lies above 0x10FFFF, so no decoded character can equal it, and upper range checks pass it over.
constexpr char32_t kInvalid = 0xFFFFFFFF;

struct Decoded {
    char32_t codePoint;
    std::size_t length;
};

// Decodes one sequence at the start of the text; an invalid one is a single byte of kInvalid.
Decoded decodeOne(std::string_view s)
{
    // The text must not be empty. The cast matters where char is signed: a byte from 0x80 up would
    // compare as negative.
    const auto b0 = static_cast<unsigned char>(s[0]);
    if (b0 < 0x80) {
        return {b0, 1};
    }
    std::size_t length = 0;
    char32_t cp = 0;
    // The smallest code point that needs this length. The bytes C0 80 decode to 0, below 0x80, and
    // are refused as overlong.
    char32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        cp = b0 & 0x1F;
        minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        cp = b0 & 0x0F;
        minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        cp = b0 & 0x07;
        minimum = 0x10000;
    } else {
        // A continuation byte with no lead before it, or 0xF8 to 0xFF, which start no sequence.
        return {kInvalid, 1};
    }
    // Must come before the loop, which reads s[i] up to the full length.
    if (s.size() < length) {
        return {kInvalid, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b & 0xC0) != 0x80) {
            return {kInvalid, 1};
        }
        // For E2 82 AC the value grows from 0x02 to 0x82 to 0x20AC, the euro sign.
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return {kInvalid, 1};
    }
    return {cp, length};
}

// Does not check its argument: callers pass table entries, byte values or code points that
// decodeOne accepted.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+00E9 becomes C3 A9: the top bits give 3, the low six 0x29.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// U+0080 to U+009F go through the table as well, so U+0081 finds its own byte while U+0080 finds
// none.
std::optional<unsigned char> byteFor(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<unsigned char>(cp);
    }
    for (std::size_t i = 0; i < kHighTable.size(); ++i) {
        if (kHighTable[i] == cp) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

char32_t upperOf(char32_t cp)
{
    if (cp >= U'a' && cp <= U'z') {
        return cp - 0x20;
    }
    // U+00F7 is the division sign; 0x20 less would turn it into the multiplication sign. U+00FF
    // has its capital outside this block and is handled below.
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) {
        return cp - 0x20;
    }
    switch (cp) {
    case 0x0161: return 0x0160;  // š
    case 0x0153: return 0x0152;  // œ
    case 0x017E: return 0x017D;  // ž
    case 0x00FF: return 0x0178;  // ÿ
    default: return cp;
    }
}

}  // namespace

std::optional<std::string> toCp1252(std::string_view utf8)
{
    std::string out;
    // Enough for the whole result, as each character shrinks to one byte.
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const Decoded d = decodeOne(utf8);
        if (d.codePoint == kInvalid) {
            return std::nullopt;
        }
        const auto byte = byteFor(d.codePoint);
        if (!byte) {
            return std::nullopt;
        }
        out += static_cast<char>(*byte);
        utf8.remove_prefix(d.length);
    }
    return out;
}

std::string fromCp1252(std::string_view bytes)
{
    std::string out;
    // An estimate: a high byte grows to two or three bytes, and the string reallocates if there
    // are many.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out += c;
        } else if (b < 0xA0) {
            appendUtf8(out, kHighTable[b - 0x80]);
        } else {
            // From 0xA0 up, the byte's value is its code point.
            appendUtf8(out, b);
        }
    }
    return out;
}

bool isAscii(std::string_view text)
{
    // Eight bytes at a time and without a branch, which the compiler widens further: the
    // listing and the import ask this of every phrase.
    constexpr std::uint64_t kHighBits = 0x8080808080808080U;
    std::uint64_t all = 0;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word = 0;
        // Copying avoids an unaligned read. Byte order does not matter, since the same bit is
        // tested in all eight places.
        std::memcpy(&word, text.data() + i, 8);
        all |= word;
    }
    for (; i < text.size(); ++i) {
        all |= static_cast<unsigned char>(text[i]);
    }
    return (all & kHighBits) == 0;
}

std::string fromCp1252(std::string&& bytes)
{
    // The argument is moved from only when it is ASCII; otherwise a new string is built from it.
    return isAscii(bytes) ? std::move(bytes) : fromCp1252(std::string_view(bytes));
}

std::string upperCase(std::string_view utf8)
{
    std::string out;
    if (isAscii(utf8)) {
        out.assign(utf8);
        for (char& c : out) {
            if (c >= 'a' && c <= 'z') {
                c = static_cast<char>(c - 'a' + 'A');
            }
        }
        return out;
    }
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const Decoded d = decodeOne(utf8);
        if (d.codePoint == kInvalid) {
            // An invalid step is one byte long, so copying one byte keeps malformed text
            // unchanged.
            out += utf8[0];
        } else {
            appendUtf8(out, upperOf(d.codePoint));
        }
        utf8.remove_prefix(d.length);
    }
    return out;
}

// Joined again, the pieces give back the input, malformed bytes included.
std::vector<std::string> characters(std::string_view utf8)
{
    std::vector<std::string> out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::size_t n = decodeOne(utf8).length;
        out.emplace_back(utf8.substr(0, n));
        utf8.remove_prefix(n);
    }
    return out;
}

// Agrees with the size of what characters() returns, without building the strings.
std::size_t characterCount(std::string_view utf8)
{
    if (isAscii(utf8)) {
        return utf8.size();
    }
    std::size_t count = 0;
    while (!utf8.empty()) {
        utf8.remove_prefix(decodeOne(utf8).length);
        ++count;
    }
    return count;
}

bool hasControlCharacter(std::string_view utf8)
{
    // Eight bytes at a time while the text is ASCII, as most phrases are throughout: a byte
    // below 0x20 or of 0x7F sets the high bit of its place in `low` or `del`.
    constexpr std::uint64_t kOnes = 0x0101010101010101U;
    constexpr std::uint64_t kHighBits = 0x8080808080808080U;
    std::size_t ascii = 0;
    for (; ascii + 8 <= utf8.size(); ascii += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, utf8.data() + ascii, 8);
        if ((word & kHighBits) != 0) {
            break;
        }
        // A tab gives 0x09 - 0x20 = 0xE9, high bit set; 'A' gives 0x21, clear. A borrow can mark
        // the byte above wrongly, but it starts only at a byte that is itself below 0x20, so the
        // yes or no stays right.
        const std::uint64_t low = (word - 0x20 * kOnes) & ~word & kHighBits;
        const std::uint64_t flipped = word ^ (0x7F * kOnes);
        // A byte of 0x7F is zero after the flip, and taking one from it sets its high bit.
        const std::uint64_t del = (flipped - kOnes) & ~flipped & kHighBits;
        if ((low | del) != 0) {
            return true;
        }
    }
    for (; ascii < utf8.size() && static_cast<unsigned char>(utf8[ascii]) < 0x80; ++ascii) {
        const auto b = static_cast<unsigned char>(utf8[ascii]);
        if (b < 0x20 || b == 0x7F) {
            return true;
        }
    }
    // Everything skipped is ASCII, so decoding starts on a character boundary.
    utf8.remove_prefix(ascii);
    while (!utf8.empty()) {
        const Decoded d = decodeOne(utf8);
        // The pair C2 85 decodes to U+0085 and counts; a lone 0x85 is kInvalid, beyond both
        // ranges, and does not.
        if (d.codePoint < 0x20 || (d.codePoint >= 0x7F && d.codePoint <= 0x9F)) {
            return true;
        }
        utf8.remove_prefix(d.length);
    }
    return false;
}

bool isUtf8(std::string_view bytes)
{
    // ASCII eight bytes at a time: an import asks this of the whole of its file.
    constexpr std::uint64_t kHighBits = 0x8080808080808080U;
    while (!bytes.empty()) {
        if (bytes.size() >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data(), 8);
            if ((word & kHighBits) == 0) {
                bytes.remove_prefix(8);
                continue;
            }
        }
        // Reached for a word with a high byte or for the last few bytes. One character is taken,
        // then the eight-byte step is tried again from the next boundary.
        const Decoded d = decodeOne(bytes);
        if (d.codePoint == kInvalid) {
            return false;
        }
        bytes.remove_prefix(d.length);
    }
    return true;
}

}  // namespace talvoria::core

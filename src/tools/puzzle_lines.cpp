#include "tools/puzzle_lines.h"

#include "core/board.h"
#include "core/codepage.h"
#include "core/phrase.h"
#include "storage/record_file.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace talvoria::tools {
namespace {

using storage::PuzzleList;

constexpr char kQuote = '"';
constexpr std::size_t kShortLine = 256;
constexpr char kEscape = '\\';
constexpr char kComment = '#';  // a line that starts with it is a note for the reader of the file

using core::Text;

ImportedLine fault(Text reason)
{
    return {ImportedLine::Kind::Fault, core::Message{reason}};
}

// The phrase that was appended to `phrases` from `start` on, or its fault, which takes it out.
ImportedLine checked(PuzzleList list, std::string& phrases, std::size_t start)
{
    const auto problem = storage::phraseFault(list, std::string_view(phrases).substr(start));
    if (!problem) {
        return {ImportedLine::Kind::Phrase, {}};
    }
    phrases.resize(start);
    switch (*problem) {
    case storage::PhraseFault::Blank: return fault(Text::ToolSkippedLineBlank);
    case storage::PhraseFault::TooLong:
        return {ImportedLine::Kind::Fault,
                core::Message{.text = Text::ToolSkippedTooLong, .count = storage::filesOf(list).board.cells()}};
    case storage::PhraseFault::NotInCodePage: return fault(Text::ToolSkippedLineNotInCodePage);
    case storage::PhraseFault::ControlCharacter: return fault(Text::ToolSkippedLineControlCharacter);
    }
    return fault(Text::ToolSkippedLineControlCharacter);
}

ImportedLine importWords(PuzzleList list, std::string_view line, std::string& phrases, const core::Letters& letters)
{
    const std::size_t start = phrases.size();
    if (list == PuzzleList::Regular && line.size() <= kShortLine) {
        // Most lines are short, ASCII and free of control characters, and an import takes a
        // hundred thousand of them at the speed of the disk: such a line is upper-cased on the
        // stack and laid from there, as laidForList() lays it. What that lays keeps
        // phraseFault()'s rule by itself: not blank (the line is not), no longer than the rows,
        // in the code page and without a control character.
        std::array<char, kShortLine> upper;  // NOLINT(cppcoreguidelines-pro-type-member-init): filled below
        // Without a branch a byte, so that the compiler can take many bytes at once.
        unsigned unclean = 0;
        unsigned unplain = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const auto c = static_cast<unsigned char>(line[i]);
            const auto up =
                static_cast<unsigned char>(c - (static_cast<unsigned>(c - 'a') <= 'z' - 'a' ? 'a' - 'A' : 0));
            unclean |= static_cast<unsigned>(c < 0x20) | static_cast<unsigned>(c >= 0x7F);
            unplain |= static_cast<unsigned>(static_cast<unsigned>(up - 'A') > 'Z' - 'A' && up != ' ');
            upper[i] = static_cast<char>(up);
        }
        const bool plain = unplain == 0;
        if (unclean == 0) {
            if (!core::appendLaidOnRows(phrases, std::string_view(upper.data(), line.size()),
                                        storage::filesOf(list).board)) {
                return fault(Text::ToolSkippedWordsDoNotFit);
            }
            assert(!storage::phraseFault(list, std::string_view(phrases).substr(start)));
            return {ImportedLine::Kind::Phrase, {}, plain};
        }
    }
    auto laid = storage::laidForList(list, letters.fold(line));
    if (!laid) {
        return fault(Text::ToolSkippedWordsDoNotFit);
    }
    phrases += *laid;
    return checked(list, phrases, start);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

ImportedLine importQuoted(PuzzleList list, std::string_view line, std::string& phrases)
{
    std::string phrase;
    std::size_t at = 1;
    for (;; ++at) {
        if (at == line.size()) {
            return fault(Text::ToolSkippedNoClosingQuote);
        }
        const char c = line[at];
        if (c == kQuote) {
            break;
        }
        if (c != kEscape) {
            phrase += c;
            continue;
        }
        const std::string_view escape = line.substr(at, 4);
        if (escape.size() >= 2 && (escape[1] == kEscape || escape[1] == kQuote)) {
            phrase += escape[1];
            ++at;
        } else if (escape.size() == 4 && escape[1] == 'x' && hexDigit(escape[2]) >= 0 && hexDigit(escape[3]) >= 0) {
            const char byte = static_cast<char>(hexDigit(escape[2]) * 16 + hexDigit(escape[3]));
            phrase += core::fromCp1252(std::string_view(&byte, 1));
            at += 3;
        } else {
            return fault(Text::ToolSkippedBadEscape);
        }
    }
    if (line.find_first_not_of(" \t", at + 1) != std::string_view::npos) {
        return fault(Text::ToolSkippedAfterClosingQuote);
    }
    if (phrase.empty()) {
        return fault(Text::ToolSkippedEmptyQuote);
    }
    const std::size_t start = phrases.size();
    phrases += phrase;
    return checked(list, phrases, start);
}

constexpr const char* kHexDigits = "0123456789ABCDEF";

void appendEscaped(std::string& out, unsigned char byte)
{
    out += "\\x";
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0xF];
}

bool isControlByte(unsigned char byte)
{
    return byte < 0x20 || byte == 0x7F;
}

void appendQuoted(std::string& out, std::string_view phrase)
{
    out += kQuote;
    if (core::isAscii(phrase)) {
        for (const char c : phrase) {
            if (c == kQuote || c == kEscape) {
                out += kEscape;
                out += c;
            } else if (isControlByte(static_cast<unsigned char>(c))) {
                appendEscaped(out, static_cast<unsigned char>(c));
            } else {
                out += c;
            }
        }
        out += kQuote;
        return;
    }
    for (const std::string& character : core::characters(phrase)) {
        if (character.size() == 1 && (character[0] == kQuote || character[0] == kEscape)) {
            out += kEscape;
            out += character;
        } else if (const auto byte = core::toCp1252(character); byte && core::hasControlCharacter(character)) {
            appendEscaped(out, static_cast<unsigned char>((*byte)[0]));
        } else {
            out += character;
        }
    }
    out += kQuote;
}

// Whether import stores the words of the phrase, which keeps the rule, single-spaced, as exactly
// the phrase: it is upper case in the board letters of `letters` and laid as import lays words,
// and not taken for a quote or a comment.
bool storedFromItsWords(PuzzleList list, std::string_view phrase, const core::Letters& letters)
{
    if (phrase.front() == kQuote || phrase.front() == kComment) {
        return false;
    }
    const bool upper = core::isAscii(phrase)
                           ? std::none_of(phrase.begin(), phrase.end(), [](char c) { return c >= 'a' && c <= 'z'; })
                           : letters.fold(phrase) == phrase;
    if (!upper) {
        return false;
    }
    if (list == PuzzleList::Regular) {
        return core::isLaidOnRows(phrase, storage::filesOf(list).board);
    }
    return phrase.front() != ' ' && phrase.back() != ' ' && phrase.find("  ") == std::string_view::npos;
}

}  // namespace

ImportedLine importLine(PuzzleList list, std::string_view line, std::string& phrases, const core::Letters& letters)
{
    if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == kComment) {
        return {ImportedLine::Kind::Blank, {}};
    }
    return line.front() == kQuote ? importQuoted(list, line, phrases) : importWords(list, line, phrases, letters);
}

std::optional<storage::PhraseFault> appendExportLine(std::string& out, PuzzleList list, std::string_view phrase,
                                                     const core::Letters& letters)
{
    const auto fault = storage::phraseFault(list, phrase);
    if (fault || !storedFromItsWords(list, phrase, letters)) {
        appendQuoted(out, phrase);
        return fault;
    }
    // The words alone: the runs of spaces that lay them on the rows taken as one.
    for (std::size_t start = 0; start < phrase.size();) {
        const std::size_t end = std::min(phrase.find(' ', start), phrase.size());
        out.append(phrase.substr(start, end - start));
        start = phrase.find_first_not_of(' ', end);
        if (start == std::string_view::npos) {
            break;
        }
        out += ' ';
    }
    return std::nullopt;
}

}  // namespace talvoria::tools

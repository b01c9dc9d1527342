#include "tools/puzzle_lines.h"

#include "core/codepage.h"
#include "core/phrase.h"
#include "storage/record_file.h"

namespace talvoria::tools {
namespace {

using storage::PuzzleList;

constexpr char kQuote = '"';
constexpr char kEscape = '\\';
constexpr char kComment = '#';  // a line that starts with it is a note for the reader of the file

ImportedLine fault(std::string reason)
{
    return {ImportedLine::Kind::Fault, std::move(reason)};
}

ImportedLine importWords(PuzzleList list, std::string_view line)
{
    auto laid = storage::laidForList(list, line);
    if (!laid) {
        return fault("the words do not fit on the rows of the board");
    }
    if (const auto problem = storage::phraseFault(list, *laid)) {
        const bool ofLength = *problem == storage::PhraseFault::TooLong;
        return fault((ofLength ? "the phrase " : "the line ") + storage::describe(*problem, list));
    }
    return {ImportedLine::Kind::Phrase, std::move(*laid)};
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

ImportedLine importQuoted(PuzzleList list, std::string_view line)
{
    std::string phrase;
    std::size_t at = 1;
    for (;; ++at) {
        if (at == line.size()) {
            return fault("the quoted phrase has no closing quote");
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
            return fault(R"(the quoted phrase holds an escape other than \\, \" and \xHH)");
        }
    }
    if (line.find_first_not_of(" \t", at + 1) != std::string_view::npos) {
        return fault("the line goes on after the closing quote");
    }
    const auto bytes = core::toCp1252(phrase);
    if (!bytes) {
        return fault("the line " + storage::describe(storage::PhraseFault::NotInCodePage, list));
    }
    if (bytes->size() > storage::kMaxTextBytes) {
        return fault("the phrase is longer than the " + std::to_string(storage::kMaxTextBytes) +
                     " characters a record holds");
    }
    return {ImportedLine::Kind::Phrase, std::move(phrase)};
}

std::string quoted(std::string_view phrase)
{
    static const char* digits = "0123456789ABCDEF";
    std::string out(1, kQuote);
    for (const std::string& character : core::characters(phrase)) {
        if (character.size() == 1 && (character[0] == kQuote || character[0] == kEscape)) {
            out += kEscape;
            out += character;
        } else if (const auto byte = core::toCp1252(character); byte && core::hasControlCharacter(character)) {
            const auto b = static_cast<unsigned char>((*byte)[0]);
            out += "\\x";
            out += digits[b >> 4];
            out += digits[b & 0xF];
        } else {
            out += character;
        }
    }
    out += kQuote;
    return out;
}

}  // namespace

ImportedLine importLine(PuzzleList list, std::string_view line)
{
    if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == kComment) {
        return {ImportedLine::Kind::Blank, {}};
    }
    return line.front() == kQuote ? importQuoted(list, line) : importWords(list, line);
}

std::string exportLine(PuzzleList list, std::string_view phrase)
{
    std::string words = core::unlay(phrase);
    if (!words.empty() && words.front() != kQuote && words.front() != kComment) {
        const ImportedLine back = importWords(list, words);
        if (back.kind == ImportedLine::Kind::Phrase && back.text == phrase) {
            return words;
        }
    }
    return quoted(phrase);
}

}  // namespace talvoria::tools

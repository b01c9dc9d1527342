// The lines of the puzzle tool's text files: how a stored phrase is exported and how a line is imported.
#pragma once

#include "core/letters.h"
#include "core/message.h"
#include "storage/puzzle_files.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvoria::tools {

// What import makes of one line of a file (without its line break).
struct ImportedLine {
    enum class Kind {
        Blank,   // nothing but spaces and tabs, or a comment (a line that starts with #): passed over
        Phrase,  // the phrase to store was appended to the caller's text
        Fault,   // `fault` is why the line cannot be stored: a ToolSkipped... text, its file and line unset
    };
    Kind kind;
    core::Message fault{};
    // The phrase holds nothing but the letters A to Z and spaces (false: it may hold more).
    bool plain = false;
};

// An ordinary line is folded into the board letters of `letters` (in German "Grüße" is GRUESSE)
// and taken as laidForList() takes it. A line that starts with a double quote is
// a quoted phrase, stored exactly as it stands between its quotes: \\ stands for a backslash, \"
// for a double quote and \xHH for the character the puzzle files store as the byte HH
// (Windows-1252); only spaces and tabs may follow the closing quote. Either way the phrase must
// pass phraseFault(), the rule the editor keeps. The phrase is appended to `phrases`.
ImportedLine importLine(storage::PuzzleList list, std::string_view line, std::string& phrases,
                        const core::Letters& letters);

// Appends to `out` the line that importLine(), with the same letters, takes back to exactly the
// phrase: its words,
// single-spaced, when that gives the phrase back, else the phrase quoted with every backslash,
// double quote and control character escaped. A phrase that breaks phraseFault()'s rule is
// quoted too, and import refuses its line: its fault is returned.
std::optional<storage::PhraseFault> appendExportLine(std::string& out, storage::PuzzleList list,
                                                     std::string_view phrase, const core::Letters& letters);

}  // namespace talvoria::tools

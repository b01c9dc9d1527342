// The lines of the puzzle tool's text files: how a stored phrase is exported and how a line is imported.
#pragma once

#include "storage/puzzle_files.h"

#include <string>
#include <string_view>

namespace talvoria::tools {

// What import makes of one line of a file (without its line break).
struct ImportedLine {
    enum class Kind {
        Blank,   // nothing but spaces and tabs, or a comment (a line that starts with #): passed over
        Phrase,  // `text` is the phrase to store
        Fault,   // `text` is why the line cannot be stored, the end of "skipped: ..."
    };
    Kind kind;
    std::string text;
};

// An ordinary line is taken as laidForList() takes it and must pass phraseFault(). A line that
// starts with a double quote is a quoted phrase, stored exactly as it stands between its quotes:
// \\ stands for a backslash, \" for a double quote and \xHH for the character the puzzle files
// store as the byte HH (Windows-1252); only spaces and tabs may follow the closing quote, and the
// phrase must fit a record.
ImportedLine importLine(storage::PuzzleList list, std::string_view line);

// The line that importLine() takes back to exactly the phrase: its words, single-spaced, when
// that gives the phrase back, else the phrase quoted with every backslash, double quote and
// control character escaped.
std::string exportLine(storage::PuzzleList list, std::string_view phrase);

}  // namespace talvoria::tools

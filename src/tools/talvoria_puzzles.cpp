// talvoria-puzzles: lists, imports and exports the puzzle lists of the current folder.
#include "core/board.h"
#include "core/codepage.h"
#include "core/phrase.h"
#include "storage/puzzle_files.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

using talvoria::storage::PuzzleFiles;
using talvoria::storage::PuzzleList;

constexpr const char* kUsage = R"(Usage: talvoria-puzzles COMMAND LIST [FILE]

Works on the puzzle files of the current folder (stats.dat and words.dat for the
regular list, pstats.dat and bonus.dat for the bonus list).

Commands:
  list regular|bonus          print the phrases, numbered from 1
  import regular|bonus FILE   append each line of FILE (UTF-8) as a phrase, upper-cased;
                              regular phrases are laid on the rows of the board, blank
                              lines are passed over
  export regular|bonus        print one phrase a line, without the row padding
  --help                      show this text
)";

int usageError(const std::string& what)
{
    std::cerr << "talvoria-puzzles: " << what << "\nTry 'talvoria-puzzles --help'.\n";
    return 2;
}

std::optional<PuzzleList> listNamed(std::string_view name)
{
    if (name == "regular") {
        return PuzzleList::Regular;
    }
    if (name == "bonus") {
        return PuzzleList::Bonus;
    }
    return std::nullopt;
}

// The phrase to store for one line of an import file, or the reason it cannot be stored.
std::optional<std::string> phraseFor(PuzzleList list, const std::string& line, std::string& reason)
{
    std::string text = talvoria::core::upperCase(talvoria::core::collapseSpaces(line));
    if (list == PuzzleList::Regular) {
        auto laid = talvoria::core::layOnRows(text, talvoria::storage::filesOf(list).board);
        if (!laid) {
            reason = "the words do not fit on the rows of the board";
            return std::nullopt;
        }
        text = std::move(*laid);
    }
    if (const auto fault = talvoria::storage::phraseFault(list, text)) {
        const bool ofLength = *fault == talvoria::storage::PhraseFault::TooLong;
        reason = (ofLength ? "the phrase " : "the line ") + talvoria::storage::describe(*fault, list);
        return std::nullopt;
    }
    return text;
}

int importFile(PuzzleFiles& files, PuzzleList list, const char* path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "talvoria-puzzles: cannot open " << path << "\n";
        return 1;
    }
    std::string line;
    int number = 0;
    int added = 0;
    int skipped = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.find_first_not_of(" \t") == std::string::npos) {
            continue;  // blank lines part groups of phrases
        }
        std::string reason;
        const auto phrase = phraseFor(list, line, reason);
        if (phrase) {
            try {
                files.append(list, *phrase);
                ++added;
                continue;
            } catch (const talvoria::storage::StorageError& error) {
                if (error.record() == 0 || error.file() == talvoria::storage::filesOf(list).countFile) {
                    std::cerr << "talvoria-puzzles: " << error.what() << "\n";
                    return 1;
                }
                reason = error.what();
            }
        }
        std::cerr << path << ":" << number << ": skipped: " << reason << "\n";
        ++skipped;
    }
    std::cout << "Added " << added << " phrase" << (added == 1 ? "" : "s");
    if (skipped > 0) {
        std::cout << ", skipped " << skipped;
    }
    std::cout << ".\n";
    return skipped > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc >= 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    if (argc < 3) {
        return usageError("a command and a list are needed");
    }
    const std::string_view command = argv[1];
    const auto list = listNamed(argv[2]);
    if (!list) {
        return usageError(std::string("unknown list '") + argv[2] + "': use regular or bonus");
    }
    const bool import = command == "import";
    if ((import && argc != 4) || (!import && argc != 3)) {
        return usageError(import ? "import needs one FILE" : "too many arguments");
    }
    PuzzleFiles files;
    try {
        if (command == "list" || command == "export") {
            const auto phrases = files.readAll(*list);
            for (std::size_t i = 0; i < phrases.size(); ++i) {
                if (command == "list") {
                    std::cout << i + 1 << ". " << phrases[i] << "\n";
                } else {
                    std::cout << talvoria::core::unlay(phrases[i]) << "\n";
                }
            }
            return 0;
        }
        if (import) {
            return importFile(files, *list, argv[3]);
        }
    } catch (const talvoria::storage::StorageError& error) {
        std::cerr << "talvoria-puzzles: " << error.what() << "\n";
        return 1;
    }
    return usageError("unknown command '" + std::string(command) + "'");
}

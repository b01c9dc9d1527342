// talvoria-puzzles: lists, imports and exports the puzzle lists of the current folder.
#include "core/codepage.h"
#include "storage/puzzle_files.h"
#include "tools/puzzle_lines.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using talvoria::storage::PuzzleFiles;
using talvoria::storage::PuzzleList;
using talvoria::tools::ImportedLine;

constexpr const char* kUsage = R"(Usage: talvoria-puzzles COMMAND LIST [FILE]

Works on the puzzle files of the current folder (stats.dat and words.dat for the
regular list, pstats.dat and bonus.dat for the bonus list).

Commands:
  list regular|bonus          print the phrases, numbered from 1
  import regular|bonus FILE   append each line of FILE (UTF-8) as a phrase, upper-cased;
                              regular phrases are laid on the rows of the board, blank
                              lines are passed over
  export regular|bonus        print one phrase a line, as import reads it back: its
                              words, or the phrase in double quotes when import would
                              not store its words the same way (blank phrases, words
                              that are not laid on the rows as import lays them)
  --help                      show this text

A line that starts with a double quote is stored exactly as it stands between the
quotes, neither upper-cased nor laid; in it \\ is a backslash, \" a double quote
and \xHH the character stored as the byte HH in Windows-1252. So export, then
import into an empty folder, gives back every phrase of the list as it was stored.
Import stops at the first failure to write the puzzle files.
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

// The whole of the file, or nothing after telling why it cannot be read.
std::optional<std::string> readWhole(const char* path)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        std::cerr << "talvoria-puzzles: cannot open " << path << "\n";
        return std::nullopt;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        std::cerr << "talvoria-puzzles: " << path << " is a folder, not a file\n";
        return std::nullopt;
    }
    std::string content;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            std::cerr << "talvoria-puzzles: cannot read " << path << ": " << std::strerror(errno) << "\n";
            return std::nullopt;
        }
        if (n == 0) {
            return content;
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
}

// The lines of a file's text one after the other, without their line breaks (LF or CR LF).
class Lines {
public:
    explicit Lines(std::string_view text) : m_text(text) {}
    bool next(std::string_view& line)
    {
        if (m_text.empty()) {
            return false;
        }
        const std::size_t end = m_text.find('\n');
        line = m_text.substr(0, end);
        m_text.remove_prefix(end == std::string_view::npos ? m_text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        ++m_number;
        return true;
    }
    int number() const { return m_number; }

private:
    std::string_view m_text;
    int m_number = 0;
};

std::string phrases(int count)
{
    return std::to_string(count) + (count == 1 ? " phrase" : " phrases");
}

int importFile(PuzzleFiles& files, PuzzleList list, const char* path)
{
    const std::optional<std::string> content = readWhole(path);
    if (!content) {
        return 1;
    }
    std::string_view text = *content;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    // The whole file is checked first: a file in another encoding adds nothing.
    std::string_view line;
    for (Lines lines(text); lines.next(line);) {
        if (!talvoria::core::isUtf8(line)) {
            std::cerr << "talvoria-puzzles: " << path << ":" << lines.number()
                      << ": the file is not UTF-8 text; nothing was imported\n";
            return 1;
        }
    }
    int added = 0;
    int skipped = 0;
    for (Lines lines(text); lines.next(line);) {
        const ImportedLine imported = talvoria::tools::importLine(list, line);
        if (imported.kind == ImportedLine::Kind::Blank) {
            continue;  // blank lines part groups of phrases
        }
        if (imported.kind == ImportedLine::Kind::Fault) {
            std::cerr << path << ":" << lines.number() << ": skipped: " << imported.text << "\n";
            ++skipped;
            continue;
        }
        try {
            files.append(list, imported.text);
            ++added;
        } catch (const talvoria::storage::StorageError& error) {
            // The line could be stored; the files could not take it, and would not take the next.
            std::cerr << "talvoria-puzzles: stopped at " << path << ":" << lines.number() << " with " << phrases(added)
                      << " added: " << error.what() << "\n";
            return 1;
        }
    }
    std::cout << "Added " << phrases(added);
    if (skipped > 0) {
        std::cout << ", skipped " << skipped;
    }
    std::cout << ".\n";
    return skipped > 0 ? 1 : 0;
}

int printList(const PuzzleFiles& files, PuzzleList list, bool numbered)
{
    // One phrase at a time: a damaged but accepted count of millions holds no list in memory.
    std::int64_t number = 0;
    files.forEachPhrase(list, [&](std::string_view phrase) {
        if (numbered) {
            std::cout << ++number << ". " << phrase << "\n";
        } else {
            std::cout << talvoria::tools::exportLine(list, phrase) << "\n";
        }
    });
    errno = 0;
    std::cout.flush();
    if (!std::cout) {
        // A backup cut short must not look like a whole one.
        std::cerr << "talvoria-puzzles: cannot write the phrases"
                  << (errno != 0 ? std::string(": ") + std::strerror(errno) : std::string()) << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    // A file grown past the size limit then fails its write, which import reports, instead of
    // ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    if (argc >= 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    if (argc < 2) {
        return usageError("a command and a list are needed");
    }
    const std::string_view command = argv[1];
    const bool import = command == "import";
    if (!import && command != "list" && command != "export") {
        return usageError("unknown command '" + std::string(command) + "': use list, import or export");
    }
    if (argc < 3) {
        return usageError(std::string(command) + " needs a list: regular or bonus");
    }
    const auto list = listNamed(argv[2]);
    if (!list) {
        return usageError(std::string("unknown list '") + argv[2] + "': use regular or bonus");
    }
    if ((import && argc != 4) || (!import && argc != 3)) {
        return usageError(import ? "import needs one FILE" : "too many arguments");
    }
    PuzzleFiles files;
    try {
        if (import) {
            return importFile(files, *list, argv[3]);
        }
        return printList(files, *list, command == "list");
    } catch (const talvoria::storage::StorageError& error) {
        std::cerr << "talvoria-puzzles: " << error.what() << "\n";
        return 1;
    }
}

// talvoria-puzzles: lists, imports and exports the puzzle lists of the current folder.
#include "core/codepage.h"
#include "core/phrase.h"
#include "storage/puzzle_files.h"
#include "tools/puzzle_lines.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using talvoria::storage::PuzzleFiles;
using talvoria::storage::PuzzleList;
using talvoria::tools::ImportedLine;

constexpr const char* kUsage = R"(Usage: talvoria-puzzles list regular|bonus
       talvoria-puzzles import [--if-empty] regular|bonus FILE
       talvoria-puzzles export regular|bonus
       talvoria-puzzles --help | --version

Works on the puzzle files of the current folder (stats.dat and words.dat for the
regular list, pstats.dat and bonus.dat for the bonus list).

Commands:
  list      print the phrases, numbered from 1
  import    append each line of FILE (UTF-8) as a phrase, upper-cased; regular
            phrases are laid on the rows of the board, blank lines are passed over
  export    print one phrase a line, as import reads it back: its words, or the
            phrase in double quotes when import would not store its words the
            same way (words that are not laid on the rows as import lays them)

Options:
  --if-empty  import only into a list that holds no phrase yet: of several
              imports started at once, one stores and the others store nothing
  --help      show this text and exit
  --version   show the version and exit

A line that starts with a double quote is stored exactly as it stands between the
quotes, neither upper-cased nor laid; in it \\ is a backslash, \" a double quote
and \xHH the character stored as the byte HH in Windows-1252. Every phrase, quoted
or not, must be one the editor would store: not blank, no longer than the board
(52 cells, 20 for the bonus list), with no tab or other control character; a line
that is not is skipped, with its line number. Import warns of a character that no
letter call can show, and stores the phrase all the same. Import checks every line
first, then stores the phrases in one go; should writing the puzzle files fail, it
says how many phrases were added, and those are kept. Export, then import into an
empty folder, gives back every phrase of the list as it was stored; export names
each stored phrase that import would refuse.
)";

// How long import waits for another program's lock before it says that it is waiting.
constexpr std::chrono::seconds kSilentWait{2};

// Standard output in large writes, which notes the first failure and writes nothing after it.
class Output {
public:
    static constexpr std::size_t kBlock = std::size_t{64} * 1024;

    Output() { m_buffer.reserve(2 * kBlock); }
    std::string& buffer() { return m_buffer; }
    void writeFull()
    {
        if (m_buffer.size() >= kBlock) {
            writeAll();
        }
    }
    // Writes what is left; the error that stopped the writing, or 0.
    int finish()
    {
        writeAll();
        return m_error;
    }

private:
    void writeAll()
    {
        std::size_t done = 0;
        while (m_error == 0 && done < m_buffer.size()) {
            const ssize_t n = ::write(STDOUT_FILENO, m_buffer.data() + done, m_buffer.size() - done);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                m_error = n < 0 ? errno : EIO;
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        m_buffer.clear();
    }

    std::string m_buffer;
    int m_error = 0;
};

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

const char* nameOf(PuzzleList list)
{
    return list == PuzzleList::Regular ? "regular" : "bonus";
}

// The whole of a file, mapped into memory when it is a plain file.
class FileText {
public:
    FileText() = default;
    FileText(const FileText&) = delete;
    FileText& operator=(const FileText&) = delete;
    ~FileText()
    {
        if (m_mapped != nullptr) {
            ::munmap(m_mapped, m_size);
        }
    }

    std::string_view text() const
    {
        return m_mapped != nullptr ? std::string_view(static_cast<const char*>(m_mapped), m_size) : m_read;
    }

    // False after telling why the file cannot be read.
    bool load(const char* path)
    {
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            std::cerr << "talvoria-puzzles: cannot open " << path << "\n";
            return false;
        }
        struct Closer {
            int fd;
            ~Closer() { ::close(fd); }
        } closer{fd};
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
            std::cerr << "talvoria-puzzles: " << path << " is a folder, not a file\n";
            return false;
        }
        if (S_ISREG(st.st_mode) && st.st_size > 0) {
            void* mapped =
                ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
            if (mapped != MAP_FAILED) {
                m_mapped = mapped;
                m_size = static_cast<std::size_t>(st.st_size);
                return true;
            }
        }
        char buffer[1 << 16];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                std::cerr << "talvoria-puzzles: cannot read " << path << ": " << std::strerror(errno) << "\n";
                return false;
            }
            if (n == 0) {
                return true;
            }
            m_read.append(buffer, static_cast<std::size_t>(n));
        }
    }

private:
    void* m_mapped = nullptr;
    std::size_t m_size = 0;
    std::string m_read;
};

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

std::string phrases(std::size_t count)
{
    return std::to_string(count) + (count == 1 ? " phrase" : " phrases");
}

// The characters in quotes, as in "-", "'" or '"'.
std::string namedCharacters(const std::vector<std::string>& characters)
{
    std::string out;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (i > 0) {
            out += i + 1 == characters.size() ? " or " : ", ";
        }
        const char quote = characters[i] == "\"" ? '\'' : '"';
        out += quote + characters[i] + quote;
    }
    return out;
}

// One part of an import file, its lines checked: the phrases, the line each came from, and what
// was said of its lines, in their order. Lines are numbered from the part's first.
struct CheckedPart {
    std::string_view text;
    int lines = 0;  // the line breaks in the part
    std::string phrases;
    std::vector<std::string_view> views;  // the phrases, each in `phrases`
    std::vector<int> lineOf;
    std::vector<std::pair<int, std::string>> said;
    int skipped = 0;
    int notUtf8 = 0;  // the first line that is not UTF-8 text, or 0
};

void checkPart(PuzzleList list, CheckedPart& part)
{
    part.lines = static_cast<int>(std::count(part.text.begin(), part.text.end(), '\n'));
    std::string_view line;
    if (!talvoria::core::isUtf8(part.text)) {
        for (Lines lines(part.text); lines.next(line);) {
            if (!talvoria::core::isUtf8(line)) {
                part.notUtf8 = lines.number();
                return;
            }
        }
    }
    // Room for every phrase from the start: a phrase is no longer than its line and the 51
    // spaces at most that lay it on the rows.
    const auto lineCount = static_cast<std::size_t>(part.lines) + 1;
    part.phrases.reserve(part.text.size() + 51 * lineCount);
    part.lineOf.reserve(lineCount);
    std::vector<std::size_t> ends;
    ends.reserve(lineCount);
    for (Lines lines(part.text); lines.next(line);) {
        const std::size_t start = part.phrases.size();
        const ImportedLine imported = talvoria::tools::importLine(list, line, part.phrases);
        if (imported.kind == ImportedLine::Kind::Blank) {
            continue;  // blank lines part groups of phrases
        }
        if (imported.kind == ImportedLine::Kind::Fault) {
            part.said.emplace_back(lines.number(), "skipped: " + imported.fault);
            ++part.skipped;
            continue;
        }
        const std::string_view phrase = std::string_view(part.phrases).substr(start);
        if (!imported.plain &&
            !std::all_of(phrase.begin(), phrase.end(), [](char c) { return (c >= 'A' && c <= 'Z') || c == ' '; })) {
            part.said.emplace_back(lines.number(), "warning: no letter call can show " +
                                                       namedCharacters(talvoria::core::uncallableCharacters(phrase)) +
                                                       "; stored all the same");
        }
        ends.push_back(part.phrases.size());
        part.lineOf.push_back(lines.number());
    }
    part.views.reserve(ends.size());
    std::size_t start = 0;
    for (const std::size_t end : ends) {
        part.views.push_back(std::string_view(part.phrases).substr(start, end - start));
        start = end;
    }
}

// The phrases of an import file, checked, with the line each came from.
struct ImportLines {
    std::vector<CheckedPart> parts;  // holds the phrases' text
    std::vector<std::string_view> phrases;
    std::vector<int> lineOf;
    int skipped = 0;
};

// Every line of the file is checked before anything is stored, a large file in a few parts at
// once; then what was said of the lines is told, in their order. Nothing when the file is not
// UTF-8.
std::optional<ImportLines> checkLines(PuzzleList list, const char* path, const FileText& file)
{
    std::string_view text = file.text();
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    constexpr std::size_t kPartSize = std::size_t{256} * 1024;
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    const std::size_t count = std::clamp<std::size_t>(text.size() / kPartSize, 1, std::min<std::size_t>(cores, 4));
    ImportLines out;
    out.parts.resize(count);
    for (std::size_t i = 0, from = 0; i < count; ++i) {
        std::size_t to = text.size();
        if (i + 1 < count) {
            to = std::min(text.find('\n', std::max(from, text.size() / count * (i + 1))), text.size());
            to += to < text.size() ? 1 : 0;
        }
        out.parts[i].text = text.substr(from, to - from);
        from = to;
    }
    std::vector<std::exception_ptr> failures(count);
    {
        std::vector<std::jthread> helpers;
        const auto run = [&](std::size_t i) {
            try {
                checkPart(list, out.parts[i]);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        };
        for (std::size_t i = 1; i < count; ++i) {
            helpers.emplace_back(run, i);
        }
        run(0);
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
    // A file in another encoding adds nothing.
    int firstLine = 1;
    for (const CheckedPart& part : out.parts) {
        if (part.notUtf8 != 0) {
            std::cerr << "talvoria-puzzles: " << path << ":" << firstLine + part.notUtf8 - 1
                      << ": the file is not UTF-8 text; nothing was imported\n";
            return std::nullopt;
        }
        firstLine += part.lines;
    }
    std::size_t phrases = 0;
    for (const CheckedPart& part : out.parts) {
        phrases += part.views.size();
    }
    out.phrases.reserve(phrases);
    out.lineOf.reserve(phrases);
    firstLine = 1;
    std::string said;
    for (const CheckedPart& part : out.parts) {
        for (const auto& [line, what] : part.said) {
            said.append(path).append(":").append(std::to_string(firstLine + line - 1)).append(": ").append(what);
            said += '\n';
        }
        out.skipped += part.skipped;
        out.phrases.insert(out.phrases.end(), part.views.begin(), part.views.end());
        for (const int line : part.lineOf) {
            out.lineOf.push_back(firstLine + line - 1);
        }
        firstLine += part.lines;
    }
    std::cerr << said;
    return out;
}

int importFile(PuzzleFiles& files, PuzzleList list, const char* path, bool ifEmpty)
{
    FileText file;
    if (!file.load(path)) {
        return 1;
    }
    const std::optional<ImportLines> lines = checkLines(list, path, file);
    if (!lines) {
        return 1;
    }
    const std::vector<std::string_view>& phrases = lines->phrases;
    std::size_t kept = 0;
    if (!phrases.empty()) {
        const auto into = ifEmpty ? PuzzleFiles::Into::EmptyList : PuzzleFiles::Into::AnyList;
        try {
            std::int32_t count = 0;
            files.setLockWait(kSilentWait);
            try {
                count = files.appendAll(list, phrases, kept, into);
            } catch (const talvoria::storage::ListBusy&) {
                std::cerr << "talvoria-puzzles: another program is changing the " << nameOf(list)
                          << " list; waiting for it to finish\n";
                files.setLockWait(std::nullopt);
                count = files.appendAll(list, phrases, kept, into);
            }
            if (ifEmpty && kept == 0) {
                std::cout << "The " << nameOf(list) << " list already holds " << ::phrases(count)
                          << "; nothing was imported.\n";
                return 0;
            }
        } catch (const talvoria::storage::StorageError& error) {
            if (kept < phrases.size()) {
                std::cerr << "talvoria-puzzles: stopped at " << path << ":" << lines->lineOf[kept] << " with "
                          << ::phrases(kept) << " added: " << error.what() << "\n";
            } else {
                std::cerr << "talvoria-puzzles: " << ::phrases(kept) << " added, but: " << error.what() << "\n";
            }
            return 1;
        }
    }
    std::cout << "Added " << ::phrases(kept);
    if (lines->skipped > 0) {
        std::cout << ", skipped " << lines->skipped;
    }
    std::cout << ".\n";
    return lines->skipped > 0 ? 1 : 0;
}

int printList(const PuzzleFiles& files, PuzzleList list, bool numbered)
{
    if (!files.listExists(list)) {
        const auto names = talvoria::storage::filesOf(list);
        std::cerr << "talvoria-puzzles: this folder holds no " << nameOf(list) << " list (no " << names.countFile
                  << ", no " << names.phraseFile << "); nothing was created\n";
        return 1;
    }
    Output output;
    std::int64_t number = 0;
    std::int64_t refused = 0;
    // One phrase at a time: a damaged but accepted count of millions holds no list in memory.
    auto onPhrase = [&](std::string_view phrase) {
        ++number;
        std::string& out = output.buffer();
        if (numbered) {
            char digits[24];
            auto* const end = std::to_chars(digits, digits + sizeof digits, number).ptr;
            out.append(digits, end).append(". ").append(phrase);
        } else if (const auto fault = talvoria::tools::appendExportLine(out, list, phrase)) {
            std::cerr << "talvoria-puzzles: phrase " << number << " "
                      << (phrase.empty() ? std::string("is empty") : talvoria::storage::describe(*fault, list))
                      << "; import would skip its line\n";
            ++refused;
        }
        out += '\n';
        output.writeFull();
    };
    try {
        files.forEachPhrase(list, onPhrase);
    } catch (const talvoria::storage::StorageError&) {
        output.finish();  // the phrases before the damage
        throw;
    }
    if (const int error = output.finish(); error != 0) {
        // A backup cut short must not look like a whole one.
        std::cerr << "talvoria-puzzles: cannot write the phrases: " << std::strerror(error) << "\n";
        return 1;
    }
    return refused > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    // A file grown past the size limit then fails its write, which import reports, instead of
    // ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string_view> words;
    bool ifEmpty = false;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (optionsEnded || argument.size() < 2 || argument.front() != '-') {
            words.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            std::cout << kUsage;
            return std::cout.flush() ? 0 : 1;
        } else if (argument == "--version") {
            std::cout << "talvoria-puzzles (Talvoria) " TALVORIA_VERSION "\n";
            return std::cout.flush() ? 0 : 1;
        } else if (argument == "--if-empty") {
            ifEmpty = true;
        } else {
            return usageError("unknown option '" + std::string(argument) + "'");
        }
    }
    if (words.empty()) {
        return usageError("a command and a list are needed");
    }
    const std::string_view command = words[0];
    const bool import = command == "import";
    if (!import && command != "list" && command != "export") {
        return usageError("unknown command '" + std::string(command) + "': use list, import or export");
    }
    if (words.size() < 2) {
        return usageError(std::string(command) + " needs a list: regular or bonus");
    }
    const auto list = listNamed(words[1]);
    if (!list) {
        return usageError("unknown list '" + std::string(words[1]) + "': use regular or bonus");
    }
    if ((import && words.size() != 3) || (!import && words.size() != 2)) {
        return usageError(import ? "import needs one FILE" : "too many arguments");
    }
    if (ifEmpty && !import) {
        return usageError("--if-empty goes with import only");
    }
    PuzzleFiles files;
    try {
        if (import) {
            return importFile(files, *list, words[2].data(), ifEmpty);
        }
        // Looking creates nothing.
        files.setLeaveMissingFiles(true);
        return printList(files, *list, command == "list");
    } catch (const talvoria::storage::StorageError& error) {
        std::cerr << "talvoria-puzzles: " << error.what() << "\n";
        return 1;
    }
}

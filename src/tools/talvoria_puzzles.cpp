// talvoria-puzzles: lists, imports and exports the puzzle lists of the current folder.
#include "core/codepage.h"
#include "core/letters.h"
#include "core/message.h"
#include "core/phrase.h"
#include "services/choices.h"
#include "storage/puzzle_files.h"
#include "tools/puzzle_lines.h"
#include "ui/qt/console_words.h"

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

using talvoria::core::Letters;
using talvoria::core::Message;
using talvoria::core::Text;
using talvoria::storage::PuzzleFiles;
using talvoria::storage::PuzzleList;
using talvoria::tools::ImportedLine;
using Words = talvoria::ui::ConsoleWords;

// Opens the tool's own complaints on standard error. The notes that checkLines() collects on
// skipped or uncallable lines go out without it, as do the results on standard output.
constexpr const char* kProgram = "talvoria-puzzles: ";

// How long import waits for another program's lock before it says that it is waiting.
constexpr std::chrono::seconds kSilentWait{2};

// Standard output in large writes, which notes the first failure and writes nothing after it.
class Output {
public:
    static constexpr std::size_t kBlock = std::size_t{64} * 1024;

    // Twice the block, because a line is appended before the size is looked at: the buffer can
    // stand just below 64 KiB and still take a line of 64 KiB without growing.
    Output() { m_buffer.reserve(2 * kBlock); }
    std::string& buffer() { return m_buffer; }
    // To be called after each append to buffer(), or the text piles up in memory. What stays below
    // kBlock is written by finish() alone; no destructor does it.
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
        // write() may take only part of what it is offered, so `done` moves on by what was
        // accepted: of 70000 bytes with 4096 taken, the next call offers the 65904 bytes from
        // offset 4096.
        std::size_t done = 0;
        while (m_error == 0 && done < m_buffer.size()) {
            const ssize_t n = ::write(STDOUT_FILENO, m_buffer.data() + done, m_buffer.size() - done);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            // A result of 0 sets no errno and would repeat for ever, so it counts as an I/O error.
            if (n <= 0) {
                m_error = n < 0 ? errno : EIO;
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        // Emptied after a failure too: printList() goes on appending phrases, and the buffer must
        // not grow with a list that can no longer be written.
        m_buffer.clear();
    }

    std::string m_buffer;
    int m_error = 0;
};

// Tells what is wrong with the command line and returns 2, the exit status that sets a wrong call
// apart from the 1 for work that failed or was done only in part.
int usageError(const Words& words, const Message& what)
{
    std::cerr << kProgram << words(what) << "\n" << words({Text::ToolTryHelp}) << "\n";
    return 2;
}

// Takes the exact lower-case names only: "Regular" or "reg" gives nothing, which main() turns into
// a usage error.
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

// The way back from listNamed(). Whatever is not Regular is called bonus, so a further list would
// need its own case here.
const char* nameOf(PuzzleList list)
{
    return list == PuzzleList::Regular ? "regular" : "bonus";
}

// The whole of a file, mapped into memory when it is a plain file.
class FileText {
public:
    FileText() = default;
    // Not copied, because the destructor unmaps the memory: a copy would unmap the same pages a
    // second time.
    FileText(const FileText&) = delete;
    FileText& operator=(const FileText&) = delete;
    ~FileText()
    {
        if (m_mapped != nullptr) {
            ::munmap(m_mapped, m_size);
        }
    }

    // The mapping if load() made one, else what it read; empty for an empty file. The view ends
    // with this object, and the parts cut in checkLines() point into it.
    std::string_view text() const
    {
        return m_mapped != nullptr ? std::string_view(static_cast<const char*>(m_mapped), m_size) : m_read;
    }

    // False after telling why the file cannot be read.
    bool load(const Words& words, const char* path)
    {
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            std::cerr << kProgram << words({.text = Text::ToolCannotOpen, .file = path}) << "\n";
            return false;
        }
        // Closes the descriptor on every return below. A mapping outlives its descriptor, so the
        // mapped text stays readable.
        struct Closer {
            int fd;
            ~Closer() { ::close(fd); }
        } closer{fd};
        // Zeroed, so that after a failed fstat() the mode is neither a folder's nor a plain file's
        // and the text is simply read.
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
            std::cerr << kProgram << words({.text = Text::ToolIsAFolder, .file = path}) << "\n";
            return false;
        }
        // A size of 0 does not prove a file empty: files under /proc report 0 and still have text,
        // and mmap() refuses a length of 0 anyway. Such files go to the read loop, as pipes do.
        if (S_ISREG(st.st_mode) && st.st_size > 0) {
            void* mapped =
                ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
            // mmap() reports failure with MAP_FAILED, not with null. A file that cannot be mapped
            // is not given up: the loop below reads it.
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
                // Copied at once, since the calls that follow may change errno.
                const std::string why = std::strerror(errno);
                std::cerr << kProgram << words({.text = Text::ToolCannotRead, .detail = why, .file = path}) << "\n";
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
    // Cuts the next line off the front of the text; false once nothing is left. A break at the
    // very end starts no further line: "a\n\nb\n" gives "a", an empty line and "b", numbered 1 to
    // 3.
    bool next(std::string_view& line)
    {
        if (m_text.empty()) {
            return false;
        }
        const std::size_t end = m_text.find('\n');
        line = m_text.substr(0, end);
        // Without a break `end` is npos, and npos + 1 wraps round to 0: nothing would be removed
        // and the last line would come back for ever.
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

// The characters in quotes, as in "-", "'" or '"'.
std::string namedCharacters(const Words& words, const std::vector<std::string>& characters)
{
    std::string out;
    // Built from the last character to the first, so that each step joins one name to the finished
    // tail. Of three characters the third stands alone, the second is joined with ToolCharactersOr
    // and the first with ToolCharactersComma.
    for (std::size_t i = characters.size(); i-- > 0;) {
        const char quote = characters[i] == "\"" ? '\'' : '"';
        std::string named = quote + characters[i] + quote;
        if (i + 1 == characters.size()) {
            out = std::move(named);
        } else {
            const Text joined = i + 2 == characters.size() ? Text::ToolCharactersOr : Text::ToolCharactersComma;
            out = words({.text = joined, .letter = out, .detail = named});
        }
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
    std::vector<Message> said;  // each with its line in the part, the file not set
    int skipped = 0;
    int notUtf8 = 0;  // the first line that is not UTF-8 text, or 0
};

// Fills in `part` from its `text` and touches nothing else that changes, so several parts can be
// checked at the same time. If a line is not UTF-8, only `lines` and `notUtf8` are set and no line
// is imported.
void checkPart(PuzzleList list, const Letters& letters, CheckedPart& part)
{
    part.lines = static_cast<int>(std::count(part.text.begin(), part.text.end(), '\n'));
    std::string_view line;
    // The part is checked in one go, and only a failure costs the second pass that finds the line.
    // A line break never lies inside a longer UTF-8 character, so the fault is within one of the
    // lines.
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
        const ImportedLine imported = talvoria::tools::importLine(list, line, part.phrases, letters);
        if (imported.kind == ImportedLine::Kind::Blank) {
            continue;  // blank lines part groups of phrases
        }
        if (imported.kind == ImportedLine::Kind::Fault) {
            Message skipped = imported.fault;
            skipped.line = lines.number();
            part.said.push_back(std::move(skipped));
            ++part.skipped;
            continue;
        }
        const std::string_view phrase = std::string_view(part.phrases).substr(start);
        // An uncallable phrase is noted but still stored: it is not counted as skipped, and it
        // gets its place in `ends` and `lineOf` like the others.
        if (!imported.plain && !letters.uncallable(phrase).empty()) {
            // The characters are named when the lines are told.
            part.said.push_back({.text = Text::ToolUncallable, .letter = std::string(phrase), .line = lines.number()});
        }
        // An offset rather than a view, because `phrases` is still being appended to, and a string
        // that grows may move its text.
        ends.push_back(part.phrases.size());
        part.lineOf.push_back(lines.number());
    }
    part.views.reserve(ends.size());
    // Each phrase begins where the one before it ended, which holds only as long as importLine()
    // leaves `phrases` unchanged for blank and faulty lines. With ends 5 and 12 the views cover
    // bytes 0 to 4 and 5 to 11.
    std::size_t start = 0;
    for (const std::size_t end : ends) {
        part.views.push_back(std::string_view(part.phrases).substr(start, end - start));
        start = end;
    }
}

// The phrases of an import file, checked, with the line each came from.
struct ImportLines {
    std::vector<CheckedPart> parts;  // holds the phrases' text
    // Runs in step with `lineOf`: phrases[i] came from line lineOf[i] of the file. The views point
    // into `parts`, so a copy of this struct would still lean on the original's text.
    std::vector<std::string_view> phrases;
    std::vector<int> lineOf;
    int skipped = 0;
};

// Every line of the file is checked before anything is stored, a large file in a few parts at
// once; then what was said of the lines is told, in their order. Nothing when the file is not
// UTF-8.
std::optional<ImportLines> checkLines(const Words& words, PuzzleList list, const Letters& letters, const char* path,
                                      const FileText& file)
{
    std::string_view text = file.text();
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would belong to the first line, and a # or a double quote there
    // would no longer be its first character.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    constexpr std::size_t kPartSize = std::size_t{256} * 1024;
    // hardware_concurrency() may return 0 when the number is unknown, and clamp() needs an upper
    // bound that is not below its lower bound of 1.
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    // One part for each full 256 KiB, at least one and at most four or the number of cores: with
    // eight cores, 600 KiB make two parts and 10 MiB make four.
    const std::size_t count = std::clamp<std::size_t>(text.size() / kPartSize, 1, std::min<std::size_t>(cores, 4));
    ImportLines out;
    out.parts.resize(count);
    for (std::size_t i = 0, from = 0; i < count; ++i) {
        std::size_t to = text.size();
        if (i + 1 < count) {
            // A part ends just after the first line break at or past its even share, so no line is
            // split: two parts of 600 KiB part after the first break from offset 300 KiB on.
            // Starting no earlier than `from` matters when one long line has run past the next
            // share too. Without a further break this part takes the rest and those after it are
            // empty.
            to = std::min(text.find('\n', std::max(from, text.size() / count * (i + 1))), text.size());
            to += to < text.size() ? 1 : 0;
        }
        out.parts[i].text = text.substr(from, to - from);
        from = to;
    }
    // An exception that leaves a thread's function ends the program, so each run catches its own
    // and keeps it here. Every part has its own slot, and no lock is needed.
    std::vector<std::exception_ptr> failures(count);
    {
        // The threads are joined when this block ends; before that neither the parts nor
        // `failures` may be read.
        std::vector<std::jthread> helpers;
        const auto run = [&](std::size_t i) {
            try {
                checkPart(list, letters, out.parts[i]);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        };
        for (std::size_t i = 1; i < count; ++i) {
            helpers.emplace_back(run, i);
        }
        // The calling thread checks the first part itself, so a file of one part starts no thread.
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
            std::cerr << kProgram
                      << words({.text = Text::ToolNotUtf8, .file = path, .line = firstLine + part.notUtf8 - 1}) << "\n";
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
        for (Message what : part.said) {
            what.file = path;
            what.line += firstLine - 1;
            if (what.text == Text::ToolUncallable) {
                // checkPart() left the whole phrase in `letter`; here it gives way to the names of
                // those characters in it that cannot be called.
                what.letter = namedCharacters(words, letters.uncallable(what.letter));
            }
            said += words(what);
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
    // The result is moved out, which leaves the elements of `parts` where they are in memory. The
    // views into their strings therefore stay valid, even for text short enough to be held inside
    // the string object.
    return out;
}

// Loads the file, checks all its lines and only then hands the phrases to appendAll() together.
// Returns 0 when everything went in or `ifEmpty` found a list that already holds phrases, and 1 on
// a failure or when lines were skipped.
int importFile(const Words& words, PuzzleFiles& files, PuzzleList list, const Letters& letters, const char* path,
               bool ifEmpty)
{
    FileText file;
    if (!file.load(words, path)) {
        return 1;
    }
    const std::optional<ImportLines> lines = checkLines(words, list, letters, path, file);
    if (!lines) {
        return 1;
    }
    const std::vector<std::string_view>& phrases = lines->phrases;
    std::size_t kept = 0;
    if (!phrases.empty()) {
        const auto into = ifEmpty ? PuzzleFiles::Into::EmptyList : PuzzleFiles::Into::AnyList;
        try {
            std::int32_t count = 0;
            // The first try gives up after this wait with ListBusy, which is what lets the notice
            // appear. The second try, inside the handler, runs with the limit taken off; a
            // StorageError from it still reaches the outer catch.
            files.setLockWait(kSilentWait);
            try {
                count = files.appendAll(list, phrases, kept, into);
            } catch (const talvoria::storage::ListBusy&) {
                std::cerr << kProgram << words({.text = Text::ToolWaitingForList, .list = nameOf(list)}) << "\n";
                files.setLockWait(std::nullopt);
                count = files.appendAll(list, phrases, kept, into);
            }
            // `phrases` is not empty here, so nothing kept without an error means that the list
            // was not empty. That is the outcome --if-empty asks for, hence the 0, even if lines
            // of the file were skipped.
            if (ifEmpty && kept == 0) {
                std::cout << words({.text = Text::ToolAlreadyHolds, .count = count, .list = nameOf(list)}) << "\n";
                return 0;
            }
        } catch (const talvoria::storage::StorageError& error) {
            const int count = static_cast<int>(kept);
            if (kept < phrases.size()) {
                std::cerr << kProgram
                          << words({.text = Text::ToolStoppedAt,
                                    .count = count,
                                    .file = path,
                                    .line = lines->lineOf[kept],
                                    .cause = {error.message()}})
                          << "\n";
            } else {
                std::cerr << kProgram << words({.text = Text::ToolAddedBut, .count = count, .cause = {error.message()}})
                          << "\n";
            }
            return 1;
        }
    }
    const Text added = lines->skipped > 0 ? Text::ToolAddedSkipped : Text::ToolAdded;
    std::cout << words({.text = added, .count = static_cast<int>(kept), .skipped = lines->skipped}) << "\n";
    return lines->skipped > 0 ? 1 : 0;
}

// What export says of a stored phrase that import would refuse.
Message refusal(PuzzleList list, std::int64_t number, std::string_view phrase, talvoria::storage::PhraseFault fault)
{
    using talvoria::storage::PhraseFault;
    Message out{.text = Text::ToolExportControlCharacter, .number = number};
    switch (fault) {
    case PhraseFault::Blank: out.text = phrase.empty() ? Text::ToolExportEmpty : Text::ToolExportBlank; break;
    case PhraseFault::TooLong:
        out.text = Text::ToolExportTooLong;
        out.count = talvoria::storage::filesOf(list).board.cells();
        break;
    case PhraseFault::NotInCodePage: out.text = Text::ToolExportNotInCodePage; break;
    case PhraseFault::ControlCharacter: out.text = Text::ToolExportControlCharacter; break;
    }
    return out;
}

// Serves both "list" (`numbered`, for reading) and "export" (lines that importLine() takes back).
// Only export judges the phrases, so `refused` stays 0 for a numbered list.
int printList(const Words& words, const PuzzleFiles& files, PuzzleList list, const Letters& letters, bool numbered)
{
    if (!files.listExists(list)) {
        const auto names = talvoria::storage::filesOf(list);
        std::cerr << kProgram
                  << words({.text = Text::ToolNoSuchList,
                            .file = names.phraseFile,
                            .list = nameOf(list),
                            .countFile = names.countFile})
                  << "\n";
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
            // Room for any 64-bit number, which has at most 19 digits, so the error code of
            // to_chars() need not be looked at.
            char digits[24];
            auto* const end = std::to_chars(digits, digits + sizeof digits, number).ptr;
            out.append(digits, end).append(". ").append(phrase);
        } else if (const auto fault = talvoria::tools::appendExportLine(out, list, phrase, letters)) {
            // The refused phrase has been appended to `out` all the same, so the export stays
            // complete; the message and the exit status of 1 tell that import will not take that
            // line back.
            std::cerr << kProgram << words(refusal(list, number, phrase, *fault)) << "\n";
            ++refused;
        }
        out += '\n';
        output.writeFull();
    };
    try {
        files.forEachPhrase(list, onPhrase);
    } catch (const talvoria::storage::StorageError&) {
        // finish() has to be called by hand before the exception goes on to main(), which reports
        // it; the phrases still in the buffer would be lost otherwise.
        output.finish();  // the phrases before the damage
        throw;
    }
    if (const int error = output.finish(); error != 0) {
        // A backup cut short must not look like a whole one.
        std::cerr << kProgram << words({.text = Text::ToolCannotWrite, .detail = std::strerror(error)}) << "\n";
        return 1;
    }
    return refused > 0 ? 1 : 0;
}

}  // namespace

// Reads the options, checks the command, the list and the number of arguments in that order, and
// only then creates the PuzzleFiles, so a wrong call ends before any list is touched.
// StorageErrors that importFile() and printList() let through end here with status 1.
int main(int argc, char* argv[])
{
    // A file grown past the size limit then fails its write, which import reports, instead of
    // ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const Words words(argc, argv);
    std::vector<std::string_view> arguments;
    bool ifEmpty = false;
    bool optionsEnded = false;
    std::string language = Words::language();
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Options may stand before, between or after the other arguments. A lone "-" is too short
        // to be an option, and after "--" even a file name such as "-x.txt" is taken as it is.
        if (optionsEnded || argument.size() < 2 || argument.front() != '-') {
            arguments.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            std::cout << words({Text::ToolHelp});
            // The flush makes a failed write show while the exit status can still tell of it.
            return std::cout.flush() ? 0 : 1;
        } else if (argument == "--version") {
            std::cout << "talvoria-puzzles (Talvoria) " TALVORIA_VERSION "\n";
            return std::cout.flush() ? 0 : 1;
        } else if (argument == "--if-empty") {
            ifEmpty = true;
        } else if (argument == "--language" || argument.starts_with("--language=")) {
            // Tells "--language=de", whose value follows the equals sign, from "--language de",
            // whose value is the next argument. The second form needs the check that there is a
            // next argument, and the ++i keeps the loop from reading it again.
            const bool joined = argument.size() > std::string_view("--language").size();
            if (!joined && i + 1 == argc) {
                return usageError(words, {.text = Text::ToolUnknownLanguage});
            }
            language = joined ? argument.substr(argument.find('=') + 1) : argv[++i];
            if (std::find(talvoria::services::kLanguages.begin(), talvoria::services::kLanguages.end(), language) ==
                talvoria::services::kLanguages.end()) {
                return usageError(words, {.text = Text::ToolUnknownLanguage, .argument = language});
            }
        } else {
            return usageError(words, {.text = Text::ToolUnknownOption, .argument = std::string(argument)});
        }
    }
    if (arguments.empty()) {
        return usageError(words, {Text::ToolNoCommand});
    }
    const std::string_view command = arguments[0];
    const bool import = command == "import";
    if (!import && command != "list" && command != "export") {
        return usageError(words, {.text = Text::ToolUnknownCommand, .argument = std::string(command)});
    }
    if (arguments.size() < 2) {
        return usageError(words, {.text = Text::ToolNoList, .argument = std::string(command)});
    }
    const auto list = listNamed(arguments[1]);
    if (!list) {
        return usageError(words, {.text = Text::ToolUnknownList, .argument = std::string(arguments[1])});
    }
    // The command and the list count too: import takes exactly three arguments, list and export
    // exactly two.
    if ((import && arguments.size() != 3) || (!import && arguments.size() != 2)) {
        return usageError(words, {import ? Text::ToolImportNeedsFile : Text::ToolTooManyArguments});
    }
    if (ifEmpty && !import) {
        return usageError(words, {Text::ToolIfEmptyWithImport});
    }
    PuzzleFiles files;
    const Letters& letters = talvoria::core::lettersOf(talvoria::core::languageOfCode(language));
    try {
        if (import) {
            // data() ends in a null character here because each view covers a whole argv string; a
            // shortened view would not give a proper path.
            return importFile(words, files, *list, letters, arguments[2].data(), ifEmpty);
        }
        // Looking creates nothing.
        files.setLeaveMissingFiles(true);
        return printList(words, files, *list, letters, command == "list");
    } catch (const talvoria::storage::StorageError& error) {
        std::cerr << kProgram << words({.text = Text::ToolStorageFault, .cause = {error.message()}}) << "\n";
        return 1;
    }
}

// The regular and the bonus puzzle list, each a count file plus a phrase file.
#pragma once

#include "core/board.h"
#include "core/draw_memory.h"
#include "core/random_source.h"
#include "storage/record_file.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvoria::storage {

enum class PuzzleList { Regular, Bonus };

// The most puzzles a list can hold: phrase records past 2^24 would start beyond the 2 GiB a
// 32-bit file offset reaches.
inline constexpr std::int32_t kMaxCount = 1 << 24;

struct ListFiles {
    const char* countFile;
    const char* phraseFile;
    core::BoardShape board;  // the board the list is played on
};

constexpr ListFiles filesOf(PuzzleList list)
{
    return list == PuzzleList::Regular ? ListFiles{"stats.dat", "words.dat", core::kMainBoard}
                                       : ListFiles{"pstats.dat", "bonus.dat", core::kBonusBoard};
}

// What keeps a phrase out of a list.
enum class PhraseFault {
    Blank,             // nothing but spaces
    TooLong,           // more characters than the list's board has cells
    NotInCodePage,     // a character the puzzle files cannot store
    ControlCharacter,  // a character no board can show and no answer box can take
};

// Why the phrase (UTF-8, as it would be stored) cannot go into the list, or nothing when it can.
std::optional<PhraseFault> phraseFault(PuzzleList list, std::string_view phrase);

// The fault as the end of a sentence about the phrase: "is longer than the 52 cells of the board".
std::string describe(PhraseFault fault, PuzzleList list);

// The phrase a typed text or a line of an import file is stored as when its words are laid out
// for the list: upper-cased, every run of spaces taken as one and the ends trimmed; for the
// regular list laid on the rows of the board (each word whole on one row), nothing when the
// words do not fit; for the bonus list as it is. Whether the result can be stored is
// phraseFault()'s to say.
std::optional<std::string> laidForList(PuzzleList list, std::string_view text);

// The four puzzle files of one folder. Every operation opens each file it needs in turn and
// closes it before the next; nothing stays open between operations. Phrases go in and come out
// as UTF-8 and are stored as Windows-1252 bytes. Every failure throws StorageError.
//
// One writer at a time: append and replace hold the advisory lock of the list's count file from
// before they read the count until their last write is flushed. Readers take no lock: a phrase
// reaches the disk before the count that makes it part of the list.
//
// A count file missing beside a phrase file that holds phrases is a damaged list, not an empty
// one: every writer creates the count file before it writes a phrase.
class PuzzleFiles {
public:
    enum class Flush { EachWrite, Never };

    // An empty folder means the working directory, and errors name the files alone. Writes
    // reach the disk before the next step unless `flush` is Never (for measurements only).
    explicit PuzzleFiles(const std::filesystem::path& folder = {}, Flush flush = Flush::EachWrite);

    // How long a write waits for another program to finish changing the list before it gives up
    // with ListBusy; nothing means for as long as it takes.
    void setLockWait(std::optional<std::chrono::milliseconds> wait) { m_lockWait = wait; }

    // Creates any of the four files that is missing, empty (a count file missing beside phrases
    // is an error instead).
    void createMissing() const;

    // Record 1 of the count file; empty or missing gives 0, a negative count or one past
    // kMaxCount is an error, and so is a missing count file beside phrases.
    std::int32_t readCount(PuzzleList list) const;

    // Record n of the phrase file; past the end of the file it is the empty phrase.
    // n of 0 or less is an error.
    std::string readPhrase(PuzzleList list, std::int64_t n) const;

    // Reseeds, then draws: see pick().
    std::string pickRandom(PuzzleList list, core::RandomSource& random) const;

    // A phrase of the list for r in [0, 1), none of them twice until every one was picked by
    // this object: the first pick is phrase floor(N x r) + 1 for the list's count N, each later
    // one maps r in the same way over the phrases not picked yet (see core::DrawMemory).
    // Record 1 when N is 0. Nothing of this memory is stored.
    std::string pick(PuzzleList list, double r) const;

    // Stores the text as phrase N + 1, then raises the count to N + 1, each flushed to the disk
    // before the next step. A text that cannot be stored (longer than a record, or not
    // writable in the code page) is refused before anything is written. Throws ListBusy, with
    // nothing written, when the lock is not had within the lock wait. Returns N + 1, the count
    // the list now has.
    std::int32_t append(PuzzleList list, std::string_view text);

    // Writes the text to record n of the phrase file; the count is not touched. The record is
    // wholly old or wholly new afterwards. Locks as append does.
    void replace(PuzzleList list, std::int64_t n, std::string_view text);

    // Phrases 1 to N in one opening of each file and one sequential pass over the phrases.
    std::vector<std::string> readAll(PuzzleList list) const;
    // The same pass handing each phrase over in order; a view lives until the next one.
    void forEachPhrase(PuzzleList list, const std::function<void(std::string_view)>& onPhrase) const;
    // Records first to first + count - 1 of the phrase file, whatever the count, in one opening
    // and one sequential pass; past the end of the file they are the empty phrase.
    void readPhrases(PuzzleList list, std::int64_t first, std::int64_t count,
                     const std::function<void(std::string_view)>& onPhrase) const;

    // The code-page bytes a phrase would be stored as; throws when it cannot be stored.
    std::string encodePhrase(PuzzleList list, std::string_view text, std::int64_t record) const;

private:
    struct File {
        std::filesystem::path path;
        std::string name;  // as errors name it
    };
    const File& countFile(PuzzleList list) const;
    const File& phraseFile(PuzzleList list) const;
    static RecordFile open(const File& file, RecordFile::Mode mode);
    // The count file, refused rather than created when it is missing beside phrases.
    RecordFile openCount(PuzzleList list, RecordFile::Mode mode) const;
    void refuseLostCount(PuzzleList list) const;
    void lockList(RecordFile& counts, PuzzleList list) const;
    void flush(RecordFile& file, std::string_view consequence = {}) const;
    std::int32_t countFrom(const RecordFile& file, PuzzleList list) const;
    std::string phraseFrom(Value&& value, PuzzleList list, std::int64_t record) const;
    void phrasesFrom(const RecordFile& file, PuzzleList list, std::int64_t first, std::int64_t count,
                     const std::function<void(std::string_view)>& onPhrase) const;
    [[noreturn]] void refuseNumber(PuzzleList list, std::int64_t record) const;

    // Count and phrase file of the regular list, then of the bonus list.
    std::array<File, 4> m_files;
    Flush m_flush;
    std::optional<std::chrono::milliseconds> m_lockWait;
    // What pick() drew from the regular list, then from the bonus list.
    mutable std::array<core::DrawMemory, 2> m_picked;
};

}  // namespace talvoria::storage

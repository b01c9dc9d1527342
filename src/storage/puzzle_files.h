// The regular and the bonus puzzle list, each a count file plus a phrase file.
#pragma once

#include "core/board.h"
#include "core/random_source.h"
#include "storage/record_file.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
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

// The phrase a typed text or a line of an import file is stored as when its words are laid out
// for the list: upper-cased, every run of spaces taken as one and the ends trimmed; for the
// regular list laid on the rows of the board (each word whole on one row), nothing when the
// words do not fit; for the bonus list as it is. Whether the result can be stored is
// phraseFault()'s to say.
std::optional<std::string> laidForList(PuzzleList list, std::string_view text);

// The four puzzle files of one folder. Every operation opens each file it needs in turn and
// closes it before the next; nothing stays open between operations. Phrases go in and come out
// as UTF-8 and are stored as Windows-1252 bytes. Every failure throws StorageError; the refusals
// a caller may want to tell apart are its kinds ListBusy, ListFull, ListDamaged and
// LockUnavailable (record_file.h).
//
// One writer at a time: append, appendAll and replace hold the advisory lock of the list's count
// file from before they read the count until their last write is flushed. Readers take no lock:
// a phrase reaches the disk before the count that makes it part of the list, so the phrase
// records past the count are at most the one a crash left behind before its count, which the
// next add writes over. No writer writes to a list in a state that neither this order nor a
// crash leaves; such a list is damaged (ListDamaged), and so, for every operation, is a count
// missing beside phrases or holding no value beside more than one phrase record.
class PuzzleFiles {
public:
    enum class Flush { EachWrite, Never };

    // An empty folder means the working directory, and errors name the files alone. Writes
    // reach the disk before the next step unless `flush` is Never (for measurements only).
    explicit PuzzleFiles(const std::filesystem::path& folder = {}, Flush flush = Flush::EachWrite);

    // How long a write waits for another program to finish changing the list before it gives up
    // with ListBusy; nothing means for as long as it takes.
    void setLockWait(std::optional<std::chrono::milliseconds> wait) { m_lockWait = wait; }

    // With true, the reads create no file: a missing file reads as one of no bytes. For a
    // program that only looks at the lists.
    void setLeaveMissingFiles(bool leave) { m_leaveMissing = leave; }

    // Whether either file of the list is there (a link counts, whatever it leads to).
    bool listExists(PuzzleList list) const;

    // Creates any of the four files that is missing, empty, and reads both counts, so that a
    // list that cannot be read (a count missing or empty beside phrases, a damaged count) is
    // refused before anything else is done with it.
    void createMissing() const;

    // Record 1 of the count file; empty or missing gives 0, a negative count or one past
    // kMaxCount is an error, and so is a count missing beside phrases or empty beside more than
    // one phrase record (ListDamaged).
    std::int32_t readCount(PuzzleList list) const;

    // Record n of the phrase file; past the end of the file it is the empty phrase.
    // n of 0 or less is an error.
    std::string readPhrase(PuzzleList list, std::int64_t n) const;

    // Stores the text as phrase N + 1, then raises the count to N + 1, each flushed to the disk
    // before the next step. A text that cannot be stored (longer than a record, or not
    // writable in the code page) is refused before anything is written. Throws, with nothing
    // written, ListBusy when the lock is not had within the lock wait, LockUnavailable where no
    // lock can be taken, ListFull when the list holds kMaxCount phrases and ListDamaged for a
    // damaged list. Returns N + 1, the count the list now has.
    std::int32_t append(PuzzleList list, std::string_view text);

    // Which lists appendAll() stores into: any, or only one that holds no phrase yet (a count of
    // 0), decided under the lock, so that of several programs seeding one list at once exactly
    // one stores.
    enum class Into { AnyList, EmptyList };

    // Stores the phrases as phrases N + 1, N + 2, ... under one taking of the lock: the records
    // go in with a few large writes and one flush, and only then is the count raised, once, and
    // flushed, so that a crash at any moment leaves the old list or the new one. Returns the
    // count the list now has. `kept` says how many of the phrases, from the first, are in the
    // list, also when it throws: a failure part way (a phrase that cannot be stored, a write that
    // fails, the list filling up: ListFull) keeps those before it, which are flushed and counted
    // before the error is thrown. Refuses as append does. Into::EmptyList with a list that holds
    // phrases stores nothing and returns its count.
    std::int32_t appendAll(PuzzleList list, std::span<const std::string_view> phrases, std::size_t& kept,
                           Into into = Into::AnyList);

    // Writes the text to record n of the phrase file; the count keeps its number (a count file
    // with no value has 0 written to it first when n is past 1). The record is wholly old or
    // wholly new afterwards, or the error says that the list is damaged. Locks and refuses as
    // append does (but for ListFull).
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
    RecordFile::Mode readMode() const;
    static RecordFile open(const File& file, RecordFile::Mode mode);
    // The count file, refused rather than created when it is missing beside phrases.
    RecordFile openCount(PuzzleList list, RecordFile::Mode mode) const;
    void refuseLostCount(PuzzleList list) const;
    void lockList(RecordFile& counts, PuzzleList list) const;
    void flush(RecordFile& file, std::optional<core::Message> consequence = std::nullopt) const;
    // The count record's number, nothing when it holds no value.
    std::optional<std::int32_t> countValue(const RecordFile& file, PuzzleList list) const;
    // The list's count, refusing a count with no value beside more than one phrase record.
    std::int32_t countFrom(const RecordFile& file, PuzzleList list) const;
    // Under the lock: the count, refusing a list no writer may write to (and, when `adding`,
    // a full one).
    std::int32_t countForWriting(const RecordFile& counts, PuzzleList list, bool adding) const;
    // How many records the phrase file holds (a last one cut short counts); 0 when it is missing.
    std::int64_t phraseRecords(PuzzleList list) const;
    // Writes the count and flushes it. `added` is how many phrases the count puts in the list,
    // for the error to say once it reached the file (0: the error alone says enough).
    void writeCount(RecordFile& counts, PuzzleList list, std::int32_t count, std::int64_t added) const;
    // Puts the record of the phrase at `into` (kRecordSize bytes).
    void encodeRecordInto(PuzzleList list, std::string_view text, std::int64_t record, unsigned char* into) const;
    std::string phraseFrom(Value&& value, PuzzleList list, std::int64_t record) const;
    void phrasesFrom(const RecordFile& file, PuzzleList list, std::int64_t first, std::int64_t count,
                     const std::function<void(std::string_view)>& onPhrase) const;
    [[noreturn]] void refuseNumber(PuzzleList list, std::int64_t record) const;

    // Count and phrase file of the regular list, then of the bonus list.
    std::array<File, 4> m_files;
    Flush m_flush;
    std::optional<std::chrono::milliseconds> m_lockWait;
    bool m_leaveMissing = false;
};

}  // namespace talvoria::storage

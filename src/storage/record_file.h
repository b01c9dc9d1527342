// Files of fixed 128-byte records, each holding one tagged value.
#pragma once

#include "core/message.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace talvoria::storage {

constexpr std::size_t kRecordSize = 128;
constexpr std::size_t kMaxTextBytes = kRecordSize - 4;

enum Tag : std::uint16_t { kTagEmpty = 0, kTagInt16 = 2, kTagInt32 = 3, kTagText = 8 };

// A record's value: empty, a whole number, or text as code-page bytes.
using Value = std::variant<std::monostate, std::int32_t, std::string>;

// A record's value whose text still lies in the bytes it was decoded from.
using ValueView = std::variant<std::monostate, std::int32_t, std::string_view>;

using RecordBytes = std::array<unsigned char, kRecordSize>;

// The one error of the puzzle files. Its message names the file, the record (when there is one)
// and the failure: what() in English, message() as the catalogue's message, to be worded in the
// player's language. The kinds below are refusals a caller may want to tell apart; each is still
// a StorageError, so whoever catches that one catches them all.
class StorageError : public core::Failure {
public:
    // `reason` is a catalogue message that names the failure alone.
    StorageError(std::string file, std::int64_t record, core::Message reason);

    const std::string& file() const { return m_file; }
    // 0 when the failure concerns the file as a whole.
    std::int64_t record() const { return m_record; }
    // The message without the file and the record.
    const std::string& reason() const { return m_reason; }
    // The same as the catalogue's message.
    const core::Message& why() const { return message().cause.front(); }

private:
    std::string m_file;
    std::int64_t m_record;
    std::string m_reason;
};

// Another program holds the list's lock for longer than the writer was willing to wait: nothing
// was written.
class ListBusy : public StorageError {
public:
    using StorageError::StorageError;
};

// The list holds kMaxCount phrases: nothing more was stored.
class ListFull : public StorageError {
public:
    using StorageError::StorageError;
};

// The list's files are in a state that neither a writer nor a crash leaves (a count missing or
// empty beside phrases, a count past the phrase records, a link to a file that is not there, a
// record torn by a write that failed twice): nothing was written, and no writer will write to the
// list until someone mends it.
class ListDamaged : public StorageError {
public:
    using StorageError::StorageError;
};

// The file system can take neither kind of advisory lock: nothing was written, as a writer without
// the lock could lose another program's phrases.
class LockUnavailable : public StorageError {
public:
    using StorageError::StorageError;
};

// A record that could not be written, and what it holds now.
class RecordNotWritten : public StorageError {
public:
    enum class Left {
        Old,   // the record reads as it did before the write
        New,   // the record reads as the value that was being written
        Torn,  // the record is neither: a write and the putting back of the old bytes both failed
    };
    RecordNotWritten(std::string file, std::int64_t record, core::Message reason, Left left)
        : StorageError(std::move(file), record, std::move(reason)), m_left(left)
    {
    }
    Left left() const { return m_left; }

private:
    Left m_left;
};

// A run of records written only in part.
class RunCutShort : public StorageError {
public:
    RunCutShort(std::string file, std::int64_t record, core::Message reason, std::int64_t whole)
        : StorageError(std::move(file), record, std::move(reason)), m_whole(whole)
    {
    }
    // How many records of the run, from its first, were wholly written.
    std::int64_t whole() const { return m_whole; }

private:
    std::int64_t m_whole;
};

// Encodes a value with zero filler. A number is written with tag 2 while it fits in 16 bits,
// with tag 3 beyond. Text must be at most kMaxTextBytes long (the caller checks).
RecordBytes encodeRecord(const Value& value);

// Decodes one record. `bytes` is what the file holds of it: the full 128 bytes, or fewer at the
// end of the file (nothing at all reads as empty). `file` and `record` name it in errors.
Value decodeRecord(std::span<const unsigned char> bytes, const std::string& file, std::int64_t record);
ValueView decodeRecordView(std::span<const unsigned char> bytes, const std::string& file, std::int64_t record);

// One opening of a record file; closed when destroyed. Opening a missing file creates it empty,
// unless the mode is ReadIfPresent: then the opening holds no file, and reads as a file of no
// bytes. Anything but a plain file (a folder, a pipe, a device) is refused at opening, and so is
// a symbolic link to a file that is not there (ListDamaged): nothing is created through it.
class RecordFile {
public:
    enum class Mode { Read, ReadIfPresent, ReadWrite };

    // `name` is how errors name the file; it must outlive the opening. `beforeCreating`, when
    // given, runs when the file is missing, before it is created; it throws to refuse.
    RecordFile(const std::filesystem::path& path, const std::string& name, Mode mode,
               const std::function<void()>& beforeCreating = {});
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // False for a ReadIfPresent opening of a missing file.
    bool present() const { return m_fd >= 0; }

    // Record numbers start at 1; a record past the end of the file reads as empty.
    Value read(std::int64_t record) const;
    // The record is wholly new after it. When it throws (RecordNotWritten) the old bytes (and the
    // old end of the file) have been put back where part of the new record went in; should that
    // fail too, the error says what the record holds now: the old value, the new one, or neither.
    void write(std::int64_t record, const Value& value);
    // Writes `records` (whole encoded records) as records first, first + 1, ..., in large writes,
    // for records no reader relies on yet: nothing old is put back. Throws RunCutShort, telling how
    // many records from the first went in whole, when a write fails; a record written in part is
    // cut off again where it lengthened the file.
    void writeRun(std::int64_t first, std::span<const unsigned char> records);

    // Hands over those of records first to first + count - 1 that the file holds, in order,
    // from one sequential pass; the records past its end are empty.
    void readRange(std::int64_t first, std::int64_t count,
                   const std::function<void(std::int64_t, const ValueView&)>& onRecord) const;

    // The size of the file in bytes.
    std::int64_t size() const;

    // Takes the file's advisory lock for as long as this opening lasts, waiting at most `wait`
    // (nothing: for as long as it takes). False when another opening held it all that time.
    // The lock is flock's; where the file system cannot take that one (ENOLCK, EOPNOTSUPP,
    // ENOSYS, as on some network file systems), an fcntl lock on the whole file, which network
    // file systems pass to the server. Where neither can be taken, throws LockUnavailable. The
    // fcntl lock needs a ReadWrite opening.
    bool lock(std::optional<std::chrono::milliseconds> wait);

    // Makes what was written durable before the next step relies on it. `consequence`, when
    // given, is what a failure means for what was already written: a message that names the
    // failure as its cause, which the error's message becomes.
    void sync(std::optional<core::Message> consequence = std::nullopt);

private:
    [[noreturn]] void fail(std::int64_t record, const core::Message& why) const;
    [[noreturn]] void failRead(std::int64_t record) const;
    [[noreturn]] void refuseOpening(const core::Message& why);
    // Up to `size` bytes from `offset`, fewer only where the file ends; throws when reading fails.
    std::size_t readAt(unsigned char* into, std::size_t size, std::int64_t offset, std::int64_t record) const;
    // 0 once all `size` bytes are written, else the error that stopped the writing; `done`
    // tells how many went in.
    int writeAt(const unsigned char* from, std::size_t size, std::int64_t offset, std::size_t& done) const;
    // What the record holds after a write of `value` over `old` (the `had` bytes it held) failed
    // and the old bytes could not be put back.
    RecordNotWritten::Left leftAfter(std::int64_t record, const Value& value, const RecordBytes& old,
                                     std::size_t had) const;
    // One try (or, with `block`, a wait) at flock's lock, then at fcntl's: true when had, false
    // when another opening holds it.
    bool tryLock(bool block);
    // Whether the error is the file system's way of saying that it cannot take such a lock.
    static bool cannotLockHere(int error);

    const std::string* m_name;
    int m_fd = -1;
    // The lock to take: flock's until the file system turns it down.
    enum class LockKind { Flock, OpenFileFcntl, ProcessFcntl } m_lockKind = LockKind::Flock;
    int m_flockError = 0;  // why flock's lock was turned down
};

}  // namespace talvoria::storage

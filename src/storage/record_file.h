// Files of fixed 128-byte records, each holding one tagged value.
#pragma once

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
// and the failure.
class StorageError : public std::runtime_error {
public:
    StorageError(std::string file, std::int64_t record, const std::string& reason);

    const std::string& file() const { return m_file; }
    // 0 when the failure concerns the file as a whole.
    std::int64_t record() const { return m_record; }

private:
    std::string m_file;
    std::int64_t m_record;
};

// Another program holds the list's lock for longer than the writer was willing to wait: nothing
// was written.
class ListBusy : public StorageError {
public:
    using StorageError::StorageError;
};

// Encodes a value with zero filler. A number is written with tag 2 while it fits in 16 bits,
// with tag 3 beyond. Text must be at most kMaxTextBytes long (the caller checks).
RecordBytes encodeRecord(const Value& value);

// Decodes one record. `bytes` is what the file holds of it: the full 128 bytes, or fewer at the
// end of the file (nothing at all reads as empty). `file` and `record` name it in errors.
Value decodeRecord(std::span<const unsigned char> bytes, const std::string& file, std::int64_t record);
ValueView decodeRecordView(std::span<const unsigned char> bytes, const std::string& file, std::int64_t record);

// One opening of a record file; closed when destroyed. Opening a missing file creates it empty.
// Anything but a plain file (a folder, a pipe, a device) is refused at opening.
class RecordFile {
public:
    enum class Mode { Read, ReadWrite };

    // `name` is how errors name the file; it must outlive the opening. `beforeCreating`, when
    // given, runs when the file is missing, before it is created; it throws to refuse.
    RecordFile(const std::filesystem::path& path, const std::string& name, Mode mode,
               const std::function<void()>& beforeCreating = {});
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Record numbers start at 1; a record past the end of the file reads as empty.
    Value read(std::int64_t record) const;
    // The record is wholly new after it, or wholly old when it throws: a write that fails part
    // way puts the old bytes back (and the old end of the file).
    void write(std::int64_t record, const Value& value);

    // Hands over those of records first to first + count - 1 that the file holds, in order,
    // from one sequential pass; the records past its end are empty.
    void readRange(std::int64_t first, std::int64_t count,
                   const std::function<void(std::int64_t, const ValueView&)>& onRecord) const;

    // Takes the file's advisory lock (flock) for as long as this opening lasts, waiting at most
    // `wait` (nothing: for as long as it takes). False when another opening held it all that
    // time. Where the file system cannot lock, says so once a process on standard error and
    // goes on without the lock.
    bool lock(std::optional<std::chrono::milliseconds> wait);

    // Makes what was written durable before the next step relies on it. `consequence` ends the
    // error's message: what a failure means for what was already written.
    void sync(std::string_view consequence = {});

private:
    [[noreturn]] void fail(std::int64_t record, const std::string& what) const;
    [[noreturn]] void failRead(std::int64_t record) const;
    [[noreturn]] void refuseOpening(const std::string& what);
    // Up to `size` bytes from `offset`, fewer only where the file ends; throws when reading fails.
    std::size_t readAt(unsigned char* into, std::size_t size, std::int64_t offset, std::int64_t record) const;
    // 0 once all `size` bytes are written, else the error that stopped the writing; `done`
    // tells how many went in.
    int writeAt(const unsigned char* from, std::size_t size, std::int64_t offset, std::size_t& done) const;
    // Throws unless the error says that the file system cannot lock; then goes on.
    bool cannotLock(int error) const;

    const std::string* m_name;
    int m_fd = -1;
};

}  // namespace talvoria::storage

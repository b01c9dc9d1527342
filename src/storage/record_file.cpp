#include "storage/record_file.h"

#include "core/catalogue.h"
#include "storage/system_calls.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>

namespace talvoria::storage {
namespace {

std::string describe(const std::string& file, std::int64_t record, const std::string& reason)
{
    std::string text = file;
    if (record > 0) {
        text += ", record " + std::to_string(record);
    }
    return text + ": " + reason;
}

std::uint16_t readU16(std::span<const unsigned char> b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

void putU16(RecordBytes& b, std::size_t at, std::uint16_t v)
{
    b[at] = static_cast<unsigned char>(v & 0xFF);
    b[at + 1] = static_cast<unsigned char>(v >> 8);
}

using core::Text;

// A reason of the catalogue; `detail` is the system's description of the failure, where it gives one.
core::Message because(Text text, std::string detail = {})
{
    return {.text = text, .detail = std::move(detail)};
}

// The largest record number whose offset still fits a file offset.
constexpr std::int64_t kMaxRecord = INT64_MAX / static_cast<std::int64_t>(kRecordSize);

// What writeAt gives for a write that took no bytes: it would never end.
constexpr int kWroteNothing = -1;

// How often a writer that waits a bounded time tries the lock again. A writer that waits for
// ever sleeps in the kernel and takes the lock the moment it is let go; a poller only gets it
// when it happens to try in a gap between that writer's adds, so it tries often.
constexpr std::chrono::milliseconds kLockPoll{1};

// Why a write failed, as a reason of its own: the system's words, or that it took nothing.
core::Message reasonOf(int error)
{
    return error == kWroteNothing ? because(Text::StorageSystemTookNothing)
                                  : because(Text::StorageReason, std::strerror(error));
}

// Why a record number is refused: no file has a record there.
core::Message noRecord(std::int64_t record)
{
    return {.text = Text::StorageNoRecord, .number = record};
}

// Calls `call` again while it is interrupted by a signal.
template <class Call> auto retried(Call&& call)
{
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR) {
            return result;
        }
    }
}

off_t offsetOf(std::int64_t record)
{
    return static_cast<off_t>((record - 1) * static_cast<std::int64_t>(kRecordSize));
}

// Why a file of this kind is refused; nothing for a plain file.
std::optional<Text> notAFile(mode_t mode)
{
    if (S_ISREG(mode)) {
        return std::nullopt;
    }
    if (S_ISDIR(mode)) {
        return Text::StorageIsAFolder;
    }
    if (S_ISFIFO(mode)) {
        return Text::StorageIsAPipe;
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return Text::StorageIsADevice;
    }
    if (S_ISSOCK(mode)) {
        return Text::StorageIsASocket;
    }
    return Text::StorageIsNotAPlainFile;
}

}  // namespace

StorageError::StorageError(std::string file, std::int64_t record, core::Message reason)
    : core::Failure(describe(file, record, core::english(reason)),
                    {.text = record > 0 ? Text::StorageAtRecord : Text::StorageOfFile,
                     .file = file,
                     .number = record,
                     .cause = {reason}}),
      m_file(std::move(file)), m_record(record), m_reason(core::english(reason))
{
}

RecordBytes encodeRecord(const Value& value)
{
    RecordBytes b{};
    if (const auto* n = std::get_if<std::int32_t>(&value)) {
        if (*n >= INT16_MIN && *n <= INT16_MAX) {
            putU16(b, 0, kTagInt16);
            putU16(b, 2, static_cast<std::uint16_t>(static_cast<std::int16_t>(*n)));
        } else {
            putU16(b, 0, kTagInt32);
            const auto u = static_cast<std::uint32_t>(*n);
            for (std::size_t i = 0; i < 4; ++i) {
                b[2 + i] = static_cast<unsigned char>((u >> (8 * i)) & 0xFF);
            }
        }
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        putU16(b, 0, kTagText);
        putU16(b, 2, static_cast<std::uint16_t>(text->size()));
        std::copy(text->begin(), text->end(), b.begin() + 4);
    }
    return b;
}

Value decodeRecord(std::span<const unsigned char> bytes, const std::string& file, std::int64_t record)
{
    const ValueView view = decodeRecordView(bytes, file, record);
    if (const auto* text = std::get_if<std::string_view>(&view)) {
        return std::string(*text);
    }
    if (const auto* number = std::get_if<std::int32_t>(&view)) {
        return *number;
    }
    return std::monostate{};
}

ValueView decodeRecordView(std::span<const unsigned char> bytes, const std::string& file, std::int64_t record)
{
    if (bytes.empty()) {
        return std::monostate{};
    }
    auto need = [&](std::size_t n, Text cutShort) {
        if (bytes.size() < n) {
            throw StorageError(file, record, because(cutShort));
        }
    };
    need(2, Text::StorageEndsInsideTag);
    const std::uint16_t tag = readU16(bytes, 0);
    switch (tag) {
    case kTagEmpty: return std::monostate{};
    case kTagInt16:
        need(4, Text::StorageEndsInsideShortNumber);
        return static_cast<std::int32_t>(static_cast<std::int16_t>(readU16(bytes, 2)));
    case kTagInt32: {
        need(6, Text::StorageEndsInsideLongNumber);
        std::uint32_t u = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            u |= static_cast<std::uint32_t>(bytes[2 + i]) << (8 * i);
        }
        return static_cast<std::int32_t>(u);
    }
    case kTagText: {
        need(4, Text::StorageEndsInsideTextLength);
        const std::size_t length = readU16(bytes, 2);
        if (length > kMaxTextBytes) {
            throw StorageError(
                file, record,
                core::Message{.text = Text::StorageTextLengthPastRecord, .number = static_cast<long long>(length)});
        }
        need(4 + length, Text::StorageEndsInsideText);
        return std::string_view(reinterpret_cast<const char*>(bytes.data()) + 4, length);
    }
    default: throw StorageError(file, record, core::Message{.text = Text::StorageUnknownTag, .number = tag});
    }
}

RecordFile::RecordFile(const std::filesystem::path& path, const std::string& name, Mode mode,
                       const std::function<void()>& beforeCreating)
    : m_name(&name)
{
    const SystemCalls& calls = systemCalls();
    // Non-blocking and never a controlling terminal: opening a pipe or a device in place of a
    // file must neither wait for a writer nor take over a terminal. Such a file is refused below.
    const int common = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    const int access = mode == Mode::ReadWrite ? O_RDWR : O_RDONLY;
    // A file that another program creates between the opening and the creating is opened on
    // the next round.
    constexpr int kRounds = 8;
    for (int round = 1;; ++round) {
        m_fd = retried([&] { return calls.open(path.c_str(), access | common, 0); });
        if (m_fd >= 0 || errno != ENOENT) {
            break;
        }
        std::error_code error;
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) {
            throw ListDamaged(name, 0, because(Text::StorageLinkToNothing));
        }
        if (beforeCreating) {
            beforeCreating();
        }
        if (mode == Mode::ReadIfPresent) {
            return;
        }
        // Exclusive, so that a link put in the file's place meanwhile is not followed.
        m_fd = retried([&] { return calls.open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | common, 0666); });
        if (m_fd >= 0) {
            break;
        }
        if (errno != EEXIST || round == kRounds) {
            fail(0, because(Text::StorageCannotBeCreated, std::strerror(errno)));
        }
    }
    if (m_fd < 0) {
        fail(0, errno == EISDIR ? because(Text::StorageIsAFolder)
                                : because(Text::StorageCannotBeOpened, std::strerror(errno)));
    }
    struct stat st {};
    if (retried([&] { return calls.fstat(m_fd, &st); }) != 0) {
        refuseOpening(because(Text::StorageCannotBeExamined, std::strerror(errno)));
    }
    if (const std::optional<Text> refusal = notAFile(st.st_mode)) {
        refuseOpening(because(*refusal));
    }
}

RecordFile::~RecordFile()
{
    // Not retried on EINTR: the descriptor is released even then, and a second close could
    // close one opened meanwhile.
    if (m_fd >= 0) {
        systemCalls().close(m_fd);
    }
}

void RecordFile::fail(std::int64_t record, const core::Message& why) const
{
    throw StorageError(*m_name, record, why);
}

void RecordFile::failRead(std::int64_t record) const
{
    fail(record, because(Text::StorageCannotBeRead, std::strerror(errno)));
}

void RecordFile::refuseOpening(const core::Message& why)
{
    // The destructor does not run for an object whose constructor throws.
    systemCalls().close(m_fd);
    m_fd = -1;
    fail(0, why);
}

std::size_t RecordFile::readAt(unsigned char* into, std::size_t size, std::int64_t offset, std::int64_t record) const
{
    const SystemCalls& calls = systemCalls();
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = calls.pread(m_fd, into + got, size - got, static_cast<off_t>(offset + got));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            failRead(record + static_cast<std::int64_t>(got / kRecordSize));
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    return got;
}

int RecordFile::writeAt(const unsigned char* from, std::size_t size, std::int64_t offset, std::size_t& done) const
{
    const SystemCalls& calls = systemCalls();
    done = 0;
    while (done < size) {
        const ssize_t n = calls.pwrite(m_fd, from + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (n == 0) {
            return kWroteNothing;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

Value RecordFile::read(std::int64_t record) const
{
    if (record <= 0 || record > kMaxRecord) {
        fail(record, noRecord(record));
    }
    if (!present()) {
        return std::monostate{};
    }
    RecordBytes buffer{};
    const std::size_t got = readAt(buffer.data(), buffer.size(), offsetOf(record), record);
    return decodeRecord(std::span(buffer.data(), got), *m_name, record);
}

std::int64_t RecordFile::size() const
{
    if (!present()) {
        return 0;
    }
    struct stat st {};
    if (retried([&] { return systemCalls().fstat(m_fd, &st); }) != 0) {
        fail(0, because(Text::StorageCannotBeExamined, std::strerror(errno)));
    }
    return std::max<std::int64_t>(st.st_size, 0);
}

void RecordFile::readRange(std::int64_t first, std::int64_t count,
                           const std::function<void(std::int64_t, const ValueView&)>& onRecord) const
{
    if (first <= 0 || first > kMaxRecord) {
        fail(first, noRecord(first));
    }
    count = std::min(count, kMaxRecord - first + 1);
    if (count <= 0 || !present()) {
        return;
    }
    // However large the count, no more is read than the file holds.
    const auto fileSize = static_cast<std::uint64_t>(size());
    const auto begin = static_cast<std::uint64_t>(first - 1) * kRecordSize;
    const std::uint64_t wanted =
        std::min<std::uint64_t>(fileSize, begin + static_cast<std::uint64_t>(count) * kRecordSize);
    // Read in chunks of whole records, one after the other: a small buffer stays in the cache.
    constexpr std::size_t kChunk = 512 * kRecordSize;
    const std::unique_ptr<unsigned char[]> chunk(new unsigned char[kChunk]);
    std::uint64_t offset = begin;
    std::int64_t record = first;
    while (offset < wanted) {
        const auto size = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, wanted - offset));
        const std::size_t got = readAt(chunk.get(), size, static_cast<std::int64_t>(offset), record);
        const std::span<const unsigned char> bytes(chunk.get(), got);
        for (std::size_t start = 0; start < bytes.size(); start += kRecordSize, ++record) {
            onRecord(record, decodeRecordView(bytes.subspan(start, std::min(kRecordSize, bytes.size() - start)),
                                              *m_name, record));
        }
        if (got < size) {
            break;  // the file was cut short while being read
        }
        offset += got;
    }
}

void RecordFile::write(std::int64_t record, const Value& value)
{
    if (record <= 0 || record > kMaxRecord) {
        fail(record, noRecord(record));
    }
    const RecordBytes bytes = encodeRecord(value);
    const off_t offset = offsetOf(record);
    // What the file holds of the record now, and where the file ends when that is inside or
    // before the record: put back should the new record go in only in part.
    RecordBytes old{};
    const std::size_t had = readAt(old.data(), old.size(), offset, record);
    off_t oldEnd = offset + static_cast<off_t>(had);
    if (had == 0) {
        oldEnd = std::min(static_cast<off_t>(size()), offset);
    }
    std::size_t written = 0;
    const int error = writeAt(bytes.data(), bytes.size(), offset, written);
    if (error == 0) {
        return;
    }
    const core::Message what{.text = Text::StorageCannotBeWritten, .cause = {reasonOf(error)}};
    int undoError = 0;
    if (written > 0) {
        std::size_t undone = 0;
        undoError = writeAt(old.data(), std::min(had, written), offset, undone);
        if (undoError == 0 && written > had && retried([&] { return systemCalls().ftruncate(m_fd, oldEnd); }) != 0) {
            undoError = errno;
        }
    }
    if (undoError == 0) {
        throw RecordNotWritten(*m_name, record, what, RecordNotWritten::Left::Old);
    }
    const RecordNotWritten::Left left = leftAfter(record, value, old, had);
    Text notPutBack = Text::StorageNotPutBackHoldsNeither;
    switch (left) {
    case RecordNotWritten::Left::Old: notPutBack = Text::StorageNotPutBackReadsOld; break;
    case RecordNotWritten::Left::New: notPutBack = Text::StorageNotPutBackHoldsNew; break;
    case RecordNotWritten::Left::Torn: break;
    }
    throw RecordNotWritten(*m_name, record, {.text = notPutBack, .cause = {what, reasonOf(undoError)}}, left);
}

RecordNotWritten::Left RecordFile::leftAfter(std::int64_t record, const Value& value, const RecordBytes& old,
                                             std::size_t had) const
{
    RecordBytes now{};
    std::size_t got = 0;
    try {
        got = readAt(now.data(), now.size(), offsetOf(record), record);
    } catch (const StorageError&) {
        return RecordNotWritten::Left::Torn;  // what cannot be read back cannot be vouched for
    }
    if (got == had && std::equal(now.begin(), now.begin() + static_cast<std::ptrdiff_t>(got), old.begin())) {
        return RecordNotWritten::Left::Old;
    }
    std::optional<Value> reads;
    try {
        reads = decodeRecord(std::span(now.data(), got), *m_name, record);
    } catch (const StorageError&) {
        return RecordNotWritten::Left::Torn;
    }
    if (*reads == value) {
        return RecordNotWritten::Left::New;
    }
    try {
        if (*reads == decodeRecord(std::span(old.data(), had), *m_name, record)) {
            return RecordNotWritten::Left::Old;
        }
    } catch (const StorageError&) {
        // The old record did not decode: what is there now is not it.
    }
    return RecordNotWritten::Left::Torn;
}

void RecordFile::writeRun(std::int64_t first, std::span<const unsigned char> records)
{
    const auto count = static_cast<std::int64_t>(records.size() / kRecordSize);
    if (first <= 0 || first > kMaxRecord - count) {
        fail(first, noRecord(first + count));
    }
    const off_t offset = offsetOf(first);
    const std::int64_t oldSize = size();
    std::size_t written = 0;
    const int error = writeAt(records.data(), records.size(), offset, written);
    if (error == 0) {
        return;
    }
    const auto whole = static_cast<std::int64_t>(written / kRecordSize);
    core::Message what{.text = Text::StorageCannotBeWritten, .cause = {reasonOf(error)}};
    const std::int64_t wholeEnd = offset + whole * static_cast<std::int64_t>(kRecordSize);
    if (written % kRecordSize != 0 && offset + static_cast<std::int64_t>(written) > oldSize &&
        retried([&] { return systemCalls().ftruncate(m_fd, static_cast<off_t>(std::max(oldSize, wholeEnd))); }) != 0) {
        what = {.text = Text::StoragePartNotCutOff,
                .cause = {what, because(Text::StorageReason, std::strerror(errno))}};
    }
    throw RunCutShort(*m_name, first + whole, what, whole);
}

bool RecordFile::lock(std::optional<std::chrono::milliseconds> wait)
{
    if (!wait) {
        return tryLock(true);
    }
    const auto deadline = std::chrono::steady_clock::now() + *wait;
    for (;;) {
        if (tryLock(false)) {
            return true;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kLockPoll, deadline - now));
    }
}

bool RecordFile::cannotLockHere(int error)
{
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS;
}

bool RecordFile::tryLock(bool block)
{
    const SystemCalls& calls = systemCalls();
    if (m_lockKind == LockKind::Flock) {
        if (retried([&] { return calls.flock(m_fd, LOCK_EX | (block ? 0 : LOCK_NB)); }) == 0) {
            return true;
        }
        if (!block && errno == EWOULDBLOCK) {
            return false;
        }
        if (!cannotLockHere(errno)) {
            fail(0, because(Text::StorageCannotBeLocked, std::strerror(errno)));
        }
        m_flockError = errno;
        m_lockKind = LockKind::OpenFileFcntl;
    }
    for (;;) {
        // The whole file, however long it grows. A lock of the open file, like flock's, is not
        // let go when this process closes another opening of the file, as a process's lock is;
        // that one serves only kernels without the other.
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        const bool ofd = m_lockKind == LockKind::OpenFileFcntl;
        const int command = ofd ? (block ? F_OFD_SETLKW : F_OFD_SETLK) : (block ? F_SETLKW : F_SETLK);
        if (retried([&] { return calls.fcntlLock(m_fd, command, &whole); }) == 0) {
            return true;
        }
        const int error = errno;
        if (!block && (error == EAGAIN || error == EACCES)) {
            return false;
        }
        if (ofd && error == EINVAL) {
            m_lockKind = LockKind::ProcessFcntl;
            continue;
        }
        if (cannotLockHere(error)) {
            throw LockUnavailable(*m_name, 0,
                                  {.text = Text::StorageNoLockHere,
                                   .cause = {because(Text::StorageReason, std::strerror(m_flockError)),
                                             because(Text::StorageReason, std::strerror(error))}});
        }
        fail(0, because(Text::StorageCannotBeLocked, std::strerror(error)));
    }
}

void RecordFile::sync(std::optional<core::Message> consequence)
{
    if (retried([&] { return systemCalls().fdatasync(m_fd); }) != 0) {
        core::Message what = because(Text::StorageCannotBeFlushed, std::strerror(errno));
        if (consequence) {
            consequence->cause = {std::move(what)};
            what = std::move(*consequence);
        }
        fail(0, what);
    }
}

}  // namespace talvoria::storage

#include "storage/record_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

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

constexpr const char* kFolder = "is a folder, not a file";

// The largest record number whose offset still fits a file offset.
constexpr std::int64_t kMaxRecord = INT64_MAX / static_cast<std::int64_t>(kRecordSize);

}  // namespace

StorageError::StorageError(std::string file, std::int64_t record, const std::string& reason)
    : std::runtime_error(describe(file, record, reason)), m_file(std::move(file)), m_record(record)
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
    auto need = [&](std::size_t n, const char* what) {
        if (bytes.size() < n) {
            throw StorageError(file, record, std::string("the file ends inside the ") + what);
        }
    };
    need(2, "tag");
    const std::uint16_t tag = readU16(bytes, 0);
    switch (tag) {
    case kTagEmpty: return std::monostate{};
    case kTagInt16:
        need(4, "16-bit number");
        return static_cast<std::int32_t>(static_cast<std::int16_t>(readU16(bytes, 2)));
    case kTagInt32: {
        need(6, "32-bit number");
        std::uint32_t u = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            u |= static_cast<std::uint32_t>(bytes[2 + i]) << (8 * i);
        }
        return static_cast<std::int32_t>(u);
    }
    case kTagText: {
        need(4, "text length");
        const std::size_t length = readU16(bytes, 2);
        if (length > kMaxTextBytes) {
            throw StorageError(file, record,
                               "the text length " + std::to_string(length) + " runs past the end of the record");
        }
        need(4 + length, "text");
        return std::string_view(reinterpret_cast<const char*>(bytes.data()) + 4, length);
    }
    default: throw StorageError(file, record, "unknown tag " + std::to_string(tag));
    }
}

RecordFile::RecordFile(const std::filesystem::path& path, const std::string& name, Mode mode) : m_name(&name)
{
    // Non-blocking, so that a pipe in place of a file fails instead of waiting for a writer.
    const int flags = (mode == Mode::Read ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NONBLOCK;
    m_fd = ::open(path.c_str(), flags);
    if (m_fd < 0 && errno == ENOENT) {
        m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
        if (m_fd < 0) {
            fail(0, std::string("cannot be created: ") + std::strerror(errno));
        }
    }
    if (m_fd < 0) {
        fail(0, errno == EISDIR ? std::string(kFolder) : std::string("cannot be opened: ") + std::strerror(errno));
    }
}

RecordFile::~RecordFile()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

void RecordFile::fail(std::int64_t record, const std::string& what) const
{
    throw StorageError(*m_name, record, what);
}

void RecordFile::failRead(std::int64_t record) const
{
    // A folder opens for reading; it fails at the first read.
    if (errno == EISDIR) {
        fail(0, kFolder);
    }
    fail(record, std::string("cannot be read: ") + std::strerror(errno));
}

Value RecordFile::read(std::int64_t record) const
{
    if (record <= 0 || record > kMaxRecord) {
        fail(record, "there is no record " + std::to_string(record));
    }
    RecordBytes buffer{};
    const auto offset = static_cast<off_t>((record - 1) * static_cast<std::int64_t>(kRecordSize));
    std::size_t got = 0;
    while (got < buffer.size()) {
        const ssize_t n = ::pread(m_fd, buffer.data() + got, buffer.size() - got, offset + static_cast<off_t>(got));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            failRead(record);
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    return decodeRecord(std::span(buffer.data(), got), *m_name, record);
}

void RecordFile::readRange(std::int64_t first, std::int64_t count,
                           const std::function<void(std::int64_t, const ValueView&)>& onRecord) const
{
    if (first <= 0 || first > kMaxRecord) {
        fail(first, "there is no record " + std::to_string(first));
    }
    count = std::min(count, kMaxRecord - first + 1);
    if (count <= 0) {
        return;
    }
    struct stat st {};
    if (::fstat(m_fd, &st) != 0) {
        fail(0, std::string("cannot be examined: ") + std::strerror(errno));
    }
    if (S_ISDIR(st.st_mode)) {
        fail(0, kFolder);
    }
    const auto fileSize = static_cast<std::uint64_t>(std::max<off_t>(st.st_size, 0));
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
        std::size_t got = 0;
        while (got < size) {
            const ssize_t n = ::pread(m_fd, chunk.get() + got, size - got, static_cast<off_t>(offset + got));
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
        fail(record, "there is no record " + std::to_string(record));
    }
    const RecordBytes bytes = encodeRecord(value);
    const auto offset = static_cast<off_t>((record - 1) * static_cast<std::int64_t>(kRecordSize));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(m_fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(record, std::string("cannot be written: ") + std::strerror(errno));
        }
        done += static_cast<std::size_t>(n);
    }
}

void RecordFile::sync()
{
    if (::fdatasync(m_fd) != 0) {
        fail(0, std::string("cannot be flushed to the disk: ") + std::strerror(errno));
    }
}

}  // namespace talvoria::storage

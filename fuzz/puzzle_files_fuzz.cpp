// Feeds arbitrary bytes to the record reader and the list reads as a count file and a phrase file.
#include "storage/puzzle_files.h"
#include "storage/record_file.h"

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using talvoria::storage::PuzzleFiles;
using talvoria::storage::PuzzleList;
using talvoria::storage::StorageError;

const std::filesystem::path& folder()
{
    static const std::filesystem::path path = [] {
        // Memory-backed where there is such a folder: every input is written out twice.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        auto p = base / ("talvoria-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return path;
}

void write(const char* name, const std::uint8_t* data, std::size_t size)
{
    const int fd = ::open((folder() / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, data, size) != static_cast<ssize_t>(size)) {
        std::abort();
    }
    ::close(fd);
}

}  // namespace

// The input's first two bytes say how many of the rest belong to the count file; the remainder
// is the phrase file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    const std::size_t rest = size - 2;
    const std::size_t split = rest == 0 ? 0 : (static_cast<std::size_t>(data[0] | data[1] << 8)) % (rest + 1);
    write("stats.dat", data + 2, split);
    write("words.dat", data + 2 + split, rest - split);

    const PuzzleFiles files(folder(), PuzzleFiles::Flush::Never);
    try {
        const std::int32_t count = files.readCount(PuzzleList::Regular);
        if (count < 0 || count > talvoria::storage::kMaxCount) {
            std::abort();  // readCount must refuse such a count
        }
        // A count far past the end of the phrase file would only exercise the allocator.
        if (count <= static_cast<std::int64_t>((rest - split) / talvoria::storage::kRecordSize) + 64) {
            const auto phrases = files.readAll(PuzzleList::Regular);
            if (phrases.size() != static_cast<std::size_t>(count)) {
                std::abort();
            }
        }
        files.readPhrase(PuzzleList::Regular, 1);
    } catch (const StorageError&) {
    }
    for (std::int64_t record = 1; record <= 4; ++record) {
        try {
            files.readPhrase(PuzzleList::Regular, record);
        } catch (const StorageError&) {
        }
    }
    for (std::size_t start = 2; start < size; start += talvoria::storage::kRecordSize) {
        const std::size_t length = std::min(talvoria::storage::kRecordSize, size - start);
        try {
            talvoria::storage::decodeRecord({data + start, length}, "fuzz", 1);
        } catch (const StorageError&) {
        }
    }
    return 0;
}

// Faults put under the storage's system calls by plan: errors, short transfers, interruptions.
#pragma once

#include "storage/system_calls.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace talvoria::testing {

enum class Call { Open, Pread, Pwrite, Ftruncate, Fdatasync, Flock, Fcntl, Fstat, Close };

// Calls `first` to `first + times - 1` (counted from 0) of one kind on one file, named without
// its folder, fail with `error`; with `error` 0 they move at most `bytes` bytes (pread, pwrite).
struct Fault {
    Call call;
    std::string file;
    int first = 0;
    int times = 1;
    int error = 0;
    std::size_t bytes = 0;
};

// While it lives the storage's calls go through it. One at a time.
class FaultShim {
public:
    explicit FaultShim(std::vector<Fault> faults = {});
    ~FaultShim();
    FaultShim(const FaultShim&) = delete;
    FaultShim& operator=(const FaultShim&) = delete;

    void add(const Fault& fault) { m_faults.push_back(fault); }
    // How many calls of the kind were made on the file, and how many of them were made to fail.
    int calls(Call call, const std::string& file) const;
    int faultsMade() const { return m_faultsMade; }
    // Descriptors opened through the shim and not yet closed.
    std::size_t openFiles() const { return m_names.size(); }
    // Bytes the reads handed over.
    std::size_t bytesRead() const { return m_bytesRead; }

    // Runs before each call, with its kind and file.
    std::function<void(Call, const std::string&)> beforeCall;

private:
    // The fault for this call, counting it; nullptr to pass it through.
    const Fault* faultFor(Call call, const std::string& file);
    std::string nameOf(int fd) const;

    static int open(const char* path, int flags, mode_t mode);
    static ssize_t pread(int fd, void* buffer, size_t size, off_t offset);
    static ssize_t pwrite(int fd, const void* buffer, size_t size, off_t offset);
    static int ftruncate(int fd, off_t size);
    static int fdatasync(int fd);
    static int flock(int fd, int operation);
    static int fcntlLock(int fd, int command, struct flock* lock);
    static int fstat(int fd, struct stat* status);
    static int close(int fd);

    std::vector<Fault> m_faults;
    std::map<std::pair<Call, std::string>, int> m_counts;
    std::map<int, std::string> m_names;
    int m_faultsMade = 0;
    std::size_t m_bytesRead = 0;
};

}  // namespace talvoria::testing

/*
 * Stands between the storage code and the operating system, so that chosen system calls on chosen
 * files fail or move fewer bytes than asked. Constructing a shim puts its static functions in the
 * storage code's call table, and destroying it puts the real ones back. Each function finds the
 * file's name, asks faultFor whether this call is to go wrong, and otherwise passes it on. Names
 * are learnt in open and forgotten in close, as the calls between carry only a descriptor. All of
 * this works through one global pointer, so one shim may exist at a time.
 */
#include "fault_shim.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace talvoria::testing {
namespace {

// The table holds plain function pointers, which carry no object; the static functions reach their
// shim through this.
FaultShim* current = nullptr;

}  // namespace

FaultShim::FaultShim(std::vector<Fault> faults) : m_faults(std::move(faults))
{
    current = this;
    storage::systemCalls() = {&FaultShim::open,      &FaultShim::pread,     &FaultShim::pwrite,
                              &FaultShim::ftruncate, &FaultShim::fdatasync, &FaultShim::flock,
                              &FaultShim::fcntlLock, &FaultShim::fstat,     &FaultShim::close};
}

FaultShim::~FaultShim()
{
    // The real calls go back first, so that no function of the shim can be reached once `current`
    // is null.
    storage::systemCalls() = storage::realSystemCalls();
    current = nullptr;
}

// Counts the calls made to fail as well as the real ones. `file` is a bare file name without its
// folder.
int FaultShim::calls(Call call, const std::string& file) const
{
    const auto found = m_counts.find({call, file});
    return found == m_counts.end() ? 0 : found->second;
}

// Empty for a descriptor that was not opened through this shim or has been closed.
std::string FaultShim::nameOf(int fd) const
{
    const auto found = m_names.find(fd);
    return found == m_names.end() ? std::string() : found->second;
}

const Fault* FaultShim::faultFor(Call call, const std::string& file)
{
    // Runs before the call is counted, for every intercepted call, whether or not a fault follows.
    if (beforeCall) {
        beforeCall(call, file);
    }
    // The index starts at 0 for each pair of call and file: a fault with `first` 2 and `times` 1
    // hits the third such call alone. If several faults match, the first in the list wins.
    const int index = m_counts[{call, file}]++;
    for (const Fault& fault : m_faults) {
        if (fault.call == call && fault.file == file && index >= fault.first && index < fault.first + fault.times) {
            ++m_faultsMade;
            return &fault;
        }
    }
    return nullptr;
}

int FaultShim::open(const char* path, int flags, mode_t mode)
{
    const std::string name = std::filesystem::path(path).filename().string();
    if (const Fault* fault = current->faultFor(Call::Open, name)) {
        errno = fault->error;
        return -1;
    }
    const int fd = storage::realSystemCalls().open(path, flags, mode);
    if (fd >= 0) {
        // The system reuses descriptor numbers, so this replaces whatever name the number had
        // before.
        current->m_names[fd] = name;
    }
    return fd;
}

ssize_t FaultShim::pread(int fd, void* buffer, size_t size, off_t offset)
{
    if (const Fault* fault = current->faultFor(Call::Pread, current->nameOf(fd))) {
        // An error of 0 means a short read instead of a failure: with `bytes` 10, a request for
        // 100 reads 10.
        if (fault->error != 0) {
            errno = fault->error;
            return -1;
        }
        size = std::min(size, fault->bytes);
    }
    // A fault with `bytes` 0 returns 0, as at the end of a file, without a real call.
    const ssize_t n = size == 0 ? 0 : storage::realSystemCalls().pread(fd, buffer, size, offset);
    if (n > 0) {
        current->m_bytesRead += static_cast<std::size_t>(n);
    }
    return n;
}

ssize_t FaultShim::pwrite(int fd, const void* buffer, size_t size, off_t offset)
{
    if (const Fault* fault = current->faultFor(Call::Pwrite, current->nameOf(fd))) {
        if (fault->error != 0) {
            errno = fault->error;
            return -1;
        }
        // The shortened write does take place, so the file is left holding the first `bytes`
        // bytes, as after a real partial write.
        size = std::min(size, fault->bytes);
    }
    return size == 0 ? 0 : storage::realSystemCalls().pwrite(fd, buffer, size, offset);
}

namespace {

// The fault's error, or the real call.
template <class Real> int failOr(const Fault* fault, Real&& real)
{
    if (fault) {
        errno = fault->error;
        return -1;
    }
    return real();
}

}  // namespace

int FaultShim::ftruncate(int fd, off_t size)
{
    return failOr(current->faultFor(Call::Ftruncate, current->nameOf(fd)),
                  [&] { return storage::realSystemCalls().ftruncate(fd, size); });
}

int FaultShim::fdatasync(int fd)
{
    return failOr(current->faultFor(Call::Fdatasync, current->nameOf(fd)),
                  [&] { return storage::realSystemCalls().fdatasync(fd); });
}

int FaultShim::flock(int fd, int operation)
{
    // The operation is not looked at: locking and unlocking share one count, and a fault's `first`
    // must allow for both.
    return failOr(current->faultFor(Call::Flock, current->nameOf(fd)),
                  [&] { return storage::realSystemCalls().flock(fd, operation); });
}

int FaultShim::fcntlLock(int fd, int command, struct flock* lock)
{
    return failOr(current->faultFor(Call::Fcntl, current->nameOf(fd)),
                  [&] { return storage::realSystemCalls().fcntlLock(fd, command, lock); });
}

int FaultShim::fstat(int fd, struct stat* status)
{
    return failOr(current->faultFor(Call::Fstat, current->nameOf(fd)),
                  [&] { return storage::realSystemCalls().fstat(fd, status); });
}

int FaultShim::close(int fd)
{
    // The name is taken and dropped before the real close, because the number may be given out
    // again as soon as that returns. Unlike in the other functions, faultFor and its hook run
    // after the real call.
    const std::string name = current->nameOf(fd);
    current->m_names.erase(fd);
    // A close that reports a failure has still released the descriptor.
    const int result = storage::realSystemCalls().close(fd);
    return failOr(current->faultFor(Call::Close, name), [&] { return result; });
}

}  // namespace talvoria::testing

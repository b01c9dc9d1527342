/*
 * Builds one constant table of the system's own calls and one writable copy of it, both on first
 * use.
 */
#include "storage/system_calls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace talvoria::storage {

const SystemCalls& realSystemCalls()
{
    // open and fcntl are variadic, so lambdas give them the table's fixed signatures.
    static const SystemCalls calls{
        [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
        ::pread,
        ::pwrite,
        ::ftruncate,
        ::fdatasync,
        ::flock,
        [](int fd, int command, struct flock* lock) { return ::fcntl(fd, command, lock); },
        ::fstat,
        ::close,
    };
    return calls;
}

SystemCalls& systemCalls()
{
    static SystemCalls calls = realSystemCalls();
    return calls;
}

}  // namespace talvoria::storage

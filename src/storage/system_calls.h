// The system calls the record files make, in one table that tests can fill with faulty ones.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace talvoria::storage {

// Each entry behaves as the system call of its name (open takes its mode always; fcntlLock is
// fcntl with one of the lock commands).
struct SystemCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*pread)(int fd, void* buffer, size_t size, off_t offset);
    ssize_t (*pwrite)(int fd, const void* buffer, size_t size, off_t offset);
    int (*ftruncate)(int fd, off_t size);
    int (*fdatasync)(int fd);
    int (*flock)(int fd, int operation);
    int (*fcntlLock)(int fd, int command, struct flock* lock);
    int (*fstat)(int fd, struct stat* status);
    int (*close)(int fd);
};

// The system's own calls.
const SystemCalls& realSystemCalls();

// The calls the record files make: the system's own unless a test has put others in their
// place. A test replaces them only while no other thread uses the puzzle files.
SystemCalls& systemCalls();

}  // namespace talvoria::storage

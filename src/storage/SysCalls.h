#pragma once
// The system calls behind the record files, behind a seam so that tests can
// make any one of them fail with a chosen errno.

#include <sys/stat.h>
#include <sys/types.h>

namespace dossiera {

class SysCalls {
public:
    virtual ~SysCalls() = default;
    virtual int open(const char *path, int flags, mode_t mode);
    virtual int close(int fd);
    virtual ssize_t pread(int fd, void *buffer, size_t count, off_t offset);
    virtual ssize_t pwrite(int fd, const void *buffer, size_t count, off_t offset);
    virtual int fdatasync(int fd);
    virtual int fstat(int fd, struct stat *status);
    virtual int ftruncate(int fd, off_t length);
    virtual int fchmod(int fd, mode_t mode);
    virtual int rename(const char *from, const char *to);
    virtual int unlink(const char *path);
    virtual int mkdir(const char *path, mode_t mode);
    // F_OFD_SETLKW lock (type F_WRLCK) or unlock (F_UNLCK) of one byte.
    virtual int lockByte(int fd, short type, off_t offset);
    // The same write lock without waiting: -1 with EAGAIN (or EACCES) when
    // another open file description holds it.
    virtual int tryLockByte(int fd, off_t offset);
    // F_OFD write lock (F_WRLCK) or unlock (F_UNLCK) of every byte from
    // offset on (length 0); waits when `wait`, otherwise -1 with EAGAIN (or
    // EACCES) when another open file description holds part of it.
    virtual int lockFrom(int fd, short type, off_t offset, bool wait);
    // Read-only shared mapping of the first length bytes of the file; a null
    // pointer (errno set) when the system refuses.
    virtual void *map(int fd, size_t length);
    virtual int unmap(void *address, size_t length);

    // The calls in force; a null pointer restores the real ones.
    static SysCalls &current();
    static void install(SysCalls *calls);
};

// Writes all `size` bytes at `offset` through the calls in force, looping on
// short writes and interruptions: 0, or the errno of the failure (ENOSPC
// when the system stops taking bytes).
int writeFully(int fd, const char *data, size_t size, off_t offset);

} // namespace dossiera

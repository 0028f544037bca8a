#pragma once
// The system calls behind the record files, behind a seam so that tests can
// make any one of them fail with a chosen errno.

#include <QtGlobal>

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
    virtual int fsync(int fd);
    virtual int fstat(int fd, struct stat *status);
    virtual int stat(const char *path, struct stat *status);
    // Sets the file's modification time to now.
    virtual int touch(const char *path);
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
    // Asks (F_OFD_GETLK) whether one byte could be write-locked, taking
    // nothing: 0 when the system answers, -1 with errno when it refuses locks.
    virtual int testLock(int fd, off_t offset);
    // F_OFD write lock (type F_WRLCK) or unlock (F_UNLCK) of every byte from
    // offset on; without waiting (EAGAIN or EACCES) unless wait is true.
    virtual int lockRange(int fd, short type, off_t offset, bool wait);
    // Read-only shared mapping of the first length bytes of the file; a null
    // pointer (errno set) when the system refuses.
    virtual void *map(int fd, size_t length);
    virtual int unmap(void *address, size_t length);
    // A monotonic clock in milliseconds, and a pause: waits for locks go
    // through them, so that tests can let minutes pass at once.
    virtual qint64 nowMs();
    virtual void sleepMs(int milliseconds);

    // The calls in force; a null pointer restores the real ones.
    static SysCalls &current();
    static void install(SysCalls *calls);
};

// Writes all `size` bytes at `offset` through the calls in force, looping on
// short writes and interruptions: 0, or the errno of the failure (ENOSPC
// when the system stops taking bytes).
int writeFully(int fd, const char *data, size_t size, off_t offset);

// Makes the entries of a folder (files created or removed in it) durable:
// 0, or the errno of the failure.
int syncFolder(const char *path);
// Makes a file's contents durable, opening it by name: 0, or the errno of
// the failure.
int syncFile(const char *path);

} // namespace dossiera

/*
 * Gives each system call of the record files a virtual method whose default forwards straight to
 * the POSIX call, and current() hands out either an installed replacement or a static real
 * instance. The free helpers writeFully, syncFolder and syncFile go through current() too, so a
 * replacement reaches them as well. open, ftruncate and the lock calls repeat on EINTR, and every
 * lock is an open-file-description (F_OFD) lock on a byte or a range.
 */
#include "storage/SysCalls.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace dossiera {

namespace {
// Not owned: whoever installs it keeps it alive until it is uninstalled with a null pointer.
SysCalls *g_installed = nullptr;
}

int SysCalls::open(const char *path, int flags, mode_t mode)
{
    int fd;
    do {
        // O_CLOEXEC is always added, so descriptors are not inherited by programs started later.
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int SysCalls::close(int fd) { return ::close(fd); }

ssize_t SysCalls::pread(int fd, void *buffer, size_t count, off_t offset)
{
    // A single call: short transfers and EINTR are handled by callers such as writeFully.
    return ::pread(fd, buffer, count, offset);
}

ssize_t SysCalls::pwrite(int fd, const void *buffer, size_t count, off_t offset)
{
    return ::pwrite(fd, buffer, count, offset);
}

int SysCalls::fdatasync(int fd) { return ::fdatasync(fd); }

int SysCalls::fsync(int fd) { return ::fsync(fd); }

int SysCalls::fstat(int fd, struct stat *status) { return ::fstat(fd, status); }

int SysCalls::stat(const char *path, struct stat *status) { return ::stat(path, status); }

// Null times set both the access and modification times to now; the path is taken relative to the
// working folder.
int SysCalls::touch(const char *path) { return ::utimensat(AT_FDCWD, path, nullptr, 0); }

int SysCalls::ftruncate(int fd, off_t length)
{
    int result;
    do {
        result = ::ftruncate(fd, length);
    } while (result < 0 && errno == EINTR);
    return result;
}

int SysCalls::fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }

int SysCalls::rename(const char *from, const char *to) { return ::rename(from, to); }

int SysCalls::unlink(const char *path) { return ::unlink(path); }

int SysCalls::mkdir(const char *path, mode_t mode) { return ::mkdir(path, mode); }

namespace {

// A length of 1 covers one byte; a length of 0 covers every byte from offset on, including bytes
// past the current end.
int setLock(int fd, int command, short type, off_t offset, off_t length = 1)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = offset;
    lock.l_len = length;
    int result;
    do {
        // A signal that cuts short a waiting lock makes the call start waiting again.
        result = ::fcntl(fd, command, &lock);
    } while (result < 0 && errno == EINTR);
    return result;
}

} // namespace

int SysCalls::lockByte(int fd, short type, off_t offset)
{
    return setLock(fd, F_OFD_SETLKW, type, offset);
}

int SysCalls::tryLockByte(int fd, off_t offset)
{
    return setLock(fd, F_OFD_SETLK, F_WRLCK, offset);
}

int SysCalls::testLock(int fd, off_t offset)
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = offset;
    lock.l_len = 1;
    // Only whether the query succeeded is returned; the lock state written into `lock` is never
    // examined.
    return ::fcntl(fd, F_OFD_GETLK, &lock) == 0 ? 0 : -1;
}

int SysCalls::lockRange(int fd, short type, off_t offset, bool wait)
{
    return setLock(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, type, offset, 0);
}

void *SysCalls::map(int fd, size_t length)
{
    // A shared read-only mapping from offset 0, so writes made to the file after mapping show
    // through it.
    void *address = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, 0);
    return address == MAP_FAILED ? nullptr : address;
}

int SysCalls::unmap(void *address, size_t length) { return ::munmap(address, length); }

qint64 SysCalls::nowMs()
{
    using namespace std::chrono;
    // The steady clock does not jump when the wall clock is set.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SysCalls::sleepMs(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

SysCalls &SysCalls::current()
{
    // The real instance is made on the first call and lives until the program ends.
    static SysCalls real;
    return g_installed ? *g_installed : real;
}

void SysCalls::install(SysCalls *calls) { g_installed = calls; }

int writeFully(int fd, const char *data, size_t size, off_t offset)
{
    SysCalls &sys = SysCalls::current();
    size_t done = 0;
    while (done < size) {
        // The offset moves on with the bytes done: after 1000 of 4096 bytes the next write starts
        // 1000 bytes later and asks for 3096.
        const ssize_t n = sys.pwrite(fd, data + done, size - done, offset + off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        // A write that takes nothing would loop for ever, so it ends here as a full disk.
        if (n == 0)
            return ENOSPC;
        done += size_t(n);
    }
    return 0;
}

namespace {

int syncOpened(const char *path, int flags)
{
    SysCalls &sys = SysCalls::current();
    const int fd = sys.open(path, flags, 0);
    if (fd < 0)
        return errno;
    // errno is taken before close, which could otherwise change it; a failing close is not
    // reported.
    const int error = sys.fsync(fd) == 0 ? 0 : errno;
    sys.close(fd);
    return error;
}

} // namespace

int syncFolder(const char *path)
{
    // O_DIRECTORY makes the open fail when the path is not a folder.
    return syncOpened(path, O_RDONLY | O_DIRECTORY);
}

int syncFile(const char *path)
{
    return syncOpened(path, O_RDONLY);
}

} // namespace dossiera

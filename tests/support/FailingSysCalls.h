#pragma once
// System calls that fail on demand: the Nth call of one kind fails with a
// chosen errno, and writes can be cut short to test the write loop.

#include "storage/SysCalls.h"

#include <cerrno>

namespace dossiera::test {

class FailingSysCalls : public SysCalls {
public:
    enum class Call { Open, Pread, Pwrite, Fdatasync, Fstat, Lock, Rename, Mkdir, Map, Ftruncate, TryLock, Unlink };

    FailingSysCalls() { SysCalls::install(this); }
    ~FailingSysCalls() override { SysCalls::install(nullptr); }

    // The nth call (1-based, counted from now) of that kind fails with error.
    void failOn(Call call, int nth, int error)
    {
        m_call = call;
        m_remaining = nth;
        m_error = error;
    }
    // Each write moves at most this many bytes (0: no limit).
    void limitWritesTo(size_t bytes) { m_writeLimit = bytes; }
    int writes = 0;

    int open(const char *path, int flags, mode_t mode) override
    {
        return trip(Call::Open) ? -1 : SysCalls::open(path, flags, mode);
    }
    ssize_t pread(int fd, void *buffer, size_t count, off_t offset) override
    {
        return trip(Call::Pread) ? -1 : SysCalls::pread(fd, buffer, count, offset);
    }
    ssize_t pwrite(int fd, const void *buffer, size_t count, off_t offset) override
    {
        if (trip(Call::Pwrite))
            return -1;
        ++writes;
        if (m_writeLimit && count > m_writeLimit)
            count = m_writeLimit;
        return SysCalls::pwrite(fd, buffer, count, offset);
    }
    int fdatasync(int fd) override { return trip(Call::Fdatasync) ? -1 : SysCalls::fdatasync(fd); }
    int fstat(int fd, struct stat *status) override
    {
        return trip(Call::Fstat) ? -1 : SysCalls::fstat(fd, status);
    }
    int ftruncate(int fd, off_t length) override
    {
        return trip(Call::Ftruncate) ? -1 : SysCalls::ftruncate(fd, length);
    }
    int unlink(const char *path) override { return trip(Call::Unlink) ? -1 : SysCalls::unlink(path); }
    int tryLockByte(int fd, off_t offset) override
    {
        return trip(Call::TryLock) ? -1 : SysCalls::tryLockByte(fd, offset);
    }
    int rename(const char *from, const char *to) override
    {
        return trip(Call::Rename) ? -1 : SysCalls::rename(from, to);
    }
    int mkdir(const char *path, mode_t mode) override
    {
        return trip(Call::Mkdir) ? -1 : SysCalls::mkdir(path, mode);
    }
    void *map(int fd, size_t length) override
    {
        return trip(Call::Map) ? nullptr : SysCalls::map(fd, length);
    }
    int lockByte(int fd, short type, off_t offset) override
    {
        return trip(Call::Lock) ? -1 : SysCalls::lockByte(fd, type, offset);
    }

private:
    bool trip(Call call)
    {
        if (call != m_call || m_remaining <= 0)
            return false;
        if (--m_remaining > 0)
            return false;
        errno = m_error;
        return true;
    }

    Call m_call = Call::Open;
    int m_remaining = 0;
    int m_error = 0;
    size_t m_writeLimit = 0;
};

} // namespace dossiera::test

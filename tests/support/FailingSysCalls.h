#pragma once
// System calls that fail on demand: the Nth call of one kind fails with a
// chosen errno, writes can be cut short to test the write loop, and every
// lock can be refused as on a folder without lock service. Its clock is its
// own: a pause moves it on at once, so waits for a lock take no real time.

#include "storage/SysCalls.h"

#include <cerrno>
#include <functional>

namespace dossiera::test {

class FailingSysCalls : public SysCalls {
public:
    enum class Call { Open, Pread, Pwrite, Fdatasync, Fstat, Lock, Rename, Mkdir, Map, Ftruncate, TryLock, Unlink,
                      TestLock, Stat, Fsync };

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
    // Every byte-range lock call fails with error (ENOLCK, EOPNOTSUPP, ENOSYS).
    void refuseLocks(int error) { m_refusal = error; }
    // Milliseconds spent in pauses since this object was made.
    qint64 slept() const { return m_slept; }

    qint64 nowMs() override { return m_start + m_slept; }
    void sleepMs(int milliseconds) override
    {
        m_slept += milliseconds;
        if (onSleep)
            onSleep();
    }
    // Called at every pause: what other copies do meanwhile.
    std::function<void()> onSleep;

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
    int fsync(int fd) override { return trip(Call::Fsync) ? -1 : SysCalls::fsync(fd); }
    int stat(const char *path, struct stat *status) override
    {
        return trip(Call::Stat) ? -1 : SysCalls::stat(path, status);
    }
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
        return refused() || trip(Call::TryLock) ? -1 : SysCalls::tryLockByte(fd, offset);
    }
    int testLock(int fd, off_t offset) override
    {
        return refused() || trip(Call::TestLock) ? -1 : SysCalls::testLock(fd, offset);
    }
    int lockRange(int fd, short type, off_t offset, bool wait) override
    {
        return refused() || trip(wait ? Call::Lock : Call::TryLock) ? -1 : SysCalls::lockRange(fd, type, offset, wait);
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
        return refused() || trip(Call::Lock) ? -1 : SysCalls::lockByte(fd, type, offset);
    }

private:
    bool refused()
    {
        if (!m_refusal)
            return false;
        errno = m_refusal;
        return true;
    }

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
    int m_refusal = 0;
    qint64 m_start = SysCalls::nowMs();
    qint64 m_slept = 0;
};

} // namespace dossiera::test

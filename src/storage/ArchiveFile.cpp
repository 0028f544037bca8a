#include "storage/ArchiveFile.h"

#include "storage/AppPaths.h"
#include "storage/SysCalls.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>

namespace dossiera {

namespace {

// Lock bytes live far past any data.
constexpr off_t kAppendLock = off_t(1) << 40;
off_t rewriteLock(int index) { return kAppendLock + 1 + index; }

class ByteLock {
public:
    ByteLock(int fd, off_t offset) : m_fd(fd), m_offset(offset)
    {
        m_locked = SysCalls::current().lockByte(fd, F_WRLCK, offset) == 0;
        if (!m_locked)
            m_error = errno;
    }
    ~ByteLock()
    {
        if (m_locked)
            SysCalls::current().lockByte(m_fd, F_UNLCK, m_offset);
    }
    bool locked() const { return m_locked; }
    int error() const { return m_error; }

private:
    int m_fd;
    off_t m_offset;
    bool m_locked = false;
    int m_error = 0;
};

} // namespace

ArchiveFile::ArchiveFile(const QString &name, int recordSize)
    : m_path(AppPaths::file(name)), m_recordSize(recordSize)
{
}

ArchiveFile::~ArchiveFile()
{
    Close();
}

void ArchiveFile::fail(int error) const
{
    throw ArchiveError(error);
}

void ArchiveFile::OpenOrCreate()
{
    Close();
    m_index = 0;
    m_appending = false;
    const QByteArray path = QFile::encodeName(m_path);
    SysCalls &sys = SysCalls::current();
    int fd = sys.open(path.constData(), O_RDWR, 0);
    if (fd < 0 && errno == ENOENT) {
        fd = sys.open(path.constData(), O_RDWR | O_CREAT | O_EXCL, 0666);
        if (fd < 0 && errno == EEXIST) // another copy created it first
            fd = sys.open(path.constData(), O_RDWR, 0);
    }
    if (fd < 0)
        fail(errno);
    m_fd = fd;
}

qint64 ArchiveFile::fileSize() const
{
    if (m_fd < 0)
        fail(EBADF);
    struct stat status {};
    if (SysCalls::current().fstat(m_fd, &status) != 0)
        fail(errno);
    return status.st_size;
}

int ArchiveFile::Count() const
{
    return int(fileSize() / m_recordSize);
}

void ArchiveFile::Seek(int index)
{
    const int count = Count();
    if (index < 0 || index > count)
        fail(EINVAL);
    m_index = index;
    m_appending = index == count;
}

QByteArray ArchiveFile::Read()
{
    if (m_fd < 0 || m_index < 0)
        fail(EBADF);
    QByteArray record(m_recordSize, '\0');
    qint64 done = 0;
    const qint64 offset = qint64(m_index) * m_recordSize;
    while (done < m_recordSize) {
        const ssize_t n = SysCalls::current().pread(m_fd, record.data() + done,
                                                    size_t(m_recordSize - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail(errno);
        if (n == 0)
            fail(EIO); // at or past the end, or an incomplete last record
        done += n;
    }
    ++m_index;
    m_appending = false;
    return record;
}

void ArchiveFile::writeWhole(const QByteArray &record, qint64 offset)
{
    SysCalls &sys = SysCalls::current();
    qint64 done = 0;
    while (done < m_recordSize) {
        const ssize_t n = sys.pwrite(m_fd, record.constData() + done, size_t(m_recordSize - done),
                                     off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail(errno);
        if (n == 0)
            fail(ENOSPC);
        done += n;
    }
    if (sys.fdatasync(m_fd) != 0)
        fail(errno);
}

void ArchiveFile::Write(const QByteArray &record)
{
    if (m_fd < 0)
        fail(EBADF);
    if (record.size() != m_recordSize)
        fail(EINVAL);
    if (!m_appending && m_index < Count()) {
        ByteLock lock(m_fd, rewriteLock(m_index));
        if (!lock.locked())
            fail(lock.error());
        writeWhole(record, qint64(m_index) * m_recordSize);
        ++m_index;
        m_appending = false;
        return;
    }
    Append(record);
}

int ArchiveFile::Append(const QByteArray &record)
{
    if (m_fd < 0)
        fail(EBADF);
    if (record.size() != m_recordSize)
        fail(EINVAL);
    ByteLock lock(m_fd, kAppendLock);
    if (!lock.locked())
        fail(lock.error());
    const int index = int(fileSize() / m_recordSize);
    writeWhole(record, qint64(index) * m_recordSize);
    m_index = index + 1;
    m_appending = true;
    return index;
}

void ArchiveFile::Close()
{
    if (m_fd >= 0) {
        SysCalls::current().close(m_fd);
        m_fd = -1;
    }
}

void ArchiveFile::scan(const std::function<bool(int, const char *)> &visit)
{
    constexpr qint64 kChunk = 1 << 20;
    const int count = Count();
    const int perChunk = int(std::max<qint64>(1, kChunk / m_recordSize));
    QByteArray buffer(qint64(perChunk) * m_recordSize, '\0');
    m_index = 0;
    while (m_index < count) {
        const int wanted = std::min(perChunk, count - m_index);
        const qint64 bytes = qint64(wanted) * m_recordSize;
        const qint64 offset = qint64(m_index) * m_recordSize;
        qint64 done = 0;
        while (done < bytes) {
            const ssize_t n = SysCalls::current().pread(m_fd, buffer.data() + done, size_t(bytes - done),
                                                        off_t(offset + done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                fail(errno);
            if (n == 0)
                break; // the file shrank: no such thing here, but stop cleanly
            done += n;
        }
        const int got = int(done / m_recordSize);
        for (int i = 0; i < got; ++i) {
            const int index = m_index++;
            if (!visit(index, buffer.constData() + qint64(i) * m_recordSize))
                return;
        }
        if (got < wanted)
            fail(EIO);
    }
}

} // namespace dossiera

#include "storage/ArchiveFile.h"

#include "storage/AppPaths.h"
#include "storage/RewriteJournal.h"
#include "storage/SysCalls.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>

namespace dossiera {

namespace {

// Lock bytes live far past any data.
constexpr off_t kAppendLock = off_t(1) << 40;
off_t rewriteLock(int index) { return kAppendLock + 1 + index; }

// Some network mounts refuse byte-range locks altogether. There the program
// writes without them, as copies that never lock always have; any other
// refusal is an access failure.
bool locksUnsupported(int error)
{
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS;
}

class ByteLock {
public:
    enum Wait { Blocking, NonBlocking };

    ByteLock(int fd, off_t offset, Wait wait = Blocking) : m_fd(fd), m_offset(offset)
    {
        SysCalls &sys = SysCalls::current();
        m_locked = (wait == Blocking ? sys.lockByte(fd, F_WRLCK, offset) : sys.tryLockByte(fd, offset)) == 0;
        if (!m_locked)
            m_error = errno;
    }
    ~ByteLock()
    {
        if (m_locked)
            SysCalls::current().lockByte(m_fd, F_UNLCK, m_offset);
    }
    ByteLock(const ByteLock &) = delete;
    ByteLock &operator=(const ByteLock &) = delete;

    // Locked, or on a file system without locks.
    bool usable() const { return m_locked || locksUnsupported(m_error); }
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
    try {
        recoverRewrites();
    } catch (const ArchiveError &) {
        Close();
        throw;
    }
}

void ArchiveFile::recoverRewrites()
{
    const QList<int> journals = RewriteJournal::present(m_path);
    for (int index : journals)
        recoverRewrite(index);
}

void ArchiveFile::recoverRewrite(int index)
{
    // While another copy holds the record's rewrite lock its rewrite is
    // still under way and the journal is its own.
    const ByteLock lock(m_fd, rewriteLock(index), ByteLock::NonBlocking);
    if (lock.usable())
        putBack(index);
}

void ArchiveFile::putBack(int index)
{
    // One byte more than a whole journal tells an overlong one.
    const qint64 limit = RewriteJournal::sizeFor(m_recordSize) + 1;
    const std::optional<QByteArray> bytes = RewriteJournal::read(m_path, index, limit);
    if (!bytes)
        return; // none, or finished in the meantime
    const std::optional<RewriteJournal::Entry> entry = RewriteJournal::decode(*bytes);
    // A journal cut short was written before its record was touched; one of
    // another size or past the end is not ours. Neither says anything about
    // the record.
    if (entry && entry->recordSize == m_recordSize && entry->index == index && index < Count())
        writeWhole(entry->record, qint64(index) * m_recordSize);
    RewriteJournal::remove(m_path, index);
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

QByteArray ArchiveFile::readWhole(qint64 offset, qint64 size) const
{
    QByteArray bytes(size, '\0');
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = SysCalls::current().pread(m_fd, bytes.data() + done, size_t(size - done),
                                                    off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail(errno);
        if (n == 0)
            fail(EIO); // at or past the end, or an incomplete last record
        done += n;
    }
    return bytes;
}

QByteArray ArchiveFile::Read()
{
    if (m_fd < 0 || m_index < 0)
        fail(EBADF);
    QByteArray record = readWhole(qint64(m_index) * m_recordSize, m_recordSize);
    ++m_index;
    m_appending = false;
    return record;
}

void ArchiveFile::writeWhole(const QByteArray &record, qint64 offset)
{
    if (const int error = writeFully(m_fd, record.constData(), size_t(m_recordSize), off_t(offset)))
        fail(error);
    if (SysCalls::current().fdatasync(m_fd) != 0)
        fail(errno);
}

void ArchiveFile::Write(const QByteArray &record)
{
    if (m_fd < 0)
        fail(EBADF);
    if (record.size() != m_recordSize)
        fail(EINVAL);
    if (!m_appending && m_index < Count()) {
        rewrite(m_index, record);
        ++m_index;
        m_appending = false;
        return;
    }
    Append(record);
}

void ArchiveFile::rewrite(int index, const QByteArray &record)
{
    const ByteLock lock(m_fd, rewriteLock(index));
    if (!lock.usable())
        fail(lock.error());
    // A copy that stopped half way since this file was opened may have left
    // the record torn: put it back before its bytes become the journal.
    putBack(index);
    const qint64 offset = qint64(index) * m_recordSize;
    const QByteArray old = readWhole(offset, m_recordSize);
    RewriteJournal::write(m_path, m_recordSize, index, old);
    try {
        writeWhole(record, offset);
    } catch (const ArchiveError &) {
        // Put the old record back at once. Should that fail too, the journal
        // stays and the next opener puts it back.
        try {
            writeWhole(old, offset);
            RewriteJournal::remove(m_path, index);
        } catch (const ArchiveError &) {
        }
        throw;
    }
    // Should the removal fail, the save is reported as failed: the next
    // opener finds the journal and puts the old record back.
    RewriteJournal::remove(m_path, index);
}

int ArchiveFile::Append(const QByteArray &record)
{
    if (m_fd < 0)
        fail(EBADF);
    if (record.size() != m_recordSize)
        fail(EINVAL);
    const ByteLock lock(m_fd, kAppendLock);
    if (!lock.usable())
        fail(lock.error());
    const qint64 size = fileSize();
    const int index = int(size / m_recordSize);
    const qint64 offset = qint64(index) * m_recordSize;
    // The bytes of an incomplete last record, put back if the append fails.
    const QByteArray tail = readWhole(offset, size - offset);
    try {
        writeWhole(record, offset);
    } catch (const ArchiveError &) {
        cutBack(size, offset, tail);
        throw;
    }
    m_index = index + 1;
    m_appending = true;
    return index;
}

void ArchiveFile::cutBack(qint64 size, qint64 tailOffset, const QByteArray &tail) const
{
    // Best effort: the failure being reported is the append's own.
    SysCalls &sys = SysCalls::current();
    if (sys.ftruncate(m_fd, off_t(size)) == 0
        && writeFully(m_fd, tail.constData(), size_t(tail.size()), off_t(tailOffset)) == 0)
        sys.fdatasync(m_fd);
}

namespace {

// One lock over the append byte and every rewrite byte.
class RangeHold : public ArchiveFile::WriteHold {
public:
    explicit RangeHold(int fd) : m_fd(fd) {}
    ~RangeHold() override { SysCalls::current().lockFrom(m_fd, F_UNLCK, kAppendLock, false); }

private:
    int m_fd;
};

// Stands for the locks on a file system that refuses them.
class NoHold : public ArchiveFile::WriteHold {};

} // namespace

std::unique_ptr<ArchiveFile::WriteHold> ArchiveFile::holdWrites(HoldWait wait)
{
    if (m_fd < 0)
        fail(EBADF);
    const bool blocking = wait == HoldWait::Blocking;
    if (SysCalls::current().lockFrom(m_fd, F_WRLCK, kAppendLock, blocking) == 0)
        return std::make_unique<RangeHold>(m_fd);
    const int error = errno;
    if (!blocking && (error == EAGAIN || error == EACCES))
        return nullptr;
    if (locksUnsupported(error))
        return std::make_unique<NoHold>();
    fail(error);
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

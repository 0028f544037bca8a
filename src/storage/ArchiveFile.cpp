#include "storage/ArchiveFile.h"

#include "storage/AppPaths.h"
#include "storage/LockFile.h"
#include "storage/RewriteJournal.h"
#include "storage/SysCalls.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <thread>
#include <unistd.h>

namespace dossiera {

namespace {

// Lock bytes live far past any data.
constexpr off_t kAppendLock = off_t(1) << 40;
off_t rewriteLock(int index) { return kAppendLock + 1 + index; }

// Some network mounts refuse byte-range locks altogether. There the program
// takes the lock file instead; any other refusal is an access failure.
bool locksUnsupported(int error)
{
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS;
}

bool lockBusy(int error)
{
    return error == EAGAIN || error == EACCES;
}

// The mark left in a folder where some copy found byte-range locks refused.
const QString kMarkName = QStringLiteral("Blocchi-su-file.dossiera");
const QByteArray kMarkText =
    "Questa cartella non concede i blocchi di byte ai file: le copie di Dossiera che la usano\n"
    "proteggono ogni scrittura con un file .lock accanto all'archivio. Non cancellare.\n";

// How long the copy that marks the folder waits before its first write.
// Copies using byte-range locks look for the mark under their lock just
// before each write, and a write lasts milliseconds (one record written and
// synced): once this has passed, every write that started before the mark
// existed is over, and every later one takes the lock file too.
constexpr int kMarkGraceMs = 3000;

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

    bool locked() const { return m_locked; }
    int error() const { return m_error; }

private:
    int m_fd;
    off_t m_offset;
    bool m_locked = false;
    int m_error = 0;
};

} // namespace

// The lock of one write (an append, a rewrite, a recovery): the byte-range
// lock, the lock file, or both, as the open's lock kind says. A byte-range
// lock refused here turns the open to the lock file for good.
class ArchiveFile::WriteLock {
public:
    WriteLock(ArchiveFile &file, off_t byte, bool wait)
    {
        if (file.m_hold) { // this object already holds every write lock
            m_held = true;
            return;
        }
        if (file.m_lockKind != LockKind::LockFile) {
            m_byte.emplace(file.m_fd, byte, wait ? ByteLock::Blocking : ByteLock::NonBlocking);
            if (!m_byte->locked()) {
                const int error = m_byte->error();
                m_byte.reset();
                if (!locksUnsupported(error)) {
                    if (wait || !lockBusy(error))
                        file.fail(error);
                    return; // busy
                }
                file.m_lockKind = LockKind::LockFile;
            } else if (file.m_lockKind == LockKind::ByteRange && file.markPresent()) {
                file.m_lockKind = LockKind::Both;
            }
        }
        if (file.m_lockKind != LockKind::ByteRange) {
            m_file.emplace(file.lockFilePath());
            if (!m_file->lock(wait ? LockFile::Wait::Bounded : LockFile::Wait::Once)) {
                m_file.reset();
                m_byte.reset();
                if (wait)
                    file.fail(EAGAIN);
                return; // busy
            }
            file.ensureMark();
        }
        m_held = true;
    }
    WriteLock(const WriteLock &) = delete;
    WriteLock &operator=(const WriteLock &) = delete;

    bool held() const { return m_held; }

private:
    std::optional<ByteLock> m_byte;
    std::optional<LockFile> m_file; // released first
    bool m_held = false;
};

// Every write lock at once, for as long as the caller keeps it. The byte
// range from the append byte on covers the append byte and every record's
// byte; it lives on a duplicate of the descriptor, so that the lock (which
// belongs to the open file description) outlasts a Close of the file.
//
// The lock file is taken whatever the kind: copies that write under the lock
// file alone cannot see byte-range locks, and a hold can last long enough for
// such a copy to mark the folder and write after its grace. The lock file's
// time is renewed while the hold lives, so that other hosts never take it
// for a dead copy's.
class ArchiveFile::HeldWrites : public ArchiveFile::WriteHold {
public:
    explicit HeldWrites(ArchiveFile &owner) : m_owner(&owner), m_file(owner.lockFilePath()) {}
    ~HeldWrites() override
    {
        if (m_renewer.joinable()) {
            {
                const std::lock_guard<std::mutex> guard(m_mutex);
                m_stop = true;
            }
            m_wake.notify_all();
            m_renewer.join();
        }
        m_file.unlock();
        if (m_fd >= 0) {
            SysCalls::current().lockRange(m_fd, F_UNLCK, kAppendLock, false);
            ::close(m_fd);
        }
        if (m_owner)
            m_owner->m_hold = nullptr;
    }

    // False when another copy holds a write lock and wait is false.
    bool take(bool wait)
    {
        ArchiveFile &owner = *m_owner;
        if (owner.m_lockKind != LockKind::LockFile) {
            const int fd = ::fcntl(owner.m_fd, F_DUPFD_CLOEXEC, 0);
            if (fd < 0)
                owner.fail(errno);
            if (SysCalls::current().lockRange(fd, F_WRLCK, kAppendLock, wait) == 0) {
                m_fd = fd;
            } else {
                const int error = errno;
                ::close(fd);
                if (!locksUnsupported(error)) {
                    if (wait || !lockBusy(error))
                        owner.fail(error);
                    return false;
                }
                owner.m_lockKind = LockKind::LockFile;
            }
        }
        if (!m_file.lock(wait ? LockFile::Wait::Bounded : LockFile::Wait::Once)) {
            if (wait)
                owner.fail(EAGAIN);
            return false;
        }
        owner.ensureMark();
        m_renewer = std::thread([this] { renewUntilStopped(); });
        return true;
    }
    void detach() { m_owner = nullptr; }

private:
    void renewUntilStopped()
    {
        std::unique_lock<std::mutex> guard(m_mutex);
        while (!m_wake.wait_for(guard, std::chrono::milliseconds(LockFile::kRenewMs), [this] { return m_stop; }))
            m_file.renew();
    }

    ArchiveFile *m_owner;
    LockFile m_file;
    int m_fd = -1;
    std::thread m_renewer;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
};

ArchiveFile::ArchiveFile(const QString &name, int recordSize)
    : m_path(AppPaths::file(name)), m_recordSize(recordSize)
{
}

ArchiveFile::~ArchiveFile()
{
    if (m_hold)
        m_hold->detach();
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
        chooseLockKind();
        recoverRewrites();
    } catch (const ArchiveError &) {
        Close();
        throw;
    }
}

// Decided at every opening, and the same for two copies on one folder: a
// copy whose byte-range locks are refused uses the lock file and marks the
// folder; a copy whose locks are granted uses them, and the lock file too
// once it sees the mark (checked again under its lock before each write).
void ArchiveFile::chooseLockKind()
{
    m_markKnown = false;
    if (SysCalls::current().testLock(m_fd, kAppendLock) != 0) {
        if (!locksUnsupported(errno))
            fail(errno);
        m_lockKind = LockKind::LockFile;
    } else {
        m_lockKind = markPresent() ? LockKind::Both : LockKind::ByteRange;
    }
}

bool ArchiveFile::markPresent() const
{
    const QByteArray mark = QFile::encodeName(QFileInfo(m_path).absolutePath() + u'/' + kMarkName);
    struct stat status {};
    // Anything but a clear "no such file" counts as marked: the lock file
    // on top costs time, never records.
    return SysCalls::current().stat(mark.constData(), &status) == 0 || errno != ENOENT;
}

void ArchiveFile::ensureMark()
{
    if (m_lockKind != LockKind::LockFile || m_markKnown)
        return;
    const QString folder = QFileInfo(m_path).absolutePath();
    const QByteArray mark = QFile::encodeName(folder + u'/' + kMarkName);
    SysCalls &sys = SysCalls::current();
    const int fd = sys.open(mark.constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0 && errno != EEXIST)
        fail(errno);
    if (fd >= 0) {
        const int error = writeFully(fd, kMarkText.constData(), size_t(kMarkText.size()), 0);
        sys.close(fd);
        if (error)
            fail(error);
        if (const int syncError = syncFolder(QFile::encodeName(folder).constData()))
            fail(syncError);
        sys.sleepMs(kMarkGraceMs); // under the lock file: later copies wait too
    }
    m_markKnown = true;
}

std::unique_ptr<ArchiveFile::WriteHold> ArchiveFile::holdWrites(HoldWait wait)
{
    if (m_fd < 0)
        fail(EBADF);
    if (m_hold)
        return std::make_unique<WriteHold>(); // the outer hold covers it
    auto hold = std::make_unique<HeldWrites>(*this);
    if (!hold->take(wait == HoldWait::Blocking))
        return nullptr;
    m_hold = hold.get();
    return hold;
}

void ArchiveFile::recoverRewrites()
{
    const QList<int> journals = RewriteJournal::present(m_path);
    for (int index : journals)
        recoverRewrite(index);
}

void ArchiveFile::recoverRewrite(int index)
{
    // While another copy holds the record's lock (of either kind) its
    // rewrite is still under way and the journal is its own.
    const WriteLock lock(*this, rewriteLock(index), false);
    if (lock.held())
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
    // the record. A record that already is the new one was rewritten to the
    // end: its journal outlived it only because a power cut lost the removal.
    if (entry && entry->recordSize == m_recordSize && entry->index == index && index < Count()) {
        const qint64 offset = qint64(index) * m_recordSize;
        if (!entry->newChecksum || RewriteJournal::checksum(readWhole(offset, m_recordSize)) != *entry->newChecksum)
            writeWhole(entry->record, offset);
    }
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
    const WriteLock lock(*this, rewriteLock(index), true);
    // A copy that stopped half way since this file was opened may have left
    // the record torn: put it back before its bytes become the journal.
    putBack(index);
    const qint64 offset = qint64(index) * m_recordSize;
    const QByteArray old = readWhole(offset, m_recordSize);
    RewriteJournal::write(m_path, m_recordSize, index, old, record);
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
    const WriteLock lock(*this, kAppendLock, true);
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

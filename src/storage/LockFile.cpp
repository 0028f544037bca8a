#include "storage/LockFile.h"

#include "storage/ArchiveFile.h"
#include "storage/SysCalls.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace dossiera {

namespace {

const QByteArray kMark = "dossiera-lock";
constexpr qint64 kMostRead = 1024; // far more than a lock file holds

// The start of process pid in clock ticks since boot (field 22 of
// /proc/<pid>/stat, readable for every user's processes); nothing when
// it cannot be read.
std::optional<qulonglong> processStart(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.readAll();
    // The command name may hold blanks and parentheses: count after the last ')'.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 1).simplified().split(' ');
    bool ok = false;
    const qulonglong start = fields.size() > 19 ? fields.at(19).toULongLong(&ok) : 0;
    return ok ? std::optional(start) : std::nullopt;
}

struct Holder {
    qint64 pid = 0;
    qulonglong start = 0;
    QByteArray host;
    QByteArray machine;
    QByteArray boot;
};

const Holder &self()
{
    static const Holder me = [] {
        Holder h;
        h.pid = ::getpid();
        h.start = processStart(h.pid).value_or(0);
        h.host = QSysInfo::machineHostName().toUtf8();
        h.machine = QSysInfo::machineUniqueId();
        h.boot = QSysInfo::bootUniqueId();
        return h;
    }();
    return me;
}

QByteArray contents(const Holder &h)
{
    return kMark + '\n' + QByteArray::number(h.pid) + '\n' + QByteArray::number(h.start) + '\n' + h.host + '\n'
           + h.machine + '\n' + h.boot + '\n';
}

std::optional<Holder> parse(const QByteArray &bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() != 7 || lines.at(0) != kMark || !lines.at(6).isEmpty())
        return std::nullopt;
    Holder h;
    bool pidOk = false;
    bool startOk = false;
    h.pid = lines.at(1).toLongLong(&pidOk);
    h.start = lines.at(2).toULongLong(&startOk);
    h.host = lines.at(3);
    h.machine = lines.at(4);
    h.boot = lines.at(5);
    if (!pidOk || !startOk || h.pid <= 0 || h.pid > INT_MAX || h.host.isEmpty())
        return std::nullopt;
    return h;
}

// What a waiter sees of a lock file: which file it is, and what it holds.
struct Sight {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modifiedNs = 0;
    QByteArray bytes;
    bool operator==(const Sight &) const = default;
};

// Nothing when the file is gone.
std::optional<Sight> look(const QByteArray &path)
{
    SysCalls &sys = SysCalls::current();
    struct stat status {};
    if (sys.stat(path.constData(), &status) != 0)
        return std::nullopt; // gone, or unreachable: the next create tells which
    Sight sight;
    sight.device = status.st_dev;
    sight.inode = status.st_ino;
    sight.size = status.st_size;
    sight.modifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    const int fd = sys.open(path.constData(), O_RDONLY, 0);
    if (fd < 0)
        return errno == ENOENT ? std::nullopt : std::optional(sight); // unreadable: judged as damaged
    QByteArray bytes(kMostRead, '\0');
    qint64 done = 0;
    while (done < kMostRead) {
        const ssize_t n = sys.pread(fd, bytes.data() + done, size_t(kMostRead - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    sys.close(fd);
    bytes.truncate(done);
    sight.bytes = bytes;
    return sight;
}

bool processGone(const Holder &h)
{
    if (::kill(pid_t(h.pid), 0) != 0 && errno == ESRCH)
        return true;
    // That pid may now be another process: compare start times.
    const std::optional<qulonglong> start = processStart(h.pid);
    return start && *start != h.start;
}

// Since when this process has seen each lock file unchanged, by path.
struct Watch {
    Sight sight;
    qint64 since = 0;
};

bool unchangedLongEnough(const QByteArray &path, const Sight &sight)
{
    static QMutex mutex;
    static QHash<QByteArray, Watch> watches;
    const QMutexLocker locker(&mutex);
    const qint64 now = SysCalls::current().nowMs();
    auto it = watches.find(path);
    if (it == watches.end() || !(it->sight == sight)) {
        watches.insert(path, Watch{sight, now});
        return false;
    }
    return now - it->since >= LockFile::kStaleAfterMs;
}

bool isStale(const QByteArray &path, const Sight &sight)
{
    const std::optional<Holder> holder = parse(sight.bytes);
    const Holder &me = self();
    if (holder && holder->host == me.host && holder->machine == me.machine) {
        if (holder->boot != me.boot)
            return true; // the host has restarted since
        return processGone(*holder);
    }
    return unchangedLongEnough(path, sight);
}

} // namespace

LockFile::LockFile(QString path) : m_path(std::move(path)) {}

LockFile::~LockFile()
{
    unlock();
}

LockFile::Attempt LockFile::create()
{
    SysCalls &sys = SysCalls::current();
    const QByteArray file = QFile::encodeName(m_path);
    const int fd = sys.open(file.constData(), O_RDWR | O_CREAT | O_EXCL, 0666);
    if (fd < 0 && errno == EEXIST)
        return Attempt::Busy;
    if (fd < 0)
        throw ArchiveError(errno);
    // Not synced: a lock file whose content a power cut loses reads as
    // damaged and is broken as stale. Closed at once so that a network
    // share shows the content to the other hosts.
    const QByteArray bytes = contents(self());
    int error = writeFully(fd, bytes.constData(), size_t(bytes.size()), 0);
    struct stat status {};
    if (!error && sys.fstat(fd, &status) != 0)
        error = errno;
    sys.close(fd);
    if (error) {
        sys.unlink(file.constData());
        throw ArchiveError(error);
    }
    m_device = status.st_dev;
    m_inode = status.st_ino;
    m_locked = true;
    return Attempt::Taken;
}

LockFile::Attempt LockFile::attempt()
{
    if (create() == Attempt::Taken)
        return Attempt::Taken;
    const QByteArray file = QFile::encodeName(m_path);
    const std::optional<Sight> sight = look(file);
    if (!sight)
        return Attempt::Gone;
    if (!isStale(file, *sight))
        return Attempt::Busy;

    LockFile breaker(m_path + QStringLiteral(".break"));
    if (breaker.create() != Attempt::Taken) {
        // Another copy is breaking it, or died doing so: that file is judged
        // by the same rules and removed when stale.
        const QByteArray breakFile = QFile::encodeName(breaker.path());
        const std::optional<Sight> other = look(breakFile);
        if (other && isStale(breakFile, *other))
            SysCalls::current().unlink(breakFile.constData());
        return Attempt::Busy;
    }
    // Removed only if it is still the very file judged stale.
    const std::optional<Sight> again = look(file);
    if (again && *again == *sight && SysCalls::current().unlink(file.constData()) != 0 && errno != ENOENT)
        return Attempt::Busy; // cannot be removed: wait as for a live holder
    return Attempt::Gone;
}

bool LockFile::lock(Wait wait)
{
    if (m_locked)
        return true;
    SysCalls &sys = SysCalls::current();
    const qint64 deadline = sys.nowMs() + kWaitMs;
    int pause = 1;
    for (int gone = 0;;) {
        const Attempt result = attempt();
        if (result == Attempt::Taken)
            return true;
        // Gone: removed meanwhile, try again at once (a few times in a row).
        if (result == Attempt::Gone && ++gone < 8)
            continue;
        gone = 0;
        if (wait == Wait::Once || sys.nowMs() >= deadline)
            return false;
        sys.sleepMs(pause);
        pause = std::min(pause * 2, 32);
    }
}

void LockFile::unlock()
{
    if (!m_locked)
        return;
    m_locked = false;
    // Best effort: a lock file left behind is broken as stale. One that is
    // not ours any more (broken after a long stall) is left to its holder.
    SysCalls &sys = SysCalls::current();
    const QByteArray file = QFile::encodeName(m_path);
    struct stat status {};
    if (sys.stat(file.constData(), &status) == 0 && status.st_dev == m_device && status.st_ino == m_inode)
        sys.unlink(file.constData());
}

void LockFile::renew()
{
    if (m_locked)
        SysCalls::current().touch(QFile::encodeName(m_path).constData());
}

} // namespace dossiera

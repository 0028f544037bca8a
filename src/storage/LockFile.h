#pragma once
// A lock that works where a folder refuses byte-range locks (NFS without its
// lock service, some SMB mounts and NAS boxes): a file beside the archive,
// "Clienti.pro.lock", made with O_CREAT|O_EXCL, which those file systems
// honour, and removed when the write is done. Whoever creates it holds the
// lock.
//
// It holds, one item a line: "dossiera-lock", the holder's process id, the
// start time of that process (clock ticks since boot, as /proc tells it),
// host name, machine id and boot id. A lock file left by a copy that died is
// broken:
// - on the same host (same host name and machine id), at once when the host
//   has restarted since, or its process is gone, or that pid now belongs to
//   a process started at another time;
// - otherwise (another host, or a file that cannot be read as above: empty,
//   garbage, cut short), when this copy has seen it unchanged (same file,
//   size, content and modification time) for kStaleAfterMs on its own
//   monotonic clock. Clocks that disagree between workstations and the file
//   server therefore never make a live lock look old. A write holds the lock
//   for about a millisecond; a long hold (WriteHold) renews the file's time
//   every kRenewMs. 15 s is thousands of times the longest write.
// kWaitMs is longer than kStaleAfterMs, so a lock left by a dead copy is
// always broken within one wait; a live holder is waited for that long, then
// the caller reports the access failure.
//
// Breaking is serialized by a second lock file ("Clienti.pro.lock.break",
// held for microseconds): under it the stale file is checked again and
// removed only if it is still the very file judged stale, so two copies
// that break at once never remove a fresh lock taken in between.
//
// Qt's QLockFile is not used: with flock() refused on the lock file itself
// (as on these very folders) it warns at every lock and never removes a
// stale lock file (its removal needs that flock), so one crash would block
// every copy for good.

#include <QString>

#include <sys/types.h>

namespace dossiera {

class LockFile {
public:
    static constexpr int kWaitMs = 20000;
    static constexpr int kStaleAfterMs = 15000;
    static constexpr int kRenewMs = 5000;

    // Bounded: waits up to kWaitMs. Once: one try (a stale file is broken
    // all the same).
    enum class Wait { Bounded, Once };

    explicit LockFile(QString path);
    ~LockFile();
    LockFile(const LockFile &) = delete;
    LockFile &operator=(const LockFile &) = delete;

    // True once held; false when another copy holds it. Throws ArchiveError
    // when the file cannot be made (no permission, disk full).
    bool lock(Wait wait);
    // Removes the file, unless it is no longer ours.
    void unlock();
    bool isLocked() const { return m_locked; }
    // Renews the modification time, telling waiters on other hosts that
    // the holder lives.
    void renew();
    QString path() const { return m_path; }

private:
    enum class Attempt { Taken, Busy, Gone };
    Attempt attempt();
    Attempt create();

    QString m_path;
    bool m_locked = false;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

} // namespace dossiera

// Cost of the lock file: an append as the program does it on a folder that
// refuses byte-range locks (lock file created, record written and synced,
// lock file removed) against the same append on a folder that grants them
// (byte-range lock, record written and synced, unlock). Same records, one
// process, the two alternated, each side in a folder of its own on the disk
// the program would use. Fails when the lock file costs twice the byte-range
// lock or more. Run by hand: build/bench/bench/bench_locks (Release tree).

#include "storage/AppPaths.h"
#include "storage/ArchiveFile.h"
#include "storage/SysCalls.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>

using namespace dossiera;

namespace {

constexpr int kRecordSize = 3372;
constexpr int kRounds = 400;
constexpr double kRatioTarget = 2;
const QString kFile = QStringLiteral("Clienti.pro");

// The calls of a folder without lock service: every byte-range lock refused.
class RefusedLocks : public SysCalls {
public:
    int lockByte(int, short, off_t) override { return refuse(); }
    int tryLockByte(int, off_t) override { return refuse(); }
    int testLock(int, off_t) override { return refuse(); }
    int lockRange(int, short, off_t, bool) override { return refuse(); }

private:
    static int refuse()
    {
        errno = ENOLCK;
        return -1;
    }
};

double microseconds(qint64 nanoseconds, int count)
{
    return double(nanoseconds) / 1e3 / count;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString base = QCoreApplication::applicationDirPath();
    QTemporaryDir rangeDir(base + QStringLiteral("/bench-locks-range-XXXXXX"));
    QTemporaryDir fileDir(base + QStringLiteral("/bench-locks-file-XXXXXX"));
    AppPaths::setDataDir(rangeDir.path());
    ArchiveFile ranged(kFile, kRecordSize);
    AppPaths::setDataDir(fileDir.path());
    ArchiveFile locked(kFile, kRecordSize);
    AppPaths::setDataDir(QString());

    RefusedLocks refused;
    ranged.OpenOrCreate();
    SysCalls::install(&refused);
    locked.OpenOrCreate();
    // The first append marks the folder and waits its grace once: not timed.
    locked.Append(QByteArray(kRecordSize, 'w'));
    SysCalls::install(nullptr);
    ranged.Append(QByteArray(kRecordSize, 'w'));

    qint64 rangeNs = 0;
    qint64 fileNs = 0;
    QElapsedTimer timer;
    for (int i = 0; i < kRounds; ++i) {
        const QByteArray record(kRecordSize, char('a' + i % 26));
        timer.start();
        ranged.Append(record);
        rangeNs += timer.nsecsElapsed();
        SysCalls::install(&refused);
        timer.start();
        locked.Append(record);
        fileNs += timer.nsecsElapsed();
        SysCalls::install(nullptr);
    }
    SysCalls::install(&refused);
    locked.Close();
    SysCalls::install(nullptr);
    ranged.Close();

    const double ratio = double(fileNs) / double(rangeNs);
    std::printf("append under the byte-range lock %10.1f us\n", microseconds(rangeNs, kRounds));
    std::printf("append under the lock file       %10.1f us\n", microseconds(fileNs, kRounds));
    std::printf("ratio append_lockfile/append_rangelock %.2f\n", ratio);
    return ratio <= kRatioTarget ? 0 : 1;
}

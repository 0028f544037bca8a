// Cost of the rollback journal: an in-place rewrite of a client record as the
// program does it (journal written and synced, record written and synced,
// journal removed) against the same rewrite without a journal (lock, write,
// sync, unlock), alternated on one file in one process. Also the cost of the
// journal check when a file is opened. Fails when the rewrite with journal
// costs 3 times the plain one or more.
// Run by hand: build/bench/bench/bench_rewrite (Release tree).

#include "storage/AppPaths.h"
#include "storage/ArchiveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace dossiera;

namespace {

constexpr int kRecordSize = 3372;
constexpr int kRecords = 1000;
constexpr int kRounds = 300;
constexpr double kRatioTarget = 3;
const QString kFile = QStringLiteral("Clienti.pro");

// The rewrite without a journal: what a record rewrite was before it.
void plainRewrite(int fd, int index, const QByteArray &record)
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = (off_t(1) << 40) + 1 + index;
    lock.l_len = 1;
    ::fcntl(fd, F_OFD_SETLKW, &lock);
    if (::pwrite(fd, record.constData(), size_t(record.size()), off_t(index) * kRecordSize) != record.size()
        || ::fdatasync(fd) != 0)
        std::abort();
    lock.l_type = F_UNLCK;
    ::fcntl(fd, F_OFD_SETLK, &lock);
}

double microseconds(qint64 nanoseconds, int count)
{
    return double(nanoseconds) / 1e3 / count;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Next to the benchmark, on the disk the program would use, not in a
    // memory file system where a sync costs nothing.
    QTemporaryDir dir(QCoreApplication::applicationDirPath() + QStringLiteral("/bench-rewrite-XXXXXX"));
    AppPaths::setDataDir(dir.path());
    {
        QFile file(dir.filePath(kFile));
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(qint64(kRecords) * kRecordSize, 'a')) < 0)
            return 1;
    }

    ArchiveFile archive(kFile, kRecordSize);
    archive.OpenOrCreate();
    const int fd = ::open(QFile::encodeName(dir.filePath(kFile)).constData(), O_RDWR);
    qint64 withJournal = 0;
    qint64 without = 0;
    QElapsedTimer timer;
    for (int i = 0; i < kRounds; ++i) {
        const int index = (i * 37) % kRecords;
        const QByteArray record(kRecordSize, char('b' + i % 20));
        timer.start();
        archive.Seek(index);
        archive.Write(record);
        withJournal += timer.nsecsElapsed();
        timer.start();
        plainRewrite(fd, (index + 500) % kRecords, record);
        without += timer.nsecsElapsed();
    }
    archive.Close();
    ::close(fd);

    constexpr int opens = 2000;
    timer.start();
    for (int i = 0; i < opens; ++i) {
        archive.OpenOrCreate();
        archive.Close();
    }
    const qint64 openChecked = timer.nsecsElapsed();
    const QByteArray path = QFile::encodeName(dir.filePath(kFile));
    timer.start();
    for (int i = 0; i < opens; ++i)
        ::close(::open(path.constData(), O_RDWR | O_CLOEXEC));
    const qint64 openPlain = timer.nsecsElapsed();

    const double ratio = double(withJournal) / double(without);
    std::printf("rewrite with journal     %10.1f us\n", microseconds(withJournal, kRounds));
    std::printf("rewrite without journal  %10.1f us\n", microseconds(without, kRounds));
    std::printf("open with journal check  %10.1f us\n", microseconds(openChecked, opens));
    std::printf("open without             %10.1f us\n", microseconds(openPlain, opens));
    std::printf("ratio rewrite_with_journal/rewrite_without %.2f\n", ratio);
    return ratio < kRatioTarget ? 0 : 1;
}

// A backup of 100,000 clients, cases and deadlines (the search benchmark's
// archives) against Info-ZIP's zip at the same compression level on the
// same files, one run each. Our side includes what zip does not do: reading
// every record file under its write locks, and reading the whole backup back
// to check every entry before it is reported done.
//
// Last lines: "ratio backup/zip_cli <x>" and "peak_rss_mb <n>" (our process
// only; zip runs as a child). Targets: ratio <= 1.0, and memory that does
// not grow with the archives.

#include "ArchiveGenerator.h"
#include "backup/Backup.h"
#include "storage/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>
#include <sys/resource.h>

using namespace dossiera;

namespace {

constexpr int kRecords = 100000;
constexpr double kTarget = 1.0;
constexpr long kMemoryTargetMb = 64;

double seconds(const QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e9; }

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString zip = QStandardPaths::findExecutable(QStringLiteral("zip"));
    if (zip.isEmpty())
        qFatal("Info-ZIP zip is not installed (scripts/deps.sh installs it)");
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QCoreApplication::applicationDirPath() + QStringLiteral("/search-data");
    std::printf("archives in %s\n", qPrintable(folder));
    std::fflush(stdout);
    const bench::GeneratedArchives files = bench::generateArchives(folder, kRecords);
    AppPaths::setDataDir(folder);
    const QString out = folder + QStringLiteral("/bench-backup-out");
    QDir(out).removeRecursively();
    QDir().mkpath(out);

    Backup::Options options;
    options.folder = out;
    options.taken = QDateTime::currentDateTime();
    options.level = Backup::kDefaultLevel;
    QElapsedTimer timer;
    timer.start();
    const Backup::Result ours = Backup::create(options);
    const double oursSeconds = seconds(timer);
    if (ours.status != Backup::Status::Done)
        qFatal("the backup failed: %s", qPrintable(ours.message));

    QProcess reference;
    reference.setWorkingDirectory(folder);
    timer.restart();
    reference.start(zip, {QStringLiteral("-q"), QStringLiteral("-%1").arg(Backup::kDefaultLevel),
                          out + QStringLiteral("/reference.zip"), QFileInfo(files.clients).fileName(),
                          QFileInfo(files.cases).fileName(), QFileInfo(files.deadlines).fileName()});
    if (!reference.waitForFinished(-1) || reference.exitCode() != 0)
        qFatal("zip failed");
    const double zipSeconds = seconds(timer);

    const qint64 input = QFileInfo(files.clients).size() + QFileInfo(files.cases).size()
                         + QFileInfo(files.deadlines).size();
    std::printf("input_mb %.1f\n", double(input) / (1 << 20));
    std::printf("backup_s %.2f (%.1f MB, written and checked)\n", oursSeconds,
                double(QFileInfo(ours.path).size()) / (1 << 20));
    std::printf("zip_cli_s %.2f (%.1f MB, level %d)\n", zipSeconds,
                double(QFileInfo(out + QStringLiteral("/reference.zip")).size()) / (1 << 20), Backup::kDefaultLevel);
    QDir(out).removeRecursively();

    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const long peakMb = usage.ru_maxrss / 1024;
    const double ratio = oursSeconds / zipSeconds;
    if (ratio > kTarget || peakMb > kMemoryTargetMb)
        std::printf("target missed: backup <= %.1f x zip, <= %ld MB\n", kTarget, kMemoryTargetMb);
    std::printf("ratio backup/zip_cli %.2f\n", ratio);
    std::printf("peak_rss_mb %ld\n", peakMb);
    return ratio <= kTarget && peakMb <= kMemoryTargetMb ? 0 : 1;
}

// Speed and memory of the client export: 100,000 plausible clients read from
// "Clienti.pro" into the export grid and written to "Clienti.xls", against
// reading the record file and writing the same number of bytes with write().
// Each side runs several times in turn on the same warm files; the best time
// of each counts. Run by hand (Release): build/bench/bench/bench_export

#include "ClientRecords.h"

#include "clients/ClientOutput.h"
#include "clients/SchedaCliente.h"
#include "output/ArchiveGrids.h"
#include "output/Spreadsheet.h"
#include "storage/AppPaths.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace dossiera;

namespace {

constexpr int kClients = 100000;
constexpr int kRounds = 5;
constexpr double kRatioTarget = 2.0;
constexpr qsizetype kChunk = 1 << 20;

bool writeArchive(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    bench::ClientRecords clients;
    for (int i = 0; i < kClients; ++i) {
        if (file.write(clients.next()) != SchedaCliente::kSize)
            return false;
    }
    return true;
}

// The export as the client export screen runs it, without its questions.
double exportClients(const QString &xls)
{
    QElapsedTimer timer;
    timer.start();
    const TextGrid grid = ArchiveGrids::load(SchedaCliente::fileName(), ClientOutput::grid());
    const auto outcome = Spreadsheet::write(xls, ClientOutput::sheet(), grid.rowCount(), Spreadsheet::rowsOf(grid));
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (grid.rowCount() != kClients || outcome != Spreadsheet::Outcome::Written) {
        std::fprintf(stderr, "the export failed\n");
        std::exit(2);
    }
    return ms;
}

// Reading the record file in large reads, then writing `bytes` bytes with
// write() and making them durable, as the export does with its file.
double rawReadPlusWrite(const QString &archive, const QString &out, qint64 bytes)
{
    QByteArray buffer(kChunk, 'x');
    QElapsedTimer timer;
    timer.start();
    const int in = ::open(QFile::encodeName(archive).constData(), O_RDONLY | O_CLOEXEC);
    qint64 checksum = 0;
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(in, buffer.data(), size_t(kChunk), at);
        if (n <= 0)
            break;
        checksum += buffer.at(0);
        at += n;
    }
    ::close(in);
    const int fd = ::open(QFile::encodeName(out).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    for (qint64 done = 0; done < bytes;) {
        const ssize_t n = ::write(fd, buffer.constData(), size_t(std::min<qint64>(kChunk, bytes - done)));
        if (n <= 0)
            break;
        done += n;
    }
    ::fdatasync(fd);
    ::close(fd);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    return checksum == -1 ? 0 : ms; // keeps the reads
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    AppPaths::setDataDir(dir.path());
    const QString archive = AppPaths::file(SchedaCliente::fileName());
    const QString xls = AppPaths::file(QStringLiteral("Clienti.xls"));
    const QString raw = AppPaths::file(QStringLiteral("raw.bin"));
    if (!writeArchive(archive)) {
        std::fprintf(stderr, "cannot write the archive in %s\n", qPrintable(dir.path()));
        return 2;
    }

    exportClients(xls); // warms the page cache and gives the file's size
    const qint64 bytes = QFile(xls).size();
    double best = 1e18, reference = 1e18;
    for (int round = 0; round < kRounds; ++round) {
        best = std::min(best, exportClients(xls));
        reference = std::min(reference, rawReadPlusWrite(archive, raw, bytes));
    }

    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const double ratio = best / reference;
    std::printf("clients %d, record file %.0f MB, export %.0f MB\n", kClients,
                double(kClients) * SchedaCliente::kSize / 1e6, double(bytes) / 1e6);
    std::printf("export_clients %.1f ms\n", best);
    std::printf("raw_read_plus_write %.1f ms\n", reference);
    std::printf("ratio export_clients/raw_read_plus_write %.2f\n", ratio);
    std::printf("peak_rss_mb %ld\n", long(usage.ru_maxrss / 1024));
    return ratio <= kRatioTarget ? 0 : 1;
}

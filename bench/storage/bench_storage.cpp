// Speed of the record files: a whole-archive scan (what lists and searches
// do) and appends with their lock and sync. Prints the figures and fails
// when a target is missed. Run by hand: build/test/bench/bench_storage

#include "storage/AppPaths.h"
#include "storage/ArchiveFile.h"
#include "storage/RecordLayout.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace dossiera;

namespace {

constexpr int kRecordSize = 3372; // a client record
constexpr int kRecords = 50000;
constexpr double kScanTargetMs = 1000;   // the whole archive, cold or warm
constexpr double kAppendTargetMs = 20;   // one saved record, with its sync

bool report(const char *what, double value, double target, const char *unit)
{
    const bool ok = value <= target;
    std::printf("%-34s %10.2f %s (target %.0f) %s\n", what, value, unit, target, ok ? "ok" : "MISSED");
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    AppPaths::setDataDir(dir.path());

    {
        QFile file(dir.filePath(QStringLiteral("Clienti.pro")));
        file.open(QIODevice::WriteOnly);
        const RecordLayout layout = {{"Cliente", 50}, {"Resto", 3320}};
        Record record(layout);
        for (int i = 0; i < kRecords; ++i) {
            record.setText(0, QStringLiteral("Cliente numero %1").arg(i));
            file.write(record.bytes());
        }
    }

    bool ok = true;
    ArchiveFile file(QStringLiteral("Clienti.pro"), kRecordSize);
    file.OpenOrCreate();
    QElapsedTimer timer;
    timer.start();
    qint64 matches = 0;
    file.scan([&](int, const char *record) {
        matches += record[1] == 'C';
        return true;
    });
    ok &= report("scan of 50,000 client records", double(timer.nsecsElapsed()) / 1e6, kScanTargetMs, "ms");
    ok &= matches == kRecords;

    const QByteArray record(kRecordSize, 'x');
    timer.restart();
    constexpr int appends = 200;
    for (int i = 0; i < appends; ++i)
        file.Append(record);
    ok &= report("append of one record", double(timer.nsecsElapsed()) / 1e6 / appends, kAppendTargetMs, "ms");
    file.Close();
    return ok ? 0 : 1;
}

// The check of the archives finds a planted stray tail, an overlong length
// byte, a deadline whose date does not parse, a leftover journal and a lock
// file; its repair takes a backup first, cuts the tail and keeps the cut
// bytes aside, and touches nothing else.

#include "BackupFixture.h"
#include "TempDataDir.h"
#include "backup/ArchiveCheck.h"
#include "backup/Backup.h"
#include "backup/BackupCheck.h"
#include "clients/SchedaCliente.h"
#include "diary/SchedaScadenza.h"
#include "storage/RecordLayout.h"
#include "storage/RewriteJournal.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace dossiera;
using namespace dossiera::test;

namespace {

// Builds one diary record with the given date text and a fixed client name; the planted fault test
// expects both an impossible day (31/02) and a date without leading zeros (5/3/2026) to count as
// bad dates.
QByteArray deadline(const QString &date)
{
    Record record(SchedaScadenza::layout());
    record.setText(SchedaScadenza::Data, date);
    record.setText(SchedaScadenza::Cliente, QStringLiteral("ROSSI MARIO"));
    return record.bytes();
}

// Builds one client record with the given name in its Cliente field; joining several gives a file
// of whole records and no tail.
QByteArray client(const QString &name)
{
    Record record(SchedaCliente::layout());
    record.setText(QStringLiteral("Cliente"), name);
    return record.bytes();
}

// Searches report.files linearly by name and returns a pointer into that list, so the pointer
// lives only as long as the report; it returns null when the check listed no such file, which is
// why callers QVERIFY it first.
const ArchiveCheck::FileReport *reportOf(const ArchiveCheck::Report &report, const QString &name)
{
    for (const ArchiveCheck::FileReport &file : report.files) {
        if (file.name == name)
            return &file;
    }
    return nullptr;
}

// Fixes the backup time, so the backup name and the aside name derived from taken stay the same
// across calls; the repair test relies on this to recompute asideName with an empty folder.
Backup::Options backupInto(const QString &folder)
{
    Backup::Options options;
    options.folder = folder;
    options.taken = QDateTime(QDate(2026, 12, 12), QTime(10, 0));
    return options;
}

} // namespace

class ArchiveCheckTest : public QObject {
    Q_OBJECT
private slots:
    void soundArchivesAreSound();
    void findsEveryPlantedFault();
    void repairCutsTheTailAfterABackup();
};

void ArchiveCheckTest::soundArchivesAreSound()
{
    TempDataDir dir;
    // Two whole client records and one diary record with a valid date, so both files must report
    // as intact; the expected order puts 2026.sca before Clienti.pro, and the wording uses scheda
    // for one record and schede for more.
    dir.write(QStringLiteral("Clienti.pro"), client(QStringLiteral("A")) + client(QStringLiteral("B")));
    dir.write(QStringLiteral("2026.sca"), deadline(QStringLiteral("05/03/2026")));
    const ArchiveCheck::Report report = ArchiveCheck::check();
    QCOMPARE(report.files.size(), 2);
    QVERIFY(report.sound());
    QCOMPARE(report.files[0].text(), QStringLiteral("2026.sca: 1 scheda, integro."));
    QCOMPARE(report.files[1].text(), QStringLiteral("Clienti.pro: 2 schede, integro."));
}

void ArchiveCheckTest::findsEveryPlantedFault()
{
    TempDataDir dir;
    QByteArray clients = client(QStringLiteral("A")) + client(QStringLiteral("B")) + client(QStringLiteral("C"));
    const int cliente = SchedaCliente::layout().indexOf(u"Cliente");
    // Record 2 begins at kSize, so writing 250 at the Cliente field's offset makes that field's
    // length byte claim more characters than its capacity of 50; the report must list it as
    // overlong record 2, counting records from 1.
    clients[SchedaCliente::kSize + SchedaCliente::layout().offset(cliente)] = char(250); // record 2, capacity 50
    // The 100 'z' bytes after three whole records are the stray tail that the report must count as
    // 100.
    dir.write(QStringLiteral("Clienti.pro"), clients + QByteArray(100, 'z'));
    dir.write(QStringLiteral("2026.sca"), deadline(QStringLiteral("05/03/2026")) + deadline(QStringLiteral("31/02/2026"))
                                              + deadline(QStringLiteral("5/3/2026")));
    // Leaves a rewrite journal for slot 0 of the diary file, holding two record images as an
    // interrupted rewrite would; the check must report it in journals without acting on it, as the
    // final assertion shows.
    RewriteJournal::write(dir.file(QStringLiteral("2026.sca")), SchedaScadenza::Size, 0,
                          deadline(QStringLiteral("01/01/2026")), deadline(QStringLiteral("02/01/2026")));
    // A lock file with no Pratiche.pro beside it must appear only among leftovers and not as a
    // file report.
    dir.write(QStringLiteral("Pratiche.pro.lock"), "12345");

    const ArchiveCheck::Report report = ArchiveCheck::check();
    QVERIFY(!report.sound());
    // Not sound but repairable: the report mixes faults that repair can act on with ones it only
    // reports.
    QVERIFY(report.repairable());
    const ArchiveCheck::FileReport *clientsReport = reportOf(report, QStringLiteral("Clienti.pro"));
    QVERIFY(clientsReport);
    QCOMPARE(clientsReport->records, 3);
    QCOMPARE(clientsReport->strayTail, 100);
    QCOMPARE(clientsReport->overlong, QList<qint64>{2});
    const ArchiveCheck::FileReport *diary = reportOf(report, QStringLiteral("2026.sca"));
    QVERIFY(diary);
    QCOMPARE(diary->badDates, (QList<qint64>{2, 3}));
    QCOMPARE(diary->journals, QList<int>{0});
    QCOMPARE(report.leftovers, QStringList{QStringLiteral("Pratiche.pro.lock")});
    QCOMPARE(clientsReport->text(),
             QStringLiteral("Clienti.pro: 3 schede; 100 byte in coda che non formano una scheda intera; "
                            "1 scheda con un campo che dichiara più caratteri di quanti ne contenga (2)."));
    QVERIFY(report.text().contains(QStringLiteral("2 schede con una data non valida (2, 3)")));
    QVERIFY(report.text().contains(QStringLiteral("Pratiche.pro.lock")));
    // The check itself changed nothing.
    QCOMPARE(dir.read(QStringLiteral("Clienti.pro")), clients + QByteArray(100, 'z'));
    QVERIFY(QFile::exists(RewriteJournal::path(dir.file(QStringLiteral("2026.sca")), 0)));
}

void ArchiveCheckTest::repairCutsTheTailAfterABackup()
{
    TempDataDir dir;
    QTemporaryDir backups;
    const QByteArray whole = client(QStringLiteral("A")) + client(QStringLiteral("B"));
    const QByteArray tail = filled(777, 3);
    dir.write(QStringLiteral("Clienti.pro"), whole + tail);
    // A zero-filled Pratiche.pro of two records has nothing for repair to cut, so it must come
    // back byte for byte, showing repair touches only files that need it.
    const QByteArray cases(5075 * 2, '\0');
    dir.write(QStringLiteral("Pratiche.pro"), cases);

    // Repair takes a fresh check and backup options; it must back up before cutting, so the one
    // backup made still holds the tail.
    const ArchiveCheck::RepairResult result = ArchiveCheck::repair(ArchiveCheck::check(), backupInto(backups.path()));
    QVERIFY2(result.done, qPrintable(result.message));
    QCOMPARE(dir.read(QStringLiteral("Clienti.pro")), whole);
    QCOMPARE(dir.read(QStringLiteral("Pratiche.pro")), cases);
    // The aside name depends only on the file name and the backup time, so options with an empty
    // folder give the same name that repair used.
    const QString aside = ArchiveCheck::asideName(QStringLiteral("Clienti.pro"), backupInto(QString()).taken);
    QCOMPARE(result.keptAside, QStringList{aside});
    QCOMPARE(dir.read(aside), tail);
    // The backup taken first holds the file as it was, tail included.
    const QStringList made = Backup::list(backups.path());
    QCOMPARE(made.size(), 1);
    // The backup is checked with no password and must be Sound, which makes it usable for a
    // restore.
    QCOMPARE(int(BackupCheck::check(backups.filePath(made[0]), QString()).status), int(BackupCheck::Status::Sound));
    // A second check after repair finds nothing more to report.
    QVERIFY(ArchiveCheck::check().sound());
}

QTEST_GUILESS_MAIN(ArchiveCheckTest)
#include "tst_archivecheck.moc"

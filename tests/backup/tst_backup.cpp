// Backups and restore: a restore gives back every file byte for byte; a
// backup taken while another process rewrites records holds no torn record;
// foreign, damaged and wrongly unlocked zips are refused and change nothing;
// a full disk or a cancel leaves no partial file; a restore waits for no one
// and is refused while another copy writes.

#include "BackupFixture.h"
#include "TempDataDir.h"
#include "backup/Backup.h"
#include "backup/BackupCheck.h"
#include "backup/Restore.h"
#include "storage/ArchiveFile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace dossiera;
using namespace dossiera::test;

namespace {

// A fixed backup time makes the zip name predictable (Dossiera_2026-12-12_09-30-05.zip), and
// passwordIsChecked expects the manifest to report this exact time.
const QDateTime kTaken(QDate(2026, 12, 12), QTime(9, 30, 5));

// One folder serves as the destination for every backup, including the safety backup that
// Restore::run takes before it overwrites anything; an empty password gives an unencrypted zip, as
// the plain data row shows.
Backup::Options optionsFor(const QString &folder, const QString &password = QString())
{
    Backup::Options options;
    options.folder = folder;
    options.password = password;
    options.taken = kTaken;
    return options;
}

// Includes hidden files, so a leftover temporary file from a failed or cancelled backup would make
// the comparisons fail; sorting by name keeps the lists comparable.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The bytes of one entry, read by Info-ZIP's unzip.
QByteArray unzipEntry(const QString &zip, const QString &entry)
{
    // unzip -p writes the entry's bytes to standard output; the result is empty if unzip fails or
    // the entry is missing, and the 60-second wait stops a hung unzip from blocking the test.
    QProcess unzip;
    unzip.start(unzipProgram(), {QStringLiteral("-p"), zip, entry});
    unzip.waitForFinished(60000);
    return unzip.readAllStandardOutput();
}

} // namespace

class BackupTest : public QObject {
    Q_OBJECT
private slots:
    void restoreGivesBackEveryFile_data();
    void restoreGivesBackEveryFile();
    void independentReaderAcceptsTheBackup();
    void noTornRecordWhileAnotherProcessRewrites();
    void foreignOrDamagedZipIsRefused_data();
    void foreignOrDamagedZipIsRefused();
    void passwordIsChecked_data();
    void passwordIsChecked();
    void fullDiskLeavesNoPartialFile();
    void cancelLeavesNoPartialFile();
    void restoreRefusedWhileAnotherCopyWrites();
    void keepsTheNewest();
};

void BackupTest::restoreGivesBackEveryFile_data()
{
    QTest::addColumn<QString>("password");
    // Each row runs the whole round trip, once without a password and once with an AES-256
    // password that contains a non-ASCII letter.
    QTest::newRow("plain") << QString();
    QTest::newRow("AES-256") << QStringLiteral("Segreta è 123");
}

void BackupTest::restoreGivesBackEveryFile()
{
    QFETCH(QString, password);
    TempDataDir dir;
    QTemporaryDir backups;
    const Tree office = sampleOffice();
    writeTree(dir.path(), office);
    // This file is not one of the archives, so the restore must leave it untouched.
    dir.write(QStringLiteral("Clienti.xls"), "not part of the archives");

    const Backup::Result made = Backup::create(optionsFor(backups.path(), password));
    QCOMPARE(int(made.status), int(Backup::Status::Done));
    QCOMPARE(QFileInfo(made.path).fileName(), QStringLiteral("Dossiera_2026-12-12_09-30-05.zip"));
    QCOMPARE(filesIn(backups.path()), QStringList{QFileInfo(made.path).fileName()});

    // Everything changes after the backup.
    Tree changed = office;
    // Clienti.pro grows to five records, the PDF shrinks to one byte and the Pratica_3 subtree is
    // deleted; removeRecursively is needed because writeTree only writes files and never deletes
    // them.
    changed[QStringLiteral("Clienti.pro")] = filled(3372 * 5, 9);
    changed[QStringLiteral("Documenti_Allegati/contratto firmato.pdf")] = "x";
    changed.remove(QStringLiteral("Pratica_3/perizia/foto è.jpg"));
    QDir(dir.file(QStringLiteral("Pratica_3"))).removeRecursively();
    writeTree(dir.path(), changed);
    // Confirms that the folder really differs from office before the restore, so the later
    // equality proves the restore did the work.
    QCOMPARE(readTree(dir.path()), changed);

    // The password is passed twice: once to open the zip, and once in the options used for the
    // safety backup.
    const Restore::Result restored = Restore::run(made.path, password, optionsFor(backups.path(), password));
    QCOMPARE(restored.message, QString());
    QCOMPARE(int(restored.status), int(Restore::Status::Done));
    // Equality with office means the deleted subfolder and its photo came back, and the changed
    // files got their old bytes.
    QCOMPARE(readTree(dir.path()), office);
    QCOMPARE(dir.read(QStringLiteral("Clienti.xls")), QByteArray("not part of the archives"));
    // No temporary file is left anywhere in the folder.
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral(".dossiera-*")}, QDir::Files | QDir::Hidden), QStringList());

    // The state before the restore was backed up first, and restores too.
    QVERIFY(restored.safetyBackup.endsWith(QStringLiteral("_prima_del_ripristino.zip")));
    // Restoring the safety backup must bring back the changed Clienti.pro, which proves it was
    // taken before the restore overwrote the files.
    QCOMPARE(int(Restore::run(restored.safetyBackup, password, optionsFor(backups.path(), password)).status),
             int(Restore::Status::Done));
    QCOMPARE(readTree(dir.path()).value(QStringLiteral("Clienti.pro")), changed.value(QStringLiteral("Clienti.pro")));
}

void BackupTest::independentReaderAcceptsTheBackup()
{
    if (unzipProgram().isEmpty())
        QSKIP("Info-ZIP unzip is not installed (scripts/deps.sh installs it)");
    TempDataDir dir;
    QTemporaryDir backups;
    const Tree office = sampleOffice();
    writeTree(dir.path(), office);
    const Backup::Result made = Backup::create(optionsFor(backups.path()));
    QCOMPARE(int(made.status), int(Backup::Status::Done));

    QProcess test;
    // unzip -t reads and tests every entry, so exit code 0 means an independent reader accepts the
    // whole zip; each entry is then compared with the bytes that were written.
    test.start(unzipProgram(), {QStringLiteral("-t"), made.path});
    QVERIFY(test.waitForFinished(60000));
    QCOMPARE(test.exitCode(), 0);
    for (auto it = office.begin(); it != office.end(); ++it)
        QCOMPARE(unzipEntry(made.path, it.key()), it.value());
}

// A child process rewrites every client record over and over, each time
// with a record of one repeated byte; every record in every backup taken
// meanwhile must still be one repeated byte.
void BackupTest::noTornRecordWhileAnotherProcessRewrites()
{
    if (unzipProgram().isEmpty())
        QSKIP("Info-ZIP unzip is not installed (scripts/deps.sh installs it)");
    TempDataDir dir;
    QTemporaryDir backups;
    // R must match the record length the rewriter child uses; 40 records of 'a' give it something
    // to rewrite, and the rewriter never writes 'a'.
    constexpr int R = 3372, kRecords = 40;
    dir.write(QStringLiteral("Clienti.pro"), QByteArray(R * kRecords, 'a'));

    QProcess child;
    // The test binary starts itself again with --rewriter, which main sends to rewriteForever; the
    // data folder goes as the argument after it.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--rewriter"), dir.path()});
    QVERIFY(child.waitForStarted());
    // Backups start only after the child prints started; each wait may take up to 30 seconds
    // before the test fails.
    while (!child.readAllStandardOutput().contains("started"))
        QVERIFY(child.waitForReadyRead(30000));

    QStringList made;
    for (int i = 0; i < 6; ++i) {
        Backup::Options options = optionsFor(backups.path());
        // Each backup gets a time one second later, so the six zips have different names.
        options.taken = kTaken.addSecs(i);
        const Backup::Result result = Backup::create(options);
        QCOMPARE(int(result.status), int(Backup::Status::Done));
        made << result.path;
    }
    // The child is killed before the zips are read, since the later checks read only the zips.
    child.kill();
    child.waitForFinished(30000);

    QSet<char> seen;
    for (const QString &zip : made) {
        const QByteArray clients = unzipEntry(zip, QStringLiteral("Clienti.pro"));
        QCOMPARE(clients.size(), R * kRecords);
        for (int r = 0; r < kRecords; ++r) {
            const QByteArray record = clients.mid(qsizetype(r) * R, R);
            // A record is whole when every one of its R bytes equals its first byte; any mix would
            // mean the backup copied a record in the middle of a write.
            QVERIFY2(record.count(record.at(0)) == R, qPrintable(QStringLiteral("record %1 torn").arg(r + 1)));
            seen.insert(record.at(0));
        }
    }
    // The rewriter writes bytes from 'b' up, so seeing more than one distinct byte proves that
    // rewrites happened while the backups ran; otherwise the torn-record check would prove
    // nothing.
    QVERIFY2(seen.size() > 1, "the rewriter never ran during the backups");
}

void BackupTest::foreignOrDamagedZipIsRefused_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    // The expected messages come from BackupCheck::message itself, so the test still holds if that
    // wording changes.
    const QString notOurs = BackupCheck::message(BackupCheck::Status::NotOurs);
    const QString damaged = BackupCheck::message(BackupCheck::Status::Damaged);
    QTest::newRow("not a zip") << QStringLiteral("text") << notOurs;
    QTest::newRow("someone else's zip") << QStringLiteral("foreign") << notOurs;
    // A zip cut by 100 bytes is expected to count as not ours rather than as damaged.
    QTest::newRow("cut short") << QStringLiteral("truncated") << notOurs;
    QTest::newRow("a byte changed inside an entry") << QStringLiteral("flipped") << damaged;
    QTest::newRow("an entry removed") << QStringLiteral("removed") << damaged;
}

void BackupTest::foreignOrDamagedZipIsRefused()
{
    QFETCH(QString, damage);
    QFETCH(QString, message);
    TempDataDir dir;
    QTemporaryDir backups;
    writeTree(dir.path(), sampleOffice());
    const QString zip = Backup::create(optionsFor(backups.path())).path;
    QVERIFY(!zip.isEmpty());
    QFile file(zip);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    if (damage == u"text") {
        bytes = "Questo non è uno zip.";
    } else if (damage == u"truncated") {
        bytes.chop(100);
    } else if (damage == u"flipped") {
        // Changes a byte 2000 bytes after the first occurrence of the PDF's name, which falls
        // inside that entry's data; XOR with 0x55 always changes the byte.
        const qsizetype at = bytes.indexOf("contratto firmato.pdf") + 2000; // inside its data
        bytes[at] = char(bytes[at] ^ 0x55);
    } else if (damage == u"foreign" || damage == u"removed") {
        if (unzipProgram().isEmpty() || QStandardPaths::findExecutable(QStringLiteral("zip")).isEmpty())
            QSKIP("Info-ZIP zip and unzip are not installed (scripts/deps.sh installs them)");
        // For foreign, zip builds a new archive of Clienti.pro from the data folder, made by
        // another program rather than by Backup::create; for removed, zip -d deletes the 2026.sca
        // entry from our own backup in place.
        const QStringList arguments = damage == u"foreign"
                                          ? QStringList{QStringLiteral("-q"), zip + QStringLiteral(".new"),
                                                        QStringLiteral("Clienti.pro")}
                                          : QStringList{QStringLiteral("-q"), QStringLiteral("-d"), zip,
                                                        QStringLiteral("2026.sca")};
        QProcess zipper;
        zipper.setWorkingDirectory(dir.path());
        zipper.start(QStandardPaths::findExecutable(QStringLiteral("zip")), arguments);
        QVERIFY(zipper.waitForFinished(60000));
        QCOMPARE(zipper.exitCode(), 0);
        // The file is closed while zip changes or replaces it, then reopened so that bytes holds
        // the zip exactly as the tool left it.
        file.close();
        if (damage == u"foreign") {
            QFile::remove(zip);
            QVERIFY(QFile::rename(zip + QStringLiteral(".new"), zip));
        }
        QVERIFY(file.open(QIODevice::ReadWrite));
        bytes = file.readAll();
    }
    // Truncates and rewrites in place, so Restore::run finds the changed bytes at the same path.
    file.resize(0);
    file.seek(0);
    file.write(bytes);
    file.close();

    // Snapshots of the data folder and the backup folder; a refused restore must leave both
    // exactly as they were.
    const Tree before = readTree(dir.path());
    const QStringList backupsBefore = filesIn(backups.path());
    const Restore::Result result = Restore::run(zip, QString(), optionsFor(backups.path()));
    QCOMPARE(int(result.status), int(Restore::Status::Refused));
    QCOMPARE(result.message, message);
    QCOMPARE(readTree(dir.path()), before);
    QCOMPARE(filesIn(backups.path()), backupsBefore); // not even a safety backup
}

void BackupTest::passwordIsChecked_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<int>("status");
    QTest::newRow("wrong") << QStringLiteral("sbagliata") << int(BackupCheck::Status::WrongPassword);
    QTest::newRow("none") << QString() << int(BackupCheck::Status::NeedsPassword);
    QTest::newRow("right") << QStringLiteral("giusta") << int(BackupCheck::Status::Sound);
}

void BackupTest::passwordIsChecked()
{
    QFETCH(QString, given);
    QFETCH(int, status);
    TempDataDir dir;
    QTemporaryDir backups;
    writeTree(dir.path(), sampleOffice());
    const QString zip = Backup::create(optionsFor(backups.path(), QStringLiteral("giusta"))).path;
    QVERIFY(!zip.isEmpty());

    // The date shows without the password.
    const BackupCheck::Result peek = BackupCheck::check(zip, QString(), BackupCheck::Depth::ManifestOnly);
    QVERIFY(peek.encrypted);
    QCOMPARE(peek.manifest->taken, kTaken);

    QCOMPARE(int(BackupCheck::check(zip, given).status), status);
    // The right password needs no restore test; the wrong and missing rows go on to show the
    // restore refuses.
    if (status == int(BackupCheck::Status::Sound))
        return;
    // Changes Clienti.pro so that a restore that went ahead by mistake would show up.
    writeTree(dir.path(), {{QStringLiteral("Clienti.pro"), "changed"}});
    const Restore::Result result = Restore::run(zip, given, optionsFor(backups.path()));
    QCOMPARE(int(result.status), int(Restore::Status::Refused));
    // The status from the data row, cast back to the enum, picks the message that the refusal must
    // carry.
    QCOMPARE(result.message, BackupCheck::message(BackupCheck::Status(status)));
    QCOMPARE(dir.read(QStringLiteral("Clienti.pro")), QByteArray("changed"));
}

// The system refuses to let a file grow past a few kilobytes, as a full disk
// does: the backup fails with the disk message and leaves only the earlier
// backup, whole.
void BackupTest::fullDiskLeavesNoPartialFile()
{
    TempDataDir dir;
    QTemporaryDir backups;
    writeTree(dir.path(), sampleOffice());
    const QString earlier = Backup::create(optionsFor(backups.path())).path;
    QVERIFY(!earlier.isEmpty());
    QFile earlierFile(earlier);
    QVERIFY(earlierFile.open(QIODevice::ReadOnly));
    const QByteArray earlierBytes = earlierFile.readAll();
    earlierFile.close();

    // Ignoring SIGXFSZ makes a write past the size limit fail with an error instead of killing the
    // test process; the old handler is put back after the backup.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Sets a 20000-byte limit on any file this process writes; the sample office's attachment
    // alone is 70000 bytes.
    small.rlim_cur = 20000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    Backup::Options options = optionsFor(backups.path());
    // A later time gives the failing backup a different name from the earlier one.
    options.taken = kTaken.addSecs(60);
    const Backup::Result result = Backup::create(options);
    // The limit is restored right after create, before any assertion, because a failed QCOMPARE
    // returns early and would leave the limit in place.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QCOMPARE(int(result.status), int(Backup::Status::Failed));
    QVERIFY2(result.message.contains(QStringLiteral("spazio su disco")), qPrintable(result.message));
    // Only the earlier zip remains: the failed backup left neither a partial nor a temporary file.
    QCOMPARE(filesIn(backups.path()), QStringList{QFileInfo(earlier).fileName()});
    QVERIFY(earlierFile.open(QIODevice::ReadOnly));
    QCOMPARE(earlierFile.readAll(), earlierBytes);
    QCOMPARE(int(BackupCheck::check(earlier, QString()).status), int(BackupCheck::Status::Sound));
}

void BackupTest::cancelLeavesNoPartialFile()
{
    TempDataDir dir;
    QTemporaryDir backups;
    writeTree(dir.path(), sampleOffice());
    for (double stopAt : {0.0, 0.5, 0.9}) {
        Backup::Options options = optionsFor(backups.path());
        // The callback keeps going while done <= stopAt, so with 0.5 the first progress report
        // above one half cancels; 0.0 cancels at the first report above zero.
        options.progress = [stopAt](double done) { return done <= stopAt; };
        QCOMPARE(int(Backup::create(options).status), int(Backup::Status::Cancelled));
        // The folder stays empty after every cancel, whether it happened early or late.
        QCOMPARE(filesIn(backups.path()), QStringList());
    }
}

void BackupTest::restoreRefusedWhileAnotherCopyWrites()
{
    TempDataDir dir;
    QTemporaryDir backups;
    writeTree(dir.path(), sampleOffice());
    const QString zip = Backup::create(optionsFor(backups.path())).path;
    // A single-record Pratiche.pro differs from the zip, so a restore that went ahead would be
    // visible.
    writeTree(dir.path(), {{QStringLiteral("Pratiche.pro"), filled(5075, 7)}});
    const Tree before = readTree(dir.path());

    // While hold is alive, writes to Pratiche.pro are held, and the restore must refuse at once
    // rather than wait for them.
    ArchiveFile writer(QStringLiteral("Pratiche.pro"), 5075); // another copy, saving
    writer.OpenOrCreate();
    {
        const auto hold = writer.holdWrites();
        const Restore::Result result = Restore::run(zip, QString(), optionsFor(backups.path()));
        QCOMPARE(int(result.status), int(Restore::Status::Refused));
        QVERIFY2(result.message.contains(QStringLiteral("un'altra copia del programma sta salvando")),
                 qPrintable(result.message));
        QCOMPARE(readTree(dir.path()), before);
        // No safety backup was made either.
        QCOMPARE(filesIn(backups.path()), QStringList{QFileInfo(zip).fileName()});
    }
    // Once hold is destroyed at the end of the block, the same restore goes ahead.
    QCOMPARE(int(Restore::run(zip, QString(), optionsFor(backups.path())).status), int(Restore::Status::Done));
}

void BackupTest::keepsTheNewest()
{
    QTemporaryDir backups;
    QStringList names;
    // Creates twelve empty backups named by fileNameFor for days 1 to 12; prepend leaves names
    // newest first, the order list must return.
    for (int day = 1; day <= 12; ++day) {
        const QString name = Backup::fileNameFor(QDateTime(QDate(2026, 1, day), QTime(18, 0)));
        QFile file(backups.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        names.prepend(name);
    }
    // A zip whose name is not one fileNameFor makes must survive keepNewest.
    QFile other(backups.filePath(QStringLiteral("Dossiera_appunti.zip")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    // Keeping 10 removes the backups of days 1 and 2, which leaves exactly names.mid(0, 10).
    Backup::keepNewest(backups.path(), 10, QDateTime(QDate(2026, 1, 13), QTime(9, 0)));
    QCOMPARE(Backup::list(backups.path()), names.mid(0, 10));
    QVERIFY(other.exists());
}

namespace {

// Rewrites every record of the client file in a loop, each time with one
// repeated byte, until killed.
int rewriteForever(const QStringList &arguments)
{
    // The arguments are the program, --rewriter and the folder, so index 2 is the data folder.
    AppPaths::setDataDir(arguments.at(2));
    constexpr int R = 3372;
    ArchiveFile file(QStringLiteral("Clienti.pro"), R);
    // The line the parent waits for; fflush is needed because stdout is a pipe here and would
    // otherwise stay in the buffer.
    printf("started\n");
    fflush(stdout);
    // Each round reopens the file, rewrites every record with one byte that depends on both the
    // round and the index (20 letters from 'b'), and closes it; the loop never ends and only the
    // parent's kill stops it.
    for (int round = 0;; ++round) {
        file.OpenOrCreate();
        const int count = file.Count();
        for (int i = 0; i < count; ++i) {
            file.Seek(i);
            file.Write(QByteArray(R, char('b' + (round + i) % 20)));
        }
        file.Close();
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // argc > 2 makes sure the folder argument exists before rewriteForever reads it at index 2.
    if (argc > 2 && QByteArray(argv[1]) == "--rewriter")
        return rewriteForever(app.arguments());
    // Without the rewriter flag the binary runs the test slots; main is written out by hand rather
    // than generated, because of this second mode.
    BackupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_backup.moc"

// The rollback journal of in-place rewrites: a rewrite cut short at any point,
// by an error or by the process being killed, leaves the old record for the
// next opener; journals of live copies are left alone; damaged journals are
// dropped without touching the file.

#include "FailingSysCalls.h"
#include "TempDataDir.h"
#include "storage/ArchiveFile.h"
#include "storage/RewriteJournal.h"

#include <QDir>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QProcess>
#include <QtTest>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace dossiera;
using namespace dossiera::test;

namespace {

// Tests the rollback journal that ArchiveFile keeps while it rewrites a record in place, a file
// named after the archive plus "-journal-" and the record index. Faults are injected by SysCalls
// subclasses that stay installed for their scope: FailingSysCalls, CutShort, and a recorder that
// logs the order of creates, writes and syncs. Some cases start this same binary as child
// processes, chosen by main's arguments, to be killed in the middle of a write or to rewrite
// records side by side. Each case then compares the archive bytes and the journal files left in
// the folder; openAndClose plays the next opener, whose opening does the recovery.
constexpr int R = 1328;
const QString kFile = QStringLiteral("2026.sca");

QByteArray pattern(char fill)
{
    // A whole record of one repeated byte, so the record a test finds shows which write produced
    // it.
    return QByteArray(R, fill);
}

QByteArray stamped(int worker, int sequence)
{
    // The record starts as the worker's letter and is then covered by whole copies of the tag;
    // e.g. worker 2 at sequence 15 has the tag "2:15;" of 5 bytes, 265 copies fill 1325 bytes and
    // the last 3 stay 'C'.
    QByteArray record(R, char('A' + worker));
    const QByteArray tag = QByteArray::number(worker) + ':' + QByteArray::number(sequence) + ';';
    for (int i = 0; i + tag.size() <= R; i += tag.size())
        std::copy(tag.begin(), tag.end(), record.begin() + i);
    return record;
}

QStringList journalsIn(const TempDataDir &dir)
{
    // The pattern also matches names whose suffix is not an index, such as the foreign
    // "-journal-x" file.
    return QDir(dir.path()).entryList({kFile + QStringLiteral("-journal-*")}, QDir::Files);
}

void rewrite(int index, const QByteArray &record)
{
    // One full rewrite as a separate opener does it; an ArchiveError from any step leaves this
    // function, which the failing cases expect.
    ArchiveFile file(kFile, R);
    file.OpenOrCreate();
    file.Seek(index);
    file.Write(record);
    file.Close();
}

void openAndClose()
{
    // Opening is enough to make ArchiveFile recover any journal it finds.
    ArchiveFile file(kFile, R);
    file.OpenOrCreate();
    file.Close();
}

// Writes to one file go wrong from a chosen write on: that write moves only
// half its bytes and, in Stop mode, the process then waits to be killed; in
// Fail modes the writes after it fail with EIO (once, or for good).
class CutShort : public SysCalls {
public:
    enum Mode { FailOnce, FailForGood, Stop };

    // The path is encoded the same way the char path passed to open is, so the two can be compared
    // byte for byte.
    CutShort(const QString &path, Mode mode) : m_path(QFile::encodeName(path)), m_mode(mode)
    {
        SysCalls::install(this);
    }
    ~CutShort() override { SysCalls::install(nullptr); }

    int open(const char *path, int flags, mode_t mode) override
    {
        const int fd = SysCalls::open(path, flags, mode);
        // Only the latest descriptor opened on the chosen path is watched; writes to any other
        // file pass through.
        if (fd >= 0 && m_path == path)
            m_fd = fd;
        return fd;
    }
    ssize_t pwrite(int fd, const void *buffer, size_t count, off_t offset) override
    {
        if (fd != m_fd)
            return SysCalls::pwrite(fd, buffer, count, offset);
        ++m_writes;
        // The first watched write moves only half its bytes, e.g. 664 of 1328, and returns that
        // short count.
        if (m_writes == 1) {
            const ssize_t done = SysCalls::pwrite(fd, buffer, count / 2, offset);
            if (m_mode == Stop)
                waitToBeKilled(fd);
            return done;
        }
        // In FailOnce only the second watched write fails, so the writes after it, such as putting
        // the old record back, succeed; in FailForGood every write after the first fails.
        if (m_mode == FailOnce && m_writes > 2)
            return SysCalls::pwrite(fd, buffer, count, offset);
        errno = EIO;
        return -1;
    }

private:
    [[noreturn]] static void waitToBeKilled(int fd)
    {
        ::fdatasync(fd);
        std::puts("stopped");
        std::fflush(stdout);
        // pause returns after each handled signal, so the loop keeps the child here until SIGKILL
        // ends it.
        for (;;)
            ::pause();
    }

    // Encoded path of the one file whose writes are cut short.
    QByteArray m_path;
    Mode m_mode;
    // Number of writes to the watched descriptor so far; the first one is the one cut short.
    int m_fd = -1;
    int m_writes = 0;
};

} // namespace

class RewriteJournalTest : public QObject {
    Q_OBJECT
private slots:
    void rewriteLeavesNoJournal();
    void failedRewriteLeavesTheOldRecord_data();
    void failedRewriteLeavesTheOldRecord();
    void killedRewriteLeavesTheOldRecord_data();
    void killedRewriteLeavesTheOldRecord();
    void unusableJournalIsDroppedAndTheFileUntouched_data();
    void unusableJournalIsDroppedAndTheFileUntouched();
    void failedRecoveryIsAnAccessFailureAndKeepsTheJournal();
    void journalLeftSinceOpeningIsPutBackBeforeTheRewrite();
    void copiesRewritingDifferentRecordsLoseNothing();
    void journalOutlivingItsRewrite_data();
    void journalOutlivingItsRewrite();
    void journalNameIsDurableBeforeTheRecordIsTouched();
    void failedFolderSyncFailsTheRewrite();
};

void RewriteJournalTest::rewriteLeavesNoJournal()
{
    TempDataDir dir;
    dir.write(kFile, pattern('1') + pattern('2') + pattern('3'));
    rewrite(1, pattern('x'));
    QCOMPARE(dir.read(kFile), pattern('1') + pattern('x') + pattern('3'));
    QCOMPARE(journalsIn(dir), QStringList());
}

void RewriteJournalTest::failedRewriteLeavesTheOldRecord_data()
{
    QTest::addColumn<bool>("rollbackFails");
    QTest::newRow("put back at once") << false;
    QTest::newRow("put back by the next opener") << true;
}

// Half the new record is written, then the write fails.
void RewriteJournalTest::failedRewriteLeavesTheOldRecord()
{
    // True makes the immediate put-back fail as well, leaving the torn record and journal 1 on
    // disk for the next opener.
    QFETCH(bool, rollbackFails);
    TempDataDir dir;
    const QByteArray before = pattern('1') + pattern('2') + pattern('3');
    dir.write(kFile, before);
    {
        CutShort sys(dir.file(kFile), rollbackFails ? CutShort::FailForGood : CutShort::FailOnce);
        QVERIFY_THROWS_EXCEPTION(ArchiveError, rewrite(1, pattern('x')));
    }
    if (rollbackFails) {
        // The first half of record 1 holds the new bytes, which shows the rewrite really tore it.
        QCOMPARE(dir.read(kFile).mid(R, R / 2), pattern('x').left(R / 2)); // torn on disk for now
        QCOMPARE(journalsIn(dir), QStringList{kFile + QStringLiteral("-journal-1")});
        openAndClose();
    }
    QCOMPARE(dir.read(kFile), before);
    QCOMPARE(journalsIn(dir), QStringList());
}

void RewriteJournalTest::killedRewriteLeavesTheOldRecord_data()
{
    QTest::addColumn<QString>("stopIn");
    QTest::newRow("killed while writing the record") << QStringLiteral("record");
    QTest::newRow("killed while writing the journal") << QStringLiteral("journal");
}

// A child process stops half way through one write and is killed.
void RewriteJournalTest::killedRewriteLeavesTheOldRecord()
{
    QFETCH(QString, stopIn);
    TempDataDir dir;
    const QByteArray before = pattern('1') + pattern('2') + pattern('3');
    dir.write(kFile, before);

    QProcess child;
    // The child is this same binary, told which file's write to stop in and which folder holds the
    // archive.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--stop-in"), stopIn, dir.path()});
    QVERIFY(child.waitForStarted());
    // Standard output is read until "stopped" appears, waiting at most 30 seconds for each new
    // piece.
    while (!child.readAllStandardOutput().contains("stopped"))
        QVERIFY(child.waitForReadyRead(30000));
    // Journal 1 exists in both cases: written whole before the record, or created before its own
    // cut write.
    QCOMPARE(journalsIn(dir), QStringList{kFile + QStringLiteral("-journal-1")});

    // While the child lives its rewrite is under way: its journal stays.
    openAndClose();
    QCOMPARE(journalsIn(dir), QStringList{kFile + QStringLiteral("-journal-1")});

    child.kill(); // SIGKILL
    QVERIFY(child.waitForFinished(30000));
    if (stopIn == u"record")
        QVERIFY(dir.read(kFile) != before);
    openAndClose();
    QCOMPARE(dir.read(kFile), before);
    QCOMPARE(journalsIn(dir), QStringList());
}

void RewriteJournalTest::unusableJournalIsDroppedAndTheFileUntouched_data()
{
    QTest::addColumn<QByteArray>("journal");
    // A journal for record 1 holding 'o' bytes; every row derived from it must be rejected, so 'o'
    // must never reach the file.
    const QByteArray whole = RewriteJournal::encode(R, 1, pattern('o'));
    QByteArray flipped = whole;
    // Byte 100 gets one bit flipped, which the row name says the checksum must catch.
    flipped[100] = char(flipped[100] ^ 1);
    QTest::newRow("cut short") << whole.left(whole.size() / 2);
    QTest::newRow("only the mark") << whole.left(8);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("checksum wrong") << flipped;
    QTest::newRow("longer than whole") << whole + 'x';
    QTest::newRow("other record size") << RewriteJournal::encode(R - 1, 1, QByteArray(R - 1, 'o'));
    // The archive holds 3 records, so index 3 lies past its end.
    QTest::newRow("index past the end") << RewriteJournal::encode(R, 3, pattern('o'));
    // The journal names record 0 while its file name says 1.
    QTest::newRow("other record's index") << RewriteJournal::encode(R, 0, pattern('o'));
    QTest::newRow("huge record size") << QByteArray("DOSRJNL1\xff\xff\xff\x7f\x01\0\0\0", 16) + pattern('o');
    QTest::newRow("foreign text") << QByteArray("[Accesso]\r\nValore=00\r\n");
}

void RewriteJournalTest::unusableJournalIsDroppedAndTheFileUntouched()
{
    QFETCH(QByteArray, journal);
    TempDataDir dir;
    const QByteArray before = pattern('1') + pattern('2') + pattern('3');
    dir.write(kFile, before);
    // Named for record 1, whatever it holds.
    dir.write(kFile + QStringLiteral("-journal-1"), journal);
    dir.write(kFile + QStringLiteral("-journal-x"), "not one of ours");
    // Opening must remove journal 1 and leave journal x, whose suffix is not an index.
    openAndClose();
    QCOMPARE(dir.read(kFile), before);
    QCOMPARE(journalsIn(dir), QStringList{kFile + QStringLiteral("-journal-x")});
}

void RewriteJournalTest::failedRecoveryIsAnAccessFailureAndKeepsTheJournal()
{
    TempDataDir dir;
    // Record 1 is torn, half new and half old, and the journal holds its old bytes; the file holds
    // only 2 records.
    const QByteArray torn = pattern('1') + pattern('x').left(R / 2) + pattern('2').mid(R / 2);
    dir.write(kFile, torn);
    dir.write(kFile + QStringLiteral("-journal-1"), RewriteJournal::encode(R, 1, pattern('2')));
    {
        FailingSysCalls sys;
        // The first write is the put-back, so opening fails and the file stays closed.
        sys.failOn(FailingSysCalls::Call::Pwrite, 1, EIO);
        ArchiveFile file(kFile, R);
        QVERIFY_THROWS_EXCEPTION(ArchiveError, file.OpenOrCreate());
        QVERIFY(!file.isOpen());
    }
    // The journal survives the failed recovery, so the next opener can put the record back.
    QCOMPARE(journalsIn(dir), QStringList{kFile + QStringLiteral("-journal-1")});
    // With no fault installed, this opening restores record 1.
    openAndClose();
    QCOMPARE(dir.read(kFile), pattern('1') + pattern('2'));
    QCOMPARE(journalsIn(dir), QStringList());
}

// Another copy dies half way through record 1 after this one opened the
// file: the rewrite first puts the record back, so a failure of its own can
// never bring back the torn bytes.
void RewriteJournalTest::journalLeftSinceOpeningIsPutBackBeforeTheRewrite()
{
    TempDataDir dir;
    dir.write(kFile, pattern('1') + pattern('2'));
    ArchiveFile file(kFile, R);
    file.OpenOrCreate();
    // The torn record and its journal appear only after this copy has opened the file, so its own
    // opening never saw them.
    dir.write(kFile, pattern('1') + pattern('x').left(R / 2) + pattern('2').mid(R / 2));
    dir.write(kFile + QStringLiteral("-journal-1"), RewriteJournal::encode(R, 1, pattern('2')));

    FailingSysCalls sys;
    sys.failOn(FailingSysCalls::Call::Pwrite, 3, ENOSPC); // put back, journal, then the new record
    file.Seek(1);
    QVERIFY_THROWS_EXCEPTION(ArchiveError, file.Write(pattern('n')));
    file.Close();
    QCOMPARE(dir.read(kFile), pattern('1') + pattern('2'));
    QCOMPARE(journalsIn(dir), QStringList());
}

// Each worker rewrites its own record again and again while the others do
// the same; every opening looks for journals meanwhile.
void RewriteJournalTest::copiesRewritingDifferentRecordsLoseNothing()
{
    TempDataDir dir;
    // Worker w owns record index w, so no two workers write the same record.
    constexpr int workers = 4;
    constexpr int rounds = 60;
    QByteArray start;
    for (int w = 0; w < workers; ++w)
        start += stamped(w, 0);
    dir.write(kFile, start);

    QList<QProcess *> processes;
    for (int w = 0; w < workers; ++w) {
        // The processes are parented to the test object, which deletes them with it.
        auto *p = new QProcess(this);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--rewriter"), dir.path(), QString::number(w), QString::number(rounds)});
        processes << p;
    }
    for (QProcess *p : processes) {
        QVERIFY(p->waitForFinished(120000));
        // A worker exits with 1 on any ArchiveError, so a zero code means all its rewrites
        // succeeded.
        QCOMPARE(p->exitCode(), 0);
    }
    QByteArray expected;
    // Only the last round of each worker may remain, each in its own slot.
    for (int w = 0; w < workers; ++w)
        expected += stamped(w, rounds);
    QCOMPARE(dir.read(kFile), expected);
    QCOMPARE(journalsIn(dir), QStringList());
}

void RewriteJournalTest::journalOutlivingItsRewrite_data()
{
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<QByteArray>("record"); // record 1 as found
    QTest::addColumn<QByteArray>("expected");
    // The first half holds the new bytes and the second half the old ones, as a rewrite cut midway
    // leaves them.
    const QByteArray torn = pattern('n').left(R / 2) + pattern('2').mid(R / 2);
    QTest::newRow("record already new: the removal was lost")
        << RewriteJournal::encode(R, 1, pattern('2'), pattern('n')) << pattern('n') << pattern('n');
    QTest::newRow("record torn") << RewriteJournal::encode(R, 1, pattern('2'), pattern('n')) << torn << pattern('2');
    QTest::newRow("record still old") << RewriteJournal::encode(R, 1, pattern('2'), pattern('n')) << pattern('2')
                                      << pattern('2');
    // A journal holding only the old record is always put back, even over a record that already
    // holds the new bytes.
    QTest::newRow("earlier layout: always put back") << RewriteJournal::encode(R, 1, pattern('2')) << pattern('n')
                                                     << pattern('2');
}

// A power cut may lose the removal of a journal after its rewrite ended (the
// removal is not synced): the confirmed new record must stay.
void RewriteJournalTest::journalOutlivingItsRewrite()
{
    QFETCH(QByteArray, journal);
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, expected);
    TempDataDir dir;
    // Record 1 is set as the row gives it, between two records that must not change.
    dir.write(kFile, pattern('1') + record + pattern('3'));
    dir.write(kFile + QStringLiteral("-journal-1"), journal);
    openAndClose();
    QCOMPARE(dir.read(kFile), pattern('1') + expected + pattern('3'));
    QCOMPARE(journalsIn(dir), QStringList());
}

// The journal's name in the folder is made durable (the folder synced, as
// the journal itself, after the journal is written) before the first byte of
// the record is written.
void RewriteJournalTest::journalNameIsDurableBeforeTheRecordIsTouched()
{
    TempDataDir dir;
    dir.write(kFile, pattern('1') + pattern('2'));
    ArchiveFile file(kFile, R);
    file.OpenOrCreate();

    // The two syncs may run at once, on two threads.
    struct Recorder : SysCalls {
        // Paths of the three files of interest, encoded as open receives them.
        QByteArray archive, journal, folder;
        QMutex mutex;
        // Descriptors opened before the recorder was installed, such as the archive's opened
        // above, are missing here and are noted as "archive".
        QHash<int, QByteArray> names;
        QByteArrayList events;
        Recorder() { SysCalls::install(this); }
        ~Recorder() override { SysCalls::install(nullptr); }
        void note(const QByteArray &what, int fd)
        {
            const QMutexLocker locker(&mutex);
            events << what + ' ' + names.value(fd, "archive");
        }
        int open(const char *path, int flags, mode_t mode) override
        {
            const int fd = SysCalls::open(path, flags, mode);
            const QMutexLocker locker(&mutex);
            names.insert(fd, path == archive ? "archive" : path == journal ? "journal" : path == folder ? "folder" : "other");
            // Only an open that may create the file adds a create event.
            if (flags & O_CREAT)
                events << "create " + names.value(fd);
            return fd;
        }
        ssize_t pwrite(int fd, const void *buffer, size_t count, off_t offset) override
        {
            note("write", fd);
            return SysCalls::pwrite(fd, buffer, count, offset);
        }
        int fdatasync(int fd) override
        {
            // The sync is noted after it returns, so "synced" marks a sync that has finished.
            const int result = SysCalls::fdatasync(fd);
            note("synced", fd);
            return result;
        }
        int fsync(int fd) override
        {
            const int result = SysCalls::fsync(fd);
            note("synced", fd);
            return result;
        }
    } sys;
    sys.archive = QFile::encodeName(dir.file(kFile));
    sys.journal = QFile::encodeName(RewriteJournal::path(dir.file(kFile), 1));
    sys.folder = QFile::encodeName(QFileInfo(dir.file(kFile)).absolutePath());
    file.Seek(1);
    file.Write(pattern('x'));
    const QByteArrayList events = sys.events;
    // The journal is created and written first, then it and the folder are synced in either order,
    // compared as a set, and only then is the record written and synced.
    QCOMPARE(events.mid(0, 2), (QByteArrayList{"create journal", "write journal"}));
    QCOMPARE(QSet<QByteArray>(events.begin() + 2, events.begin() + 4), (QSet<QByteArray>{"synced journal", "synced folder"}));
    QCOMPARE(events.mid(4), (QByteArrayList{"write archive", "synced archive"}));
}

void RewriteJournalTest::failedFolderSyncFailsTheRewrite()
{
    TempDataDir dir;
    const QByteArray before = pattern('1') + pattern('2');
    dir.write(kFile, before);
    ArchiveFile file(kFile, R);
    file.OpenOrCreate();
    FailingSysCalls sys;
    // The first fsync fails; the write must throw before the record changes and leave no journal
    // behind.
    sys.failOn(FailingSysCalls::Call::Fsync, 1, EIO);
    file.Seek(1);
    QVERIFY_THROWS_EXCEPTION(ArchiveError, file.Write(pattern('x')));
    file.Close();
    QCOMPARE(dir.read(kFile), before);
    QCOMPARE(journalsIn(dir), QStringList());
}

// Child: rewrites record 1 and stops half way through the chosen write.
static int stopMidRewrite(const QStringList &args)
{
    // The parent passes the folder, so the child works on the same archive file.
    AppPaths::setDataDir(args.at(3));
    const QString archive = AppPaths::file(kFile);
    // The stop is placed in the first write to either journal 1 or the archive itself.
    const QString target = args.at(2) == u"journal" ? RewriteJournal::path(archive, 1) : archive;
    CutShort sys(target, CutShort::Stop);
    try {
        rewrite(1, pattern('x'));
    } catch (const ArchiveError &) {
    }
    return 1; // never reached when the stop works
}

// Child: rewrites its own record `rounds` times.
static int rewriteOwnRecord(const QStringList &args)
{
    AppPaths::setDataDir(args.at(2));
    // The worker number is both the index of the record rewritten and the number in its tag.
    const int worker = args.at(3).toInt();
    const int rounds = args.at(4).toInt();
    try {
        for (int i = 1; i <= rounds; ++i)
            rewrite(worker, stamped(worker, i));
    } catch (const ArchiveError &) {
        return 1;
    }
    return 0;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The first argument picks a child role; without one the binary runs the tests with the same
    // arguments.
    if (argc > 1 && QByteArray(argv[1]) == "--stop-in")
        return stopMidRewrite(app.arguments());
    if (argc > 1 && QByteArray(argv[1]) == "--rewriter")
        return rewriteOwnRecord(app.arguments());
    RewriteJournalTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_rewritejournal.moc"

// The record file: layout on disk, appends and rewrites, failures of every
// system call, and several processes working on one file at once.

#include "FailingSysCalls.h"
#include "TempDataDir.h"
#include "storage/ArchiveFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace dossiera;
using namespace dossiera::test;
using Call = FailingSysCalls::Call;

namespace {

// Record size for most tests. 3372 splits into 1000 + 1000 + 1000 + 372 when writes are capped at
// 1000 bytes, which shortWritesStillWriteWholeRecords counts on.
constexpr int R = 3372;
// Name of the archive inside the test data folder; every ArchiveFile here opens it by this name.
const QString kFile = QStringLiteral("Clienti.pro");

// One record filled with a single byte; a smaller size makes the incomplete tail that follows the
// whole records.
QByteArray pattern(char fill, int size = R)
{
    return QByteArray(size, fill);
}

// A record whose every byte tells the writer and the sequence number, so a
// torn record is seen at once.
QByteArray stamped(int worker, int sequence, int size)
{
    // The fill byte is 'A' plus the worker number, and the tag "worker:sequence;" is then copied
    // over it as many whole times as fit. For example, worker 2, sequence 15, size 7 gives tag
    // "2:15;" (5 bytes), copied once at offset 0, and bytes 5 and 6 stay 'C'.
    QByteArray record(size, char('A' + worker));
    const QByteArray tag = QByteArray::number(worker) + ':' + QByteArray::number(sequence) + ';';
    // The bound keeps every copy whole; a tag longer than the record leaves only the fill.
    for (int i = 0; i + tag.size() <= size; i += tag.size())
        std::copy(tag.begin(), tag.end(), record.begin() + i);
    return record;
}

// Opens or creates the archive, appends each record and closes; with an empty list it only creates
// the file.
void appendRecords(const QList<QByteArray> &records)
{
    ArchiveFile file(kFile, R);
    file.OpenOrCreate();
    for (const QByteArray &r : records)
        file.Append(r);
    file.Close();
}

} // namespace

class ArchiveFileTest : public QObject {
    Q_OBJECT
private slots:
    void missingFileIsCreatedEmpty();
    void incompleteTailIsNotCountedAndIsOverwritten();
    void rewriteTouchesOnlyItsRecord();
    void readPastTheEndFails();
    void existingFileIsNeverTruncatedWhenOpeningFails();
    void failingCall_data();
    void failingCall();
    void refusedLocksFallBackToUnlockedWrites_data();
    void refusedLocksFallBackToUnlockedWrites();
    void fullFileSystemLeavesTheFileAsItWas();
    void shortWritesStillWriteWholeRecords();
    void scanVisitsEveryRecordInOrder();
    void concurrentAppendsAndRewrites();
    void twoCopiesCreateTheMissingArchiveAtOnce();
};

// A missing file is created with no bytes, counts 0 records and is already at its end.
void ArchiveFileTest::missingFileIsCreatedEmpty()
{
    TempDataDir dir;
    ArchiveFile file(kFile, R);
    file.OpenOrCreate();
    QCOMPARE(file.Count(), 0);
    QVERIFY(file.AtEnd());
    file.Close();
    QVERIFY(dir.exists(kFile));
    QCOMPARE(QFileInfo(dir.file(kFile)).size(), 0);
}

// Two records of 3372 bytes plus 100 more count as 2 records. Seek(Count()) places the next write
// over that tail, and the longer new record covers it entirely, so the file ends a, b, c with no z
// left.
void ArchiveFileTest::incompleteTailIsNotCountedAndIsOverwritten()
{
    TempDataDir dir;
    dir.write(kFile, pattern('a') + pattern('b') + pattern('z', 100));
    ArchiveFile file(kFile, R);
    file.OpenOrCreate();
    QCOMPARE(file.Count(), 2);
    file.Seek(file.Count());
    file.Write(pattern('c'));
    // Position counts records and advances by one after a write.
    QCOMPARE(file.Position(), 3);
    file.Close();
    QCOMPARE(dir.read(kFile), pattern('a') + pattern('b') + pattern('c'));
}

// Writing at record 2 replaces that record alone; its neighbours keep their bytes.
void ArchiveFileTest::rewriteTouchesOnlyItsRecord()
{
    TempDataDir dir;
    appendRecords({pattern('1'), pattern('2'), pattern('3'), pattern('4')});
    ArchiveFile file(kFile, R);
    file.OpenOrCreate();
    file.Seek(2);
    file.Write(pattern('x'));
    QCOMPARE(file.Position(), 3);
    file.Close();
    QCOMPARE(dir.read(kFile), pattern('1') + pattern('2') + pattern('x') + pattern('4'));
}

// After reading the only record the file is at its end. A further Read throws ArchiveError, and so
// does seeking to 2, beyond the one-past-last position that Seek(Count()) allows.
void ArchiveFileTest::readPastTheEndFails()
{
    TempDataDir dir;
    appendRecords({pattern('1')});
    ArchiveFile file(kFile, R);
    file.OpenOrCreate();
    file.Seek(0);
    QCOMPARE(file.Read(), pattern('1'));
    QVERIFY(file.AtEnd());
    QVERIFY_THROWS_EXCEPTION(ArchiveError, file.Read());
    QVERIFY_THROWS_EXCEPTION(ArchiveError, file.Seek(2));
}

// The very first open is refused with EACCES; OpenOrCreate throws and the two records stay as they
// were.
void ArchiveFileTest::existingFileIsNeverTruncatedWhenOpeningFails()
{
    TempDataDir dir;
    appendRecords({pattern('1'), pattern('2')});
    FailingSysCalls sys;
    sys.failOn(Call::Open, 1, EACCES);
    ArchiveFile file(kFile, R);
    QVERIFY_THROWS_EXCEPTION(ArchiveError, file.OpenOrCreate());
    QCOMPARE(dir.read(kFile), pattern('1') + pattern('2'));
}

// Rows give the call to fail, which occurrence of it, the errno, append versus rewrite, and a cap
// on bytes per write. The rewrite rows name the order expected: the journal is opened, written and
// synced before the record itself is written and synced.
void ArchiveFileTest::failingCall_data()
{
    QTest::addColumn<int>("call");
    QTest::addColumn<int>("nth");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("append"); // else rewrite record 1
    QTest::addColumn<int>("writeLimit"); // bytes per write, 0 for no limit
    QTest::newRow("append: disk full") << int(Call::Pwrite) << 1 << ENOSPC << true << 0;
    // With writes capped at R / 2 = 1686 bytes, the second pwrite fails after half the record is
    // already on disk, yet the file must still come out unchanged.
    QTest::newRow("append: disk full half way") << int(Call::Pwrite) << 2 << ENOSPC << true << R / 2;
    QTest::newRow("append: sync fails") << int(Call::Fdatasync) << 1 << EIO << true << 0;
    // EDEADLK from the lock aborts the write, unlike the lock errors accepted in
    // refusedLocksFallBackToUnlockedWrites.
    QTest::newRow("append: lock fails") << int(Call::Lock) << 1 << EDEADLK << true << 0;
    QTest::newRow("append: size unknown") << int(Call::Fstat) << 1 << EIO << true << 0;
    QTest::newRow("rewrite: journal cannot be created") << int(Call::Open) << 2 << EACCES << false << 0;
    QTest::newRow("rewrite: journal disk full") << int(Call::Pwrite) << 1 << ENOSPC << false << 0;
    QTest::newRow("rewrite: journal sync fails") << int(Call::Fdatasync) << 1 << EIO << false << 0;
    QTest::newRow("rewrite: disk full") << int(Call::Pwrite) << 2 << ENOSPC << false << 0;
    QTest::newRow("rewrite: sync fails") << int(Call::Fdatasync) << 2 << EIO << false << 0;
    QTest::newRow("rewrite: lock fails") << int(Call::Lock) << 1 << EDEADLK << false << 0;
}

// Whatever call fails, the file is byte for byte what it was, an incomplete
// last record included, and no journal is left behind.
void ArchiveFileTest::failingCall()
{
    QFETCH(int, call);
    QFETCH(int, nth);
    QFETCH(int, error);
    QFETCH(bool, append);
    QFETCH(int, writeLimit);
    TempDataDir dir;
    // The stored file ends in an incomplete tail, so a failed append, which writes over that tail,
    // must leave those 100 bytes too.
    const QByteArray before = pattern('1') + pattern('2') + pattern('z', 100);
    dir.write(kFile, before);

    ArchiveFile file(kFile, R);
    file.OpenOrCreate();
    // Seek(2) equals Count(), so the write appends; Seek(1) rewrites the second record.
    file.Seek(append ? 2 : 1);
    // The failure is set up only after the archive is open, so it lands inside Write.
    FailingSysCalls sys;
    sys.failOn(Call(call), nth, error);
    sys.limitWritesTo(size_t(writeLimit));
    bool failed = false;
    try {
        file.Write(pattern('x'));
    } catch (const ArchiveError &e) {
        failed = true;
        // The exception carries the injected errno, so a full disk can be told from an I/O error.
        QCOMPARE(e.systemError(), error);
    }
    file.Close();
    QVERIFY(failed);
    QCOMPARE(dir.read(kFile), before);
    // Only the archive remains in the folder, so no journal survives the failure.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{kFile});
}

void ArchiveFileTest::refusedLocksFallBackToUnlockedWrites_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("append");
    // Three errors that mean the file system does not do byte-range locks, each tried for both
    // append and rewrite.
    for (const auto &[name, error] : {std::pair{"ENOLCK", ENOLCK}, {"EOPNOTSUPP", EOPNOTSUPP}, {"ENOSYS", ENOSYS}}) {
        QTest::addRow("append, %s", name) << error << true;
        QTest::addRow("rewrite, %s", name) << error << false;
    }
}

// A share that refuses byte-range locks still takes saves, written without
// the lock as copies that never lock always have.
void ArchiveFileTest::refusedLocksFallBackToUnlockedWrites()
{
    QFETCH(int, error);
    QFETCH(bool, append);
    TempDataDir dir;
    appendRecords({pattern('1'), pattern('2')});
    FailingSysCalls sys;
    // Fails the first lock call. Unlike EDEADLK in failingCall, these errors let the write proceed
    // without the lock.
    sys.failOn(Call::Lock, 1, error);
    ArchiveFile file(kFile, R);
    file.OpenOrCreate();
    file.Seek(append ? 2 : 1);
    file.Write(pattern('x'));
    file.Close();
    // An append gives 1, 2, x; a rewrite of record 1 gives 1, x.
    QCOMPARE(dir.read(kFile), pattern('1') + (append ? pattern('2') + pattern('x') : pattern('x')));
}

// A small tmpfs mounted for the test, unmounted when it ends.
class SmallFileSystem {
public:
    // The flag is set only when mount exits with 0, so the destructor never unmounts what was not
    // mounted here.
    bool mount()
    {
        m_mounted = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                               QStringLiteral("-o"), QStringLiteral("size=2m"),
                                                               QStringLiteral("none"), m_dir.path()})
                    == 0;
        return m_mounted;
    }
    // The destructor body runs before m_dir is destroyed, so the tmpfs is unmounted before its
    // temporary folder is removed.
    ~SmallFileSystem()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_dir.path()});
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

// Appends distinct stamped records to the 2 MiB tmpfs until one fails. 2 MiB holds at most 621
// records of 3372 bytes, so more than 100 appends shows the disk really filled rather than failing
// early.
void ArchiveFileTest::fullFileSystemLeavesTheFileAsItWas()
{
    SmallFileSystem disk;
    if (!disk.mount())
        QSKIP("Mounting a small tmpfs is not allowed here (needs root and mount rights): "
              "the full-disk test is skipped.");
    // Points ArchiveFile at the tmpfs; the scope guard calls setDataDir again when the test
    // leaves, on any return path.
    AppPaths::setDataDir(disk.path());
    const auto restore = qScopeGuard([] { AppPaths::setDataDir(QString()); });

    ArchiveFile file(kFile, R);
    file.OpenOrCreate();
    int appended = 0;
    int error = 0;
    try {
        // appended counts only appends that returned, because the increment runs after each Append
        // completes.
        for (;; ++appended)
            file.Append(stamped(appended % 7, appended, R));
    } catch (const ArchiveError &e) {
        error = e.systemError();
    }
    QCOMPARE(error, ENOSPC);
    QVERIFY(appended > 100);
    // Another try, by a fresh save, fails the same way and changes nothing.
    QVERIFY_THROWS_EXCEPTION(ArchiveError, file.Append(stamped(0, appended, R)));
    file.Close();

    QFile stored(disk.path() + u'/' + kFile);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    const QByteArray bytes = stored.readAll();
    // The file holds exactly the appended records, so the failed appends left no partial bytes
    // behind.
    QCOMPARE(bytes.size(), qsizetype(appended) * R);
    // Every record reads back as written, so none was torn; the index in the message points at the
    // first bad one.
    for (int i = 0; i < appended; ++i)
        QVERIFY2(bytes.mid(qsizetype(i) * R, R) == stamped(i % 7, i, R), qPrintable(QString::number(i)));
}

// Writes capped at 1000 bytes must still put whole records on disk, with the rest written in
// further calls.
void ArchiveFileTest::shortWritesStillWriteWholeRecords()
{
    TempDataDir dir;
    FailingSysCalls sys;
    sys.limitWritesTo(1000);
    appendRecords({pattern('1'), pattern('2')});
    QCOMPARE(dir.read(kFile), pattern('1') + pattern('2'));
    // Eight in total leaves no room for any other pwrite during these appends.
    QCOMPARE(sys.writes, 8); // four pieces of 1000, 1000, 1000, 372 each
}

// 500 records of 7 bytes are followed by 2 stray bytes. The callback gets each index and a pointer
// to that record's bytes, and a mismatch is not counted. Seeing 500 matches shows every record
// arrived in order and the stray tail was not handed on.
void ArchiveFileTest::scanVisitsEveryRecordInOrder()
{
    TempDataDir dir;
    const int small = 7;
    QByteArray bytes;
    for (int i = 0; i < 500; ++i)
        bytes += stamped(i % 3, i, small);
    dir.write(kFile, bytes + "xy");
    ArchiveFile file(kFile, small);
    file.OpenOrCreate();
    int seen = 0;
    file.scan([&](int index, const char *record) {
        if (QByteArray(record, small) != stamped(index % 3, index, small))
            return false;
        ++seen;
        return true;
    });
    QCOMPARE(seen, 500);
}

// Four processes each do 150 rounds of open, append, rewrite record 0 and close on one file of
// 1328-byte records. The result must be 1 + 600 whole records, every appended one distinct and
// untorn, and record 0 one whole rewrite.
void ArchiveFileTest::concurrentAppendsAndRewrites()
{
    TempDataDir dir;
    constexpr int workers = 4;
    constexpr int perWorker = 150;
    constexpr int size = 1328;
    // The file is created through ArchiveFile, then overwritten directly with record 0.
    appendRecords({}); // creates the file
    dir.write(kFile, stamped(9, 0, size)); // record 0, rewritten by everyone

    QList<QProcess *> processes;
    for (int w = 0; w < workers; ++w) {
        // Each worker is this same executable started with --worker and its folder, number, count
        // and record size, which main hands to runWorker.
        auto *p = new QProcess(this);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--worker"), dir.path(), QString::number(w), QString::number(perWorker),
                  QString::number(size)});
        processes << p;
    }
    for (QProcess *p : processes) {
        // Two minutes per worker; a nonzero exit means that worker met an ArchiveError.
        QVERIFY(p->waitForFinished(120000));
        QCOMPARE(p->exitCode(), 0);
    }

    const QByteArray bytes = dir.read(kFile);
    QCOMPARE(bytes.size() % size, 0);
    QCOMPARE(bytes.size() / size, 1 + workers * perWorker);
    QSet<QByteArray> seen;
    for (int i = 1; i < bytes.size() / size; ++i) {
        const QByteArray record = bytes.mid(qsizetype(i) * size, size);
        // The text before the first ';' is "worker:sequence", which is enough to rebuild the whole
        // expected record.
        const QList<QByteArray> tag = record.left(record.indexOf(';')).split(':');
        QCOMPARE(tag.size(), 2);
        QCOMPARE(record, stamped(tag[0].toInt(), tag[1].toInt(), size)); // not torn
        // The first 16 bytes hold the whole tag, for example the 6 bytes of "3:149;", so equal
        // prefixes would mean the same record was appended twice.
        QVERIFY(!seen.contains(record.left(16)));
        seen.insert(record.left(16));
    }
    // 600 distinct records means none was lost or duplicated.
    QCOMPARE(seen.size(), workers * perWorker);
    const QByteArray first = bytes.left(size);
    const QList<QByteArray> tag = first.left(first.indexOf(';')).split(':');
    // Record 0 may hold any worker's rewrite, but it must be one whole record.
    QCOMPARE(first, stamped(tag[0].toInt(), tag[1].toInt(), size));
}

// Two copies of the program open an archive that does not exist yet at the
// same moment: one creates it, the other opens what the first created; both
// records are kept and neither copy meets an access failure.
void ArchiveFileTest::twoCopiesCreateTheMissingArchiveAtOnce()
{
    // Twelve rounds, each in a fresh folder, give the simultaneous opens several chances to
    // collide.
    constexpr int rounds = 12;
    constexpr int size = 1328;
    for (int round = 0; round < rounds; ++round) {
        TempDataDir dir;
        QList<QProcess *> processes;
        for (int w = 0; w < 2; ++w) {
            auto *p = new QProcess(this);
            // The children's error output goes to the test's own, so it shows in the log.
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--creator"), dir.path(), QString::number(w), QString::number(size)});
            QVERIFY(p->waitForStarted());
            processes << p;
        }
        // Both wait for this file, so that their opens fall together.
        QTRY_VERIFY_WITH_TIMEOUT(dir.exists(QStringLiteral("ready0")) && dir.exists(QStringLiteral("ready1")), 60000);
        // Neither child has opened the archive yet, since both are still waiting for go.
        QVERIFY(!dir.exists(kFile));
        // Creating go releases both children, which poll for it.
        QVERIFY(dir.write(QStringLiteral("go"), QByteArray()));
        for (QProcess *p : processes) {
            QVERIFY(p->waitForFinished(60000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
            delete p;
        }
        const QByteArray bytes = dir.read(kFile);
        // Exactly two records, one per child, in either order, hence the comparison as sets.
        QCOMPARE(bytes.size(), 2 * size);
        const QSet<QByteArray> records{bytes.left(size), bytes.mid(size)};
        QCOMPARE(records, (QSet<QByteArray>{stamped(0, 0, size), stamped(1, 0, size)}));
    }
}

// A creator process: says it is ready, waits for the go, then opens the
// archive (missing until one of the two creates it) and appends one record.
static int runCreator(const QStringList &args)
{
    // Arguments 0 and 1 are the program and --creator, so the folder, worker number and size start
    // at index 2.
    const QString folder = args.at(2);
    const int worker = args.at(3).toInt();
    const int size = args.at(4).toInt();
    AppPaths::setDataDir(folder);
    QFile ready(QDir(folder).filePath(QStringLiteral("ready%1").arg(worker)));
    // Exits with 2 when the ready file cannot be made, 3 when go does not appear within 60 s, 1 on
    // an ArchiveError, and 0 after a successful append.
    if (!ready.open(QIODevice::WriteOnly))
        return 2;
    ready.close();
    const QString go = QDir(folder).filePath(QStringLiteral("go"));
    QDeadlineTimer deadline(60000);
    while (!QFile::exists(go)) {
        if (deadline.hasExpired())
            return 3;
        // Polls every 50 µs, so both children leave the loop close together.
        QThread::usleep(50);
    }
    try {
        ArchiveFile file(kFile, size);
        file.OpenOrCreate();
        file.Append(stamped(worker, 0, size));
        file.Close();
    } catch (const ArchiveError &) {
        return 1;
    }
    return 0;
}

// A worker process: appends its records and rewrites record 0 between them.
static int runWorker(const QStringList &args)
{
    // Same argument layout as runCreator, with the record count placed before the size.
    AppPaths::setDataDir(args.at(2));
    const int worker = args.at(3).toInt();
    const int count = args.at(4).toInt();
    const int size = args.at(5).toInt();
    try {
        for (int i = 0; i < count; ++i) {
            // A fresh ArchiveFile each round, so every round repeats the open and close alongside
            // the other workers.
            ArchiveFile file(kFile, size);
            file.OpenOrCreate();
            file.Append(stamped(worker, i, size));
            file.Seek(0);
            // Rewrite sequences start at 100000, so they never share a tag with an appended
            // record.
            file.Write(stamped(worker, 100000 + i, size));
            file.Close();
        }
    } catch (const ArchiveError &) {
        // Any ArchiveError ends the worker with 1, which the parent's exit-code check reports.
        return 1;
    }
    return 0;
}

// One executable plays three roles. With --worker or --creator as its first argument it runs that
// child routine and exits with its code; otherwise it runs the tests.
int main(int argc, char *argv[])
{
    // The application object exists before either role runs, so arguments() and
    // applicationFilePath() work in all three.
    QCoreApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--worker")
        return runWorker(app.arguments());
    if (argc > 1 && QByteArray(argv[1]) == "--creator")
        return runCreator(app.arguments());
    ArchiveFileTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_archivefile.moc"

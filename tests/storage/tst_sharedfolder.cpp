// Several copies of the program on one folder, on a folder that grants
// byte-range locks and on one that refuses them (every lock call failing
// with ENOLCK, as on NFS without its lock service): no record lost or
// duplicated, no confirmed save rolled back, holds that stop every other
// writer, and lock files left by dead or foreign copies that never block for
// good. Copies are real processes: this binary run again with an argument.

#include "FailingSysCalls.h"
#include "TempDataDir.h"
#include "storage/ArchiveFile.h"
#include "storage/LockFile.h"
#include "storage/RewriteJournal.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QtTest>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace dossiera;
using namespace dossiera::test;

namespace {

constexpr int R = 1328;
const QString kFile = QStringLiteral("Clienti.pro");
const QString kLock = QStringLiteral("Clienti.pro.lock");
const QString kMark = QStringLiteral("Blocchi-su-file.dossiera");

QByteArray stamped(int worker, int sequence)
{
    QByteArray record(R, char('A' + worker));
    const QByteArray tag = QByteArray::number(worker) + ':' + QByteArray::number(sequence) + ';';
    for (int i = 0; i + tag.size() <= R; i += tag.size())
        std::copy(tag.begin(), tag.end(), record.begin() + i);
    return record;
}

QStringList journalsIn(const TempDataDir &dir)
{
    return QDir(dir.path()).entryList({kFile + QStringLiteral("-journal-*")}, QDir::Files);
}

// The calls of a child copy: real ones, with every byte-range lock refused
// when asked, and in Stop mode the first write to one file stops half way
// and the process waits to be killed.
class ChildCalls : public SysCalls {
public:
    ChildCalls(bool refuse, QByteArray stopIn = {}) : m_refuse(refuse), m_stopIn(std::move(stopIn))
    {
        SysCalls::install(this);
    }
    ~ChildCalls() override { SysCalls::install(nullptr); }

    int lockByte(int fd, short type, off_t offset) override
    {
        return m_refuse ? refused() : SysCalls::lockByte(fd, type, offset);
    }
    int tryLockByte(int fd, off_t offset) override { return m_refuse ? refused() : SysCalls::tryLockByte(fd, offset); }
    int testLock(int fd, off_t offset) override { return m_refuse ? refused() : SysCalls::testLock(fd, offset); }
    int lockRange(int fd, short type, off_t offset, bool wait) override
    {
        return m_refuse ? refused() : SysCalls::lockRange(fd, type, offset, wait);
    }
    int open(const char *path, int flags, mode_t mode) override
    {
        const int fd = SysCalls::open(path, flags, mode);
        if (fd >= 0 && !m_stopIn.isEmpty() && m_stopIn == path)
            m_stopFd = fd;
        return fd;
    }
    ssize_t pwrite(int fd, const void *buffer, size_t count, off_t offset) override
    {
        if (fd != m_stopFd)
            return SysCalls::pwrite(fd, buffer, count, offset);
        SysCalls::pwrite(fd, buffer, count / 2, offset);
        ::fdatasync(fd);
        std::puts("stopped");
        std::fflush(stdout);
        for (;;)
            ::pause();
    }

private:
    static int refused()
    {
        errno = ENOLCK;
        return -1;
    }
    bool m_refuse;
    QByteArray m_stopIn;
    int m_stopFd = -1;
};

QProcess *startCopy(QObject *parent, const QStringList &args)
{
    auto *p = new QProcess(parent);
    p->start(QCoreApplication::applicationFilePath(), args);
    return p;
}

bool waitForLine(QProcess &p, const QByteArray &line)
{
    QByteArray seen;
    while (!seen.contains(line)) {
        if (!p.waitForReadyRead(30000))
            return false;
        seen += p.readAllStandardOutput();
    }
    return true;
}

QString flag(bool refused)
{
    return refused ? QStringLiteral("refused") : QStringLiteral("granted");
}

} // namespace

class SharedFolderTest : public QObject {
    Q_OBJECT
private slots:
    void copiesLoseAndDuplicateNothing_data();
    void copiesLoseAndDuplicateNothing();
    void saverAndOpenersKeepEveryConfirmedSave_data();
    void saverAndOpenersKeepEveryConfirmedSave();
    void heldWritesStopOtherCopies_data();
    void heldWritesStopOtherCopies();
    void nonBlockingHoldIsRefusedWhileAnotherCopyHolds_data();
    void nonBlockingHoldIsRefusedWhileAnotherCopyHolds();
    void lockFileOfDeadCopyIsBrokenAtOnce();
    void lockFileOfLiveCopyIsWaitedForThenAccessFailure();
    void foreignOrDamagedLockFile_data();
    void foreignOrDamagedLockFile();
    void journalOfLiveCopyIsLeftAloneWithLocksRefused();
    void refusedLocksMarkTheFolderForEveryCopy_data();
    void refusedLocksMarkTheFolderForEveryCopy();
};

void SharedFolderTest::copiesLoseAndDuplicateNothing_data()
{
    QTest::addColumn<int>("refusing"); // how many of the 4 copies find locks refused
    QTest::newRow("locks granted") << 0;
    QTest::newRow("locks refused") << 4;
    QTest::newRow("locks refused to two copies of four") << 2;
}

// Four copies append their records, one action each, while a fifth keeps
// rewriting record 0.
void SharedFolderTest::copiesLoseAndDuplicateNothing()
{
    QFETCH(int, refusing);
    TempDataDir dir;
    constexpr int workers = 4;
    constexpr int perWorker = 400;
    dir.write(kFile, stamped(9, 0));

    QList<QProcess *> processes;
    for (int w = 0; w < workers; ++w)
        processes << startCopy(this, {QStringLiteral("--appender"), dir.path(), QString::number(w),
                                      QString::number(perWorker), flag(w < refusing)});
    processes << startCopy(this, {QStringLiteral("--rewriter"), dir.path(), QString::number(perWorker / 2),
                                  flag(refusing > 0)});
    for (QProcess *p : processes) {
        QVERIFY(p->waitForFinished(240000));
        QCOMPARE(p->exitCode(), 0);
    }

    const QByteArray bytes = dir.read(kFile);
    QCOMPARE(bytes.size() % R, 0);
    QSet<QByteArray> seen;
    for (int i = 0; i < bytes.size() / R; ++i) {
        const QByteArray record = bytes.mid(qsizetype(i) * R, R);
        const QList<QByteArray> tag = record.left(record.indexOf(';')).split(':');
        QCOMPARE(tag.size(), 2);
        QCOMPARE(record, stamped(tag[0].toInt(), tag[1].toInt())); // whole, not torn
        QCOMPARE(tag[0].toInt() == 8, i == 0); // the rewritten record stays first, and only there
        if (i > 0) {
            QVERIFY(!seen.contains(record.left(16)));
            seen.insert(record.left(16));
        }
    }
    QCOMPARE(seen.size(), workers * perWorker);
    QCOMPARE(bytes.size(), qsizetype(1 + workers * perWorker) * R);
    QCOMPARE(journalsIn(dir), QStringList());
    QVERIFY(!dir.exists(kLock));
    QCOMPARE(dir.exists(kMark), refusing > 0);
}

void SharedFolderTest::saverAndOpenersKeepEveryConfirmedSave_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("locks granted") << false;
    QTest::newRow("locks refused") << true;
}

// One copy saves a new version of every record, once each, while two others
// open and close the archive as fast as they can (as every screen does):
// every save the saver confirmed is in the file at the end.
void SharedFolderTest::saverAndOpenersKeepEveryConfirmedSave()
{
    QFETCH(bool, refused);
    TempDataDir dir;
    constexpr int records = 400;
    QByteArray start;
    for (int i = 0; i < records; ++i)
        start += stamped(0, i);
    dir.write(kFile, start);

    QList<QProcess *> openers;
    for (int o = 0; o < 2; ++o)
        openers << startCopy(this, {QStringLiteral("--opener"), dir.path(), flag(refused)});
    QProcess *saver = startCopy(this, {QStringLiteral("--saver"), dir.path(), QString::number(records), flag(refused)});
    QVERIFY(saver->waitForFinished(240000));
    QCOMPARE(saver->exitCode(), 0);
    dir.write(QStringLiteral("stop"), "");
    for (QProcess *p : openers) {
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitCode(), 0);
    }
    const QByteArray bytes = dir.read(kFile);
    QCOMPARE(bytes.size(), qsizetype(records) * R);
    int rolledBack = 0;
    for (int i = 0; i < records; ++i)
        rolledBack += bytes.mid(qsizetype(i) * R, R) != stamped(1, i);
    QCOMPARE(rolledBack, 0);
    QCOMPARE(journalsIn(dir), QStringList());
}

void SharedFolderTest::heldWritesStopOtherCopies_data()
{
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("operation");
    for (bool refused : {false, true}) {
        for (const char *operation : {"append", "rewrite"})
            QTest::addRow("%s, %s", refused ? "locks refused" : "locks granted", operation)
                << refused << QString::fromLatin1(operation);
    }
}

// While this copy holds every write lock, another copy's append or rewrite
// waits; it goes through once the hold ends.
void SharedFolderTest::heldWritesStopOtherCopies()
{
    QFETCH(bool, refused);
    QFETCH(QString, operation);
    TempDataDir dir;
    const QByteArray before = stamped(0, 0) + stamped(0, 1);
    dir.write(kFile, before);
    FailingSysCalls sys;
    if (refused)
        sys.refuseLocks(ENOLCK);
    ArchiveFile file(kFile, R);
    file.OpenOrCreate();
    std::unique_ptr<ArchiveFile::WriteHold> hold = file.holdWrites();
    QVERIFY(hold);

    QProcess *writer = startCopy(this, {QStringLiteral("--write"), dir.path(), operation, flag(refused)});
    QVERIFY(waitForLine(*writer, "trying"));
    QVERIFY(!writer->waitForFinished(1500));
    QCOMPARE(dir.read(kFile), before);

    hold.reset();
    QVERIFY(writer->waitForFinished(30000));
    QCOMPARE(writer->exitCode(), 0);
    QCOMPARE(dir.read(kFile), operation == u"append" ? before + stamped(5, 5) : stamped(0, 0) + stamped(5, 5));
    QVERIFY(!dir.exists(kLock));
}

void SharedFolderTest::nonBlockingHoldIsRefusedWhileAnotherCopyHolds_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("locks granted") << false;
    QTest::newRow("locks refused") << true;
}

void SharedFolderTest::nonBlockingHoldIsRefusedWhileAnotherCopyHolds()
{
    QFETCH(bool, refused);
    TempDataDir dir;
    dir.write(kFile, stamped(0, 0));
    QProcess *holder = startCopy(this, {QStringLiteral("--holder"), dir.path(), flag(refused)});
    QVERIFY(waitForLine(*holder, "held"));

    FailingSysCalls sys;
    if (refused)
        sys.refuseLocks(ENOLCK);
    ArchiveFile file(kFile, R);
    file.OpenOrCreate();
    QVERIFY(!file.holdWrites(ArchiveFile::HoldWait::NonBlocking));
    QCOMPARE(sys.slept(), 0); // refused at once, without waiting

    holder->write("\n");
    QVERIFY(holder->waitForFinished(30000));
    QCOMPARE(holder->exitCode(), 0);
    std::unique_ptr<ArchiveFile::WriteHold> hold = file.holdWrites(ArchiveFile::HoldWait::NonBlocking);
    QVERIFY(hold);
    file.Append(stamped(1, 1)); // this copy's own writes go on under its hold
    hold.reset();
    QCOMPARE(dir.read(kFile), stamped(0, 0) + stamped(1, 1));
    QVERIFY(!dir.exists(kLock));
}

// A copy holding the lock file is killed: the next copy on the same host
// sees its process gone and breaks the lock without waiting for it.
void SharedFolderTest::lockFileOfDeadCopyIsBrokenAtOnce()
{
    TempDataDir dir;
    dir.write(kFile, stamped(0, 0));
    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--holder"), dir.path(), flag(true)});
    QVERIFY(waitForLine(holder, "held"));
    holder.kill();
    QVERIFY(holder.waitForFinished(30000));
    QVERIFY(dir.exists(kLock));

    FailingSysCalls sys;
    sys.refuseLocks(ENOLCK);
    ArchiveFile file(kFile, R);
    file.OpenOrCreate();
    QCOMPARE(file.Append(stamped(1, 1)), 1);
    file.Close();
    QVERIFY(sys.slept() < 1000);
    QCOMPARE(dir.read(kFile), stamped(0, 0) + stamped(1, 1));
    QVERIFY(!dir.exists(kLock));
}

// A live copy holds the lock file: this copy waits the bounded time, then
// fails with the access failure, writing nothing and leaving the lock.
void SharedFolderTest::lockFileOfLiveCopyIsWaitedForThenAccessFailure()
{
    TempDataDir dir;
    dir.write(kFile, stamped(0, 0) + stamped(0, 1));
    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--holder"), dir.path(), flag(true)});
    QVERIFY(waitForLine(holder, "held"));
    const QByteArray lock = dir.read(kLock);

    FailingSysCalls sys;
    sys.refuseLocks(ENOLCK);
    ArchiveFile file(kFile, R);
    file.OpenOrCreate();
    QVERIFY_THROWS_EXCEPTION(ArchiveError, file.Append(stamped(1, 1)));
    QVERIFY(sys.slept() >= 20000);
    file.Seek(1);
    QVERIFY_THROWS_EXCEPTION(ArchiveError, file.Write(stamped(1, 2)));
    file.Close();
    QCOMPARE(dir.read(kFile), stamped(0, 0) + stamped(0, 1));
    QCOMPARE(dir.read(kLock), lock);
    QCOMPARE(journalsIn(dir), QStringList());

    holder.write("\n");
    QVERIFY(holder.waitForFinished(30000));
    QVERIFY(!dir.exists(kLock));
}

void SharedFolderTest::foreignOrDamagedLockFile_data()
{
    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<bool>("renewed"); // its holder keeps it alive meanwhile
    const QByteArray foreign = "dossiera-lock\n4242\n123456\naltro-pc\n0123456789abcdef\nfedcba9876543210\n";
    QTest::newRow("another host's") << foreign << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("garbage") << QByteArray("\xff\xfe garbage\n\n\n-1\n") << false;
    QTest::newRow("cut short") << foreign.left(20) << false;
    QTest::newRow("pid zero on this host") << QByteArray("dossiera-lock\n0\n0\n") << false;
    QTest::newRow("another host's, renewed by its holder") << foreign << true;
}

// A lock file this copy cannot judge by its process is broken once seen
// unchanged for the stale bound (well within one wait); one whose holder
// keeps renewing it is waited for, then the access failure.
void SharedFolderTest::foreignOrDamagedLockFile()
{
    QFETCH(QByteArray, lock);
    QFETCH(bool, renewed);
    TempDataDir dir;
    dir.write(kFile, stamped(0, 0));
    dir.write(kLock, lock);
    FailingSysCalls sys;
    sys.refuseLocks(ENOLCK);
    qint64 lastRenewal = 0;
    if (renewed) {
        sys.onSleep = [&] {
            if (sys.slept() - lastRenewal >= LockFile::kRenewMs) {
                lastRenewal = sys.slept();
                dir.write(kLock, lock + QByteArray::number(lastRenewal)); // the file changes
            }
        };
    }
    ArchiveFile file(kFile, R);
    file.OpenOrCreate();
    if (renewed) {
        QVERIFY_THROWS_EXCEPTION(ArchiveError, file.Append(stamped(1, 1)));
        QCOMPARE(dir.read(kFile), stamped(0, 0));
        QVERIFY(dir.exists(kLock));
        return;
    }
    QCOMPARE(file.Append(stamped(1, 1)), 1);
    file.Close();
    QVERIFY(sys.slept() >= 15000);
    QVERIFY(sys.slept() < 20000);
    QCOMPARE(dir.read(kFile), stamped(0, 0) + stamped(1, 1));
    QVERIFY(!dir.exists(kLock));
    QVERIFY(!dir.exists(kLock + QStringLiteral(".break")));
}

// A copy stops half way through a rewrite on a folder that refuses locks:
// while it lives, openers leave its journal alone; once it is dead, the next
// opener breaks its lock and puts the record back.
void SharedFolderTest::journalOfLiveCopyIsLeftAloneWithLocksRefused()
{
    TempDataDir dir;
    const QByteArray before = stamped(0, 0) + stamped(0, 1) + stamped(0, 2);
    dir.write(kFile, before);
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--stop-in-rewrite"), dir.path()});
    QVERIFY(waitForLine(child, "stopped"));
    QCOMPARE(journalsIn(dir), QStringList{kFile + QStringLiteral("-journal-1")});

    FailingSysCalls sys;
    sys.refuseLocks(ENOLCK);
    for (int i = 0; i < 3; ++i) {
        ArchiveFile file(kFile, R);
        file.OpenOrCreate();
    }
    QCOMPARE(journalsIn(dir), QStringList{kFile + QStringLiteral("-journal-1")});
    QVERIFY(dir.read(kFile) != before);

    child.kill();
    QVERIFY(child.waitForFinished(30000));
    ArchiveFile file(kFile, R);
    file.OpenOrCreate();
    file.Close();
    QCOMPARE(dir.read(kFile), before);
    QCOMPARE(journalsIn(dir), QStringList());
    QVERIFY(!dir.exists(kLock));
}

void SharedFolderTest::refusedLocksMarkTheFolderForEveryCopy_data()
{
    QTest::addColumn<bool>("marked");
    QTest::newRow("folder marked") << true;
    QTest::newRow("folder not marked") << false;
}

// A copy that finds locks refused marks the folder and waits the grace once;
// a copy whose locks are granted takes the lock file too, exactly when the
// folder is marked.
void SharedFolderTest::refusedLocksMarkTheFolderForEveryCopy()
{
    QFETCH(bool, marked);
    TempDataDir dir;
    dir.write(kFile, stamped(0, 0));
    if (marked) {
        FailingSysCalls sys;
        sys.refuseLocks(ENOLCK);
        ArchiveFile file(kFile, R);
        file.OpenOrCreate();
        file.Append(stamped(1, 1));
        file.Append(stamped(1, 2));
        QVERIFY(sys.slept() >= 3000); // the grace, once
        QVERIFY(sys.slept() < 3100);
    }
    QCOMPARE(dir.exists(kMark), marked);

    // The lock file's creation is the one open with O_EXCL of that name.
    struct Watch : FailingSysCalls {
        QByteArray lockPath;
        int lockFiles = 0;
        int open(const char *path, int flags, mode_t mode) override
        {
            lockFiles += lockPath == path && (flags & O_EXCL);
            return FailingSysCalls::open(path, flags, mode);
        }
    } sys;
    sys.lockPath = QFile::encodeName(dir.file(kLock));
    ArchiveFile file(kFile, R);
    file.OpenOrCreate();
    file.Append(stamped(2, 1));
    file.Seek(0);
    file.Write(stamped(2, 2));
    file.Close();
    QCOMPARE(sys.lockFiles, marked ? 2 : 0);
    QCOMPARE(sys.slept(), 0);
    QVERIFY(!dir.exists(kLock));
}

// Child copies ------------------------------------------------------------

static bool refusedArg(const QString &arg)
{
    return arg == u"refused";
}

// --appender <dir> <worker> <count> <granted|refused>
static int appender(const QStringList &args)
{
    AppPaths::setDataDir(args.at(2));
    const int worker = args.at(3).toInt();
    const int count = args.at(4).toInt();
    ChildCalls calls(refusedArg(args.at(5)));
    try {
        for (int i = 0; i < count; ++i) {
            ArchiveFile file(kFile, R);
            file.OpenOrCreate();
            file.Append(stamped(worker, i));
            file.Close();
        }
    } catch (const ArchiveError &) {
        return 1;
    }
    return 0;
}

// --rewriter <dir> <count> <granted|refused>: rewrites record 0 again and again.
static int rewriter(const QStringList &args)
{
    AppPaths::setDataDir(args.at(2));
    const int count = args.at(3).toInt();
    ChildCalls calls(refusedArg(args.at(4)));
    try {
        for (int i = 1; i <= count; ++i) {
            ArchiveFile file(kFile, R);
            file.OpenOrCreate();
            file.Seek(0);
            file.Write(stamped(8, i));
            file.Close();
        }
    } catch (const ArchiveError &) {
        return 1;
    }
    return 0;
}

// --saver <dir> <records> <granted|refused>: rewrites every record once.
static int saver(const QStringList &args)
{
    AppPaths::setDataDir(args.at(2));
    const int records = args.at(3).toInt();
    ChildCalls calls(refusedArg(args.at(4)));
    try {
        for (int i = 0; i < records; ++i) {
            ArchiveFile file(kFile, R);
            file.OpenOrCreate();
            file.Seek(i);
            file.Write(stamped(1, i));
            file.Close();
        }
    } catch (const ArchiveError &) {
        return 1;
    }
    return 0;
}

// --opener <dir> <granted|refused>: opens and closes until told to stop.
static int opener(const QStringList &args)
{
    AppPaths::setDataDir(args.at(2));
    ChildCalls calls(refusedArg(args.at(3)));
    const QString stop = QDir(args.at(2)).filePath(QStringLiteral("stop"));
    try {
        while (!QFile::exists(stop)) {
            ArchiveFile file(kFile, R);
            file.OpenOrCreate();
            file.Close();
        }
    } catch (const ArchiveError &) {
        return 1;
    }
    return 0;
}

// --holder <dir> <granted|refused>: holds every write lock until a line comes.
static int holder(const QStringList &args)
{
    AppPaths::setDataDir(args.at(2));
    ChildCalls calls(refusedArg(args.at(3)));
    try {
        ArchiveFile file(kFile, R);
        file.OpenOrCreate();
        const std::unique_ptr<ArchiveFile::WriteHold> hold = file.holdWrites();
        std::puts("held");
        std::fflush(stdout);
        char line[8];
        if (!std::fgets(line, sizeof line, stdin))
            return 2;
    } catch (const ArchiveError &) {
        return 1;
    }
    return 0;
}

// --write <dir> <append|rewrite> <granted|refused>: one save of stamped(5, 5).
static int writer(const QStringList &args)
{
    AppPaths::setDataDir(args.at(2));
    ChildCalls calls(refusedArg(args.at(4)));
    try {
        ArchiveFile file(kFile, R);
        file.OpenOrCreate();
        std::puts("trying");
        std::fflush(stdout);
        if (args.at(3) == u"append") {
            file.Append(stamped(5, 5));
        } else {
            file.Seek(1);
            file.Write(stamped(5, 5));
        }
    } catch (const ArchiveError &) {
        return 1;
    }
    return 0;
}

// --stop-in-rewrite <dir>: with locks refused, rewrites record 1 and stops
// half way through writing it.
static int stopInRewrite(const QStringList &args)
{
    AppPaths::setDataDir(args.at(2));
    ChildCalls calls(true, QFile::encodeName(AppPaths::file(kFile)));
    try {
        ArchiveFile file(kFile, R);
        file.OpenOrCreate();
        file.Seek(1);
        file.Write(stamped(7, 7));
    } catch (const ArchiveError &) {
    }
    return 1; // never reached when the stop works
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode == u"--appender")
        return appender(args);
    if (mode == u"--rewriter")
        return rewriter(args);
    if (mode == u"--saver")
        return saver(args);
    if (mode == u"--opener")
        return opener(args);
    if (mode == u"--holder")
        return holder(args);
    if (mode == u"--write")
        return writer(args);
    if (mode == u"--stop-in-rewrite")
        return stopInRewrite(args);
    SharedFolderTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sharedfolder.moc"

// The record cursor of the archive screens: what each button shows, what the
// position label becomes and which message the user gets.

#include "FailingSysCalls.h"
#include "TempDataDir.h"
#include "storage/RecordCursor.h"

#include <QtTest>

using namespace dossiera;
using namespace dossiera::test;
using Message = RecordCursor::Message;

// Tests RecordCursor, which turns a button press and the text of the position label into a Step:
// the record to show, the new label text and a message for the user. Each case fills a temporary
// data folder with records whose bytes name their own number, builds a cursor over the file and
// compares every Step field with the expected one. The failure cases install FailingSysCalls so
// that a chosen system call fails, then check that the file bytes are exactly what was stored.
// Q_DECLARE_METATYPE lets Message serve as a QTest data column.
Q_DECLARE_METATYPE(RecordCursor::Message)

namespace {

// The same record length builds the file and the cursor, so the records the cursor reads line up
// with the ones stored.
constexpr int R = 10;
const QString kFile = QStringLiteral("Prova.pro");

QByteArray record(int number)
{
    // Each byte is the digit of the number, e.g. record(3) is ten '3' bytes, so whatever the
    // cursor returns shows which record it read.
    return QByteArray(R, char('0' + number));
}

void storeRecords(TempDataDir &dir, int count)
{
    // Records 1 to count are stored back to back; a count of 0 stores zero bytes, which the empty
    // archive rows rely on.
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += record(i);
    dir.write(kFile, bytes);
}

} // namespace

class RecordCursorTest : public QObject {
    Q_OBJECT
private slots:
    void navigation_data();
    void navigation();
    void firstOnAMissingFileCreatesIt();
    void saveAppendsWithoutAStoredPosition_data();
    void saveAppendsWithoutAStoredPosition();
    void saveRewritesAtThePosition();
    void failures_data();
    void failures();
    void saveCutShortKeepsTheOldRecord();
};

void RecordCursorTest::navigation_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("shown");          // number of the record shown, 0 for none
    QTest::addColumn<QString>("newPosition"); // "-" when the label is left alone
    QTest::addColumn<Message>("message");

    // Short names that keep the rows below on one line.
    const Message none = Message::None;
    const Message empty = Message::EmptyArchive;
    QTest::newRow("first") << 3 << "first" << "2" << 1 << "1" << none;
    QTest::newRow("first, empty archive") << 0 << "first" << "" << 0 << "-" << empty;
    QTest::newRow("last") << 3 << "last" << "" << 3 << "3" << none;
    QTest::newRow("last, empty archive") << 0 << "last" << "4" << 0 << "-" << empty;
    QTest::newRow("previous") << 3 << "previous" << "3" << 2 << "2" << none;
    // At record 1 there is nothing before it: no record, the label is kept and no message is
    // given.
    QTest::newRow("previous at 1 is silent") << 3 << "previous" << "1" << 0 << "-" << none;
    QTest::newRow("previous from a new record") << 3 << "previous" << "" << 1 << "1" << none;
    // A position of 0 counts as being before record 1, so Previous shows record 1.
    QTest::newRow("previous from 0 left by a failed next") << 3 << "previous" << "0" << 1 << "1" << none;
    QTest::newRow("previous, empty archive") << 0 << "previous" << "" << 0 << "-" << empty;
    // Unlike the row above it, this one expects no message, so at position 1 the cursor must
    // answer silently without reporting the empty archive.
    QTest::newRow("previous at 1, empty archive") << 0 << "previous" << "1" << 0 << "-" << none;
    QTest::newRow("next") << 3 << "next" << "1" << 2 << "2" << none;
    QTest::newRow("next from a new record") << 3 << "next" << "" << 1 << "1" << none;
    QTest::newRow("next at the end is silent") << 3 << "next" << "3" << 0 << "-" << none;
    // Next on an empty archive sets the label to empty text, while the other empty archive rows
    // leave it alone.
    QTest::newRow("next, empty archive clears") << 0 << "next" << "" << 0 << "" << empty;
    // The blanks are trimmed, so " 2 " is read as 2 and Next shows record 3.
    QTest::newRow("next with blanks around") << 3 << "next" << " 2 " << 3 << "3" << none;
}

void RecordCursorTest::navigation()
{
    QFETCH(int, stored);
    QFETCH(QString, button);
    QFETCH(QString, position);
    QFETCH(int, shown);
    QFETCH(QString, newPosition);
    QFETCH(Message, message);

    TempDataDir dir;
    storeRecords(dir, stored);
    const RecordCursor cursor(kFile, R);
    RecordCursor::Step step;
    // Any button other than the three named ones goes to last.
    if (button == u"first")
        step = cursor.first(position);
    else if (button == u"previous")
        step = cursor.previous(position);
    else if (button == u"next")
        step = cursor.next(position);
    else
        step = cursor.last(position);

    QCOMPARE(step.message, message);
    // A shown value of 0 requires that no record is returned at all.
    QCOMPARE(step.record.has_value(), shown > 0);
    if (shown > 0)
        QCOMPARE(*step.record, record(shown));
    // With "-" the Step must carry no position; an expected empty text must be returned as a
    // present, empty position.
    QCOMPARE(step.position.has_value(), newPosition != u"-");
    if (step.position)
        QCOMPARE(*step.position, newPosition);
}

void RecordCursorTest::firstOnAMissingFileCreatesIt()
{
    // No records are stored, so the archive file does not exist when first runs.
    TempDataDir dir;
    const RecordCursor::Step step = RecordCursor(kFile, R).first(QString());
    QCOMPARE(step.message, Message::EmptyArchive);
    QVERIFY(dir.exists(kFile));
    QCOMPARE(dir.read(kFile).size(), 0);
}

void RecordCursorTest::saveAppendsWithoutAStoredPosition_data()
{
    QTest::addColumn<QString>("position");
    // Each of these rows holds no usable stored position, so save must add the record at the end.
    QTest::newRow("empty") << "";
    QTest::newRow("0, left by a failed Next") << "0";
    QTest::newRow("0 with blanks") << " 0 ";
    QTest::newRow("not a number") << "abc";
    QTest::newRow("negative") << "-2";
}

void RecordCursorTest::saveAppendsWithoutAStoredPosition()
{
    QFETCH(QString, position);
    TempDataDir dir;
    storeRecords(dir, 2);
    const RecordCursor::Step step = RecordCursor(kFile, R).save(position, record(7));
    QCOMPARE(step.message, Message::Appended);
    // After appending to 2 stored records, the label points at the new record 3.
    QCOMPARE(*step.position, QStringLiteral("3"));
    QCOMPARE(dir.read(kFile), record(1) + record(2) + record(7));
}

void RecordCursorTest::saveRewritesAtThePosition()
{
    TempDataDir dir;
    storeRecords(dir, 4);
    // The third of four records is overwritten in place; the file keeps its size and the other
    // records.
    const RecordCursor::Step step = RecordCursor(kFile, R).save(QStringLiteral("3"), record(9));
    QCOMPARE(step.message, Message::Updated);
    QCOMPARE(*step.position, QStringLiteral("3"));
    QCOMPARE(dir.read(kFile), record(1) + record(2) + record(9) + record(4));
}

void RecordCursorTest::failures_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("failingCall"); // -1: none
    // Only 2 records are stored, so position 9 fails on its own without any injected fault.
    QTest::newRow("save, position past the end") << "save" << "9" << -1;
    QTest::newRow("save, file cannot be opened") << "save" << "" << int(FailingSysCalls::Call::Open);
    QTest::newRow("save, disk full") << "save" << "" << int(FailingSysCalls::Call::Pwrite);
    QTest::newRow("first, read fails") << "first" << "" << int(FailingSysCalls::Call::Pread);
    QTest::newRow("last, file cannot be opened") << "last" << "" << int(FailingSysCalls::Call::Open);
}

void RecordCursorTest::failures()
{
    QFETCH(QString, button);
    QFETCH(QString, position);
    QFETCH(int, failingCall);
    TempDataDir dir;
    storeRecords(dir, 2);
    FailingSysCalls sys;
    // A negative column value means no call is made to fail.
    if (failingCall >= 0)
        sys.failOn(FailingSysCalls::Call(failingCall), 1, EACCES);
    const RecordCursor cursor(kFile, R);
    const RecordCursor::Step step = button == u"save" ? cursor.save(position, record(5))
        : button == u"first"                         ? cursor.first(position)
                                                     : cursor.last(position);
    // Every failure gives the same result: the access message, nothing to show, the label left
    // alone and the stored bytes unchanged.
    QCOMPARE(step.message, Message::AccessFailure);
    QVERIFY(!step.record);
    QVERIFY(!step.position);
    QCOMPARE(dir.read(kFile), record(1) + record(2));
}

// Half of the changed record is written, then the disk fails: the user gets
// the access message and the record is the old one, not half of each.
void RecordCursorTest::saveCutShortKeepsTheOldRecord()
{
    TempDataDir dir;
    storeRecords(dir, 3);
    FailingSysCalls sys;
    // Each write then moves at most half a record, so the new record goes to disk in pieces and
    // the failing write lands midway through it.
    sys.limitWritesTo(R / 2);
    sys.failOn(FailingSysCalls::Call::Pwrite, 9, EIO); // 7 writes of the journal, half the record, then this
    const RecordCursor::Step step = RecordCursor(kFile, R).save(QStringLiteral("2"), record(9));
    QCOMPARE(step.message, Message::AccessFailure);
    QVERIFY(!step.position);
    // Record 2 is still the old one, so the half of record 9 that was written has been put back.
    QCOMPARE(dir.read(kFile), record(1) + record(2) + record(3));
}

// The tests need no GUI, so a core application is enough.
QTEST_GUILESS_MAIN(RecordCursorTest)
#include "tst_recordcursor.moc"

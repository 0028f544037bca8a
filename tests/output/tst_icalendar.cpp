// The iCalendar writer: escaping and folding of content lines, and a plain
// event written line by line. Core only: no window.

#include "CalendarLines.h"

#include "output/ICalendar.h"

#include <QTest>

#include <ctime>

using namespace dossiera;
using namespace dossiera::test;

// Each data-driven test pairs a _data slot that fills named columns and rows with a slot of the
// same name that fetches them; QTest runs that slot once per row.
class TestICalendar : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any test slot: the expected DTSTAMP values in the winter and summer rows
    // hold only when the process's local zone is Rome's.
    void initTestCase()
    {
        // ctest sets TZ=Europe/Rome; a direct run is moved there too.
        if (qgetenv("TZ") != "Europe/Rome") {
            qputenv("TZ", "Europe/Rome");
            // tzset makes the C runtime reread TZ in this process; changing the environment
            // variable alone does not reload a zone the runtime has already read.
            tzset();
        }
    }

    // The time of the export is local time; DTSTAMP carries it in UTC.
    // This test runs in Rome: one hour ahead of UTC in winter, two in summer.
    void stampIsWrittenInUtc_data()
    {
        QTest::addColumn<QDateTime>("exportedAt");
        QTest::addColumn<QByteArray>("line");
        // Winter row: 09:00:05 local minus one hour gives 08:00:05Z, with the seconds kept as they
        // are.
        QTest::newRow("winter") << QDateTime(QDate(2026, 1, 15), QTime(9, 0, 5)) << QByteArray("DTSTAMP:20260115T080005Z");
        QTest::newRow("summer") << QDateTime(QDate(2026, 7, 15), QTime(9, 0)) << QByteArray("DTSTAMP:20260715T070000Z");
        // Half past midnight local is 23:30 UTC on the last day of February, so the date rolls
        // back together with the hour.
        QTest::newRow("just after midnight") << QDateTime(QDate(2026, 3, 1), QTime(0, 30)) << QByteArray("DTSTAMP:20260228T233000Z");
        // A time that is already UTC is written as given, with no offset applied.
        QTest::newRow("already UTC") << QDateTime(QDate(2026, 12, 12), QTime(8, 30), Qt::UTC)
                                     << QByteArray("DTSTAMP:20261212T083000Z");
    }
    void stampIsWrittenInUtc()
    {
        QFETCH(QDateTime, exportedAt);
        QFETCH(QByteArray, line);
        // The event is the same in every row and only the writer's export time changes, so DTSTAMP
        // is the only line expected to differ between rows.
        ICalendar::Event event;
        event.uid = "stamp@esempio.it";
        event.date = QDate(2026, 7, 1);
        event.summary = QStringLiteral("Scadenza");
        ICalendar::Writer writer(exportedAt);
        writer.add(event);
        // unfoldedLines yields a list of whole lines, so contains matches one complete line equal
        // to the expected one, not a substring of some longer line.
        QVERIFY(unfoldedLines(writer.finish()).contains(line));
    }

    void escaping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("escaped");
        QTest::newRow("plain") << "Versamento F24" << QByteArray("Versamento F24");
        QTest::newRow("comma") << "Rossi, Mario" << QByteArray("Rossi\\, Mario");
        QTest::newRow("semicolon") << "a;b" << QByteArray("a\\;b");
        // The C++ literal holds one backslash; the escaped form doubles it.
        QTest::newRow("backslash") << "C:\\dati" << QByteArray("C:\\\\dati");
        // A CR LF pair becomes a single escaped \n, not two of them.
        QTest::newRow("CRLF") << "riga 1\r\nriga 2" << QByteArray("riga 1\\nriga 2");
        // A lone LF and a lone CR each become \n as well.
        QTest::newRow("LF and CR alone") << "a\nb\rc" << QByteArray("a\\nb\\nc");
        // The rows expect colon and double quotes to pass through with no backslash added.
        QTest::newRow("colon and quotes stay") << "ore 9:30 \"urgente\"" << QByteArray("ore 9:30 \"urgente\"");
        // The result is a byte array: characters outside ASCII come out as their UTF-8 octets,
        // unescaped.
        QTest::newRow("outside ASCII as UTF-8") << "città €" << QByteArray("citt\xC3\xA0 \xE2\x82\xAC");
    }
    void escaping()
    {
        QFETCH(QString, text);
        QTEST(ICalendar::escapeText(text), "escaped");
    }

    void folding_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("folded");
        // 75 octets is the longest line the rows expect to stay whole; one octet more forces a
        // fold.
        const QByteArray a75(75, 'a');
        QTest::newRow("short") << QByteArray("END:VEVENT") << QByteArray("END:VEVENT\r\n");
        QTest::newRow("75 octets") << a75 << a75 + "\r\n";
        // A continuation starts with a single blank after CR LF; unfolding removes that blank.
        QTest::newRow("76 octets") << a75 + "b" << a75 + "\r\n b\r\n";
        // The leading blank counts toward the 75: each continuation carries 74 content octets, so
        // 75 + 74 + 1 content octets need two folds.
        QTest::newRow("two continuations")
            << a75 + QByteArray(74, 'b') + "c" << a75 + "\r\n " + QByteArray(74, 'b') + "\r\n c\r\n";
        // "à" takes octets 75 and 76: it moves whole to the next line.
        QTest::newRow("character across the fold")
            << QByteArray(74, 'a') + "\xC3\xA0z" << QByteArray(74, 'a') + "\r\n \xC3\xA0z\r\n";
        // 73 octets plus a three-octet character would end at octet 76, so the whole character
        // moves to the continuation and the first line keeps only 73.
        QTest::newRow("three-octet character")
            << QByteArray(73, 'a') + "\xE2\x82\xAC" << QByteArray(73, 'a') + "\r\n \xE2\x82\xAC\r\n";
    }
    void folding()
    {
        QFETCH(QByteArray, line);
        QTEST(ICalendar::foldedLine(line), "folded");
    }

    void foldedLinesStayWithinLimitAndUnfold()
    {
        // An 8-octet prefix and 200 three-octet characters make 608 octets: several folds, each of
        // which must fall between characters.
        const QByteArray line = "SUMMARY:" + QString(200, QChar(0x20AC)).toUtf8();
        const QByteArray folded = ICalendar::foldedLine(line);
        // Splitting on LF leaves each piece with its trailing CR; the final piece after the last
        // LF is empty.
        for (const QByteArray &piece : folded.split('\n'))
            QVERIFY(piece.size() <= 76); // 75 octets and the CR
        QCOMPARE(unfoldedLines(folded).first(), line);
        // A fold inside a multi-octet character would decode to U+FFFD, so none may appear.
        QVERIFY(QString::fromUtf8(folded).indexOf(QChar::ReplacementCharacter) < 0);
    }

    void plainEventLines()
    {
        ICalendar::Event event;
        event.uid = "riunione-1@esempio.it";
        event.date = QDate(2026, 7, 1);
        event.time = QTime(9, 5);
        event.minutes = 45;
        event.summary = QStringLiteral("Riunione, sala 2");
        // The export time is already UTC, so DTSTAMP is the same wall time with no conversion.
        ICalendar::Writer writer(QDateTime(QDate(2026, 6, 30), QTime(18, 0), Qt::UTC));
        writer.add(event);
        QCOMPARE(writer.events(), 1);
        const QList<QByteArray> lines = unfoldedLines(writer.finish());
        const qsizetype begin = lines.indexOf("BEGIN:VEVENT");
        // indexOf returns -1 when the line is missing, and calendar header lines must come first,
        // so BEGIN:VEVENT has to sit past index 0.
        QVERIFY(begin > 0);
        // DTSTART keeps the local wall time under a TZID, unlike DTSTAMP; 45 minutes become
        // DURATION:PT45M. The last empty entry is what follows the final CR LF.
        const QList<QByteArray> expected{
            "BEGIN:VEVENT",
            "UID:riunione-1@esempio.it",
            "DTSTAMP:20260630T180000Z",
            "DTSTART;TZID=Europe/Rome:20260701T090500",
            "DURATION:PT45M",
            "SUMMARY:Riunione\\, sala 2",
            "STATUS:CONFIRMED",
            "END:VEVENT",
            "END:VCALENDAR",
            "",
        };
        // mid(begin) takes every line from the event to the end, so nothing may follow
        // END:VCALENDAR.
        QCOMPARE(lines.mid(begin), expected);
    }
};

QTEST_GUILESS_MAIN(TestICalendar)
#include "tst_icalendar.moc"

// The diary as an iCalendar file: the lines of two small deadlines against a
// file written by hand from RFC 5545, records left out, stable UIDs, and
// every event read back by libical. Core only: no window.

#include "CalendarLines.h"
#include "RequiredTool.h"
#include "TempDataDir.h"
#include "diary/DeadlineFile.h"

#include "diary/DiaryCalendar.h"

#include <QFile>

#include <memory>
#include <QTest>

#ifdef DOSSIERA_HAVE_LIBICAL
#include <libical/ical.h>
#endif

using namespace dossiera;
using namespace dossiera::test;
namespace DF = dossiera::test::DeadlineFile;

namespace {

// A fixed DTSTAMP makes the calendar output repeat byte for byte, so it can match the fixture.
const QDateTime kStamp(QDate(2026, 12, 12), QTime(8, 30), Qt::UTC);

// Gives an empty array when the fixture cannot be opened, which the caller checks for.
QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(DOSSIERA_DIARY_FIXTURES "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Notice "5", the confirm flag set, and a client, notes and details that contain a comma, a
// semicolon and a backslash, which iCalendar escapes.
QByteArray firstRecord()
{
    return DF::deadline("20", "Aprile", 4, "2026", "16", "30", "5", "Rossi, Mario")
        .put(DF::kDettagli, "Versamento F24; saldo")
        .put(DF::kProtocollo, "12/A")
        .put(DF::kOfficina, "Bonifico")
        .put(DF::kCosto, "1250,00")
        .put(DF::kNote, "Portare C:\\dati")
        .flag(DF::kDaConfermare, true)
        .bytes();
}

// An empty subject, a notice "abc" that gives no alarm, and the done flag set, which gives the
// CONFIRMED status and the "Pagato" category.
QByteArray secondRecord()
{
    return DF::deadline("02", "Gennaio", 1, "2026", "08", "15", "abc", "Neri")
        .put(DF::kOggetto, QString())
        .put(DF::kDettagli, "Appuntamento presso l'Agenzia delle Entrate per la definizione agevolata")
        .flag(DF::kEffettuata, true)
        .bytes();
}

// Folded lines are unfolded first, so a long UID is read whole. mid(4) drops "UID:".
QList<QByteArray> uids(const QByteArray &file)
{
    QList<QByteArray> found;
    for (const QByteArray &line : unfoldedLines(file)) {
        if (line.startsWith("UID:"))
            found << line.mid(4);
    }
    return found;
}

} // namespace

class TestDiaryCalendar : public QObject {
    Q_OBJECT

private slots:
    // The last argument of add is the record's position, which later tests show as the number in
    // its UID.
    void twoDeadlinesMatchHandWrittenFile()
    {
        DiaryCalendar::Writer writer(kStamp);
        QVERIFY(writer.add(firstRecord().constData(), 2026, 1));
        QVERIFY(writer.add(secondRecord().constData(), 2026, 2));
        const QByteArray expected = fixture(QStringLiteral("two.ics"));
        QVERIFY(!expected.isEmpty());
        QCOMPARE(writer.finish(), expected);
        QCOMPARE(writer.events(), 2);
        QCOMPARE(writer.leftOut(), 0);
    }

    // 29 February does not exist in 2026 and hour 25 is invalid, so only the third record becomes
    // an event. It keeps UID 3, its position in the file.
    void recordsLeftOutAreCounted()
    {
        TempDataDir dir;
        QVERIFY(DF::writeFile(dir.file("2026.sca"),
                              {DF::deadline("29", "Febbraio", 2, "2026", "10", "00", "1").bytes(),
                               DF::deadline("10", "Marzo", 3, "2026", "25", "00", "1").bytes(),
                               DF::deadline("11", "Marzo", 3, "2026", "09", "00", "-3").bytes()}));
        // Reads the year file by name from the temporary data directory.
        const DiaryCalendar::YearCalendar calendar = DiaryCalendar::fromYearFile("2026.sca", kStamp);
        QVERIFY(calendar.read);
        QCOMPARE(calendar.events, 1);
        QCOMPARE(calendar.leftOut, 2);
        QCOMPARE(uids(calendar.bytes), QList<QByteArray>{"scadenza-2026-3@scadenzario.dossiera.it"});
        QVERIFY(!calendar.bytes.contains("VALARM")); // a notice of -3 days has no alarm
    }

    // With no file for 2027, the read still succeeds and gives a calendar that holds its time zone
    // but no events.
    void emptyYearGivesACalendarWithoutEvents()
    {
        TempDataDir dir;
        const DiaryCalendar::YearCalendar calendar = DiaryCalendar::fromYearFile("2027.sca", kStamp);
        QVERIFY(calendar.read);
        QCOMPARE(calendar.events, 0);
        QVERIFY(calendar.bytes.startsWith("BEGIN:VCALENDAR\r\n"));
        QVERIFY(calendar.bytes.endsWith("END:VTIMEZONE\r\nEND:VCALENDAR\r\n"));
    }

    // The first record is written twice, yet there are three distinct UIDs, so UIDs follow
    // position, not content. A later stamp must leave them unchanged.
    void sameYearFileGivesTheSameUids()
    {
        TempDataDir dir;
        QVERIFY(DF::writeFile(dir.file("2026.sca"), {firstRecord(), secondRecord(), firstRecord()}));
        const auto first = DiaryCalendar::fromYearFile("2026.sca", kStamp);
        const auto again = DiaryCalendar::fromYearFile("2026.sca", kStamp.addDays(3));
        const QList<QByteArray> firstUids = uids(first.bytes);
        QCOMPARE(firstUids.size(), 3);
        QCOMPARE(uids(again.bytes), firstUids);
        QCOMPARE(QSet<QByteArray>(firstUids.begin(), firstUids.end()).size(), 3);
        QVERIFY(first.bytes != again.bytes); // only DTSTAMP differs
    }

    void libicalReadsEveryEvent()
    {
#ifndef DOSSIERA_HAVE_LIBICAL
        DOSSIERA_REQUIRE_TOOL(false, "libical is not installed: the package libical-dev provides it.");
#else
        // Everything a year file can hold: Windows-1252 texts with the
        // characters that iCalendar escapes, and a line break in the notes.
        const QString client = QStringLiteral("Rossi, Bianchi; Verdi \\ Neri");
        const QString reason = QStringLiteral("Causale; con, tutto – città «€» e un testo abbastanza lungo "
                                              "da andare a capo più volte nel file del calendario");
        // Notice "0" still gives an alarm, at the event's start. The notes hold a CRLF line break.
        const QByteArray third = DF::deadline("31", "Dicembre", 12, "2026", "23", "59", "0", client)
                                     .put(DF::kDettagli, reason)
                                     .put(DF::kOggetto, QString())
                                     .put(DF::kNote, "prima riga\r\nseconda riga")
                                     .bytes();
        DiaryCalendar::Writer writer(kStamp);
        writer.add(firstRecord().constData(), 2026, 1);
        writer.add(secondRecord().constData(), 2026, 2);
        writer.add(third.constData(), 2026, 3);
        const QByteArray file = writer.finish();

        // The parser takes the file as a C string. owner frees the component on every exit,
        // including a failed check.
        icalcomponent *calendar = icalparser_parse_string(file.constData());
        QVERIFY(calendar);
        const std::unique_ptr<icalcomponent, void (*)(icalcomponent *)> owner(calendar, icalcomponent_free);
        QCOMPARE(icalcomponent_count_errors(calendar), 0);
        struct Expected {
            int month, day, hour, minute;
            QString summary;
            icalproperty_status status;
            int alarmDays; // -1: no alarm
            QString category;
        };
        const Expected expected[] = {
            {4, 20, 16, 30, "Versamento F24; saldo – Rossi, Mario", ICAL_STATUS_TENTATIVE, 5, "Da pagare"},
            {1, 2, 8, 15, "Appuntamento presso l'Agenzia delle Entrate per la definizione agevolata – Neri",
             ICAL_STATUS_CONFIRMED, -1, "Pagato"},
            {12, 31, 23, 59, reason + " – " + client, ICAL_STATUS_CONFIRMED, 0, "Da pagare"},
        };
        int n = 0;
        // n counts the events. The check n < 3 keeps a fourth event from indexing past expected.
        for (icalcomponent *event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
             event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT), ++n) {
            QVERIFY(n < 3);
            const Expected &e = expected[n];
            const icaltimetype start = icalcomponent_get_dtstart(event);
            QCOMPARE(start.year, 2026);
            QCOMPARE(start.month, e.month);
            QCOMPARE(start.day, e.day);
            QCOMPARE(start.hour, e.hour);
            QCOMPARE(start.minute, e.minute);
            QCOMPARE(QString::fromUtf8(icaltime_get_tzid(start)), QStringLiteral("Europe/Rome"));
            // Each event lasts 30 minutes, which is 1800 seconds.
            QCOMPARE(icaldurationtype_as_int(icalcomponent_get_duration(event)), 30 * 60);
            QCOMPARE(QString::fromUtf8(icalcomponent_get_summary(event)), e.summary);
            QCOMPARE(icalcomponent_get_status(event), e.status);
            QCOMPARE(QString::fromUtf8(icalcomponent_get_uid(event)),
                     QStringLiteral("scadenza-2026-%1@scadenzario.dossiera.it").arg(n + 1));
            icalproperty *categories = icalcomponent_get_first_property(event, ICAL_CATEGORIES_PROPERTY);
            QVERIFY(categories);
            QCOMPARE(QString::fromUtf8(icalproperty_get_categories(categories)), e.category);
            icalcomponent *alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT);
            QCOMPARE(alarm != nullptr, e.alarmDays >= 0);
            if (alarm) {
                const icaltriggertype trigger =
                    icalproperty_get_trigger(icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY));
                // The alarm fires the notice's days before the start. Five days gives -432000
                // seconds.
                QCOMPARE(icaldurationtype_as_int(trigger.duration), -e.alarmDays * 86400);
            }
        }
        QCOMPARE(n, 3);
        // The description lists the filled fields one per line. The amount gets a euro sign, and
        // the backslash in the notes comes back unescaped.
        icalcomponent *first = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
        QCOMPARE(QString::fromUtf8(icalcomponent_get_description(first)),
                 QStringLiteral("Pratica: Dichiarazione dei redditi\nProtocollo n.: 12/A\nModalità di pagamento: "
                                "Bonifico\nImporto: € 1250,00\nNote: Portare C:\\dati"));
        // get_first above restarted the iteration, so two next calls land on the third event.
        icalcomponent *last = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT);
        last = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT);
        QCOMPARE(QString::fromUtf8(icalcomponent_get_description(last)),
                 QStringLiteral("Note: prima riga\nseconda riga"));
#endif
    }
};

QTEST_GUILESS_MAIN(TestDiaryCalendar)
#include "tst_diarycalendar.moc"

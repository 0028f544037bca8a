// The diary's rules without any screen: the record layout, the imminence
// rule, the chronological key and order, dates and amounts.

#include "diary/DeadlineList.h"
#include "diary/DiaryRules.h"
#include "diary/SchedaScadenza.h"

#include "diary/DeadlineFile.h"
#include "support/TempDataDir.h"

#include <QTest>

using namespace dossiera;
namespace DF = dossiera::test::DeadlineFile;

// Tests the diary's rules with no widget at all, which is why the test uses a GUI-less main.
class TestDiaryRules : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void recordSize();

    void yearFileName_data();
    void yearFileName();
    void monthNumber_data();
    void monthNumber();

    void dateExistence_data();
    void dateExistence();

    void imminence_data();
    void imminence();
    void countImminent_data();
    void countImminent();

    void chronologicalKey_data();
    void chronologicalKey();
    void chronologicalOrder_data();
    void chronologicalOrder();

    void amount_data();
    void amount();
};

// Each field starts one byte after the previous one ends: offset plus capacity plus one. For
// example Giorno 0+2+1 = 3 gives Mese, and 3+10+1 = 14 gives Anno. The last field, Effettuata,
// gives 1325+2+1 = 1328, the record size.
void TestDiaryRules::layout_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("capacity");
    const struct { const char *name; int offset; int capacity; } rows[] = {
        {"Giorno", 0, 2},        {"Mese", 3, 10},          {"Anno", 14, 4},
        {"Data", 19, 10},        {"OreApp", 30, 2},        {"MinutiApp", 33, 2},
        {"Ora", 36, 5},          {"Avviso", 42, 3},        {"Cliente", 46, 50},
        {"CodFisc", 97, 16},     {"Recapito", 114, 50},    {"Oggetto", 165, 250},
        {"Tipologia", 416, 50},  {"Protocollo", 467, 30},  {"Apertura", 498, 10},
        {"Chiusura", 509, 10},   {"Stato", 520, 30},       {"Consulente", 551, 50},
        {"Dettagli", 602, 250},  {"Officina", 853, 150},   {"Costo", 1004, 15},
        {"Contatto", 1020, 50},  {"Note", 1071, 250},      {"DaConfermare", 1322, 2},
        {"Effettuata", 1325, 2},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << r.offset << r.capacity;
}

void TestDiaryRules::layout()
{
    QFETCH(QString, field);
    QFETCH(int, offset);
    QFETCH(int, capacity);
    const RecordLayout &l = SchedaScadenza::layout();
    // A field name that is not in the layout fails at the index check rather than reading a bad
    // offset.
    const int index = l.indexOf(field);
    QVERIFY(index >= 0);
    QCOMPARE(l.offset(index), offset);
    QCOMPARE(l.capacity(index), capacity);
}

void TestDiaryRules::recordSize()
{
    // There are 25 fields and 1328 bytes, the end of Effettuata plus one. The static Size must
    // agree with the layout's own count.
    QCOMPARE(SchedaScadenza::layout().fieldCount(), 25);
    QCOMPARE(SchedaScadenza::layout().size(), 1328);
    QCOMPARE(SchedaScadenza::Size, 1328);
    QVERIFY(SchedaScadenza::layout().isFlag(SchedaScadenza::DaConfermare));
    QVERIFY(SchedaScadenza::layout().isFlag(SchedaScadenza::Effettuata));
}

void TestDiaryRules::yearFileName_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("name");
    QTest::newRow("2021") << 2021 << "2021.sca";
    // The year is padded to four digits before ".sca", so 999 gives "0999.sca".
    QTest::newRow("year 999 padded") << 999 << "0999.sca";
}

void TestDiaryRules::yearFileName()
{
    QFETCH(int, year);
    QFETCH(QString, name);
    QCOMPARE(SchedaScadenza::yearFileName(year), name);
}

void TestDiaryRules::monthNumber_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    // The Italian month name matches in any case and with blanks around it, but only when whole. A
    // shortened, English or empty name gives 0.
    QTest::newRow("capitalised") << "Gennaio" << 1;
    QTest::newRow("lower case") << "marzo" << 3;
    QTest::newRow("upper case") << "SETTEMBRE" << 9;
    QTest::newRow("blanks around") << "  Dicembre " << 12;
    QTest::newRow("cut short") << "Marz" << 0;
    QTest::newRow("English") << "March" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestDiaryRules::monthNumber()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    QCOMPARE(SchedaScadenza::monthNumber(name), number);
}

void TestDiaryRules::dateExistence_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("year");  // 0: no such day
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    // Only strict dd/mm/yyyy with two-digit day and month and a four-digit year is accepted. The
    // Gregorian leap rule holds: 2000 is a leap year and 1900 is not, and year 0000 and day 00 are
    // rejected.
    QTest::newRow("29 February, leap year") << "29/02/2024" << 2024 << 2 << 29;
    QTest::newRow("29 February, common year") << "29/02/2025" << 0 << 0 << 0;
    QTest::newRow("29 February 2000, leap century") << "29/02/2000" << 2000 << 2 << 29;
    QTest::newRow("29 February 1900, common century") << "29/02/1900" << 0 << 0 << 0;
    QTest::newRow("28 February, common year") << "28/02/2025" << 2025 << 2 << 28;
    QTest::newRow("31 April") << "31/04/2026" << 0 << 0 << 0;
    QTest::newRow("30 April") << "30/04/2026" << 2026 << 4 << 30;
    QTest::newRow("31 December") << "31/12/2026" << 2026 << 12 << 31;
    QTest::newRow("day 00") << "00/01/2026" << 0 << 0 << 0;
    QTest::newRow("month 13") << "01/13/2026" << 0 << 0 << 0;
    QTest::newRow("year 0000") << "01/01/0000" << 0 << 0 << 0;
    QTest::newRow("one-digit day") << "1/03/2026" << 0 << 0 << 0;
    QTest::newRow("two-digit year") << "01/03/26" << 0 << 0 << 0;
    QTest::newRow("dashes") << "01-03-2026" << 0 << 0 << 0;
    QTest::newRow("letters") << "ab/03/2026" << 0 << 0 << 0;
    QTest::newRow("empty") << "" << 0 << 0 << 0;
}

void TestDiaryRules::dateExistence()
{
    QFETCH(QString, text);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    const QDate parsed = DiaryRules::parseDate(text);
    if (year == 0) {
        // On failure the message prints the date that was wrongly accepted.
        QVERIFY2(!parsed.isValid(), qPrintable(parsed.toString(Qt::ISODate)));
    } else {
        QVERIFY(parsed.isValid());
        QCOMPARE(parsed.year(), year);
        QCOMPARE(parsed.month(), month);
        QCOMPARE(parsed.day(), day);
    }
}

// state: "yes", "no" or "damaged" (the record cannot be read).
void TestDiaryRules::imminence_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("avviso");
    QTest::addColumn<bool>("effettuata");
    QTest::addColumn<bool>("daConfermare");
    QTest::addColumn<QString>("state");
    const QDate t(2026, 3, 5);
    // The rows show a deadline is imminent when it is from 0 up to the notice days ahead. Notice 0
    // matches only the day itself, and past dates never match. The two flags do not change the
    // result.
    QTest::newRow("notice 0, on the day") << t << "05/03/2026" << "0" << false << false << "yes";
    QTest::newRow("notice 0, the day before") << t << "06/03/2026" << "0" << false << false << "no";
    QTest::newRow("notice 0, yesterday's deadline") << t << "04/03/2026" << "0" << false << false << "no";
    QTest::newRow("10 days ahead, notice 10") << t << "15/03/2026" << "10" << false << false << "yes";
    QTest::newRow("10 days ahead, notice 9") << t << "15/03/2026" << "9" << false << false << "no";
    QTest::newRow("10 days ahead, notice 999") << t << "15/03/2026" << "999" << false << false << "yes";
    QTest::newRow("past date, long notice") << t << "01/03/2026" << "30" << false << false << "no";
    QTest::newRow("past date by one day") << t << "04/03/2026" << "5" << false << false << "no";
    QTest::newRow("payment made, in the window") << t << "08/03/2026" << "5" << true << false << "yes";
    QTest::newRow("to confirm, in the window") << t << "08/03/2026" << "5" << false << true << "yes";
    QTest::newRow("both flags, outside the window") << t << "20/03/2026" << "5" << true << true << "no";
    // 2026 is not a leap year, so 28 February to 2 March is 2 days: notice 2 matches and notice 1
    // does not.
    QTest::newRow("window across February, 2 days")
        << QDate(2026, 2, 28) << "02/03/2026" << "2" << false << false << "yes";
    QTest::newRow("window across February, 1 day")
        << QDate(2026, 2, 28) << "02/03/2026" << "1" << false << false << "no";
    // A day that does not exist, a date in another form, or a notice that is not a whole number
    // makes the record unreadable, and isImminent gives no value.
    QTest::newRow("date that does not exist") << t << "31/04/2026" << "5" << false << false << "damaged";
    QTest::newRow("date in another form") << t << "5/3/2026" << "5" << false << false << "damaged";
    QTest::newRow("notice with letters") << t << "05/03/2026" << "1a" << false << false << "damaged";
    QTest::newRow("empty notice") << t << "05/03/2026" << "" << false << false << "damaged";
}

void TestDiaryRules::imminence()
{
    QFETCH(QDate, today);
    QFETCH(QString, data);
    QFETCH(QString, avviso);
    QFETCH(bool, effettuata);
    QFETCH(bool, daConfermare);
    QFETCH(QString, state);
    // Only Data, Avviso and the two flags are written; every other field stays as the default
    // record leaves it.
    DF::Hand h;
    h.put(DF::kData, data).put(DF::kAvviso, avviso).flag(DF::kEffettuata, effettuata).flag(DF::kDaConfermare, daConfermare);
    const std::optional<bool> imminent = DiaryRules::isImminent(h.bytes().constData(), today);
    if (state == u"damaged") {
        QVERIFY(!imminent.has_value());
    } else {
        QVERIFY(imminent.has_value());
        QCOMPARE(*imminent, state == u"yes");
    }
}

// files: year file name -> its records ("dd/mm/yyyy notice" each, or "damaged").
void TestDiaryRules::countImminent_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QStringList>("thisYear");
    QTest::addColumn<QStringList>("nextYear");
    QTest::addColumn<int>("expected"); // -1: the scan fails
    const QDate dec20(2026, 12, 20);
    // On 20 December, 03/01/2027 is 14 days ahead with notice 30, yet it is not counted. Only the
    // named 2026 file is read, even though the scan creates it empty.
    QTest::newRow("next year's deadline is in next year's file")
        << dec20 << QStringList{} << QStringList{"03/01/2027 30"} << 0;
    QTest::newRow("next year's file beside this year's")
        << dec20 << QStringList{"22/12/2026 5", "31/12/2026 1"} << QStringList{"03/01/2027 30"} << 1;
    QTest::newRow("every imminent record counted")
        << dec20 << QStringList{"20/12/2026 0", "21/12/2026 1", "19/12/2026 9", "30/12/2026 10"}
        << QStringList{} << 3;
    QTest::newRow("a damaged record ends the scan")
        << dec20 << QStringList{"20/12/2026 0", "damaged", "21/12/2026 1"} << QStringList{} << -1;
}

void TestDiaryRules::countImminent()
{
    QFETCH(QDate, today);
    QFETCH(QStringList, thisYear);
    QFETCH(QStringList, nextYear);
    QFETCH(int, expected);
    test::TempDataDir dir;
    auto records = [](const QStringList &list) {
        QList<QByteArray> out;
        for (const QString &entry : list) {
            DF::Hand h;
            if (entry == u"damaged")
                h.put(DF::kData, QStringLiteral("32/12/2026")).put(DF::kAvviso, QStringLiteral("1"));
            else
                h.put(DF::kData, entry.section(u' ', 0, 0)).put(DF::kAvviso, entry.section(u' ', 1, 1));
            out << h.bytes();
        }
        return out;
    };
    // This year's file is written only when it has entries, so the first row starts with no
    // 2026.sca. The next year's file is always written, even empty.
    if (!thisYear.isEmpty())
        QVERIFY(DF::writeFile(dir.file(QStringLiteral("2026.sca")), records(thisYear)));
    QVERIFY(DF::writeFile(dir.file(QStringLiteral("2027.sca")), records(nextYear)));

    const std::optional<int> count = DiaryRules::countImminent(QStringLiteral("2026.sca"), today);
    if (expected < 0) {
        QVERIFY(!count.has_value());
    } else {
        QVERIFY(count.has_value());
        QCOMPARE(*count, expected);
    }
    QVERIFY(dir.exists(QStringLiteral("2026.sca"))); // a missing file is created empty
}

void TestDiaryRules::chronologicalKey_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("giorno");
    QTest::addColumn<QString>("ore");
    QTest::addColumn<QString>("minuti");
    QTest::addColumn<QString>("key");
    // The key joins month, day, hours and minutes, two digits each, with no year. For example
    // 31/12 at 23:59 gives "12312359", and 01/01/2027 at midnight gives "01010000".
    QTest::newRow("5 March 09:30") << "05/03/2026" << "05" << "09" << "30" << "03050930";
    QTest::newRow("31 December 23:59") << "31/12/2026" << "31" << "23" << "59" << "12312359";
    QTest::newRow("1 January midnight") << "01/01/2027" << "01" << "00" << "00" << "01010000";
}

void TestDiaryRules::chronologicalKey()
{
    QFETCH(QString, data);
    QFETCH(QString, giorno);
    QFETCH(QString, ore);
    QFETCH(QString, minuti);
    QFETCH(QString, key);
    QCOMPARE(DiaryRules::chronologicalKey(data, giorno, ore, minuti), key);
    DF::Hand h;
    h.put(DF::kData, data).put(DF::kGiorno, giorno).put(DF::kOreApp, ore).put(DF::kMinutiApp, minuti);
    // The record overload must give the same key from the same fields read out of the raw bytes.
    QCOMPARE(DiaryRules::chronologicalKey(h.bytes().constData()), key);
}

// Rows are identified by a label in column 0; the expected order lists the
// labels top to bottom. Rows with equal keys are compared as a set.
void TestDiaryRules::chronologicalOrder_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("same day, 14:05 stored before 09:30")
        << QStringList{"03051405", "03050930"} << QStringList{"2", "1"};
    // Comparing the keys as text gives 01310759 < 01310800 < 02281200 < 12010000, so rows 4, 3, 1,
    // 2.
    QTest::newRow("month before day before time")
        << QStringList{"02281200", "12010000", "01310800", "01310759"} << QStringList{"4", "3", "1", "2"};
    QTest::newRow("already in order") << QStringList{"01010000", "01010001"} << QStringList{"1", "2"};
    QTest::newRow("equal keys stay together")
        << QStringList{"05050505", "01010101", "05050505"} << QStringList{"2", "1|3", "1|3"};
}

void TestDiaryRules::chronologicalOrder()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, expected);
    std::vector<DeadlineList::Row> rows;
    for (int i = 0; i < keys.size(); ++i) {
        // Each row holds ColumnCount strings; only the number and the key are filled, as the sort
        // uses only the key.
        DeadlineList::Row row(DeadlineList::ColumnCount);
        row[DeadlineList::colNum] = QString::number(i + 1);
        row[DeadlineList::colCodice] = keys.at(i);
        rows.push_back(row);
    }
    DeadlineList::sortChronologically(rows);
    QCOMPARE(int(rows.size()), keys.size());
    QStringList seen;
    for (int i = 0; i < int(rows.size()); ++i) {
        const QString label = rows[size_t(i)].at(DeadlineList::colNum);
        // The label at each position must be one of the labels allowed there. The next check
        // forbids a label appearing twice, so with equal keys each of rows 1 and 3 appears once.
        QVERIFY2(expected.at(i).split(u'|').contains(label), qPrintable(label));
        QVERIFY(!seen.contains(label));
        seen << label;
        // Every column moves with its row.
        QCOMPARE(rows[size_t(i)].at(DeadlineList::colCodice), keys.at(label.toInt() - 1));
    }
}

void TestDiaryRules::amount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Amounts are shown with a comma, at least two and at most four decimals. The fifth decimal
    // rounds half up, carrying into the units if needed, as 99,99995 gives 100,00. Leading zeros
    // are dropped, and trailing zeros are dropped down to two decimals.
    QTest::newRow("whole number") << "12" << "12,00";
    QTest::newRow("one decimal") << "12,5" << "12,50";
    QTest::newRow("leading zeros, three decimals") << "0012,345" << "12,345";
    QTest::newRow("five decimals, rounded up") << "1,23456" << "1,2346";
    QTest::newRow("half at the fifth decimal") << "1,00005" << "1,0001";
    QTest::newRow("rounding carries into the units") << "0,99995" << "1,00";
    QTest::newRow("rounding carries through the digits") << "99,99995" << "100,00";
    QTest::newRow("below half, rounded down") << "0,12344" << "0,1234";
    QTest::newRow("trailing zeros dropped") << "3,1000" << "3,10";
    QTest::newRow("zero decimals dropped") << "7,0000" << "7,00";
    QTest::newRow("seven and a half") << "7,5" << "7,50";
    QTest::newRow("two decimals kept") << "45,67" << "45,67";
    QTest::newRow("zero") << "0" << "0,00";
    QTest::newRow("comma first") << ",5" << "0,50";
    QTest::newRow("comma last") << "5," << "5,00";
    // Any text that is not digits with at most one comma gives "0,00", once surrounding blanks are
    // trimmed.
    QTest::newRow("a second comma") << "1,2,3" << "0,00";
    QTest::newRow("a comma alone") << "," << "0,00";
    QTest::newRow("letters") << "12a" << "0,00";
    QTest::newRow("empty") << "" << "0,00";
    QTest::newRow("blanks") << "   " << "0,00";
    QTest::newRow("blanks around") << " 8,25 " << "8,25";
    // The expected text keeps all twenty integer digits exactly, so the rounding cannot go through
    // a double.
    QTest::newRow("more digits than a double holds")
        << "12345678901234567890,123456" << "12345678901234567890,1235";
}

void TestDiaryRules::amount()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(DiaryRules::normaliseAmount(typed), shown);
}

// No widget is created, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestDiaryRules)
#include "tst_diaryrules.moc"

// The imminent, daily and monthly deadline lists over year files written
// byte by byte, with a fake clock.

#include "diary/DeadlineTableModel.h"
#include "diary/TfrmExpGiornaliere.h"
#include "diary/TfrmExpImminenti.h"
#include "diary/TfrmExpMensili.h"
#include "diary/TfrmScadenzario.h"

#include "diary/DeadlineFile.h"
#include "support/FailingSysCalls.h"
#include "support/FakePlatform.h"
#include "support/ModalHelper.h"
#include "support/TempDataDir.h"

#include <QCalendarWidget>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace dossiera;
namespace DF = dossiera::test::DeadlineFile;

namespace {

// The lists, by the name of their screen.
std::unique_ptr<DeadlineListDialog> makeList(const QString &screen, const QDate &calendar)
{
    // Any screen name other than the two checked here gives the monthly list, so a misspelt name
    // quietly tests the monthly screen.
    std::unique_ptr<DeadlineListDialog> list;
    if (screen == u"frmExpImminenti")
        list = std::make_unique<TfrmExpImminenti>();
    else if (screen == u"frmExpGiornaliere")
        list = std::make_unique<TfrmExpGiornaliere>();
    else
        list = std::make_unique<TfrmExpMensili>();
    // The calendar date is set before the caller calls show(), and every test reads the grid only
    // after show().
    list->setCalendarDate(calendar);
    return list;
}

// A deadline given as "dd/mm/yyyy hh:mm notice [client]".
QByteArray stored(const QString &entry)
{
    // Index month - 1 turns the 1-based month taken from characters 3 and 4 of "dd/mm/yyyy" into
    // its Italian name; for example "05/03/2026" gives 3 and "Marzo".
    static const char *names[] = {"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno", "Luglio",
                                  "Agosto", "Settembre", "Ottobre", "Novembre", "Dicembre"};
    // section() splits on single blanks: field 0 is the date, field 1 the time and field 2 the
    // notice. section(u' ', 3) with no end keeps everything after the third blank, so a client
    // such as "fine mese" stays whole.
    const QString data = entry.section(u' ', 0, 0);
    const QString time = entry.section(u' ', 1, 1);
    const int month = data.mid(3, 2).toInt();
    // The arguments are day, month name, month number, year, hours, minutes, notice and client.
    // For example "05/03/2026 16:00 0" becomes "05", "Marzo", 3, "2026", "16", "00", "0" and no
    // client.
    return DF::deadline(data.left(2), QString::fromLatin1(names[month - 1]), month, data.right(4), time.left(2),
                        time.right(2), entry.section(u' ', 2, 2), entry.section(u' ', 3))
        .bytes();
}

// The records keep the order of the entries, so the order in which they are written is the file
// order the lists read.
QList<QByteArray> storedAll(const QStringList &entries)
{
    QList<QByteArray> records;
    for (const QString &e : entries)
        records << stored(e);
    return records;
}

// Collects the display text of column c for every row, so a whole column can be checked with one
// QCOMPARE.
QStringList column(const QAbstractItemModel *model, int c)
{
    QStringList values;
    for (int r = 0; r < model->rowCount(); ++r)
        values << model->index(r, c).data().toString();
    return values;
}

} // namespace

// Runs each list screen against year files written into a temporary data directory, with the
// platform's clock fixed.
class TestDiaryLists : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init() before each test function and cleanup() after it, so each test, and each
    // data row, gets a fresh clock and an empty directory.
    void init();
    void cleanup();

    void chronologicalRows_data();
    void chronologicalRows();
    void everyColumn();
    void emptyAndMissingFiles_data();
    void emptyAndMissingFiles();
    void dailyListReadsTheCalendarsYear();
    void monthlyFilter();
    void damagedRecordStopsUnsorted_data();
    void damagedRecordStopsUnsorted();
    void accessFailureKeepsRowsSoFar();
    void openedFromTheDiary_data();
    void openedFromTheDiary();
    void hints();

private:
    // The fake platform holds the clock that the lists take as today, and records any message box
    // shown in messages.shown.
    std::unique_ptr<test::FakePlatform> m_platform;
    // The temporary directory that the lists read year files from; file() gives a path inside it
    // and exists() checks for a name.
    std::unique_ptr<test::TempDataDir> m_dir;
};

void TestDiaryLists::init()
{
    m_platform = std::make_unique<test::FakePlatform>();
    // Every test runs on 5 March 2026, so the imminent list, which is given no calendar date,
    // reads 2026.sca.
    m_platform->clock.date = QDate(2026, 3, 5);
    m_dir = std::make_unique<test::TempDataDir>();
}

void TestDiaryLists::cleanup()
{
    // The objects are released in the reverse order of their creation in init().
    m_dir.reset();
    m_platform.reset();
}

// Three listed deadlines stored 16:00, 09:15, 11:30, with records that the
// list leaves out between them.
void TestDiaryLists::chronologicalRows_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QStringList>("keys");
    // Records 2 and 5 are left out: 06/03 is one day ahead with notice 0, and 20/03 is fifteen
    // days ahead with notice 3. The listed ones are numbered 1, 2, 3 in file order (16:00, 09:15,
    // 11:30). They are then sorted by time, so column 0 reads 2, 3, 1.
    QTest::newRow("imminent")
        << "frmExpImminenti"
        << QStringList{"05/03/2026 16:00 0", "06/03/2026 08:00 0", "05/03/2026 09:15 2", "05/03/2026 11:30 1",
                       "20/03/2026 07:00 3"}
        << QStringList{"2", "3", "1"} << QStringList{"09:15", "11:30", "16:00"}
        << QStringList{"03050915", "03051130", "03051600"};
    // The 06/03 record is on another day than the calendar's 5 March, so the daily list leaves it
    // out whatever its notice.
    QTest::newRow("daily")
        << "frmExpGiornaliere"
        << QStringList{"05/03/2026 16:00 0", "06/03/2026 08:00 0", "05/03/2026 09:15 0", "05/03/2026 11:30 0"}
        << QStringList{"2", "3", "1"} << QStringList{"09:15", "11:30", "16:00"}
        << QStringList{"03050915", "03051130", "03051600"};
    // The 05/04 and 28/02 records fall just outside March. The key in column 20 is month, day,
    // hours and minutes, so 02/03 09:15 gives "03020915".
    QTest::newRow("monthly")
        << "frmExpMensili"
        << QStringList{"28/03/2026 16:00 0", "05/04/2026 08:00 0", "02/03/2026 09:15 0", "02/03/2026 11:30 0",
                       "28/02/2026 07:00 0"}
        << QStringList{"2", "3", "1"} << QStringList{"09:15", "11:30", "16:00"}
        << QStringList{"03020915", "03021130", "03281600"};
}

void TestDiaryLists::chronologicalRows()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, records);
    QFETCH(QStringList, numbers);
    QFETCH(QStringList, times);
    QFETCH(QStringList, keys);
    QVERIFY(DF::writeFile(m_dir->file(QStringLiteral("2026.sca")), storedAll(records)));
    auto list = makeList(screen, QDate(2026, 3, 5));
    list->show();

    const QAbstractItemModel *model = list->grid()->model();
    // The grid has 21 columns: the number in column 0, the time in column 2 and the chronological
    // key in the last one, column 20.
    QCOMPARE(model->columnCount(), 21);
    QCOMPARE(column(model, 0), numbers);
    QCOMPARE(column(model, 2), times);
    QCOMPARE(column(model, 20), keys);
    QVERIFY(list->grid()->alternatingRowColors());
}

void TestDiaryLists::everyColumn()
{
    // This record is dated today with notice 0, so the imminent list shows it. The fields that are
    // not put below keep whatever DF::deadline writes into them.
    DF::Hand h = DF::deadline(QStringLiteral("05"), QStringLiteral("Marzo"), 3, QStringLiteral("2026"),
                              QStringLiteral("08"), QStringLiteral("45"), QStringLiteral("0"),
                              QStringLiteral("Esposito Carla"));
    // put() writes text at a field of the record and flag() sets a yes/no field. Chiusura holds
    // only blanks and Note has blanks around its text, to test the trimming.
    h.put(DF::kCodFisc, QStringLiteral("SPSCRL70B50F839K"))
        .put(DF::kRecapito, QStringLiteral("081 555 1234"))
        .put(DF::kTipologia, QStringLiteral("Fiscale"))
        .put(DF::kProtocollo, QStringLiteral("2026/17"))
        .put(DF::kApertura, QStringLiteral("10/01/2026"))
        .put(DF::kChiusura, QStringLiteral("  "))
        .put(DF::kStato, QStringLiteral("In corso"))
        .put(DF::kConsulente, QStringLiteral("Dott. Ferri"))
        .put(DF::kOfficina, QStringLiteral("Bonifico bancario"))
        .put(DF::kCosto, QStringLiteral("150,00"))
        .put(DF::kContatto, QStringLiteral("CRO 0099"))
        .put(DF::kNote, QStringLiteral(" Chiamare prima "))
        .flag(DF::kDaConfermare, true)
        .flag(DF::kEffettuata, false);
    QVERIFY(DF::writeFile(m_dir->file(QStringLiteral("2026.sca")), {h.bytes()}));
    // No calendar date is set here, because the imminent list works from the clock's today and its
    // year file.
    TfrmExpImminenti list;
    list.show();

    const QAbstractItemModel *model = list.grid()->model();
    QCOMPARE(model->rowCount(), 1);
    // The expected row shows fields trimmed: the blank Chiusura becomes "" and " Chiamare prima "
    // loses its outer blanks. The flags read "Sì" and "No". "Dichiarazione dei redditi" and
    // "Versamento F24" are not put above, so they come from DF::deadline.
    const QStringList expected{
        "1", "05/03/2026", "08:45", "Esposito Carla", "SPSCRL70B50F839K", "081 555 1234",
        "Dichiarazione dei redditi", "Fiscale", "2026/17", "10/01/2026", "", "In corso", "Dott. Ferri",
        "Versamento F24", "Bonifico bancario", "150,00", "CRO 0099", "Sì", "No", "Chiamare prima", "03050845",
    };
    QStringList headers;
    for (int c = 0; c < model->columnCount(); ++c)
        headers << model->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"N.", "Data scadenza", "Ora appuntamento", "Cognome e nome Cliente",
                                   "Codice fiscale", "Recapito preferenziale", "Oggetto pratica", "Tipologia",
                                   "Protocollo n.", "Data apertura", "Data chiusura", "Stato avanzamento",
                                   "Consulente o curatore", "Causale scadenza", "Modalità di pagamento",
                                   "Importo in euro", "Estremi ricevuta", "Appuntamento da confermare",
                                   "Pagamento effettuato", "Note", "Codice univoco"}));
    QStringList row;
    for (int c = 0; c < model->columnCount(); ++c)
        row << model->index(0, c).data().toString();
    QCOMPARE(row, expected);
}

void TestDiaryLists::emptyAndMissingFiles_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<int>("rows");
    // Each screen gets three cases. A missing file and an empty file each show ten empty rows. A
    // file whose records all fail the filter shows no rows, so the ten placeholders depend on the
    // file having no records, not on nothing being listed.
    for (const char *screen : {"frmExpImminenti", "frmExpGiornaliere", "frmExpMensili"}) {
        QTest::addRow("%s, missing file", screen) << screen << false << QStringList{} << 10;
        QTest::addRow("%s, empty file", screen) << screen << true << QStringList{} << 10;
        // On 5 March, 10/11/2026 with notice 1 is far ahead and in another month, and 01/01/2026
        // is in the past and in another month, so none of the three lists keeps either.
        QTest::addRow("%s, nothing passes", screen)
            << screen << true << QStringList{"10/11/2026 10:00 1", "01/01/2026 09:00 0"} << 0;
    }
}

void TestDiaryLists::emptyAndMissingFiles()
{
    QFETCH(QString, screen);
    QFETCH(bool, fileExists);
    QFETCH(QStringList, records);
    QFETCH(int, rows);
    // In the "missing file" case nothing is written, so the list opens with no 2026.sca at all.
    if (fileExists)
        QVERIFY(DF::writeFile(m_dir->file(QStringLiteral("2026.sca")), storedAll(records)));
    auto list = makeList(screen, QDate(2026, 3, 5));
    list->show();

    const QAbstractItemModel *model = list->grid()->model();
    QCOMPARE(model->rowCount(), rows);
    // Every cell of the placeholder rows must be empty text.
    for (int r = 0; r < model->rowCount(); ++r) {
        for (int c = 0; c < model->columnCount(); ++c)
            QCOMPARE(model->index(r, c).data().toString(), QString());
    }
    // The file exists afterwards even in the missing case. Its size equals the record count times
    // 1328 bytes: 0 for missing or empty, 2656 for two records. This shows the list does not
    // append to the file while reading it.
    QVERIFY(m_dir->exists(QStringLiteral("2026.sca")));
    QCOMPARE(QFileInfo(m_dir->file(QStringLiteral("2026.sca"))).size(), qint64(records.size()) * 1328);
}

void TestDiaryLists::dailyListReadsTheCalendarsYear()
{
    // The clock says 2026, but the daily list must read 2025.sca from the calendar's year. So only
    // "Gialli" is listed: "Neri" is the next day, and "Rossi" sits in another year's file.
    QVERIFY(DF::writeFile(m_dir->file(QStringLiteral("2025.sca")),
                          storedAll({"12/11/2025 10:00 0 Gialli", "13/11/2025 10:00 0 Neri"})));
    QVERIFY(DF::writeFile(m_dir->file(QStringLiteral("2026.sca")), storedAll({"12/11/2026 10:00 0 Rossi"})));
    TfrmExpGiornaliere list;
    list.setCalendarDate(QDate(2025, 11, 12));
    list.show();
    QCOMPARE(column(list.grid()->model(), 3), QStringList{"Gialli"});

    // A year without a file: created empty, ten empty rows.
    TfrmExpGiornaliere other;
    other.setCalendarDate(QDate(2031, 11, 12));
    other.show();
    QCOMPARE(other.grid()->model()->rowCount(), 10);
    // The list creates the missing file for the calendar's year, 2031, not for the clock's.
    QVERIFY(m_dir->exists(QStringLiteral("2031.sca")));
}

void TestDiaryLists::monthlyFilter()
{
    // The month name is stored in lower case, yet the record is still listed, so the month test
    // does not depend on the case of the stored name.
    DF::Hand lower = DF::deadline(QStringLiteral("04"), QStringLiteral("marzo"), 3, QStringLiteral("2026"),
                                  QStringLiteral("10"), QStringLiteral("00"), QStringLiteral("0"),
                                  QStringLiteral("minuscolo"));
    // This record says 2025 but is stored in 2026.sca. It is left out, so the year inside the
    // record is checked as well as the file it is in.
    DF::Hand otherYear = DF::deadline(QStringLiteral("03"), QStringLiteral("Marzo"), 3, QStringLiteral("2025"),
                                      QStringLiteral("10"), QStringLiteral("00"), QStringLiteral("0"),
                                      QStringLiteral("altro anno"));
    QList<QByteArray> records = storedAll({"31/03/2026 18:00 0 fine mese", "01/04/2026 08:00 0 aprile",
                                           "28/02/2026 08:00 0 febbraio"});
    records << lower.bytes() << otherYear.bytes();
    QVERIFY(DF::writeFile(m_dir->file(QStringLiteral("2026.sca")), records));
    TfrmExpMensili list;
    list.setCalendarDate(QDate(2026, 3, 20));
    list.show();
    // 31/03 18:00 and 04/03 are kept, while 01/04 and 28/02, the days on either side of March, are
    // left out. Sorting puts 04/03 first.
    QCOMPARE(column(list.grid()->model(), 3), (QStringList{"minuscolo", "fine mese"}));
    // "fine mese" was listed first in file order and is numbered 1, and the number moves with its
    // row through the sort.
    QCOMPARE(column(list.grid()->model(), 0), (QStringList{"2", "1"}));
}

// A record that cannot be read ends the filling: the rows gathered so far
// stay, in file order.
void TestDiaryLists::damagedRecordStopsUnsorted_data()
{
    // Each row writes the damage text over one field of an otherwise good record, found by its
    // offset.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("offset");
    QTest::newRow("date that does not exist") << "31/02/2026" << DF::kData;
    QTest::newRow("notice that is not a number") << "x1" << DF::kAvviso;
}

void TestDiaryLists::damagedRecordStopsUnsorted()
{
    QFETCH(QString, damage);
    QFETCH(int, offset);
    // On 5 March both records are imminent: 06/03 with notice 1 and 05/03 with notice 0. They are
    // stored out of time order, so sorting would swap them.
    QList<QByteArray> records = storedAll({"06/03/2026 16:00 1", "05/03/2026 09:15 0"});
    DF::Hand damaged = DF::deadline(QStringLiteral("05"), QStringLiteral("Marzo"), 3, QStringLiteral("2026"),
                                    QStringLiteral("08"), QStringLiteral("00"), QStringLiteral("0"));
    damaged.put(offset, damage);
    // The good 07:00 record after the damaged one would be imminent, and it must not appear.
    records << damaged.bytes() << stored(QStringLiteral("05/03/2026 07:00 0"));
    QVERIFY(DF::writeFile(m_dir->file(QStringLiteral("2026.sca")), records));
    TfrmExpImminenti list;
    list.show();
    // The two rows before the damage stay in file order, 16:00 then 09:15, unsorted, and the 07:00
    // row is missing.
    QCOMPARE(column(list.grid()->model(), 0), (QStringList{"1", "2"}));
    QCOMPARE(column(list.grid()->model(), 2), (QStringList{"16:00", "09:15"}));
    // A damaged record shows no message box.
    QVERIFY(m_platform->messages.shown.isEmpty());
}

void TestDiaryLists::accessFailureKeepsRowsSoFar()
{
    QVERIFY(DF::writeFile(m_dir->file(QStringLiteral("2026.sca")),
                          storedAll({"05/03/2026 16:00 0", "05/03/2026 09:15 0"})));
    {
        // With the read call made to fail, the daily list shows no rows at all, not the ten empty
        // placeholders.
        test::FailingSysCalls calls;
        calls.failOn(test::FailingSysCalls::Call::Pread, 1, EIO);
        TfrmExpGiornaliere list;
        list.setCalendarDate(QDate(2026, 3, 5));
        list.show();
        QCOMPARE(list.grid()->model()->rowCount(), 0);
    }
    {
        test::FailingSysCalls calls;
        // With opening the file refused, the list shows the ten empty rows it shows for an empty
        // or missing file.
        calls.failOn(test::FailingSysCalls::Call::Open, 1, EACCES);
        TfrmExpGiornaliere list;
        list.setCalendarDate(QDate(2026, 3, 5));
        list.show();
        QCOMPARE(list.grid()->model()->rowCount(), 10);
    }
    // Neither failure shows a message box.
    QVERIFY(m_platform->messages.shown.isEmpty());
}

// The start panel's buttons open the lists: the imminent one for today's
// year, the daily and monthly ones for the calendar's day, in its year.
void TestDiaryLists::openedFromTheDiary_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("clients");
    // btnOK lists by the clock's today, 05/03/2026, so only "oggi" appears. Every caption starts
    // with a blank.
    QTest::newRow("btnOK") << "btnOK" << "frmExpImminenti" << " Scadenze imminenti" << QStringList{"oggi"};
    QTest::newRow("btnGiorno") << "btnGiorno" << "frmExpGiornaliere" << " Scadenze del giorno"
                               << QStringList{"calendario"};
    // The monthly list uses the calendar's March 2027: "inizio mese" (02/03) sorts before
    // "calendario" (19/03), "aprile" is left out, and 2026's "marzo2026" is in another year's
    // file.
    QTest::newRow("btnMese") << "btnMese" << "frmExpMensili" << " Scadenze del mese"
                             << QStringList{"inizio mese", "calendario"};
}

void TestDiaryLists::openedFromTheDiary()
{
    QFETCH(QString, button);
    QFETCH(QString, screen);
    QFETCH(QString, caption);
    QFETCH(QStringList, clients);
    QVERIFY(DF::writeFile(m_dir->file(QStringLiteral("2026.sca")),
                          storedAll({"05/03/2026 10:00 0 oggi", "26/03/2026 10:00 0 marzo2026"})));
    QVERIFY(DF::writeFile(m_dir->file(QStringLiteral("2027.sca")),
                          storedAll({"19/03/2027 10:00 0 calendario", "02/03/2027 10:00 0 inizio mese",
                                     "19/04/2027 10:00 0 aprile"})));
    // The calendar is set to 19 March 2027, a year apart from the clock's 2026, so the year each
    // button uses can be told apart.
    TfrmScadenzario diary;
    diary.open();
    diary.findChild<QCalendarWidget *>(QStringLiteral("calAppuntamenti"))->setSelectedDate(QDate(2027, 3, 19));

    QString shownName;
    QString shownCaption;
    QStringList shownClients;
    // The hook runs while the clicked button's dialog is modal. It records the dialog's name,
    // title and client column, then closes it so the click returns. If no grid named grdRecords is
    // found, the client list stays empty and the comparison fails.
    test::whenModal([&](QWidget *dialog) {
        shownName = dialog->objectName();
        shownCaption = dialog->windowTitle();
        if (auto *grid = dialog->findChild<QTableView *>(QStringLiteral("grdRecords")))
            shownClients = column(grid->model(), 3);
        dialog->close();
    });
    QTest::mouseClick(diary.findChild<QAbstractButton *>(button), Qt::LeftButton);
    QCOMPARE(shownName, screen);
    QCOMPARE(shownCaption, caption);
    QCOMPARE(shownClients, clients);
}

void TestDiaryLists::hints()
{
    TfrmExpMensili list;
    list.setCalendarDate(QDate(2026, 3, 5));
    list.show();
    auto *info = list.findChild<QLabel *>(QStringLiteral("panInfo"));
    // This is the panel's text before any button has been entered.
    QCOMPARE(info->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
    const struct { const char *button; const char *hint; } rows[] = {
        {"cmdEsporta", "Esporta l'archivio in formato Microsoft Excel."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questo ambiente di lavoro."},
    };
    for (const auto &r : rows) {
        auto *button = list.findChild<QToolButton *>(QLatin1StringView(r.button));
        QVERIFY2(button, r.button);
        // An Enter event is sent straight to the widget, so no real mouse movement is needed for
        // the hint to appear.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(button, &enter);
        QCOMPARE(info->text(), QString::fromUtf8(r.hint));
        QEvent overGrid(QEvent::Enter);
        // Entering the grid's viewport clears the hint panel, which must happen before the next
        // button is tried.
        QCoreApplication::sendEvent(list.grid()->viewport(), &overGrid);
        QCOMPARE(info->text(), QString());
    }
}

QTEST_MAIN(TestDiaryLists)
#include "tst_diarylists.moc"

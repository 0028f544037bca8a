// The search engine without a window: the filter rule, the row builders of
// the lists, their order, find in list, and scanning a record file.

#include "cases/CaseLists.h"
#include "cases/SchedaPratica.h"
#include "clients/ClientLists.h"
#include "clients/SchedaCliente.h"
#include "diary/DiaryLists.h"
#include "diary/SchedaScadenza.h"
#include "storage/ArchiveFile.h"
#include "storage/ListFinder.h"
#include "storage/MappedRecords.h"
#include "storage/RecordSearch.h"
#include "storage/RowList.h"
#include "storage/Text.h"
#include "FailingSysCalls.h"
#include "TempDataDir.h"

#include <QFile>
#include <QSet>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using namespace dossiera;
using namespace dossiera::test;

namespace {

// Builds the bytes of one client record in SchedaCliente's layout with only name, town and note
// set and the Ricontatta flag cleared. The scan tests join these end to end to make an archive.
QByteArray client(const QString &name, const QString &comune = {}, const QString &note = {})
{
    Record r(SchedaCliente::layout());
    r.setText(u"Cliente", name);
    r.setText(u"ComuneRes", comune);
    r.setText(u"Note", note);
    r.setFlag(u"Ricontatta", false);
    return r.bytes();
}

// A field's bytes exactly as given (no trimming), for stored blanks.
void setRaw(QByteArray &record, const RecordLayout &layout, const char16_t *field, const QByteArray &bytes)
{
    // Each text field starts with one length byte at the layout's offset, followed by its
    // characters. The length is written with char(), so callers keep the bytes within both the
    // field and one byte.
    const int i = layout.indexOf(field);
    record[layout.offset(i)] = char(bytes.size());
    record.replace(layout.offset(i) + 1, bytes.size(), bytes);
}

} // namespace

// Each private slot is one QtTest case. A slot ending in _data fills the rows that the slot of the
// same name without it fetches with QFETCH, and that slot runs once per row.
class SearchEngineTest : public QObject {
    Q_OBJECT

private slots:
    void filterRule_data();
    void filterRule();
    void clientRows();
    void caseRow_data();
    void caseRow();
    void deadlineRowHasTheEuroSignInTheCodePage();
    void sortOrder_data();
    void sortOrder();
    void largeListSortedOnTwoCores();
    void findInList_data();
    void findInList();
    void findOnAnEmptyList();
    void scanKeepsFileOrderAndPositions();
    void scanSortsAndCarriesPositions();
    void largeArchiveScannedByTwoThreadsInFileOrder();
    void damagedLengthByteReadsAsTheCapacity();
    void missingArchiveIsCreatedEmpty();
    void failureToMapIsReported();
    void shortenedMappedFileEndsTheScanWithoutACrash();
    void readRecordByPosition();
};

// Two filters on Cliente and ComuneRes of one stored client.
void SearchEngineTest::filterRule_data()
{
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("nameFilter");
    QTest::addColumn<QString>("townFilter");
    QTest::addColumn<bool>("listed");

    // Matching is a case-blind substring test on each filter in use, and a record is listed only
    // when every filter in use matches. "rossi " needs a blank after the name, so it fails on
    // plain "Rossi" and matches the inner blank of "Rossi Mario".
    QTest::newRow("no filter lists all") << "Rossi Mario" << "" << "" << true;
    QTest::newRow("small letters find capitals") << "ROSSI Mario" << "rossi m" << "" << true;
    QTest::newRow("capitals find small letters") << "rossi" << "ROSS" << "" << true;
    QTest::newRow("inside the field") << "De Rossi" << "ross" << "" << true;
    QTest::newRow("not contained") << "Rossi" << "bianchi" << "" << false;
    QTest::newRow("both filters match") << "Rossi" << "ross" << "bolo" << true;
    QTest::newRow("one of two fails") << "Rossi" << "ross" << "milano" << false;
    QTest::newRow("trailing blank must match") << "Rossi" << "rossi " << "" << false;
    QTest::newRow("trailing blank matches inner blank") << "Rossi Mario" << "rossi " << "" << true;
    QTest::newRow("leading blank at field start fails") << "Rossi" << " rossi" << "" << false;
    // Case folding covers only plain letters: À does not match à, though an accented letter still
    // matches the same letter.
    QTest::newRow("accented capital does not fold") << QString::fromUtf8("Città") << QString::fromUtf8("CITTÀ") << "" << false;
    QTest::newRow("accented letter matches itself") << QString::fromUtf8("Forlì") << QString::fromUtf8("forlì") << "" << true;
    // A character the code page cannot hold makes the filter fail outright instead of being
    // dropped or swapped for a look-alike, so "rossiā" does not match "Rossia".
    QTest::newRow("outside the code page never matches") << "Rossi?" << QString::fromUtf8("rossi→") << "" << false;
    QTest::newRow("best fit never matches by accident") << "Rossia" << QString::fromUtf8("rossiā") << "" << false;
    QTest::newRow("emoji") << "Rossi" << QString::fromUtf8("😀") << "" << false;
    // A box of blanks only is not in use: it hides nothing, and it never
    // makes up for a filter in use that fails, even where the field holds blanks.
    QTest::newRow("blank filter not in use") << "Rossi" << "   " << "" << true;
    QTest::newRow("blank filter beside a failing one") << "Rossi  Mario" << "  " << "milano" << false;
    QTest::newRow("one blank beside zzz") << "Rossi Mario" << " " << "zzz" << false;
    // The town box holds one blank, so only the name filter counts, and "zzz" matches the stored
    // "zzz".
    QTest::newRow("zzz beside one blank") << "zzz" << "zzz" << " " << true;
    QTest::newRow("failing name, blank town") << "Rossi Mario" << "zzz" << " " << false;
    QTest::newRow("blank filter beside a matching one") << "Rossi Mario" << "   " << "bologna" << true;
    QTest::newRow("both boxes blank") << "Rossi" << " " << "  " << true;
    QTest::newRow("blanks then a letter is in use") << "Rossi Mario" << "  m" << "" << false;
}

void SearchEngineTest::filterRule()
{
    QFETCH(QString, storedName);
    QFETCH(QString, nameFilter);
    QFETCH(QString, townFilter);
    QFETCH(bool, listed);

    SearchFilters filters;
    filters.add(SchedaCliente::layout(), u"Cliente", nameFilter);
    filters.add(SchedaCliente::layout(), u"ComuneRes", townFilter);
    // The stored town is always Bologna, so the town filter is judged against that value: "bolo"
    // passes and "milano" fails.
    QCOMPARE(filters.matches(client(storedName, QStringLiteral("Bologna")).constData()), listed);
}

void SearchEngineTest::clientRows()
{
    // The name is longer than the row's first column and comes out cut at 26 characters. The
    // expected row shows each column padded with blanks to its width and joined by fixed labels.
    Record r(SchedaCliente::layout());
    r.setText(u"Cliente", QStringLiteral("Bianchi Giovanna Maria Teresa Luisa")); // cut at 26
    r.setText(u"Recapito", QStringLiteral("051 123456"));
    r.setText(u"Occupazione", QString::fromUtf8("Perito"));
    r.setText(u"Prodotti", QString::fromUtf8("Contabilità"));
    r.setText(u"Note", QStringLiteral("  Chiamare dopo le 15  "));
    r.setText(u"Questioni", QStringLiteral("Rinnovo"));
    QByteArray bytes = r.bytes();
    // Overwrites the phone with its blanks kept. The expected row shows that the row builder trims
    // them itself: "  051 123456 " appears as "051 123456".
    setRaw(bytes, SchedaCliente::layout(), u"Recapito", "  051 123456 "); // stored with blanks

    const QString search = RowList::textOf(ClientLists::searchRow, bytes.constData());
    QCOMPARE(search, QString::fromUtf8("Bianchi Giovanna Maria Ter  Tel. 051 123456       Perito                   "
                                       "  Prod. Contabilità                     Chiamare dopo le 15"));
    const QString recontact = RowList::textOf(ClientLists::recontactRow, bytes.constData());
    // The recontact row equals the search row with its last part, the 19 characters of the trimmed
    // note, replaced by Questioni.
    QCOMPARE(recontact, search.left(search.size() - 19) + QStringLiteral("Rinnovo"));

    // Empty pending matters leave an empty last part.
    const QString empty = RowList::textOf(ClientLists::recontactRow, client(QStringLiteral("X")).constData());
    // The widths add up as follows: name 26, "  Tel. " 7, phone 15, 2 blanks, occupation 25, "
    // Prod. " 8, products 30 and 2 blanks make 115 characters. Nothing follows them when Questioni
    // is empty.
    QCOMPARE(empty.size(), 26 + 7 + 15 + 2 + 25 + 8 + 30 + 2);
}

void SearchEngineTest::caseRow_data()
{
    QTest::addColumn<QString>("oggetto");
    QTest::addColumn<QString>("stato");
    QTest::addColumn<QString>("row");
    // Oggetto fills 42 columns plus two blanks before the protocol label. Stato closes the row and
    // is neither padded nor cut, as the second row's longer state shows.
    QTest::newRow("padded") << "Successione" << "Aperta"
        << "Successione                                 Prot. 12/2026           Data: 01/02/2026  "
           "Verdi Anna                    Tel. 333 1           Aperta";
    QTest::newRow("cut at 42, state whole")
        << "Ricorso al Tribunale amministrativo regionale del Lazio" << "In lavorazione da marzo"
        << "Ricorso al Tribunale amministrativo region  Prot. 12/2026           Data: 01/02/2026  "
           "Verdi Anna                    Tel. 333 1           In lavorazione da marzo";
}

void SearchEngineTest::caseRow()
{
    QFETCH(QString, oggetto);
    QFETCH(QString, stato);
    QFETCH(QString, row);
    Record r(SchedaPratica::layout());
    r.setText(u"Oggetto", oggetto);
    r.setText(u"Protocollo", QStringLiteral("12/2026"));
    r.setText(u"Apertura", QStringLiteral("01/02/2026"));
    r.setText(u"Cliente", QStringLiteral("Verdi Anna"));
    r.setText(u"Recapito", QStringLiteral("333 1"));
    r.setText(u"Stato", stato);
    // summaryRow takes a Record and returns the QString, whereas the client rows are built from
    // raw record bytes through RowList::textOf.
    QCOMPARE(SchedaPratica::summaryRow(r), row);
}

void SearchEngineTest::deadlineRowHasTheEuroSignInTheCodePage()
{
    Record r(SchedaScadenza::layout());
    r.setText(SchedaScadenza::Dettagli, QStringLiteral("Rata IMU"));
    r.setText(SchedaScadenza::Data, QStringLiteral("16/06/2026"));
    r.setText(SchedaScadenza::Ora, QStringLiteral("09:30"));
    r.setText(SchedaScadenza::Cliente, QStringLiteral("Neri Paolo"));
    r.setText(SchedaScadenza::Oggetto, QStringLiteral("Dichiarazione dei redditi e versamenti"));
    r.setText(SchedaScadenza::Costo, QStringLiteral("120,50"));
    QByteArray bytes;
    // deadlineRow writes the row as code-page bytes into the buffer passed to it. The subject is
    // cut at 30 characters, and the cost is preceded by two blanks and the euro sign, which is the
    // single byte 0x80 there.
    DiaryLists::deadlineRow(r.bytes().constData(), bytes);
    const QByteArray expected = "Rata IMU                        Data: 16/06/2026  Ora: 09:30  Cliente: "
                                "Neri Paolo                    Dichiarazione dei redditi e ve  \x80 120,50";
    QCOMPARE(bytes, expected);
    // RowList::textOf turns the same bytes back into a QString, where that byte reads as €.
    QVERIFY(RowList::textOf(DiaryLists::deadlineRow, r.bytes().constData()).endsWith(QString::fromUtf8("  € 120,50")));
}

void SearchEngineTest::sortOrder_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("sorted");
    // Order is byte order after folding the case of plain letters. "Alfa" and "alfa b" share a
    // folded beginning, so the shorter one comes first, and "beta" sorts before "Gamma".
    QTest::newRow("A-Z without case") << QStringList{"beta", "Alfa", "alfa b", "Gamma"}
                                      << QStringList{"Alfa", "alfa b", "beta", "Gamma"};
    QTest::newRow("capital A before small b") << QStringList{"b rata", "A rata"} << QStringList{"A rata", "b rata"};
    QTest::newRow("shorter first") << QStringList{"Rossi Mario", "Rossi"} << QStringList{"Rossi", "Rossi Mario"};
    // The blank sorts below digits and letters, and accented bytes sit above 'z'. È and è are not
    // folded together, so their byte codes decide their order.
    QTest::newRow("blank before letters and digits") << QStringList{"ab", "a b", "a1"} << QStringList{"a b", "a1", "ab"};
    QTest::newRow("accented by code, after z") << QStringList{QString::fromUtf8("è"), "z", QString::fromUtf8("È")}
                                               << QStringList{"z", QString::fromUtf8("È"), QString::fromUtf8("è")};
    // "10" sorts before "2" because the comparison goes character by character, not by numeric
    // value.
    QTest::newRow("long common prefix") << QStringList{"Pratica numero 2", "PRATICA NUMERO 10"}
                                        << QStringList{"PRATICA NUMERO 10", "Pratica numero 2"};
    // These rows differ only at or past their sixteenth byte, and in the next case past the
    // thirty-second. Both cases check that the order there still follows the bytes and then the
    // lengths.
    QTest::newRow("ends where the sixteenth byte ends")
        << QStringList{"Rossi Mario Luigi", "Rossi Mario Luig A", "Rossi Mario Luig"}
        << QStringList{"Rossi Mario Luig", "Rossi Mario Luig A", "Rossi Mario Luigi"};
    QTest::newRow("common beginning past thirty-two bytes")
        << QStringList{"Successione ereditaria Rossi Mario 2", "Successione ereditaria Rossi Mario 10",
                       "SUCCESSIONE EREDITARIA ROSSI MARIO"}
        << QStringList{"SUCCESSIONE EREDITARIA ROSSI MARIO", "Successione ereditaria Rossi Mario 10",
                       "Successione ereditaria Rossi Mario 2"};
}

void SearchEngineTest::sortOrder()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, sorted);
    RowList list;
    for (int i = 0; i < rows.size(); ++i)
        list.append(i + 1, Text::toAnsi(rows.at(i)));
    list.sortByText();
    QCOMPARE(list.texts(), sorted);
    for (int i = 0; i < list.size(); ++i) // each row keeps its record
        QCOMPARE(list.position(i), int(rows.indexOf(list.text(i)) + 1));
}

void SearchEngineTest::largeListSortedOnTwoCores()
{
    // Many rows with long common beginnings, as an office's subjects give.
    RowList list;
    // A fixed seed and a linear congruential step make the same rows on every run.
    quint32 seed = 7;
    constexpr int kRows = 20000;
    for (int i = 0; i < kRows; ++i) {
        QByteArray row = (i % 3 ? "Dichiarazione dei redditi " : "DICHIARAZIONE DEI REDDITI ");
        for (int k = 0; k < 6; ++k) {
            seed = seed * 1103515245u + 12345u;
            // The literal holds seven characters, one of them an accented byte, so modulo 7 never
            // picks its terminating zero. The two prefixes differ only in case, which gives many
            // rows that are equal after folding.
            row += "aBc Zz\xe8"[(seed >> 16) % 7];
        }
        list.append(i + 1, row);
    }
    list.sortByText();
    QCOMPARE(list.size(), kRows);
    // Each row is folded with RowBytes' fold table, and adjacent rows must never descend. Equal
    // folded rows may therefore come in either order.
    const unsigned char *fold = RowBytes::foldTable();
    auto folded = [&](int r) {
        QByteArray b = list.bytes(r).toByteArray();
        for (char &c : b)
            c = char(fold[static_cast<unsigned char>(c)]);
        return b;
    };
    // The positions go into a set to show that each of the 20000 records appears once after the
    // sort: a lost or doubled row would leave fewer than kRows distinct positions.
    QSet<int> positions;
    for (int r = 0; r < kRows; ++r) {
        positions.insert(list.position(r));
        if (r > 0)
            QVERIFY2(folded(r - 1) <= folded(r), qPrintable(QString::number(r)));
    }
    QCOMPARE(positions.size(), kRows);
}

void SearchEngineTest::findInList_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("keys"); // pressed one after the other
    QTest::addColumn<QList<int>>("rows");  // selection after each press
    // Rows: 0 "Rossi Mario", 1 "Bianchi", 2 "rossi anna", 3 "Verdi", 4 "ROSSINI"
    QTest::newRow("new key starts at the first row and tests it") << 2 << QStringList{"rossi"} << QList<int>{0};
    // Repeating a key searches after the selected row and wraps from the last row back to the
    // first. A different key starts again from row 0.
    QTest::newRow("same key continues and wraps") << -1 << QStringList{"rossi", "rossi", "rossi", "rossi"}
                                                  << QList<int>{0, 2, 4, 0};
    QTest::newRow("changed key starts again") << -1 << QStringList{"rossi", "rossi", "verdi", "ROSSI"}
                                              << QList<int>{0, 2, 3, 0};
    QTest::newRow("no row contains it: selection stays") << 3 << QStringList{"neri"} << QList<int>{3};
    QTest::newRow("no selection: first row") << -1 << QStringList{"neri"} << QList<int>{0};
    // An empty key finds nothing and leaves the selection as it was. A key whose only match is the
    // row already selected does the same.
    QTest::newRow("empty key matches nothing") << 1 << QStringList{"", ""} << QList<int>{1, 1};
    QTest::newRow("only match is the selected row") << 1 << QStringList{"bianchi", "bianchi"} << QList<int>{1, 1};
    QTest::newRow("blanks are part of the key") << -1 << QStringList{"i a"} << QList<int>{2};
}

void SearchEngineTest::findInList()
{
    QFETCH(int, selected);
    QFETCH(QStringList, keys);
    QFETCH(QList<int>, rows);
    const QStringList texts{"Rossi Mario", "Bianchi", "rossi anna", "Verdi", "ROSSINI"};
    ListFinder finder;
    for (int i = 0; i < keys.size(); ++i) {
        // One finder serves every press in a data row, because the result depends on the previous
        // key. The lambda gives a row's text by index, and the returned row becomes the selection
        // for the next press.
        const ListFinder::Result r = finder.find(int(texts.size()), selected, keys.at(i),
                                                 [&](int row) { return texts.at(row); });
        QCOMPARE(r.row, rows.at(i));
        selected = r.row;
    }
}

void SearchEngineTest::findOnAnEmptyList()
{
    ListFinder finder;
    // With a row count of 0 the finder reports EmptyList instead of a row.
    const auto r = finder.find(0, -1, QStringLiteral("x"), [](int) { return QString(); });
    QCOMPARE(r.outcome, ListFinder::Outcome::EmptyList);
    QCOMPARE(ListFinder::emptyListText(),
             QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}

void SearchEngineTest::scanKeepsFileOrderAndPositions()
{
    TempDataDir dir;
    QByteArray file;
    for (const char *name : {"Zeta", "Rossi", "Alfa", "Rossini"})
        file += client(QString::fromLatin1(name));
    QVERIFY(dir.write(SchedaCliente::fileName(), file));

    SearchFilters filters;
    filters.add(SchedaCliente::layout(), u"Cliente", QStringLiteral("ROSS"));
    // collectRows gathers what the search yields. Its complete field tells whether the scan
    // reached the end of the file without a failure.
    const ListResult result = collectRows(ClientLists::search(filters));
    QVERIFY(result.complete);
    QCOMPARE(result.rows.size(), 2);
    QVERIFY(result.rows.text(0).startsWith(QStringLiteral("Rossi ")));
    // Positions are 1-based places in the file: "Rossi" is the second record and "Rossini" the
    // fourth.
    QCOMPARE(result.rows.position(0), 2);
    QCOMPARE(result.rows.position(1), 4);
    QCOMPARE(collectRows(ClientLists::search(SearchFilters())).rows.size(), 4);
}

void SearchEngineTest::scanSortsAndCarriesPositions()
{
    TempDataDir dir;
    QByteArray file;
    int i = 0;
    for (const char *subject : {"Zeta", "alfa", "Beta", "Alfa"}) {
        Record r(SchedaPratica::layout());
        r.setText(u"Oggetto", QString::fromLatin1(subject));
        // Every subject except "alfa", the second, is marked urgent.
        r.setFlag(u"Urgente", i++ != 1);
        file += r.bytes();
    }
    QVERIFY(dir.write(SchedaPratica::fileName(), file));
    const ListResult all = collectRows(CaseLists::search(SearchFilters()));
    QCOMPARE(all.rows.size(), 4);
    QList<int> positions;
    for (int r = 0; r < all.rows.size(); ++r)
        positions << all.rows.position(r);
    // alfa and Alfa give the same folded row: either order.
    QVERIFY(positions == (QList<int>{2, 4, 3, 1}) || positions == (QList<int>{4, 2, 3, 1}));

    const ListResult urgent = collectRows(CaseLists::urgent());
    QCOMPARE(urgent.rows.size(), 3);
    // The urgent list holds Zeta, Beta and Alfa, sorted, so its first row is Alfa at position 4.
    QCOMPARE(urgent.rows.position(0), 4);
}

void SearchEngineTest::largeArchiveScannedByTwoThreadsInFileOrder()
{
    TempDataDir dir;
    constexpr int kCount = 6000;
    QByteArray file;
    file.reserve(qsizetype(kCount) * SchedaCliente::kSize);
    for (int i = 0; i < kCount; ++i)
        file += client(QStringLiteral("Cliente %1").arg(i), i % 3 == 0 ? QStringLiteral("Roma") : QStringLiteral("Bari"));
    QVERIFY(dir.write(SchedaCliente::fileName(), file));
    SearchFilters filters;
    filters.add(SchedaCliente::layout(), u"ComuneRes", QStringLiteral("rom"));
    const ListResult result = collectRows(ClientLists::search(filters));
    QVERIFY(result.complete);
    QCOMPARE(result.rows.size(), kCount / 3);
    for (int r = 0; r < result.rows.size(); ++r) {
        QCOMPARE(result.rows.position(r), 3 * r + 1);
        // The blank after the number keeps "Cliente 3" from also accepting "Cliente 30".
        QVERIFY(result.rows.text(r).startsWith(QStringLiteral("Cliente %1 ").arg(3 * r)));
    }
}

void SearchEngineTest::damagedLengthByteReadsAsTheCapacity()
{
    TempDataDir dir;
    QByteArray damaged = client(QStringLiteral("Rossi"));
    damaged[0] = char(0xFF); // length 255 in a field of 50: reads 50 bytes
    damaged.replace(1, 50, QByteArray(50, 'x'));
    damaged.replace(51, 5, "ROSSI"); // beyond the field: never read as the name
    const QByteArray file = client(QStringLiteral("Bianchi")) + damaged + client(QStringLiteral("Rossi"));
    QVERIFY(dir.write(SchedaCliente::fileName(), file));
    SearchFilters filters;
    filters.add(SchedaCliente::layout(), u"Cliente", QStringLiteral("rossi"));
    const ListResult result = collectRows(ClientLists::search(filters));
    QVERIFY(result.complete);
    // Neither "Bianchi" nor the 50 x's of the damaged record contain "rossi", so the one match is
    // the last record, at position 3.
    QCOMPARE(result.rows.size(), 1);
    QCOMPARE(result.rows.position(0), 3);
    const ListResult all = collectRows(ClientLists::search(SearchFilters()));
    // With no filter the damaged record is the second row, and its name column shows the first 26
    // of its x's.
    QCOMPARE(all.rows.text(1).left(26), QString(26, u'x'));
}

void SearchEngineTest::missingArchiveIsCreatedEmpty()
{
    TempDataDir dir;
    // Asking for a diary file that does not exist yields a complete, empty result and leaves an
    // empty file of that name behind.
    const ListResult result = collectRows(DiaryLists::flagged(QStringLiteral("2031.sca"),
                                                              DiaryLists::Flagged::PaymentMade));
    QVERIFY(result.complete);
    QVERIFY(result.rows.isEmpty());
    QVERIFY(dir.exists(QStringLiteral("2031.sca")));
    QCOMPARE(dir.read(QStringLiteral("2031.sca")).size(), 0);
}

void SearchEngineTest::failureToMapIsReported()
{
    TempDataDir dir;
    QVERIFY(dir.write(SchedaCliente::fileName(), client(QStringLiteral("Rossi"))));
    FailingSysCalls sys;
    // The mapping call fails with ENOMEM, and the search must report an incomplete result with no
    // rows.
    sys.failOn(FailingSysCalls::Call::Map, 1, ENOMEM);
    const ListResult result = collectRows(ClientLists::search(SearchFilters()));
    QVERIFY(!result.complete);
    QVERIFY(result.rows.isEmpty());

    // A failing open is reported the same way.
    sys.failOn(FailingSysCalls::Call::Open, 1, EACCES);
    QVERIFY(!collectRows(ClientLists::search(SearchFilters())).complete);
}

void SearchEngineTest::shortenedMappedFileEndsTheScanWithoutACrash()
{
    TempDataDir dir;
    constexpr int kCount = 40;
    QByteArray file;
    for (int i = 0; i < kCount; ++i)
        file += client(QStringLiteral("C%1").arg(i));
    QVERIFY(dir.write(SchedaCliente::fileName(), file));
    ArchiveFile archive(SchedaCliente::fileName(), SchedaCliente::kSize);
    // Mapping needs the file's handle, so the archive is opened first. MappedRecords is then built
    // for all 40 records.
    archive.OpenOrCreate();
    MappedRecords records(archive.handle(), kCount, SchedaCliente::kSize);
    // Another program cuts the file to 4 records while it is mapped.
    QCOMPARE(::truncate(QFile::encodeName(dir.file(SchedaCliente::fileName())).constData(),
                        4 * SchedaCliente::kSize), 0);
    int visited = 0;
    const bool complete = records.visit(0, kCount, [&](int, const char *record) {
        visited += record[0] == 0 ? 0 : 1; // touches the record's first page
    });
    QVERIFY(!complete);
    // At least the 4 records still in the file are reached, and the walk stops before all 40 are
    // counted.
    QVERIFY(visited >= 4 && visited < kCount);
}

void SearchEngineTest::readRecordByPosition()
{
    TempDataDir dir;
    QVERIFY(dir.write(SchedaCliente::fileName(), client(QStringLiteral("A")) + client(QStringLiteral("B"))));
    // Positions are 1-based: 2 is the second record, 3 is past the end and 0 comes before the
    // first. Both of the last two give an empty result.
    const auto second = readRecord(SchedaCliente::fileName(), SchedaCliente::kSize, 2);
    QVERIFY(second);
    QCOMPARE(Record(SchedaCliente::layout(), *second).text(u"Cliente"), QStringLiteral("B"));
    QVERIFY(!readRecord(SchedaCliente::fileName(), SchedaCliente::kSize, 3));
    QVERIFY(!readRecord(SchedaCliente::fileName(), SchedaCliente::kSize, 0));
}

// Supplies main with a QCoreApplication, so the cases run without a window system.
QTEST_GUILESS_MAIN(SearchEngineTest)
#include "tst_searchengine.moc"

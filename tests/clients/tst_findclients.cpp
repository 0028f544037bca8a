// The client search and the recontact list driven from the client window and
// the case window: filters, find in list, the pick of exactly the row's
// record, the client import into a case, and the failure messages.

#include "ArchiveWindowTest.h"
#include "FailingSysCalls.h"
#include "ListScreens.h"
#include "ShowActive.h"
#include "TempDataDir.h"
#include "cases/SchedaPratica.h"
#include "cases/TfrmPratica.h"
#include "clients/SchedaCliente.h"
#include "clients/TfrmClienti.h"
#include "storage/RecordCursor.h"

#include <QCheckBox>
#include <QtTest>

#include <memory>

using namespace dossiera;
using namespace dossiera::test;

namespace {

// Only name and town are required; the other members default to an empty email, no recontact and
// no pending matters.
struct Client {
    const char *name;
    const char *town;
    const char *email = "";
    bool recontact = false;
    const char *questioni = "";
};

// Fixed values for the seven other fields the case import copies, so
// importIntoACaseChangesOnlyTheClientFields can check them. The Ricontatta flag goes through
// setFlag rather than as text.
QByteArray clientRecord(const Client &c)
{
    Record r(SchedaCliente::layout());
    r.setText(u"Cliente", QString::fromUtf8(c.name));
    r.setText(u"ComuneRes", QString::fromUtf8(c.town));
    r.setText(u"Recapito", QStringLiteral("051 1"));
    r.setText(u"IndirizzoRes", QStringLiteral("Via Roma 1"));
    r.setText(u"ProvRes", QStringLiteral("BO"));
    r.setText(u"CapRes", QStringLiteral("40100"));
    r.setText(u"CodFisc", QStringLiteral("RSSMRA60A01A944X"));
    r.setText(u"PartitaIva", QStringLiteral("01234567890"));
    r.setText(u"Email", QString::fromUtf8(c.email));
    r.setText(u"Questioni", QString::fromUtf8(c.questioni));
    r.setFlag(u"Ricontatta", c.recontact);
    return r.bytes();
}

} // namespace

// Uses the helpers of ArchiveWindowTest: openWindow, writeArchive, m_dir for the data folder and
// m_platform for the messages shown.
class FindClientsTest : public ArchiveWindowTest {
    Q_OBJECT

private:
    std::unique_ptr<TfrmClienti> m_clients;

    // One record per Client, in list order. The tests read lblPosizione as that 1-based order: the
    // third client shows "3".
    void writeClients(std::initializer_list<Client> clients)
    {
        writeArchive(SchedaCliente::fileName(), clients, clientRecord);
    }

private slots:
    void init()
    {
        QVERIFY(openWindow(m_clients));
        // With "ross" and "bolo", only Rossi Mario and De Rossi Luca match both filters. ROSSINI
        // Paolo fails the town and Bianchi Anna fails the name, which gives the count of 2 below.
        writeClients({{"Rossi Mario", "Bologna"}, {"Bianchi Anna", "Bologna"},
                      {"ROSSINI Paolo", "Imola"}, {"De Rossi Luca", "San Lazzaro di Bologna"}});
    }
    void cleanup() { closeWindow(m_clients); }

    void searchWithTwoFilters()
    {
        QStringList lines;
        QVERIFY(onListScreen(m_clients.get(), "cmdTrova", [&](RecordListDialog *screen) {
            QCOMPARE(screen->objectName(), QStringLiteral("frmTrovaClienti"));
            QCOMPARE(labelText(screen, "lblMemory"), QStringLiteral("clienti"));
            QVERIFY(child(screen, "panAvvio")->isVisible());
            QVERIFY(!child(screen, "panContainer")->isVisible());
            QCOMPARE(QApplication::focusWidget(), child(screen, "txtCliente"));
            typeInto(screen, "txtCliente", QStringLiteral("ross"));
            typeInto(screen, "txtComuneRes", QStringLiteral("BOLO"));
            // The search hides the start panel, shows the result panel and moves the focus to the
            // find box.
            clickButton(screen, "btnCerca");
            QVERIFY(!child(screen, "panAvvio")->isVisible());
            QVERIFY(child(screen, "panContainer")->isVisible());
            QCOMPARE(labelText(screen, "lblConta"), QStringLiteral("2"));
            QCOMPARE(labelText(screen, "lblTrovate"), QStringLiteral("Il presente riepilogo contiene 2 schede."));
            QCOMPARE(QApplication::focusWidget(), child(screen, "txtTrova"));
            lines = screen->listedLines();
        }));
        // Rows come in file order, so Rossi Mario (record 1) comes before De Rossi Luca (record
        // 4).
        QCOMPARE(lines.size(), 2); // file order
        QVERIFY(lines.at(0).startsWith(QStringLiteral("Rossi Mario                 Tel. 051 1")));
        QVERIFY(lines.at(1).startsWith(QStringLiteral("De Rossi Luca ")));
    }

    void findInTheList()
    {
        QVERIFY(onListScreen(m_clients.get(), "cmdTrova", [&](RecordListDialog *screen) {
            clickButton(screen, "btnCerca");
            QCOMPARE(screen->listedLines().size(), 4);
            // "ROSS" matches, ignoring case, rows 0, 2 and 3 but not Bianchi Anna at row 1. Return
            // only moves the focus to btnTrova; the search starts with each click.
            typeInto(screen, "txtTrova", QStringLiteral("ROSS"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), child(screen, "btnTrova"));
            clickButton(screen, "btnTrova");
            QCOMPARE(selectedRow(screen), 0);
            clickButton(screen, "btnTrova");
            QCOMPARE(selectedRow(screen), 2);
            clickButton(screen, "btnTrova");
            QCOMPARE(selectedRow(screen), 3);
            clickButton(screen, "btnTrova");
            QCOMPARE(selectedRow(screen), 0); // wrapped round
        }));
        // A find that matches shows no message, even when it wraps round.
        QVERIFY(m_platform->messages.shown.isEmpty());
    }

    void findOnAnEmptyList()
    {
        QVERIFY(onListScreen(m_clients.get(), "cmdTrova", [&](RecordListDialog *screen) {
            typeInto(screen, "txtCliente", QStringLiteral("nessuno"));
            clickButton(screen, "btnCerca");
            QCOMPARE(labelText(screen, "lblTrovate"), QStringLiteral("Il presente riepilogo contiene 0 schede."));
            // btnTrova on an empty list must show the plain message, not move a selection.
            clickButton(screen, "btnTrova");
        }));
        QCOMPARE(m_platform->messages.lastKind(), Messages::Kind::Plain);
        QCOMPARE(m_platform->messages.lastText(),
                 QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    }

    // Two clients give the same row: the pick loads the one on the row
    // picked, the later copy as well as the earlier one.
    void pickOfOneOfTwoIdenticalRowsLoadsThatRecord_data()
    {
        // row is the list row double-clicked. email and position identify which of the two
        // identical records was loaded.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("position");
        QTest::newRow("earlier copy") << 0 << "prima@example.it" << "1";
        QTest::newRow("later copy") << 1 << "seconda@example.it" << "2";
    }
    void pickOfOneOfTwoIdenticalRowsLoadsThatRecord()
    {
        QFETCH(int, row);
        QFETCH(QString, email);
        QFETCH(QString, position);
        writeClients({{"Verdi Anna", "Roma", "prima@example.it"}, {"Verdi Anna", "Roma", "seconda@example.it"}});
        QVERIFY(onListScreen(m_clients.get(), "cmdTrova", [&](RecordListDialog *screen) {
            clickButton(screen, "btnCerca");
            // The two lines are equal, so matching the record by text could not tell them apart;
            // the pick must follow the row.
            QCOMPARE(screen->listedLines().at(0), screen->listedLines().at(1));
            doubleClickRow(screen, row);
            QVERIFY(!screen->isVisible());
        }));
        QCOMPARE(boxText(m_clients.get(), "txtEmail"), email);
        QCOMPARE(labelText(m_clients.get(), "lblPosizione"), position);
    }

    void pickThenSaveUpdatesThatRecordInPlace()
    {
        const QByteArray before = m_dir->read(SchedaCliente::fileName());
        QVERIFY(onListScreen(m_clients.get(), "cmdTrova", [&](RecordListDialog *screen) {
            typeInto(screen, "txtComuneRes", QStringLiteral("imola"));
            clickButton(screen, "btnCerca");
            doubleClickRow(screen, 0);
        }));
        // ROSSINI Paolo is the third record in the file, though the only row in the filtered list.
        QCOMPARE(labelText(m_clients.get(), "lblPosizione"), QStringLiteral("3"));
        QCOMPARE(boxText(m_clients.get(), "txtCliente"), QStringLiteral("ROSSINI Paolo"));
        child<QLineEdit>(m_clients.get(), "txtTelCasa")->setText(QStringLiteral("0542 1"));
        QTest::mouseClick(child<QToolButton>(m_clients.get(), "cmdSalva"), Qt::LeftButton);

        const QByteArray after = m_dir->read(SchedaCliente::fileName());
        // Record 3 occupies bytes [2r, 3r). Everything before and after must stay equal, and so
        // must the file size, so the save rewrote that record in place.
        const int r = SchedaCliente::kSize;
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.left(2 * r), before.left(2 * r));
        QCOMPARE(after.mid(3 * r), before.mid(3 * r));
        QCOMPARE(Record(SchedaCliente::layout(), after.mid(2 * r, r)).text(u"TelCasa"), QStringLiteral("0542 1"));
    }

    void recontactListAndPick()
    {
        // Only Neri Carlo and Blu Ugo carry the flag, so Gialli Ada stays out of the list. Blu Ugo
        // is list row 1 but record 3.
        writeClients({{"Neri Carlo", "Roma", "", true, "Preventivo"}, {"Gialli Ada", "Roma"},
                      {"Blu Ugo", "Roma", "ugo@example.it", true}});
        QVERIFY(onListScreen(m_clients.get(), "cmdRicontatta", [&](RecordListDialog *screen) {
            QCOMPARE(screen->objectName(), QStringLiteral("frmRicontatta"));
            QCOMPARE(screen->windowTitle(), QStringLiteral(" Riepilogo Clienti da ricontattare"));
            QCOMPARE(QApplication::focusWidget(), child(screen, "txtTrova"));
            const QStringList lines = screen->listedLines();
            QCOMPARE(lines.size(), 2);
            QVERIFY(lines.at(0).startsWith(QStringLiteral("Neri Carlo")));
            QVERIFY(lines.at(0).endsWith(QStringLiteral("  Preventivo")));
            // 26+7+15+2+25+8+30+2 = 115 characters. A client with no Questioni text ends the line
            // there, while Neri Carlo's line ends with "  Preventivo".
            QCOMPARE(lines.at(1).size(), 26 + 7 + 15 + 2 + 25 + 8 + 30 + 2); // no pending matters
            doubleClickRow(screen, 1);
        }));
        QCOMPARE(boxText(m_clients.get(), "txtEmail"), QStringLiteral("ugo@example.it"));
        QCOMPARE(labelText(m_clients.get(), "lblPosizione"), QStringLiteral("3"));
        QVERIFY(child<QCheckBox>(m_clients.get(), "chkRicontatta")->isChecked());
    }

    // From the case window the client search copies eight client fields and
    // nothing else.
    void importIntoACaseChangesOnlyTheClientFields()
    {
        // lblMemory reads "pratica" here and "clienti" from the client window. The pick fills the
        // case window instead of loading a client record.
        TfrmPratica cases;
        QVERIFY(showActive(&cases));
        child<QLineEdit>(&cases, "txtOggetto")->setText(QStringLiteral("Successione"));
        child<QLineEdit>(&cases, "txtCliente")->setText(QStringLiteral("Qualcuno"));
        child<QLabel>(&cases, "lblPosizione")->setText(QStringLiteral("5"));
        QVERIFY(onListScreen(&cases, "impCliente", [&](RecordListDialog *screen) {
            QCOMPARE(labelText(screen, "lblMemory"), QStringLiteral("pratica"));
            typeInto(screen, "txtCliente", QStringLiteral("bianchi"));
            clickButton(screen, "btnCerca");
            doubleClickRow(screen, 0);
        }));
        QCOMPARE(boxText(&cases, "txtCliente"), QStringLiteral("Bianchi Anna"));
        QCOMPARE(boxText(&cases, "txtRecapito"), QStringLiteral("051 1"));
        QCOMPARE(boxText(&cases, "txtIndirizzoRes"), QStringLiteral("Via Roma 1"));
        QCOMPARE(boxText(&cases, "txtComuneRes"), QStringLiteral("Bologna"));
        QCOMPARE(boxText(&cases, "txtProvRes"), QStringLiteral("BO"));
        QCOMPARE(boxText(&cases, "txtCapRes"), QStringLiteral("40100"));
        QCOMPARE(boxText(&cases, "txtCodFisc"), QStringLiteral("RSSMRA60A01A944X"));
        QCOMPARE(boxText(&cases, "txtPartitaIva"), QStringLiteral("01234567890"));
        // Fields outside the eight stay as typed, and the case's own position "5" survives the
        // import.
        QCOMPARE(boxText(&cases, "txtOggetto"), QStringLiteral("Successione"));
        QCOMPARE(labelText(&cases, "lblPosizione"), QStringLiteral("5"));
        QVERIFY(!m_dir->exists(SchedaPratica::fileName())); // the case archive was not touched
    }

    void searchFailureIsReportedAndTheFiltersStay()
    {
        QVERIFY(onListScreen(m_clients.get(), "cmdTrova", [&](RecordListDialog *screen) {
            // The failure is set up inside the screen, so only the search's first open fails.
            FailingSysCalls sys;
            sys.failOn(FailingSysCalls::Call::Open, 1, EACCES);
            clickButton(screen, "btnCerca");
            // After the failure the filter panel stays and the empty result panel stays hidden, so
            // the user can retry with the same filters.
            QVERIFY(child(screen, "panAvvio")->isVisible());
            QVERIFY(!child(screen, "panContainer")->isVisible());
        }));
        QCOMPARE(m_platform->messages.lastKind(), Messages::Kind::Plain);
        QCOMPARE(m_platform->messages.lastText(), RecordCursor::accessFailureText());
    }

    void failedPickLeavesTheWindowAsItWas()
    {
        child<QLineEdit>(m_clients.get(), "txtCliente")->setText(QStringLiteral("In corso"));
        QVERIFY(onListScreen(m_clients.get(), "cmdTrova", [&](RecordListDialog *screen) {
            clickButton(screen, "btnCerca");
            FailingSysCalls sys;
            // The search has already read the file. The failure hits the pick's read of the
            // record, and the screen still closes.
            sys.failOn(FailingSysCalls::Call::Pread, 1, EIO);
            doubleClickRow(screen, 1);
            QVERIFY(!screen->isVisible());
        }));
        QCOMPARE(m_platform->messages.lastText(), RecordCursor::accessFailureText());
        QCOMPARE(boxText(m_clients.get(), "txtCliente"), QStringLiteral("In corso"));
        // The typed name survives and the position stays empty: nothing from the failed read
        // reaches the window.
        QCOMPARE(labelText(m_clients.get(), "lblPosizione"), QString());
    }

    void recontactFillingFailureIsReported()
    {
        FailingSysCalls sys;
        // The failure is set up before the list screen opens, so the recontact list fails while it
        // is being filled. The screen still appears, empty.
        sys.failOn(FailingSysCalls::Call::Map, 1, ENOMEM);
        QVERIFY(onListScreen(m_clients.get(), "cmdRicontatta", [&](RecordListDialog *screen) {
            QVERIFY(screen->listedLines().isEmpty());
        }));
        QCOMPARE(m_platform->messages.lastKind(), Messages::Kind::Plain);
        QCOMPARE(m_platform->messages.lastText(), RecordCursor::accessFailureText());
    }
};

// QTEST_MAIN rather than the GUI-less main, since these tests show real windows and dialogs.
QTEST_MAIN(FindClientsTest)
#include "tst_findclients.moc"

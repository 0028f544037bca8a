// The case search and the urgent list driven from the case window and the
// diary: filters, the sorted rows, the pick of exactly the row's record, the
// case import into a deadline, and the failure messages.

#include "ArchiveWindowTest.h"
#include "FailingSysCalls.h"
#include "ListScreens.h"
#include "ShowActive.h"
#include "TempDataDir.h"
#include "cases/SchedaPratica.h"
#include "cases/TfrmPratica.h"
#include "diary/TfrmScadenzario.h"
#include "storage/RecordCursor.h"

#include <QCheckBox>
#include <QtTest>

#include <memory>

using namespace dossiera;
using namespace dossiera::test;

namespace {

// The four values that differ between the tests' cases. Every other field is fixed by caseRecord.
struct Case {
    const char *oggetto;
    const char *cliente;
    bool urgent = false;
    const char *note = "";
};

// Fills one case record through the real layout of the case file. The fixed values written here
// are the ones the diary import test expects to find copied.
QByteArray caseRecord(const Case &c)
{
    Record r(SchedaPratica::layout());
    r.setText(u"Oggetto", QString::fromUtf8(c.oggetto));
    r.setText(u"Tipologia", QStringLiteral("Civile"));
    r.setText(u"Protocollo", QStringLiteral("7/2026"));
    r.setText(u"Apertura", QStringLiteral("02/03/2026"));
    r.setText(u"Chiusura", QStringLiteral("30/06/2026"));
    r.setText(u"Stato", QStringLiteral("Aperta"));
    r.setText(u"Consulente", QStringLiteral("Avv. Neri"));
    r.setText(u"Cliente", QString::fromUtf8(c.cliente));
    r.setText(u"Recapito", QStringLiteral("333 2"));
    r.setText(u"CodFisc", QStringLiteral("VRDNNA70A41H501X"));
    r.setText(u"Note", QString::fromUtf8(c.note));
    r.setFlag(u"Urgente", c.urgent);
    return r.bytes();
}

} // namespace

// Uses the window helpers of ArchiveWindowTest: openWindow, closeWindow, writeArchive, and the
// data folder and fake platform through m_dir and m_platform.
class FindCasesTest : public ArchiveWindowTest {
    Q_OBJECT

private:
    std::unique_ptr<TfrmPratica> m_cases;

    // The cases are written in the order given, so the first one holds position 1. Both
    // lblPosizione and rows().position report that 1-based position.
    void writeCases(std::initializer_list<Case> cases)
    {
        writeArchive(SchedaPratica::fileName(), cases, caseRecord);
    }

private slots:
    // Runs before each test. After it, positions 1 to 5 hold "Successione Verdi", "affitto
    // negozio", "Acquisto casa", "Divisione" and "Acquisto terreno"; only 1 and 3 are urgent. A
    // test that calls writeCases again replaces all five.
    void init()
    {
        QVERIFY(openWindow(m_cases));
        writeCases({{"Successione Verdi", "Verdi Anna", true}, {"affitto negozio", "Rossi Mario"},
                    {"Acquisto casa", "VERDI Luigi", true}, {"Divisione", "Bianchi Ugo"},
                    {"Acquisto terreno", "Verdini Rita"}});
    }
    void cleanup() { closeWindow(m_cases); }

    // Both filters match a part of the field, with case ignored. "verdi" keeps Verdi Anna, VERDI
    // Luigi and Verdini Rita. "ACQ" then drops "Successione Verdi", which leaves positions 3 and
    // 5.
    void searchWithTwoFiltersListsSortedRows()
    {
        QStringList lines;
        QList<int> positions;
        QVERIFY(onListScreen(m_cases.get(), "cmdTrova", [&](RecordListDialog *screen) {
            QCOMPARE(screen->windowTitle(), QStringLiteral(" Trova pratiche in archivio"));
            QCOMPARE(labelText(screen, "lblMemory"), QStringLiteral("pratica"));
            QVERIFY(child(screen, "effCampo07")); // the highlight of txtCliente
            typeInto(screen, "txtCliente", QStringLiteral("verdi"));
            typeInto(screen, "txtOggetto", QStringLiteral("ACQ"));
            clickButton(screen, "btnCerca");
            // lblConta shows the number of rows found.
            QCOMPARE(labelText(screen, "lblConta"), QStringLiteral("2"));
            lines = screen->listedLines();
            for (int r = 0; r < screen->rows().size(); ++r)
                positions << screen->rows().position(r);
        }));
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.at(0).startsWith(QStringLiteral("Acquisto casa ")));
        QVERIFY(lines.at(1).startsWith(QStringLiteral("Acquisto terreno ")));
        // The positions follow the sorted rows, so each row still points at its own record in the
        // file.
        QCOMPARE(positions, (QList<int>{3, 5}));
    }

    // With no filter, all five cases are listed and sorted by subject with case ignored. That is
    // why "affitto" falls between "Acquisto" and "Divisione".
    void emptySearchListsEveryCaseSorted()
    {
        QVERIFY(onListScreen(m_cases.get(), "cmdTrova", [&](RecordListDialog *screen) {
            clickButton(screen, "btnCerca");
            QStringList firstWords;
            for (const QString &line : screen->listedLines())
                firstWords << line.section(u' ', 0, 0);
            QCOMPARE(firstWords, (QStringList{"Acquisto", "Acquisto", "affitto", "Divisione", "Successione"}));
            // The summary label counts the cases listed.
            QCOMPARE(labelText(screen, "lblTrovate"), QStringLiteral("Il presente riepilogo contiene 5 schede."));
        }));
    }

    // A non-urgent case later in the file gives the same row as an urgent one:
    // the urgent row loads the urgent case.
    void urgentRowLoadsTheUrgentCase()
    {
        // The two cases differ only in the urgent flag and the note. The note tells which record
        // was loaded.
        writeCases({{"Ricorso", "Gialli Ada", true, "urgente davvero"}, {"Ricorso", "Gialli Ada", false, "archiviata"}});
        QVERIFY(onListScreen(m_cases.get(), "cmdUrgente", [&](RecordListDialog *screen) {
            QCOMPARE(screen->objectName(), QStringLiteral("frmUrgenti"));
            // The urgent list holds only urgent cases, so just one line appears.
            QCOMPARE(screen->listedLines().size(), 1);
            doubleClickRow(screen, 0);
        }));
        QCOMPARE(boxText(m_cases.get(), "txtNote"), QStringLiteral("urgente davvero"));
        // Position 1 and the urgent note show that the urgent record was loaded, not the later
        // copy that gives the same line.
        QCOMPARE(labelText(m_cases.get(), "lblPosizione"), QStringLiteral("1"));
        QVERIFY(child<QCheckBox>(m_cases.get(), "chkUrgente")->isChecked());
    }

    // Two cases give the same row: the pick loads the copy picked, the later
    // as well as the earlier, with its own note.
    void pickOfOneOfTwoIdenticalRowsLoadsThatCase_data()
    {
        QTest::addColumn<int>("copy"); // the position of the copy picked
        QTest::addColumn<QString>("note");
        QTest::newRow("earlier copy") << 1 << "prima copia";
        QTest::newRow("later copy") << 2 << "seconda copia";
    }
    // Each data row picks one of two cases with identical lines. The note and the position must
    // belong to the copy picked.
    void pickOfOneOfTwoIdenticalRowsLoadsThatCase()
    {
        QFETCH(int, copy);
        QFETCH(QString, note);
        writeCases({{"Ricorso", "Gialli Ada", false, "prima copia"}, {"Ricorso", "Gialli Ada", false, "seconda copia"}});
        QVERIFY(onListScreen(m_cases.get(), "cmdTrova", [&](RecordListDialog *screen) {
            clickButton(screen, "btnCerca");
            QCOMPARE(screen->listedLines().size(), 2);
            QCOMPARE(screen->listedLines().at(0), screen->listedLines().at(1));
            // The list is sorted: either copy may stand first.
            doubleClickRow(screen, screen->rows().position(0) == copy ? 0 : 1);
            // A double-click on a row also closes the list.
            QVERIFY(!screen->isVisible());
        }));
        QCOMPARE(boxText(m_cases.get(), "txtNote"), note);
        QCOMPARE(labelText(m_cases.get(), "lblPosizione"), QString::number(copy));
    }

    // Bianchi Ugo is the fourth record. Saving it after the pick must rewrite that record in place
    // and no other.
    void pickThenSaveUpdatesThatCaseInPlace()
    {
        const QByteArray before = m_dir->read(SchedaPratica::fileName());
        QVERIFY(onListScreen(m_cases.get(), "cmdTrova", [&](RecordListDialog *screen) {
            typeInto(screen, "txtCliente", QStringLiteral("bianchi"));
            clickButton(screen, "btnCerca");
            doubleClickRow(screen, 0);
        }));
        QCOMPARE(labelText(m_cases.get(), "lblPosizione"), QStringLiteral("4"));
        child<QLineEdit>(m_cases.get(), "txtNote")->setText(QStringLiteral("Ripresa"));
        QTest::mouseClick(child<QToolButton>(m_cases.get(), "cmdSalva"), Qt::LeftButton);
        const QByteArray after = m_dir->read(SchedaPratica::fileName());
        // r is the size of one record. Bytes 0 to 3r belong to records 1 to 3, and bytes from 4r
        // on belong to record 5.
        const int r = SchedaPratica::kSize;
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.left(3 * r), before.left(3 * r));
        QCOMPARE(after.mid(4 * r), before.mid(4 * r));
        // Only the fourth record's note changed, to the new text.
        QCOMPARE(Record(SchedaPratica::layout(), after.mid(3 * r, r)).text(u"Note"), QStringLiteral("Ripresa"));
    }

    // From the diary the case search copies ten case fields and nothing else.
    void importIntoTheDiaryChangesOnlyTheCaseFields()
    {
        TfrmScadenzario diary;
        // The diary is opened and made active, and year 2026 is opened, before its import button
        // is used.
        diary.open();
        QApplication::setActiveWindow(&diary);
        child<QLineEdit>(&diary, "txtAnno")->setText(QStringLiteral("2026"));
        QTest::mouseClick(child<QPushButton>(&diary, "btnApri"), Qt::LeftButton);
        // The diary's own fields are filled before the import, so that the test can show they
        // survive it.
        child<QLineEdit>(&diary, "txtDettagli")->setText(QStringLiteral("Udienza"));
        child<QLineEdit>(&diary, "txtNote")->setText(QStringLiteral("portare i documenti"));
        QVERIFY(onListScreen(&diary, "cmdImporta", [&](RecordListDialog *screen) {
            QCOMPARE(labelText(screen, "lblMemory"), QStringLiteral("scadenzario"));
            typeInto(screen, "txtOggetto", QStringLiteral("divisione"));
            clickButton(screen, "btnCerca");
            doubleClickRow(screen, 0);
        }));
        // The ten case fields are copied from the picked record "Divisione", with the fixed values
        // that caseRecord wrote.
        QCOMPARE(boxText(&diary, "txtOggetto"), QStringLiteral("Divisione"));
        QCOMPARE(boxText(&diary, "txtTipologia"), QStringLiteral("Civile"));
        QCOMPARE(boxText(&diary, "txtProtocollo"), QStringLiteral("7/2026"));
        QCOMPARE(boxText(&diary, "txtApertura"), QStringLiteral("02/03/2026"));
        QCOMPARE(boxText(&diary, "txtChiusura"), QStringLiteral("30/06/2026"));
        QCOMPARE(boxText(&diary, "txtStato"), QStringLiteral("Aperta"));
        QCOMPARE(boxText(&diary, "txtConsulente"), QStringLiteral("Avv. Neri"));
        QCOMPARE(boxText(&diary, "txtCliente"), QStringLiteral("Bianchi Ugo"));
        QCOMPARE(boxText(&diary, "txtRecapito"), QStringLiteral("333 2"));
        QCOMPARE(boxText(&diary, "txtCodFisc"), QStringLiteral("VRDNNA70A41H501X"));
        QCOMPARE(boxText(&diary, "txtDettagli"), QStringLiteral("Udienza"));
        QCOMPARE(boxText(&diary, "txtNote"), QStringLiteral("portare i documenti"));
        // The import leaves the diary with no record position.
        QCOMPARE(labelText(&diary, "lblPosizione"), QString());
        QCOMPARE(labelText(m_cases.get(), "lblPosizione"), QString()); // the case window is not touched
    }

    void doubleClickWithNoRowSelectedClosesWithoutLoading()
    {
        writeCases({{"Divisione", "Bianchi Ugo"}});
        // Text typed in the subject box would be overwritten if a case were loaded. It stays
        // because nothing is.
        child<QLineEdit>(m_cases.get(), "txtOggetto")->setText(QStringLiteral("In corso"));
        QVERIFY(onListScreen(m_cases.get(), "cmdUrgente", [&](RecordListDialog *screen) {
            // Divisione is not urgent, so the urgent list is empty.
            QVERIFY(screen->listedLines().isEmpty());
            // The slot is called directly, since with no rows there is nothing to double-click.
            screen->lstRecordsDoubleClick();
            QVERIFY(!screen->isVisible());
        }));
        QCOMPARE(boxText(m_cases.get(), "txtOggetto"), QStringLiteral("In corso"));
        QVERIFY(m_platform->messages.shown.isEmpty());
    }

    void urgentListFillingFailureIsReported()
    {
        FailingSysCalls sys;
        // An open call is made to fail with EACCES while the urgent list fills.
        sys.failOn(FailingSysCalls::Call::Open, 1, EACCES);
        QVERIFY(onListScreen(m_cases.get(), "cmdUrgente", [&](RecordListDialog *screen) {
            QVERIFY(screen->listedLines().isEmpty());
            clickButton(screen, "btnTrova");
        }));
        // Two messages, in this order: the access failure raised while filling the list, then the
        // refusal to search an empty list.
        QCOMPARE(m_platform->messages.texts(),
                 (QStringList{RecordCursor::accessFailureText(),
                              QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.")}));
    }
};

QTEST_MAIN(FindCasesTest)
#include "tst_findcases.moc"

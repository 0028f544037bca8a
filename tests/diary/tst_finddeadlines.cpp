// The deadline search and the payment and appointment lists driven from the
// diary: filters, the sorted rows with the euro sign, the pick of exactly the
// row's deadline followed by a save in place, and the failure messages.

#include "FailingSysCalls.h"
#include "FakePlatform.h"
#include "ListScreens.h"
#include "ui/RecordSearchDialog.h"
#include "TempDataDir.h"
#include "diary/SchedaScadenza.h"
#include "diary/TfrmScadenzario.h"
#include "storage/RecordCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QtTest>

#include <memory>

using namespace dossiera;
using namespace dossiera::test;

namespace {

using S = SchedaScadenza;

// Builds a year file of deadline records, opens that year in the diary, then drives the search and
// list screens reached from its buttons and checks what they list and what a pick loads.
// writeDeadlines joins records from deadlineRecord in the order given, so record n begins at
// (n-1)*S::Size, which the pick case relies on. init writes four deadlines, opens the diary on
// 2026 and drops the messages the opening produced, so each case sees only its own. cleanup
// destroys the diary first, then the fake platform, then the data folder.
struct Deadline {
    const char *dettagli;
    // Read by position rather than by separator: characters 0-1 are the day and 3-4 the month
    // number, so the slashes must sit at index 2 and 5.
    const char *data; // dd/mm/yyyy
    const char *cliente;
    bool paid = false;
    bool toConfirm = false;
    const char *note = "";
    // Stored as a field of its own, apart from the year inside data, so a record can carry one
    // year here and another in its date.
    const char *anno = "2026";
};

QByteArray deadlineRecord(const Deadline &d)
{
    const QString data = QString::fromLatin1(d.data);
    Record r(S::layout());
    // For "03/04/2026": day "03", month 4 turned into a name by S::monthName, and the whole string
    // kept as the date.
    r.setText(S::Giorno, data.left(2));
    r.setText(S::Mese, S::monthName(data.mid(3, 2).toInt()));
    r.setText(S::Anno, QString::fromLatin1(d.anno));
    r.setText(S::Data, data);
    // Every record gets the same time, notice 0 and cost, which is why the expected row shows
    // "Ora: 09:30" and "€ 10,00".
    r.setText(S::OreApp, QStringLiteral("09"));
    r.setText(S::MinutiApp, QStringLiteral("30"));
    r.setText(S::Ora, QStringLiteral("09:30"));
    r.setText(S::Avviso, QStringLiteral("0"));
    r.setText(S::Cliente, QString::fromUtf8(d.cliente));
    r.setText(S::Oggetto, QStringLiteral("Pratica"));
    r.setText(S::Dettagli, QString::fromUtf8(d.dettagli));
    r.setText(S::Costo, QStringLiteral("10,00"));
    r.setText(S::Note, QString::fromUtf8(d.note));
    // toConfirm and paid drive which of the three lists a record appears in.
    r.setFlag(S::DaConfermare, d.toConfirm);
    r.setFlag(S::Effettuata, d.paid);
    return r.bytes();
}

const QString kYearFile = QStringLiteral("2026.sca");

} // namespace

class FindDeadlinesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TempDataDir> m_dir;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<TfrmScadenzario> m_diary;

    // Replaces the whole year file, so after init the pick case lists only the two records it
    // writes.
    void writeDeadlines(std::initializer_list<Deadline> deadlines)
    {
        QByteArray file;
        for (const Deadline &d : deadlines)
            file += deadlineRecord(d);
        QVERIFY(m_dir->write(kYearFile, file));
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<TempDataDir>();
        m_platform = std::make_unique<FakePlatform>();
        // Client names suit the "ros" filter: Rossi and Ferrossi match, Bianchi and Neri do not.
        // The last record's anno says 2025 while its date is in 2026, and it still appears in the
        // unpaid list.
        writeDeadlines({{"b rata mutuo", "03/04/2026", "Rossi Mario", false, true},
                        {"A saldo IMU", "16/06/2026", "Bianchi Anna", true},
                        {"Bollo auto", "10/03/2026", "Ferrossi Ugo"},
                        {"Canone", "03/09/2026", "Neri Ada", false, false, "", "2025"}}); // copied from another year
        m_diary = std::make_unique<TfrmScadenzario>();
        m_diary->open();
        QApplication::setActiveWindow(m_diary.get());
        child<QLineEdit>(m_diary.get(), "txtAnno")->setText(QStringLiteral("2026"));
        QTest::mouseClick(child<QPushButton>(m_diary.get(), "btnApri"), Qt::LeftButton);
        // Whatever opening the year reported is dropped here.
        m_platform->messages.clear();
    }
    void cleanup()
    {
        m_diary.reset();
        m_platform.reset();
        m_dir.reset();
    }

    void searchWithTwoFilters()
    {
        QStringList lines;
        QVERIFY(onListScreen(m_diary.get(), "cmdTrova", [&](RecordListDialog *screen) {
            QCOMPARE(screen->windowTitle(), QStringLiteral(" Trova scadenze pagamenti in archivio"));
            QCOMPARE(labelText(screen, "lblMemory"), QStringLiteral("Scadenzario"));
            QCOMPARE(labelText(screen, "lblTrovate"), QStringLiteral("Il presente elenco contiene 0 schede."));
            // Upper-case "ROS" finds "Rossi Mario" and "Ferrossi Ugo", so the client filter
            // matches part of a name and ignores case.
            typeInto(screen, "txtCliente", QStringLiteral("ROS"));
            clickButton(screen, "btnCerca");
            QCOMPARE(screen->listedLines().size(), 2);
            lines = screen->listedLines();
        }));
        // Under a case-sensitive order "Bollo" ('B') would come before "b rata"; here the first
        // letters tie and the blank after "b" decides, so the sort ignores case.
        QVERIFY(lines.at(0).startsWith(QStringLiteral("b rata mutuo "))); // a blank sorts before letters
        // Detail, date, time, client, subject and amount in padded columns, the cost written after
        // a euro sign.
        QCOMPARE(lines.at(1), QString::fromUtf8("Bollo auto                      Data: 10/03/2026  Ora: 09:30  "
                                                "Cliente: Ferrossi Ugo                  Pratica                         € 10,00"));

        QVERIFY(onListScreen(m_diary.get(), "cmdTrova", [&](RecordListDialog *screen) {
            typeInto(screen, "txtCliente", QStringLiteral("ros"));
            // The two filters apply together: "Canone" on 03/09/2026 holds "03/" too, but its
            // client Neri Ada fails "ros", so the count stays 2.
            typeInto(screen, "txtData", QStringLiteral("03/"));
            clickButton(screen, "btnCerca");
            QCOMPARE(labelText(screen, "lblConta"), QStringLiteral("2"));
            lines = screen->listedLines();
        }));
        QCOMPARE(lines.size(), 2); // 10/03 and 03/04 both hold "03/"
    }

    void paymentAndAppointmentLists()
    {
        // Keeps the first 12 characters of each row: the longest detail, "b rata mutuo", is
        // exactly 12, so each detail survives whole and its padding is trimmed away.
        auto listed = [&](const char *button) {
            QStringList lines;
            onListScreen(m_diary.get(), button, [&](RecordListDialog *screen) { lines = screen->listedLines(); });
            for (QString &line : lines)
                line = line.left(12).trimmed();
            return lines;
        };
        // "b rata mutuo" is unpaid and to confirm, so it shows in two lists; "A saldo IMU" is the
        // only paid one.
        QCOMPARE(listed("cmdDaEffettuare"), (QStringList{"b rata mutuo", "Bollo auto", "Canone"}));
        QCOMPARE(listed("cmdEffettuate"), (QStringList{"A saldo IMU"}));
        QCOMPARE(listed("cmdDaConfermare"), (QStringList{"b rata mutuo"}));
        QVERIFY(m_platform->messages.shown.isEmpty());
    }

    // Two deadlines give the same row: the pick loads the copy picked, the
    // later as well as the earlier, and a save rewrites exactly that record.
    void pickOfOneOfTwoIdenticalRowsThenSave_data()
    {
        QTest::addColumn<int>("copy"); // the position of the copy picked
        QTest::addColumn<QString>("note");
        QTest::newRow("earlier copy") << 1 << "la prima";
        QTest::newRow("later copy") << 2 << "la seconda";
    }
    void pickOfOneOfTwoIdenticalRowsThenSave()
    {
        QFETCH(int, copy);
        QFETCH(QString, note);
        // The two records differ only in the note, which the row does not show, so their rows come
        // out equal.
        writeDeadlines({{"Rata", "05/05/2026", "Gialli Ada", false, false, "la prima"},
                        {"Rata", "05/05/2026", "Gialli Ada", false, false, "la seconda"}});
        // Kept so the bytes of the copy not picked can be compared after the save.
        const QByteArray before = m_dir->read(kYearFile);
        QVERIFY(onListScreen(m_diary.get(), "cmdDaEffettuare", [&](RecordListDialog *screen) {
            QCOMPARE(screen->objectName(), QStringLiteral("frmConfermati"));
            QCOMPARE(screen->listedLines().at(0), screen->listedLines().at(1));
            // The list is sorted: either copy may stand first.
            const int row = screen->rows().position(0) == copy ? 0 : 1;
            // Row 0 holds the wanted copy when its record position equals copy, otherwise row 1
            // does; either way the double click loads that copy.
            doubleClickRow(screen, row);
        }));
        // Every other field is the same, so the note and the position label are what tell the two
        // copies apart.
        QCOMPARE(child<QLineEdit>(m_diary.get(), "txtNote")->text(), note);
        QCOMPARE(labelText(m_diary.get(), "lblPosizione"), QString::number(copy));
        // Both records start unpaid, so one click checks the box.
        QTest::mouseClick(child<QCheckBox>(m_diary.get(), "chkEffettuata"), Qt::LeftButton);
        QVERIFY(child<QCheckBox>(m_diary.get(), "chkEffettuata")->isChecked());
        QTest::mouseClick(child<QToolButton>(m_diary.get(), "cmdSalva"), Qt::LeftButton);
        const QByteArray after = m_dir->read(kYearFile);
        // An unchanged size shows the save rewrote a record instead of appending one.
        QCOMPARE(after.size(), before.size());
        // For copy 1 the picked record starts at 0 and the other at S::Size; for copy 2 the
        // reverse.
        const int picked = (copy - 1) * S::Size;
        const int other = (2 - copy) * S::Size;
        QCOMPARE(after.mid(other, S::Size), before.mid(other, S::Size));
        const Record saved(S::layout(), after.mid(picked, S::Size));
        QCOMPARE(saved.flag(S::Effettuata), std::optional<bool>(true));
        QCOMPARE(saved.text(S::Note), note);
    }

    void searchOpenedElsewhereDoesNotLoad()
    {
        QVERIFY(onListScreen(m_diary.get(), "cmdTrova", [&](RecordListDialog *screen) {
            // With the memory cleared the double click closes the list without loading, so the
            // diary's position stays empty.
            static_cast<RecordSearchDialog *>(screen)->setMemory(QString());
            clickButton(screen, "btnCerca");
            doubleClickRow(screen, 0);
            QVERIFY(!screen->isVisible());
        }));
        QCOMPARE(labelText(m_diary.get(), "lblPosizione"), QString());
    }

    void listFillingFailureIsReported()
    {
        FailingSysCalls sys;
        // Fails the first fstat with EIO for as long as sys lives, which covers filling the list
        // opened next.
        sys.failOn(FailingSysCalls::Call::Fstat, 1, EIO);
        QVERIFY(onListScreen(m_diary.get(), "cmdEffettuate", [&](RecordListDialog *screen) {
            QVERIFY(screen->listedLines().isEmpty());
        }));
        // A failed fill gives an empty list and a plain message carrying the cursor's
        // access-failure text.
        QCOMPARE(m_platform->messages.lastKind(), Messages::Kind::Plain);
        QCOMPARE(m_platform->messages.lastText(), RecordCursor::accessFailureText());
    }
};

QTEST_MAIN(FindDeadlinesTest)
#include "tst_finddeadlines.moc"

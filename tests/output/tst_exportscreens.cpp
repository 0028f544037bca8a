// The export screens driven as a user drives them: opened from the archive
// windows, their grids, typing into the open columns, the two questions, the
// file they write, the failure message, and the exports of the deadline lists.

#include "FailingSysCalls.h"
#include "FakePlatform.h"
#include "ModalHelper.h"
#include "ShowActive.h"
#include "TempDataDir.h"
#include "diary/DeadlineFile.h"

#include "cases/SchedaPratica.h"
#include "cases/TfrmPratica.h"
#include "clients/SchedaCliente.h"
#include "clients/TfrmClienti.h"
#include "diary/DeadlineListDialog.h"
#include "diary/TfrmExpImminenti.h"
#include "diary/TfrmScadenzario.h"
#include "output/ExportProcedure.h"
#include "clients/ClientOutput.h"
#include "output/TextGridModel.h"
#include "clients/TfrmExpClienti.h"
#include "cases/TfrmExpPratiche.h"
#include "diary/TfrmExpScadenzario.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include <functional>
#include <ctime>
#include <memory>

using namespace dossiera;
using namespace dossiera::test;
namespace DF = dossiera::test::DeadlineFile;

namespace {

// Text of the question asked before any export; the tests compare shown messages text for text, so
// these strings, including their \r\n pairs, must match the screen's wording exactly.
const QString kAskBefore = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede "
    "presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
// Question asked only after the file has been written; a yes leads to the shell opening the file's
// path in double quotes, as checked at the first export test.
const QString kAskOpen = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
// The failure text breaks lines with "\n\r" pairs, the reverse order of the two questions; the
// comparison is exact, so the order matters.
const QString kFailure = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel "
    "non sia già aperto.");
// Opening tag of every data cell in the written sheet; dataRows finds cells only by this exact
// text, so a cell written with other attributes would not be counted.
const QByteArray kCell = R"(<td style="text-align: left;" sdnum="1040;0;@">)";

// Builds one record's bytes by setting each named field's text on a Record of the given layout;
// results are concatenated to form an archive file with several records.
QByteArray record(const RecordLayout &layout, const QList<std::pair<const char *, QString>> &fields)
{
    Record r(layout);
    for (const auto &[name, text] : fields)
        r.setText(QString::fromLatin1(name), text);
    return r.bytes();
}

// Three clients: the first fills many fields, including a note with < and > to check escaping; the
// second has an & in its name and a town without province; the third has only a name.
QByteArray clients()
{
    const RecordLayout &l = SchedaCliente::layout();
    return record(l, {{"Cliente", "Rossi Mario"}, {"ComuneNasc", "Forlì"}, {"ProvNasc", "FC"},
                      {"CapRes", "00184"}, {"TelCasa", "06 1234567"}, {"PartitaIva", "01234567890"},
                      {"Note", "a<b e c>d, nota <Rossi> fine"}})
           + record(l, {{"Cliente", "Bianchi & Figli"}, {"ComuneNasc", "Lione"}})
           + record(l, {{"Cliente", "Verdi Anna"}});
}

// Finds a tool button by object name anywhere under screen; the tests reach buttons only this way,
// so renaming a button in a form breaks them.
QToolButton *button(QWidget *screen, const char *name)
{
    return screen->findChild<QToolButton *>(QLatin1StringView(name));
}

// Display text of column c for every row; empty cells come back as empty strings, which later
// tests use to find rows left unread.
QStringList column(const QAbstractItemModel *model, int c)
{
    QStringList values;
    for (int r = 0; r < model->rowCount(); ++r)
        values << model->index(r, c).data().toString();
    return values;
}

// The data cells of each data row of a spreadsheet file (header row left out).
QList<QByteArrayList> dataRows(const QByteArray &file)
{
    QList<QByteArrayList> rows;
    // Starting after the first "</tr>" skips the header row. For
    // "<tr>H</tr><tr>[kCell]A</td>[kCell]B</td></tr>" the result is one row holding A and B.
    qsizetype at = file.indexOf("</tr>"); // end of the header row
    while ((at = file.indexOf("<tr>", at)) >= 0) {
        const qsizetype end = file.indexOf("</tr>", at);
        QByteArrayList cells;
        qsizetype cell = at;
        // The cell < end bound keeps the search inside the current row; without it the cells of
        // the next row would be added to this one.
        while ((cell = file.indexOf(kCell, cell)) >= 0 && cell < end) {
            cell += kCell.size();
            // Takes the raw text between the tag and "</td>", so escaped entities such as &amp;
            // stay as written in the file.
            cells << file.mid(cell, file.indexOf("</td>", cell) - cell);
        }
        rows << cells;
        // The next row is searched from this row's end.
        at = end;
    }
    return rows;
}

// Asks again while the first export is still asking: nothing happens.
class ReentrantMessages : public FakeMessages {
public:
    // One-shot hook: std::exchange empties it before calling, so the confirm reached by the nested
    // click does not call it again and cannot recurse.
    std::function<void()> duringFirstQuestion;
    bool confirm(QWidget *parent, const QString &text) override
    {
        if (auto again = std::exchange(duringFirstQuestion, {}))
            again();
        // The first question is then answered as the base fake answers it.
        return FakeMessages::confirm(parent, text);
    }
};

} // namespace

class TestExportScreens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The calendar's time stamp is in UTC: ctest runs this test in Rome
        // (TZ=Europe/Rome); a direct run is moved there too.
        if (qgetenv("TZ") != "Europe/Rome") {
            // tzset makes the C library take up the changed TZ in this running process; the
            // DTSTAMP check of the calendar test depends on it.
            qputenv("TZ", "Europe/Rome");
            tzset();
        }
    }

    void init()
    {
        // A fresh fake platform and temporary data folder per test, so no message, opened path or
        // file carries over from one test to the next.
        m_platform = std::make_unique<FakePlatform>();
        m_dir = std::make_unique<TempDataDir>();
    }
    void cleanup()
    {
        // Released in the reverse order of creation.
        m_dir.reset();
        m_platform.reset();
    }

    void clientWindowOpensTheClientExport()
    {
        QVERIFY(m_dir->write(SchedaCliente::fileName(), clients()));
        TfrmClienti window;
        window.open();
        QString name;
        QStringList numbers, towns;
        // The export screen is modal: its grid is read inside this callback, before cmdEsci closes
        // it, and the click on the window below returns only afterwards.
        whenModal([&](QWidget *dialog) {
            name = dialog->objectName();
            auto *grid = dialog->findChild<QTableView *>(QStringLiteral("grdRecords"));
            numbers = column(grid->model(), 0);
            towns = column(grid->model(), 3);
            QTest::mouseClick(button(dialog, "cmdEsci"), Qt::LeftButton);
        });
        QTest::mouseClick(button(&window, "cmdEsporta"), Qt::LeftButton);
        QCOMPARE(name, QStringLiteral("frmExpClienti"));
        QCOMPARE(numbers, (QStringList{"1", "2", "3"}));
        // Column 3 joins town and province with a space, so a missing province leaves "Lione " and
        // a record with neither gives a single space.
        QCOMPARE(towns, (QStringList{"Forlì FC", "Lione ", " "}));
        // Opening the screen asks nothing.
        QVERIFY(m_platform->messages.shown.isEmpty());
    }

    void exportWritesTheGridAndOffersToOpenIt()
    {
        QVERIFY(m_dir->write(SchedaCliente::fileName(), clients()));
        TfrmExpClienti dialog;
        QVERIFY(showActive(&dialog));
        QCOMPARE(dialog.model()->rowCount(), 3);

        // No answer is queued, and the expected texts and opened path show both questions answered
        // yes.
        QTest::mouseClick(button(&dialog, "cmdEsporta"), Qt::LeftButton);

        QCOMPARE(m_platform->messages.texts(), (QStringList{kAskBefore, kAskOpen}));
        const QString path = m_dir->file(QStringLiteral("Clienti.xls"));
        QCOMPARE(m_platform->shell.opened, QStringList{u'"' + path + u'"'});
        const QByteArray file = m_dir->read(QStringLiteral("Clienti.xls"));
        QVERIFY(file.contains("<x:Name>Riepilogo Clienti</x:Name>"));
        const QList<QByteArrayList> rows = dataRows(file);
        QCOMPARE(rows.size(), 3);
        for (const QByteArrayList &row : rows)
            QCOMPARE(row.size(), 25);
        QCOMPARE(rows[0][0], QByteArray("Rossi Mario"));
        // The file holds single-byte Latin-1 text, so ì is written as the byte 0xEC rather than in
        // UTF-8.
        QCOMPARE(rows[0][2], QByteArray("Forl\xEC FC"));
        QCOMPARE(rows[0][7], QByteArray("06 1234567"));
        // File columns are one lower than grid columns: grid column 0 is the "N." row number,
        // which is not exported, so grid column 14 lands in file column 13.
        QCOMPARE(rows[0][13], QByteArray("01234567890"));
        // <, > and & are written as entities so the note cannot break the markup.
        QCOMPARE(rows[0][24], QByteArray("a&lt;b e c&gt;d, nota &lt;Rossi&gt; fine"));
        QCOMPARE(rows[1][0], QByteArray("Bianchi &amp; Figli"));
        QCOMPARE(rows[1][2], QByteArray("Lione"));
        // One header row plus three data rows.
        QCOMPARE(file.count("<tr>"), 4);
    }

    void typedCellIsExportedButNotStored()
    {
        const QByteArray stored = clients();
        QVERIFY(m_dir->write(SchedaCliente::fileName(), stored));
        TfrmExpClienti dialog;
        QVERIFY(showActive(&dialog));
        QTableView *grid = dialog.grid();
        // "Partita IVA" is open to typing, "Cognome e nome Cliente" is not.
        QVERIFY(grid->model()->flags(grid->model()->index(0, 14)) & Qt::ItemIsEditable);
        // Column 14 is open to typing while column 1 is not; the full list of open columns per
        // screen is checked in hintsAndEditableColumns.
        QVERIFY(!(grid->model()->flags(grid->model()->index(0, 1)) & Qt::ItemIsEditable));

        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(1, 14));
        // F2 opens the cell editor, which then holds the application focus.
        QTest::keyClick(grid, Qt::Key_F2);
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("00999 "));
        // Ő has no key code of its own, so it is sent as the text of an unknown key.
        QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QStringLiteral("Ő"), Qt::NoModifier);
        // Exporting while still typing takes the typed text.
        QTest::mouseClick(button(&dialog, "cmdEsporta"), Qt::LeftButton);

        // The text still in the open editor was committed to the model before exporting.
        QCOMPARE(grid->model()->index(1, 14).data().toString(), QStringLiteral("00999 Ő"));
        const QList<QByteArrayList> rows = dataRows(m_dir->read(QStringLiteral("Clienti.xls")));
        // Ő lies outside Latin-1, so it is written as the numeric character reference of its code
        // point, 336.
        QCOMPARE(rows[1][13], QByteArray("00999 &#336;"));
        // The archive file stays byte for byte as it was: typed cells live only in the grid model.
        QCOMPARE(m_dir->read(SchedaCliente::fileName()), stored);
    }

    void noToEitherQuestion()
    {
        QVERIFY(m_dir->write(SchedaCliente::fileName(), clients()));
        QVERIFY(m_dir->write(QStringLiteral("Clienti.xls"), "previous"));
        TfrmExpClienti dialog;
        QVERIFY(showActive(&dialog));

        // A no to the first question ends the export before anything is written.
        m_platform->messages.queueAnswer(false);
        QTest::mouseClick(button(&dialog, "cmdEsporta"), Qt::LeftButton);
        QCOMPARE(m_platform->messages.texts(), QStringList{kAskBefore});
        QCOMPARE(m_dir->read(QStringLiteral("Clienti.xls")), QByteArray("previous"));

        m_platform->messages.clear();
        m_platform->messages.queueAnswer(true);
        // Yes to the first question writes the file; no to the second leaves it unopened.
        m_platform->messages.queueAnswer(false);
        QTest::mouseClick(button(&dialog, "cmdEsporta"), Qt::LeftButton);
        QCOMPARE(m_platform->messages.texts(), (QStringList{kAskBefore, kAskOpen}));
        QCOMPARE(dataRows(m_dir->read(QStringLiteral("Clienti.xls"))).size(), 3);
        QVERIFY(m_platform->shell.opened.isEmpty());
    }

    void failureKeepsThePreviousFileAndTheScreen_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<int>("error");
        // One row per step of writing the file: opening, writing and renaming, each with its own
        // errno.
        QTest::newRow("folder read-only") << int(FailingSysCalls::Call::Open) << EROFS;
        QTest::newRow("disk full") << int(FailingSysCalls::Call::Pwrite) << ENOSPC;
        QTest::newRow("rename refused") << int(FailingSysCalls::Call::Rename) << EACCES;
    }
    void failureKeepsThePreviousFileAndTheScreen()
    {
        QFETCH(int, call);
        QFETCH(int, error);
        QVERIFY(m_dir->write(SchedaCliente::fileName(), clients()));
        QVERIFY(m_dir->write(QStringLiteral("Clienti.xls"), "previous"));
        TfrmExpClienti dialog;
        QVERIFY(showActive(&dialog));
        {
            // The failing calls last only for this scope, so the retry below runs with normal
            // calls.
            FailingSysCalls sys;
            sys.failOn(FailingSysCalls::Call(call), 1, error);
            QTest::mouseClick(button(&dialog, "cmdEsporta"), Qt::LeftButton);
        }
        // The failure is shown as a plain message, not as a question, and no question about
        // opening follows.
        QCOMPARE(m_platform->messages.texts(), (QStringList{kAskBefore, kFailure}));
        QCOMPARE(m_platform->messages.lastKind(), Messages::Kind::Plain);
        QCOMPARE(m_dir->read(QStringLiteral("Clienti.xls")), QByteArray("previous"));
        // Nothing half-written is left beside it.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"Clienti.pro", "Clienti.xls"}));
        // The export screen stays open after the failure.
        QVERIFY(dialog.isVisible());

        // The user tries again, and this time it works.
        m_platform->messages.clear();
        QTest::mouseClick(button(&dialog, "cmdEsporta"), Qt::LeftButton);
        QCOMPARE(m_platform->messages.texts(), (QStringList{kAskBefore, kAskOpen}));
        QCOMPARE(dataRows(m_dir->read(QStringLiteral("Clienti.xls"))).size(), 3);
    }

    // LibreOffice has the previous export open: its lock file lies beside it.
    void fileOpenInLibreOfficeIsNotReplaced()
    {
        QVERIFY(m_dir->write(SchedaCliente::fileName(), clients()));
        QVERIFY(m_dir->write(QStringLiteral("Clienti.xls"), "previous"));
        const QString lock = QStringLiteral(".~lock.Clienti.xls#");
        const QByteArray lockText = "Mario Rossi,rossi,ufficio2,15.03.2026 10:12,file:///home/rossi/.config/libreoffice/4;";
        QVERIFY(m_dir->write(lock, lockText));
        TfrmExpClienti dialog;
        QVERIFY(showActive(&dialog));

        QTest::mouseClick(button(&dialog, "cmdEsporta"), Qt::LeftButton);
        QCOMPARE(m_platform->messages.texts(), (QStringList{kAskBefore, kFailure}));
        QCOMPARE(m_platform->messages.lastKind(), Messages::Kind::Plain);
        QCOMPARE(m_dir->read(QStringLiteral("Clienti.xls")), QByteArray("previous"));
        // The lock file is read but left untouched.
        QCOMPARE(m_dir->read(lock), lockText);
        QVERIFY(m_platform->shell.opened.isEmpty());
        // The entries come sorted by name, so the lock file, starting with a dot, comes first.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{lock, "Clienti.pro", "Clienti.xls"}));

        // Another file's lock is no hindrance; once the sheet is closed the export works.
        QVERIFY(QFile::rename(m_dir->file(lock), m_dir->file(QStringLiteral(".~lock.Pratiche.xls#"))));
        m_platform->messages.clear();
        QTest::mouseClick(button(&dialog, "cmdEsporta"), Qt::LeftButton);
        QCOMPARE(m_platform->messages.texts(), (QStringList{kAskBefore, kAskOpen}));
        QCOMPARE(dataRows(m_dir->read(QStringLiteral("Clienti.xls"))).size(), 3);
    }

    void emptyArchiveExportsItsTenEmptyRows()
    {
        TfrmExpPratiche dialog;
        // The grid holds ten rows even before the archive is read.
        QCOMPARE(dialog.model()->rowCount(), 10); // before the archive is read
        QVERIFY(showActive(&dialog));
        // Showing the screen created the case archive, which was never written here.
        QVERIFY(m_dir->exists(SchedaPratica::fileName()));
        QCOMPARE(dialog.model()->rowCount(), 10);
        QCOMPARE(column(dialog.model(), 0), QStringList(10, QString())); // no record, no number
        QTest::mouseClick(button(&dialog, "cmdEsporta"), Qt::LeftButton);
        const QByteArray file = m_dir->read(QStringLiteral("Pratiche.xls"));
        // One header row plus ten data rows.
        QCOMPARE(file.count("<tr>"), 11);
        // One "width=" per header cell, so 20 columns.
        QCOMPARE(file.count("width="), 20);
        const QList<QByteArrayList> rows = dataRows(file);
        QCOMPARE(rows.size(), 10);
        for (const QByteArrayList &row : rows)
            QCOMPARE(row, QByteArrayList(20, QByteArray()));
    }

    // A read that fails part way leaves a row for every record counted,
    // the unread ones empty, and all of them are exported.
    void loadingFailurePartWayKeepsTheRowCount()
    {
        QByteArray file;
        // 400 records so that loading needs more than one large read and the failing read can fall
        // part way.
        for (int i = 0; i < 400; ++i) // more than one large read
            file += record(SchedaCliente::layout(), {{"Cliente", QStringLiteral("Cliente %1").arg(i)}});
        QVERIFY(m_dir->write(SchedaCliente::fileName(), file));
        TfrmExpClienti dialog;
        {
            FailingSysCalls sys;
            // The failing reads are limited to this scope, which covers the loading done when the
            // screen is shown.
            sys.failOn(FailingSysCalls::Call::Pread, 2, EIO);
            QVERIFY(showActive(&dialog));
        }
        // The read failure shows no message to the user.
        QVERIFY(m_platform->messages.shown.isEmpty());
        const QStringList numbers = column(dialog.model(), 0);
        QCOMPARE(numbers.size(), 400);
        // The first empty number marks where loading stopped, so it equals the count of rows
        // loaded: if 150 loaded, numbers[149] is "150" and rows 150 to 399 are empty.
        const int read = int(numbers.indexOf(QString()));
        QVERIFY(read > 0);
        QCOMPARE(numbers.at(read - 1), QString::number(read));
        QCOMPARE(numbers.mid(read), QStringList(400 - read, QString()));
        QCOMPARE(column(dialog.model(), 1).mid(read), QStringList(400 - read, QString()));

        QTest::mouseClick(button(&dialog, "cmdEsporta"), Qt::LeftButton);
        const QList<QByteArrayList> rows = dataRows(m_dir->read(QStringLiteral("Clienti.xls")));
        QCOMPARE(rows.size(), 400);
        // Names were numbered from 0 and rows from 1, so the row numbered read holds "Cliente
        // (read - 1)".
        QCOMPARE(rows[read - 1][0], QStringLiteral("Cliente %1").arg(read - 1).toLatin1());
        // Unread rows are still exported, each as 25 empty cells.
        QCOMPARE(rows[read], QByteArrayList(25, QByteArray()));
    }

    // A long export shows its progress window; "Annulla" there stops it:
    // no message, no question, and the previous file as it was.
    void exportCancelledFromItsProgressWindow()
    {
        QVERIFY(m_dir->write(QStringLiteral("Clienti.xls"), "previous"));
        QWidget owner;
        QVERIFY(showActive(&owner));
        QString progressName, progressTitle;
        // Clicks the first push button of the progress window, which is its cancel button.
        whenModal([&](QWidget *modal) {
            progressName = modal->objectName();
            progressTitle = modal->windowTitle();
            if (auto *cancel = modal->findChild<QPushButton *>())
                QTest::mouseClick(cancel, Qt::LeftButton);
        });
        constexpr int rows = 60000;
        int written = 0;
        // The row index is ignored; every row appends the same cell to the output.
        const bool done = ExportProcedure::run(&owner, ClientOutput::sheet(), rows, [&](int, QByteArray &out) {
            // 60000 rows of 200 µs would take about 12 seconds in all, long enough for the
            // progress window to come up before cancelling.
            QThread::usleep(200); // a slow row, so that the progress window comes up
            ++written;
            out += "<td>x</td>";
        });
        // run returns false when cancelled.
        QVERIFY(!done);
        QCOMPARE(progressName, QStringLiteral("frmProgresso"));
        QCOMPARE(progressTitle, QStringLiteral(" Esportazione dei dati"));
        QVERIFY(written < rows);
        // The first question was answered yes, yet neither a failure message nor the question
        // about opening followed.
        QCOMPARE(m_platform->messages.texts(), QStringList{kAskBefore});
        QVERIFY(m_platform->shell.opened.isEmpty());
        QCOMPARE(m_dir->read(QStringLiteral("Clienti.xls")), QByteArray("previous"));
        // Neither a temporary file nor a new sheet is left; the previous file is the only one.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Clienti.xls"});
        // The running flag is cleared after a cancelled export.
        QVERIFY(!ExportProcedure::running());
    }

    void exportStartsOnceAtATime()
    {
        QVERIFY(m_dir->write(SchedaCliente::fileName(), clients()));
        ReentrantMessages messages;
        // These messages take the place of the fake platform's for this test, until the nullptr
        // below removes them.
        Platform::install(&messages);
        TfrmExpClienti dialog;
        QVERIFY(showActive(&dialog));
        bool refused = false;
        messages.duringFirstQuestion = [&] {
            // The first export counts as running while its first question is open.
            refused = ExportProcedure::running();
            dialog.cmdEsportaClick(); // a second click while the first export asks
        };
        QTest::mouseClick(button(&dialog, "cmdEsporta"), Qt::LeftButton);
        // The cast picks the Messages overload of install.
        Platform::install(static_cast<Messages *>(nullptr));
        QVERIFY(refused);
        // Only the first export's two questions appear: the nested click asked nothing.
        QCOMPARE(messages.texts(), (QStringList{kAskBefore, kAskOpen}));
        QVERIFY(!ExportProcedure::running());
    }

    void caseWindowOpensTheCaseExport()
    {
        QVERIFY(m_dir->write(SchedaPratica::fileName(),
                             record(SchedaPratica::layout(), {{"Oggetto", "Successione"}, {"CapRes", "00184"}})));
        TfrmPratica window;
        window.open();
        QString name;
        whenModal([&](QWidget *dialog) {
            name = dialog->objectName();
            // The export runs inside the modal screen before cmdEsci closes it.
            QTest::mouseClick(button(dialog, "cmdEsporta"), Qt::LeftButton);
            QTest::mouseClick(button(dialog, "cmdEsci"), Qt::LeftButton);
        });
        QTest::mouseClick(button(&window, "cmdExcel"), Qt::LeftButton);
        QCOMPARE(name, QStringLiteral("frmExpPratiche"));
        const QList<QByteArrayList> rows = dataRows(m_dir->read(QStringLiteral("Pratiche.xls")));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].size(), 20);
        QCOMPARE(rows[0][0], QByteArray("Successione"));
        // CapRes lands in file column 14 of the case sheet.
        QCOMPARE(rows[0][14], QByteArray("00184"));
    }

    void diaryExportsTheOpenYear()
    {
        QVERIFY(DF::writeFile(m_dir->file(QStringLiteral("2025.sca")),
                              {DF::deadline("10", "Marzo", 3, "2025", "09", "00", "5", "Vecchio").bytes()}));
        QVERIFY(DF::writeFile(m_dir->file(QStringLiteral("2026.sca")),
                              {DF::deadline("20", "Aprile", 4, "2026", "16", "30", "5", "Gialli").bytes(),
                               DF::deadline("02", "Gennaio", 1, "2026", "08", "15", "3", "Neri").bytes()}));
        TfrmScadenzario window;
        window.open();
        window.findChild<QLineEdit *>(QStringLiteral("txtAnno"))->setText(QStringLiteral("2026"));
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("btnApri")), Qt::LeftButton);
        // Clears any message shown while opening the year, so only the export's messages remain.
        m_platform->messages.clear();

        QString name;
        QStringList clientsShown;
        whenModal([&](QWidget *dialog) {
            name = dialog->objectName();
            clientsShown = column(dialog->findChild<QTableView *>(QStringLiteral("grdRecords"))->model(), 3);
            QTest::mouseClick(button(dialog, "cmdEsporta"), Qt::LeftButton);
            QTest::mouseClick(button(dialog, "cmdEsci"), Qt::LeftButton);
        });
        QTest::mouseClick(button(&window, "cmdEsporta"), Qt::LeftButton);
        QCOMPARE(name, QStringLiteral("frmExpScadenzario"));
        // Only the open year's deadlines are shown, Gialli first though its date comes later.
        QCOMPARE(clientsShown, (QStringList{"Gialli", "Neri"}));
        const QByteArray file = m_dir->read(QStringLiteral("Scadenze_e_Appuntamenti.xls"));
        QVERIFY(file.contains("<x:Name>Scadenze e appuntamenti</x:Name>"));
        const QList<QByteArrayList> rows = dataRows(file);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].size(), 19);
        // Dates are exported as dd/mm/yyyy and times as hh:mm.
        QCOMPARE(rows[0][0], QByteArray("20/04/2026"));
        QCOMPARE(rows[0][1], QByteArray("16:30"));
        QCOMPARE(rows[0][16], QByteArray("No"));
    }

    void deadlineListExportsTwentyColumns()
    {
        // Sets the fake clock's date for the deadline list.
        m_platform->clock.date = QDate(2026, 3, 5);
        QVERIFY(DF::writeFile(m_dir->file(QStringLiteral("2026.sca")),
                              {DF::deadline("08", "Marzo", 3, "2026", "16", "00", "5", "Gialli & C.").bytes(),
                               DF::deadline("07", "Marzo", 3, "2026", "09", "15", "5", "Neri").bytes()}));
        TfrmExpImminenti list;
        QVERIFY(showActive(&list));
        QTest::mouseClick(button(&list, "cmdEsporta"), Qt::LeftButton);
        QCOMPARE(m_platform->messages.texts(), (QStringList{kAskBefore, kAskOpen}));
        const QByteArray file = m_dir->read(QStringLiteral("Scadenze_Imminenti.xls"));
        QVERIFY(file.contains("<x:Name>Scadenze imminenti</x:Name>"));
        QVERIFY(file.contains("width=150>Codice univoco</td></tr>"));
        const QList<QByteArrayList> rows = dataRows(file);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].size(), 20);
        // Unlike the file order, the deadline of the 7th comes before that of the 8th.
        QCOMPARE(rows[0][2], QByteArray("Neri"));
        QCOMPARE(rows[1][2], QByteArray("Gialli &amp; C."));
        // The last column joins month, day, hour and minute with two digits each: Neri's 3, "07",
        // "09", "15" give "03070915".
        QCOMPARE(rows[0][19], QByteArray("03070915"));
    }

    void emptyYearFileListExportsItsTenEmptyRows()
    {
        TfrmExpImminenti list;
        QVERIFY(showActive(&list));
        // With no year file the list still shows ten empty rows.
        QCOMPARE(list.grid()->model()->rowCount(), 10);
        QTest::mouseClick(button(&list, "cmdEsporta"), Qt::LeftButton);
        const QByteArray file = m_dir->read(QStringLiteral("Scadenze_Imminenti.xls"));
        QCOMPARE(file.count("<tr>"), 11);
        const QList<QByteArrayList> rows = dataRows(file);
        QCOMPARE(rows.size(), 10);
        for (const QByteArrayList &row : rows)
            QCOMPARE(row, QByteArrayList(20, QByteArray()));
    }

    void calendarOfTheYear()
    {
        QVERIFY(DF::writeFile(m_dir->file(QStringLiteral("2026.sca")),
                              {DF::deadline("20", "Aprile", 4, "2026", "16", "30", "5", "Gialli").bytes(),
                               DF::deadline("29", "Febbraio", 2, "2026", "09", "00", "5", "Neri").bytes()}));
        QVERIFY(m_dir->write(QStringLiteral("Scadenze_e_Appuntamenti.ics"), "previous"));
        TfrmExpScadenzario dialog;
        // The year file is set before the screen is shown.
        dialog.setYearFile(QStringLiteral("2026.sca"));
        QVERIFY(showActive(&dialog));
        QToolButton *calendar = button(&dialog, "cmdCalendario");
        QCOMPARE(calendar->text(), QStringLiteral("Esporta calendario"));

        // The folder refuses the new file: the previous one stays.
        {
            FailingSysCalls sys;
            // A refused rename leaves the previous calendar file in place and shows a plain
            // message.
            sys.failOn(FailingSysCalls::Call::Rename, 1, EACCES);
            QTest::mouseClick(calendar, Qt::LeftButton);
        }
        QCOMPARE(m_platform->messages.lastKind(), Messages::Kind::Plain);
        QCOMPARE(m_platform->messages.lastText(),
                 QStringLiteral("Attenzione: il sistema non permette di esportare il calendario.\n\r\n\r"
                                "Accertarsi che il file del calendario non sia già aperto."));
        QCOMPARE(m_dir->read(QStringLiteral("Scadenze_e_Appuntamenti.ics")), QByteArray("previous"));

        m_platform->messages.clear();
        QTest::mouseClick(calendar, Qt::LeftButton);
        const QStringList texts = m_platform->messages.texts();
        QCOMPARE(texts.size(), 2);
        // Only the end of the first question is checked.
        QVERIFY(texts[0].endsWith(QStringLiteral("Si vuole esportare il calendario adesso?")));
        QCOMPARE(texts[1], QStringLiteral("Il calendario è stato esportato con successo.\r\n\r\n"
                                          "Una scadenza non è stata esportata perché la sua data o la sua "
                                          "ora non esiste.\r\n\r\nSi vuole aprire il file del calendario?"));
        const QString path = m_dir->file(QStringLiteral("Scadenze_e_Appuntamenti.ics"));
        QCOMPARE(m_platform->shell.opened, QStringList{u'"' + path + u'"'});
        const QByteArray file = m_dir->read(QStringLiteral("Scadenze_e_Appuntamenti.ics"));
        QVERIFY(file.startsWith("BEGIN:VCALENDAR\r\n"));
        // Only the valid deadline becomes an event.
        QCOMPARE(file.count("BEGIN:VEVENT"), 1);
        // Event times are written in local time with the Rome time zone named.
        QVERIFY(file.contains("DTSTART;TZID=Europe/Rome:20260420T163000\r\n"));
        // The export ran at 09:30 local time on 12/12/2026 (the fake clock);
        // this test runs in Rome, one hour ahead of UTC in winter.
        QCOMPARE(m_platform->clock.date, QDate(2026, 12, 12));
        QCOMPARE(m_platform->clock.time, QTime(9, 30));
        QVERIFY(file.contains("DTSTAMP:20261212T083000Z\r\n"));
    }

    void hintsAndEditableColumns_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QList<int>>("editable");
        // Column indexes open to typing in each screen's grid, counting the "N." column as 0.
        QTest::newRow("clients") << "frmExpClienti" << QList<int>{6, 14, 16, 17, 18, 19, 21, 24, 25};
        QTest::newRow("cases") << "frmExpPratiche" << QList<int>{6, 9, 15, 17, 18, 19, 20};
        QTest::newRow("diary") << "frmExpScadenzario" << QList<int>{14, 15, 16, 17, 18};
    }
    void hintsAndEditableColumns()
    {
        QFETCH(QString, screen);
        QFETCH(QList<int>, editable);
        std::unique_ptr<ArchiveExportDialog> dialog;
        if (screen == u"frmExpClienti")
            dialog = std::make_unique<TfrmExpClienti>();
        else if (screen == u"frmExpPratiche")
            dialog = std::make_unique<TfrmExpPratiche>();
        else
            dialog = std::make_unique<TfrmExpScadenzario>();
        QCOMPARE(dialog->objectName(), screen);
        const QAbstractItemModel *model = dialog->model();
        // All three screens start with the "N." row number column.
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("N."));
        QList<int> open;
        for (int c = 0; c < model->columnCount(); ++c) {
            // Editability is read from row 0 only.
            if (model->flags(model->index(0, c)) & Qt::ItemIsEditable)
                open << c;
        }
        QCOMPARE(open, editable);

        auto *info = dialog->findChild<QLabel *>(QStringLiteral("panInfo"));
        QCOMPARE(info->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
        QVERIFY(showActive(dialog.get()));
        // Hovering the grid clears the hint; QTRY waits because the label changes only once the
        // hover events have been handled.
        QTest::mouseMove(dialog->grid()->viewport());
        QTRY_COMPARE(info->text(), QString());
        QTest::mouseMove(button(dialog.get(), "cmdEsporta"));
        // Hovering the export button shows its hint in the info label.
        QTRY_COMPARE(info->text(), QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
        QVERIFY(button(dialog.get(), "cmdGuida"));
        // The exit button must carry an accessible name.
        QCOMPARE(button(dialog.get(), "cmdEsci")->accessibleName(), QStringLiteral("Esci"));
    }

private:
    // Recreated before each test and released after it.
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<TempDataDir> m_dir;
};

QTEST_MAIN(TestExportScreens)
#include "tst_exportscreens.moc"

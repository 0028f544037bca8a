// The printouts through the real screens: the buttons of the client, case
// and diary windows and of the document list, with the fake print dialog
// sending the job to a PDF file that is read back with pdftotext; the client
// card's "Cliente.pdf"; the list printout; and the failures a user may meet.

#include "RequiredTool.h"
#include "ListScreens.h"
#include "ShowActive.h"
#include "cases/SchedaPratica.h"
#include "cases/TfrmPratica.h"
#include "clients/TfrmClienti.h"
#include "diary/TfrmScadenzario.h"
#include "output/ListPrintout.h"
#include "output/Printouts.h"

#include "support/FailingSysCalls.h"
#include "support/FakePlatform.h"
#include "support/ModalHelper.h"
#include "support/TempDataDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QToolBar>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace dossiera;
using namespace dossiera::test;
using Kind = Messages::Kind;

namespace {

// The exact confirmation expected after each PDF export; its paragraphs are separated by CR LF
// pairs.
const QString kPdfDone = QString::fromUtf8(
    "L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");

// Every card test expects this footer, including those that never set the fake clock; list
// printouts are checked against its date part only.
const QString kFooter = QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 09:30:00");

// Both tools are needed: pdftotext for the page text, pdfinfo for page count, page size and
// metadata.
bool havePoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// Standard output is decoded as UTF-8 and the exit status is ignored; after 30 seconds without
// finishing, whatever was written so far is returned.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF (or of pages first..last), laid out as on paper.
QString pdfText(const QString &path, int first = 0, int last = 0)
{
    // -layout keeps each label and its value on one printed line, which textLines and every
    // expected line rely on.
    QStringList arguments{QStringLiteral("-layout")};
    // first 0 means the whole document; otherwise only pages first to last are extracted.
    if (first > 0)
        arguments << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l")
                  << QString::number(last);
    // The final "-" sends the text to standard output, where run collects it.
    return run(QStringLiteral("pdftotext"), arguments << path << QStringLiteral("-"));
}

QString pdfInfo(const QString &path, const QString &key)
{
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    // The key is anchored at the start of a line of pdfinfo output, so "Pages: 4" yields "4"; a
    // key that does not appear yields an empty string. The key is inserted without escaping.
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(key),
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

// The lines of the text with their runs of blanks made single.
QStringList textLines(const QString &text)
{
    QStringList lines;
    // simplified trims both ends and collapses inner runs of blanks, so the column spacing chosen
    // by pdftotext does not matter; empty lines are dropped.
    for (QString line : text.split(u'\n')) {
        line = line.simplified();
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

// Writes the case file afresh with one record per pair: every case has the same subject, protocol
// and opening date, and they differ only in client and urgent flag.
void writeCases(const TempDataDir &data, const QList<std::pair<QString, bool>> &clientsAndUrgency)
{
    QByteArray file;
    for (const auto &[client, urgent] : clientsAndUrgency) {
        Record r(SchedaPratica::layout());
        r.setText(u"Oggetto", QStringLiteral("Ricorso"));
        r.setText(u"Protocollo", QStringLiteral("7/2026"));
        r.setText(u"Apertura", QStringLiteral("02/03/2026"));
        r.setText(u"Cliente", client);
        r.setFlag(u"Urgente", urgent);
        file += r.bytes();
    }
    // On failure QVERIFY returns from this helper only; the calling test carries on, with the
    // failure already recorded.
    QVERIFY(data.write(SchedaPratica::fileName(), file));
}

// The printed lines of a list printout between its title and its footer.
QStringList printedListLines(const QString &pdf)
{
    const QStringList lines = textLines(pdfText(pdf));
    // Drops the first line, the title, and the last, the footer, keeping everything between them.
    return lines.mid(1, lines.size() - 2);
}

void type(QWidget *screen, const QString &box, const QString &text)
{
    // The named child must exist; its name becomes the failure message otherwise.
    QWidget *w = screen->findChild<QWidget *>(box);
    QVERIFY2(w, qPrintable(box));
    // A combo box takes its typing through its line edit.
    if (auto *combo = qobject_cast<QComboBox *>(w))
        w = combo->lineEdit();
    w->setFocus();
    // Real key events after focusing, so the screen's own input handling runs as it does for a
    // user.
    QTest::keyClicks(w, text);
}

void click(QWidget *screen, const QString &name)
{
    auto *w = screen->findChild<QAbstractButton *>(name);
    QVERIFY2(w, qPrintable(name));
    // Left button with no modifiers, on the centre of the button's own rectangle.
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

} // namespace

class PrintoutsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clientCardToPdf();
    void pdfAnsweredNoStaysClosed();
    void pdfTwiceReplacesWithoutAsking();
    void pdfThatCannotBeWritten_data();
    void pdfThatCannotBeWritten();

    void emptyClientCardPrints();
    void longValueIsCutAndOtherScriptsPrint();
    void cancelledPrintIsSilent();
    void refusedPrintIsTold();
    void missingPrinterIsTold();

    void caseCardPrintsAndPreviews();
    void deadlineCardPrints();
    void documentListPrintsAndPreviews();

    void listOverSeveralLandscapePages();
    void emptyListHasTitleAndFooter();
    void listScreenButtonPrintsItsTitle();
    void urgentListPrintsAsShown();
    void caseSearchPrintsItsResults();

private:
    // The fake print dialog's output file inside this test's data folder: every print the dialog
    // accepts is written here.
    QString printed() const { return m_data->file(QStringLiteral("stampa.pdf")); }
    // Checks a preview at 100 % of the named report and closes it.
    static void checkPreview(QWidget *modal, const QString &report, bool *seen);

    // Both are recreated for each test in init and destroyed in cleanup, so no test sees another's
    // files, messages or dialog counts.
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<TempDataDir> m_data;
};

void PrintoutsTest::initTestCase()
{
    // Skips the whole suite when either tool is missing.
    DOSSIERA_REQUIRE_TOOL(havePoppler(),
                          "pdftotext/pdfinfo (poppler-utils) are missing: the printed pages cannot be read back");
}

void PrintoutsTest::init()
{
    m_platform = std::make_unique<FakePlatform>();
    m_data = std::make_unique<TempDataDir>();
    // Set after the data folder exists, since printed() builds its path from it.
    m_platform->printDialogs.outputFile = printed();
}

void PrintoutsTest::cleanup()
{
    // Released in the reverse of the order init created them.
    m_data.reset();
    m_platform.reset();
}

void PrintoutsTest::checkPreview(QWidget *modal, const QString &report, bool *seen)
{
    // seen is set only after both the dialog and its preview widget are found, so a caller's check
    // of the flag proves the preview appeared.
    auto *dialog = qobject_cast<QPrintPreviewDialog *>(modal);
    QVERIFY(dialog);
    auto *view = dialog->findChild<QPrintPreviewWidget *>();
    QVERIFY(view);
    *seen = true;
    QCOMPARE(dialog->windowTitle(), report);
    // A zoom factor of 1.0 is 100 %: one portrait page is expected.
    QCOMPARE(view->zoomFactor(), 1.0);
    QCOMPARE(view->pageCount(), 1);
    QCOMPARE(view->orientation(), QPageLayout::Portrait);
    // Rejecting closes the modal preview, so the click that opened it can return.
    dialog->reject();
}

void PrintoutsTest::clientCardToPdf()
{
    TfrmClienti screen;
    // The window must show and become active at 1366 by 768 before any typing, since key events go
    // to the focused box.
    QVERIFY(showActive(&screen, QSize(1366, 768)));
    type(&screen, QStringLiteral("txtCliente"), QStringLiteral("Rossi Mario"));
    type(&screen, QStringLiteral("txtComuneNasc"), QStringLiteral("Roma"));
    type(&screen, QStringLiteral("txtProvNasc"), QStringLiteral("RM"));
    type(&screen, QStringLiteral("txtCarta"), QStringLiteral("4111111111111111"));
    type(&screen, QStringLiteral("txtScadeCarta"), QStringLiteral("12/28"));
    type(&screen, QStringLiteral("txtEmail"), QStringLiteral("mario@example.it"));
    type(&screen, QStringLiteral("txtNote"), QStringLiteral("Cliente storico"));
    // The fake clock supplies the time printed in the footer.
    m_platform->clock.time = QTime(9, 30);

    click(&screen, QStringLiteral("cmdPDF"));

    const QString path = m_data->file(QStringLiteral("Cliente.pdf"));
    // Only the completion question is shown, and it is answered so that the file opens.
    QCOMPARE(m_platform->messages.texts(), QStringList{kPdfDone});
    QCOMPARE(m_platform->messages.lastKind(), Kind::Confirmation);
    // The shell receives the full path wrapped in double quotes, and the print dialog is never
    // asked.
    QCOMPARE(m_platform->shell.opened, QStringList{QLatin1Char('"') + path + QLatin1Char('"')});
    QCOMPARE(m_platform->printDialogs.asked, 0);

    // One A4 page with the card's metadata.
    QCOMPARE(pdfInfo(path, QStringLiteral("Pages")), QStringLiteral("1"));
    const QString size = pdfInfo(path, QStringLiteral("Page size"));
    // pdfinfo reports A4 portrait as 595 by 842 points.
    QVERIFY2(size == QStringLiteral("595 x 842 pts (A4)"), qPrintable(size));
    QCOMPARE(pdfInfo(path, QStringLiteral("Title")), QStringLiteral("Scheda Cliente"));
    QCOMPARE(pdfInfo(path, QStringLiteral("Creator")), QStringLiteral("Studio Dossiera Software"));
    // -meta prints the document's XMP metadata, where the title and creator are looked for as a
    // description and a list item.
    const QString metadata = run(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), path});
    QVERIFY(metadata.contains(QStringLiteral("<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">Scheda Cliente")));
    QVERIFY(metadata.contains(QStringLiteral("<rdf:li>Studio Dossiera Software</rdf:li>")));

    // The 24 labels in order, each with its value on the same line.
    const QStringList lines = textLines(pdfText(path));
    // Empty fields still print their label, birth town and province share one line, and card
    // number and expiry are joined on a single line.
    const QStringList expected = {
        QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"),
        QStringLiteral("Cognome e nome: Rossi Mario"),
        QStringLiteral("Data di nascita:"),
        QStringLiteral("Comune di nascita: Roma RM"),
        QStringLiteral("Sesso:"),
        QStringLiteral("Recapito preferenziale:"),
        QStringLiteral("Indirizzo di residenza:"),
        QStringLiteral("Comune di residenza:"),
        QStringLiteral("Modalità pagamento:"),
        QStringLiteral("Tel. casa:"),
        QStringLiteral("Tel. ufficio:"),
        QStringLiteral("Tel. cellulare:"),
        QStringLiteral("Fax:"),
        QStringLiteral("E-mail: mario@example.it"),
        QStringLiteral("Codice fiscale:"),
        QStringLiteral("Partita IVA:"),
        QStringLiteral("Carta di credito: N. 4111111111111111 - Scadenza: 12/28"),
        QStringLiteral("IBAN:"),
        QStringLiteral("Estremi documento:"),
        QStringLiteral("Occupazione:"),
        QStringLiteral("Titoli e qualifiche:"),
        QStringLiteral("Prodotti e servizi:"),
        QStringLiteral("Zona di appartenenza:"),
        QStringLiteral("Questioni in sospeso:"),
        QStringLiteral("Note: Cliente storico"),
        kFooter,
    };
    QCOMPARE(lines, expected);
}

void PrintoutsTest::pdfAnsweredNoStaysClosed()
{
    TfrmClienti screen;
    QVERIFY(showActive(&screen, QSize(1366, 768)));
    // The next question is answered No: the file is still written and the one message shown, but
    // nothing is opened.
    m_platform->messages.queueAnswer(false);
    click(&screen, QStringLiteral("cmdPDF"));
    QVERIFY(m_data->exists(QStringLiteral("Cliente.pdf")));
    QCOMPARE(m_platform->messages.shown.size(), 1);
    QVERIFY(m_platform->shell.opened.isEmpty());
}

void PrintoutsTest::pdfTwiceReplacesWithoutAsking()
{
    TfrmClienti screen;
    QVERIFY(showActive(&screen, QSize(1366, 768)));
    type(&screen, QStringLiteral("txtCliente"), QStringLiteral("Primo"));
    click(&screen, QStringLiteral("cmdPDF"));
    auto *name = screen.findChild<QLineEdit *>(QStringLiteral("txtCliente"));
    // Clearing first makes the second name replace the first instead of being appended to it.
    name->clear();
    type(&screen, QStringLiteral("txtCliente"), QStringLiteral("Secondo"));
    click(&screen, QStringLiteral("cmdPDF"));

    // Both exports end with the same confirmation, so replacing the existing file brings no
    // overwrite question.
    QCOMPARE(m_platform->messages.texts(),
             QStringList(2, kPdfDone));
    const QString text = pdfText(m_data->file(QStringLiteral("Cliente.pdf")));
    QVERIFY(text.contains(QStringLiteral("Secondo")));
    QVERIFY(!text.contains(QStringLiteral("Primo")));
    // No temporary file is left behind.
    QCOMPARE(QDir(m_data->path()).entryList(QDir::Files), QStringList{QStringLiteral("Cliente.pdf")});
}

void PrintoutsTest::pdfThatCannotBeWritten_data()
{
    // call picks the system call to fail and error its errno; an error of 0 injects nothing and
    // makes the existing file read-only instead.
    QTest::addColumn<FailingSysCalls::Call>("call");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("why"); // the middle paragraph of the warning
    const QString readOnly = QString::fromUtf8("Il file o la cartella del programma sono protetti da scrittura, "
                                               "oppure non si hanno i permessi per scrivervi.");
    QTest::newRow("read-only folder") << FailingSysCalls::Call::Open << EACCES << readOnly;
    QTest::newRow("read-only file") << FailingSysCalls::Call::Fstat << 0 << readOnly;
    QTest::newRow("file held by a viewer")
        << FailingSysCalls::Call::Rename << EBUSY
        << QString::fromUtf8("Il file è aperto in un altro programma: chiuderlo e riprovare.");
    QTest::newRow("disk full") << FailingSysCalls::Call::Pwrite << ENOSPC
                               << QString::fromUtf8("Lo spazio sul disco è esaurito.");
}

void PrintoutsTest::pdfThatCannotBeWritten()
{
    QFETCH(FailingSysCalls::Call, call);
    QFETCH(int, error);
    QFETCH(QString, why);
    // An earlier file that the failed export must leave exactly as it was.
    const QByteArray previous("%PDF-1.4 the card printed yesterday");
    QVERIFY(m_data->write(QStringLiteral("Cliente.pdf"), previous));
    TfrmClienti screen;
    QVERIFY(showActive(&screen, QSize(1366, 768)));
    type(&screen, QStringLiteral("txtCliente"), QStringLiteral("Rossi Mario"));

    // failing lives until the end of the test, so the injected failure is in force during the
    // click.
    FailingSysCalls failing;
    if (error)
        failing.failOn(call, 1, error);
    else // no system error: the file's own write permission is off
        QVERIFY(QFile::setPermissions(m_data->file(QStringLiteral("Cliente.pdf")), QFileDevice::ReadOwner));
    click(&screen, QStringLiteral("cmdPDF"));
    if (!error)
        error = EACCES;

    // A clear warning, no question, and yesterday's file as it was.
    QCOMPARE(m_platform->messages.shown.size(), 1);
    // The single message is a warning, not the completion question.
    QCOMPARE(m_platform->messages.lastKind(), Kind::Warning);
    // The warning is three paragraphs joined by LF CR LF CR, a different separator from the
    // confirmation's, with the data row's reason in the middle.
    QCOMPARE(m_platform->messages.lastText(),
             QString::fromUtf8("Attenzione: non è stato possibile scrivere il file PDF \"Cliente.pdf\".\n\r\n\r") + why
                 + QString::fromUtf8("\n\r\n\rL'eventuale file precedente non è stato modificato."));
    QVERIFY(m_platform->shell.opened.isEmpty());
    // The earlier file is unchanged byte for byte, and no temporary copy is left beside it.
    QCOMPARE(m_data->read(QStringLiteral("Cliente.pdf")), previous);
    QCOMPARE(QDir(m_data->path()).entryList(QDir::Files), QStringList{QStringLiteral("Cliente.pdf")});
}

void PrintoutsTest::emptyClientCardPrints()
{
    TfrmClienti screen;
    QVERIFY(showActive(&screen, QSize(1366, 768)));
    // With nothing typed, the dialog is still asked once: one copy, all pages, portrait, and the
    // card's document name.
    click(&screen, QStringLiteral("cmdStampa"));

    const FakePrintDialogs &dialog = m_platform->printDialogs;
    QCOMPARE(dialog.asked, 1);
    QCOMPARE(dialog.copies, 1);
    QVERIFY(dialog.allPages);
    QVERIFY(!dialog.landscape);
    QCOMPARE(dialog.docName, QStringLiteral("Scheda Cliente"));
    QVERIFY(m_platform->messages.shown.isEmpty());

    const QStringList lines = textLines(pdfText(printed()));
    QCOMPARE(lines.size(), 26); // title, 24 rows, footer
    QCOMPARE(lines.at(1), QStringLiteral("Cognome e nome:"));
    // Even when empty, the card line keeps its fixed words around the missing number and expiry.
    QCOMPARE(lines.at(16), QStringLiteral("Carta di credito: N. - Scadenza:"));
    QCOMPARE(lines.at(24), QStringLiteral("Note:"));
    QCOMPARE(lines.last(), kFooter);
}

void PrintoutsTest::longValueIsCutAndOtherScriptsPrint()
{
    TfrmClienti screen;
    QVERIFY(showActive(&screen, QSize(1366, 768)));
    QString note;
    // Each word is ten characters with its blank, so the loop stops at exactly 240 characters;
    // trimmed then drops the final blank.
    for (int i = 1; note.size() < 240; ++i)
        note += QStringLiteral("parola%1 ").arg(i, 3, 10, QLatin1Char('0'));
    // setText puts the whole note in at once, and the name box gets letters from other scripts and
    // symbols, which must print as they are.
    screen.findChild<QLineEdit *>(QStringLiteral("txtNote"))->setText(note.trimmed());
    screen.findChild<QLineEdit *>(QStringLiteral("txtCliente"))->setText(QStringLiteral("Łódź Żółć → ✓"));
    click(&screen, QStringLiteral("cmdStampa"));

    const QStringList lines = textLines(pdfText(printed()));
    QCOMPARE(lines.size(), 26); // nothing wrapped onto a line of its own
    QCOMPARE(lines.at(1), QStringLiteral("Cognome e nome: Łódź Żółć → ✓"));
    const QString printedNote = lines.at(24);
    QVERIFY(printedNote.startsWith(QStringLiteral("Note: parola001 parola002")));
    // Cut at the box's right edge: the end of the note is not on the page.
    QVERIFY(!printedNote.contains(QStringLiteral("parola026")));
    // A good part of the note still reaches the page.
    QVERIFY(printedNote.size() > 60);
    QCOMPARE(lines.last(), kFooter);
}

void PrintoutsTest::cancelledPrintIsSilent()
{
    // The fake dialog will be cancelled: it is asked once, nothing is printed and no message
    // appears.
    m_platform->printDialogs.accept = false;
    TfrmClienti screen;
    QVERIFY(showActive(&screen, QSize(1366, 768)));
    click(&screen, QStringLiteral("cmdStampa"));
    QCOMPARE(m_platform->printDialogs.asked, 1);
    QVERIFY(!QFile::exists(printed()));
    QVERIFY(m_platform->messages.shown.isEmpty());
}

void PrintoutsTest::refusedPrintIsTold()
{
    // An output path inside a folder that does not exist makes the job fail after the dialog is
    // accepted, and the screen reports it as refused by the printer.
    m_platform->printDialogs.outputFile = QStringLiteral("/nonexistent-folder/stampa.pdf");
    TfrmClienti screen;
    QVERIFY(showActive(&screen, QSize(1366, 768)));
    click(&screen, QStringLiteral("cmdStampa"));
    QCOMPARE(m_platform->messages.texts(),
             QStringList{QString::fromUtf8("Attenzione: la stampa non è riuscita perché la stampante ha rifiutato "
                                           "il lavoro.\n\r\n\rControllare che la stampante sia accesa e pronta, "
                                           "quindi riprovare.")});
    QCOMPARE(m_platform->messages.lastKind(), Kind::Warning);
}

void PrintoutsTest::missingPrinterIsTold()
{
    // A printer name the system does not have; printList is called directly with a bare owner
    // widget, not through a screen.
    m_platform->printDialogs.printerName = QStringLiteral("Stampante che non esiste");
    QWidget owner;
    printList(&owner, QStringLiteral("Riepilogo Clienti"), {QStringLiteral("una riga")});
    QCOMPARE(m_platform->messages.texts(),
             QStringList{QString::fromUtf8("Attenzione: la stampante scelta non risulta installata su questo "
                                           "computer.\n\r\n\rInstallare una stampante, oppure sceglierne un'altra, "
                                           "e riprovare.")});
}

void PrintoutsTest::caseCardPrintsAndPreviews()
{
    TfrmPratica screen;
    QVERIFY(showActive(&screen, QSize(1366, 768)));
    type(&screen, QStringLiteral("txtOggetto"), QStringLiteral("Successione Bianchi"));
    type(&screen, QStringLiteral("txtStato"), QStringLiteral("Da valutare"));
    type(&screen, QStringLiteral("txtProvRes"), QStringLiteral("MI"));
    type(&screen, QStringLiteral("txtPartitaIva"), QStringLiteral("01234567890"));
    // 32 document lines, most of them empty: the card shows only the first five, so the sixth must
    // not print and the card keeps 26 lines.
    QStringList documents(32);
    documents[0] = QStringLiteral("Certificato di morte");
    documents[4] = QStringLiteral("Visura catastale");
    documents[5] = QStringLiteral("Sesta riga, non sulla scheda");
    screen.setDocumentLines(documents);

    click(&screen, QStringLiteral("cmdStampa"));
    QCOMPARE(m_platform->printDialogs.docName, QStringLiteral("Scheda pratica"));
    const QStringList lines = textLines(pdfText(printed()));
    QCOMPARE(lines.size(), 26);
    QCOMPARE(lines.at(0), QStringLiteral("SCHEDA DETTAGLI PRATICA"));
    QCOMPARE(lines.at(1), QStringLiteral("Oggetto pratica: Successione Bianchi"));
    QCOMPARE(lines.at(6), QStringLiteral("Stato avanzamento: Da valutare"));
    QCOMPARE(lines.at(13), QStringLiteral("Provincia: MI"));
    // The VAT number prints with "N." in front of it.
    QCOMPARE(lines.at(16), QStringLiteral("Partita IVA: N. 01234567890"));
    QCOMPARE(lines.at(20), QStringLiteral("Documento associato 1: Certificato di morte"));
    QCOMPARE(lines.at(24), QStringLiteral("Documento associato 5: Visura catastale"));
    QCOMPARE(lines.last(), kFooter);

    bool previewed = false;
    // whenModal sets a handler for the next modal window: the click opens the preview, the handler
    // checks and closes it, and only then does the click return.
    whenModal([&](QWidget *modal) { checkPreview(modal, QStringLiteral("Scheda pratica"), &previewed); });
    click(&screen, QStringLiteral("cmdAnteprima"));
    QVERIFY(previewed);
    // Showing the preview does not ask the print dialog: the count stays at the one from printing.
    QCOMPARE(m_platform->printDialogs.asked, 1);

    // The preview's own print command asks through the same print dialog.
    QFile::remove(printed());
    whenModal([](QWidget *modal) {
        auto *toolbar = modal->findChild<QToolBar *>();
        QVERIFY(toolbar);
        // The last toolbar action is taken as the preview's print command.
        toolbar->actions().last()->trigger();
    });
    click(&screen, QStringLiteral("cmdAnteprima"));
    // That print asks the fake dialog a second time and writes the file again.
    QCOMPARE(m_platform->printDialogs.asked, 2);
    QCOMPARE(textLines(pdfText(printed())).value(1), QStringLiteral("Oggetto pratica: Successione Bianchi"));
}

void PrintoutsTest::deadlineCardPrints()
{
    TfrmScadenzario screen;
    QVERIFY(showActive(&screen, QSize(1366, 768)));
    auto *year = screen.findChild<QLineEdit *>(QStringLiteral("txtAnno"));
    // The year is set directly and opened with btnApri before day, month and client are typed.
    year->setText(QStringLiteral("2026"));
    click(&screen, QStringLiteral("btnApri"));
    type(&screen, QStringLiteral("txtGiorno"), QStringLiteral("05"));
    type(&screen, QStringLiteral("txtMese"), QStringLiteral("Marzo"));
    type(&screen, QStringLiteral("txtCliente"), QStringLiteral("Verdi Anna"));
    screen.findChild<QCheckBox *>(QStringLiteral("chkDaConfermare"))->setChecked(true);

    click(&screen, QStringLiteral("cmdStampa"));
    QCOMPARE(m_platform->printDialogs.docName, QStringLiteral("Scheda scadenzario"));
    const QStringList lines = textLines(pdfText(printed()));
    QCOMPARE(lines.at(0), QStringLiteral("SCHEDA SCADENZA / APPUNTAMENTO"));
    // Day, month name and year print together as one date.
    QCOMPARE(lines.at(1), QStringLiteral("Data scadenza: 05 Marzo 2026"));
    QCOMPARE(lines.at(4), QStringLiteral("Cognome e nome Cliente: Verdi Anna"));
    // Set flags print "Sì" and unset ones "No"; contains is used because their line positions are
    // not checked.
    QVERIFY(lines.contains(QStringLiteral("Appuntamento da confermare: Sì")));
    QVERIFY(lines.contains(QStringLiteral("Pagamento effettuato: No")));
    QCOMPARE(lines.last(), kFooter);
}

void PrintoutsTest::documentListPrintsAndPreviews()
{
    TfrmPratica screen;
    QVERIFY(showActive(&screen, QSize(1366, 768)));
    type(&screen, QStringLiteral("txtOggetto"), QStringLiteral("Ricorso al TAR"));
    type(&screen, QStringLiteral("txtCliente"), QStringLiteral("Neri Luca"));

    bool previewed = false;
    // The list opens as the modal frmDettagli: this handler fills it, prints, runs its nested
    // preview, then cancels, so the btnElenco click can return.
    whenModal([&](QWidget *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("frmDettagli"));
        auto *first = dialog->findChild<QLineEdit *>(QStringLiteral("txtDoc01"));
        // The blanks typed around the text are absent from the printed line.
        QTest::keyClicks(first, QStringLiteral("  Ricorso notificato "));
        // txtDoc32 is the last of the 32 boxes.
        dialog->findChild<QLineEdit *>(QStringLiteral("txtDoc32"))->setText(QStringLiteral("Sentenza"));
        // Prints the list as the dialog holds it, before anything is applied.
        click(dialog, QStringLiteral("btnStampa"));
        whenModal([&](QWidget *modal) {
            checkPreview(modal, QStringLiteral("Documenti associati a pratica"), &previewed);
        });
        click(dialog, QStringLiteral("btnAnteprima"));
        click(dialog, QStringLiteral("btnAnnulla"));
    });
    click(&screen, QStringLiteral("btnElenco"));
    QVERIFY(previewed);

    QCOMPARE(m_platform->printDialogs.docName, QStringLiteral("Documenti associati a pratica"));
    const QStringList lines = textLines(pdfText(printed()));
    QCOMPARE(lines.at(0), QStringLiteral("Elenco documenti associati a pratica"));
    QCOMPARE(lines.at(1), QStringLiteral("Oggetto pratica: Ricorso al TAR"));
    QCOMPARE(lines.at(7), QStringLiteral("Cliente: Neri Luca"));
    QCOMPARE(lines.at(9), QStringLiteral("Documento 1: Ricorso notificato"));
    QCOMPARE(lines.at(40), QStringLiteral("Documento 32: Sentenza"));
    QCOMPARE(lines.size(), 42);
    QCOMPARE(lines.last(), kFooter);
    // Printing is not applying: the case screen's lines are unchanged.
    QCOMPARE(screen.documentLines(), QStringList(32));
}

void PrintoutsTest::listOverSeveralLandscapePages()
{
    QStringList rows;
    // 200 distinct rows with three-digit numbers, so both order and completeness can be checked.
    for (int i = 1; i <= 200; ++i)
        rows << QStringLiteral("ROSSI MARIO %1  Tel. 06 1234567  Prod. consulenza").arg(i, 3, 10, QLatin1Char('0'));
    QWidget owner;
    printList(&owner, QStringLiteral("Riepilogo Clienti"), rows);

    // A list prints landscape under a generic document name, not its own title.
    QVERIFY(m_platform->printDialogs.landscape);
    QCOMPARE(m_platform->printDialogs.copies, 1);
    QCOMPARE(m_platform->printDialogs.docName, QStringLiteral("Riepilogo dati"));
    // 200 rows fill four landscape pages; pdfinfo reports A4 landscape as 842 by 595 points.
    QCOMPARE(pdfInfo(printed(), QStringLiteral("Pages")), QStringLiteral("4"));
    const QString size = pdfInfo(printed(), QStringLiteral("Page size"));
    QVERIFY2(size == QStringLiteral("842 x 595 pts (A4)"), qPrintable(size));

    const QString all = pdfText(printed());
    // The title and the footer each appear once in the whole document, not once per page.
    QCOMPARE(all.count(QStringLiteral("Riepilogo Clienti")), 1);
    QCOMPARE(all.count(QStringLiteral("Stampa eseguita in data 12/12/2026")), 1);
    // Every row once, unchanged and in order; the footer after the last one.
    // (The text extraction spaces the columns its own way: blanks are
    // compared as single ones.)
    QStringList found;
    for (const QString &line : textLines(all)) {
        if (line.contains(QStringLiteral("ROSSI MARIO")))
            found << line;
    }
    QCOMPARE(found, textLines(rows.join(u'\n')));
    // Page 4 on its own: its last line is the footer, and the one just before it is the last row.
    const QStringList last = textLines(pdfText(printed(), 4, 4));
    QCOMPARE(last.last(), QStringLiteral("Stampa eseguita in data 12/12/2026"));
    QCOMPARE(last.at(last.size() - 2), found.last());
}

void PrintoutsTest::emptyListHasTitleAndFooter()
{
    QWidget owner;
    // An empty row list still prints one page.
    printList(&owner, QStringLiteral("Riepilogo Pratiche Urgenti"), {});
    QCOMPARE(pdfInfo(printed(), QStringLiteral("Pages")), QStringLiteral("1"));
    QCOMPARE(textLines(pdfText(printed())),
             (QStringList{QStringLiteral("Riepilogo Pratiche Urgenti"),
                          QStringLiteral("Stampa eseguita in data 12/12/2026")}));
    QVERIFY(m_platform->messages.shown.isEmpty());
}

void PrintoutsTest::listScreenButtonPrintsItsTitle()
{
    // A list screen as the eight have it: its name and its button.
    QWidget screen;
    // The object name picks the title: this screen is expected to print as the summary of payments
    // to make.
    screen.setObjectName(QStringLiteral("frmConfermati"));
    auto *button = new QPushButton(QStringLiteral("Stampa"), &screen);
    button->setObjectName(QStringLiteral("btnStampa"));
    QStringList shown{QStringLiteral("05/03/2026 10:00  Verdi Anna"), QStringLiteral("06/03/2026 11:30  Neri Luca")};
    // The lambda holds shown by reference, so the rows are read when the button is clicked, not
    // when it is connected; the row added afterwards must print.
    connectListPrintout(&screen, [&shown] { return shown; });
    shown << QStringLiteral("07/03/2026 09:00  Bianchi Rosa"); // what the list shows when clicked

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(m_platform->printDialogs.asked, 1);
    QVERIFY(m_platform->printDialogs.landscape);
    const QStringList lines = textLines(pdfText(printed()));
    QCOMPARE(lines.first(), QStringLiteral("Riepilogo pagamenti da effettuare"));
    QCOMPARE(lines.mid(1, 3), textLines(shown.join(u'\n')));
    // Title, three rows and footer.
    QCOMPARE(lines.size(), 5);
}

void PrintoutsTest::urgentListPrintsAsShown()
{
    // Two of the three cases are urgent.
    writeCases(*m_data, {{QStringLiteral("Verdi Anna"), true}, {QStringLiteral("Neri Luca"), false},
                         {QStringLiteral("Bianchi Rosa"), true}});
    TfrmPratica cases;
    QVERIFY(showActive(&cases, QSize(1366, 768)));
    QStringList shown;
    QVERIFY(onListScreen(&cases, "cmdUrgente", [&](RecordListDialog *screen) {
        // The lines on screen are taken before printing, and the printout must match them.
        shown = screen->listedLines();
        clickButton(screen, "btnStampa");
    }));
    // Only the two urgent cases are listed.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(m_platform->printDialogs.asked, 1);
    const QStringList lines = textLines(pdfText(printed()));
    QCOMPARE(lines.first(), QStringLiteral("Riepilogo Pratiche Urgenti"));
    QCOMPARE(printedListLines(printed()), textLines(shown.join(u'\n')));
    QCOMPARE(lines.last(), QStringLiteral("Stampa eseguita in data 12/12/2026"));
}

void PrintoutsTest::caseSearchPrintsItsResults()
{
    writeCases(*m_data, {{QStringLiteral("Verdi Anna"), false}, {QStringLiteral("Neri Luca"), false},
                         {QStringLiteral("Verdi Carlo"), true}});
    TfrmPratica cases;
    QVERIFY(showActive(&cases, QSize(1366, 768)));
    QStringList shown;
    QVERIFY(onListScreen(&cases, "cmdTrova", [&](RecordListDialog *screen) {
        // The lower-case search text matches two of the three clients, whatever their case and
        // urgent flag.
        typeInto(screen, "txtCliente", QStringLiteral("verdi"));
        clickButton(screen, "btnCerca");
        shown = screen->listedLines();
        clickButton(screen, "btnStampa");
    }));
    QCOMPARE(shown.size(), 2);
    // The title of a search printout lacks the urgent list's suffix.
    QCOMPARE(textLines(pdfText(printed())).first(), QStringLiteral("Riepilogo Pratiche"));
    QCOMPARE(printedListLines(printed()), textLines(shown.join(u'\n')));
}

QTEST_MAIN(PrintoutsTest)
#include "tst_printouts.moc"

// The case screen driven as a user drives it: its controls, keys typed into
// the boxes, the command pictures, and what reaches "Pratiche.pro" and the
// message layer.
// Longer than most files on purpose: it is the table of every control and
// command of one window over one fixture; its siblings tst_frmdettagli and
// tst_frmcartella already hold the case window's dialogs.

#include "ShowActive.h"
#include "cases/CaseFile.h"
#include "cases/TfrmPratica.h"

#include "support/FailingSysCalls.h"
#include "support/FakePlatform.h"
#include "support/ModalHelper.h"
#include "support/TempDataDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace dossiera;
using namespace dossiera::test;
namespace CF = dossiera::test::CaseFile;
using Kind = Messages::Kind;


namespace {

// Drives TfrmPratica with real mouse and key events and checks what reaches Pratiche.pro and the
// message log. init builds a FakePlatform, which supplies the clock date and collects the
// messages, plus a TempDataDir holding the archive and a shown screen; cleanup tears them down in
// reverse order. The helpers find controls by object name and stop the run when one is absent, and
// type() sends keys one character at a time. Records are built byte by byte with CF::Hand and
// checked with CF::fieldAt; each is 5075 bytes, and lblPosizione numbers them from 1.
const QString kFile = QStringLiteral("Pratiche.pro");
// Shown as Information when any navigation command finds no record at all.
const QString kEmptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");
// Shown after the first save of a case that has no position yet; kUpdated follows a save of a case
// that already has one.
const QString kAppended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kUpdated =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// Shown as Error when opening or writing the archive fails; the screen and the file are left as
// they were.
const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
// Shown as Warning when cmdCartella is pressed while lblPosizione is empty, that is, for a case
// that is not stored.
const QString kFolderWarning = QStringLiteral(
    "Attenzione: l'abbinamento di una cartella ad una pratica può avvenire soltanto dopo che la "
    "scheda è stata inserita in archivio.");

// The boxes of the screen in the order of the Enter chain.
const QStringList kRing = {
    "txtOggetto",   "txtTipologia",    "txtProtocollo", "txtApertura", "txtChiusura",
    "txtStato",     "txtDocumenti",    "txtUffici",     "txtConsulente", "txtCliente",
    "txtRecapito",  "txtIndirizzoRes", "txtComuneRes",  "txtProvRes",  "txtCapRes",
    "txtCodFisc",   "txtPartitaIva",   "txtSaldati",    "txtSospesi",  "txtNote",
};

// Wraps the C string as raw bytes with no conversion, so escapes such as "\xEC" stay single bytes
// in the record.
QByteArray ansi(const char *latin1) { return QByteArray(latin1); }

} // namespace

class FrmPraticaTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowAndInitialHint();
    void creationFixesTheNumberFormat();
    void editControls_data();
    void editControls();
    void suggestions();
    void hiddenLabels();
    void commandHints_data();
    void commandHints();

    void handWrittenRecordLoads_data();
    void handWrittenRecordLoads();
    void urgentFlagOnLoad_data();
    void urgentFlagOnLoad();
    void urgentFlagStored_data();
    void urgentFlagStored();

    void mandatoryFieldsInOrder_data();
    void mandatoryFieldsInOrder();
    void newCaseAppendsThenRewrites();
    void storedTextsAreTrimmedNotUpperCased();
    void accessFailureKeepsTheScreen_data();
    void accessFailureKeepsTheScreen();

    void newClearsAndFillsToday();
    void showStartsBlankWithoutDate();
    void todayButtons_data();
    void todayButtons();

    void typingRules_data();
    void typingRules();
    void tabAndEnterInVatNumber();
    void enterRingAndHighlight();
    void comboSelectionResetOnFocus_data();
    void comboSelectionResetOnFocus();

    void navigation_data();
    void navigation();
    void caseFolderNeedsStoredCase();
    void checkButtonsOpenTheirDialog_data();
    void checkButtonsOpenTheirDialog();

private:
    // qFatal stops the whole run, so a misnamed control cannot lead to a null pointer being
    // dereferenced further on.
    template <typename T = QWidget>
    T *child(const QString &name) const
    {
        T *w = m_screen->findChild<T *>(name);
        if (!w)
            qFatal("control %s not found", qPrintable(name));
        return w;
    }
    void click(const QString &name) const;
    void type(const QString &box, const QString &text) const;
    QString textOf(const QString &name) const;
    QString focusName() const;
    void writeArchive(const QList<QByteArray> &records) const;
    void fillMandatory() const;

    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<TempDataDir> m_data;
    std::unique_ptr<TfrmPratica> m_screen;
};

void FrmPraticaTest::init()
{
    m_platform = std::make_unique<FakePlatform>();
    m_data = std::make_unique<TempDataDir>();
    m_screen = std::make_unique<TfrmPratica>();
    QVERIFY(showActive(m_screen.get(), QSize(1366, 768)));
}

void FrmPraticaTest::cleanup()
{
    m_screen.reset();
    m_data.reset();
    m_platform.reset();
}

void FrmPraticaTest::click(const QString &name) const
{
    QWidget *w = child(name);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

void FrmPraticaTest::type(const QString &box, const QString &text) const
{
    QWidget *w = child(box);
    // The focus is set first so that the keys arrive as a user's typing and the box's own typing
    // rules apply to them.
    w->setFocus();
    // One key per character; keyClicks only knows ASCII, and the office
    // types accented letters.
    for (QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(w, c.toLatin1());
        } else {
            // Characters below 256 use the code of their upper-case form as the key; any others
            // use Key_unknown. In both cases the event text carries the actual character, which is
            // what the box inserts.
            const auto key = c.unicode() < 256 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Press, w, key, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, key, QString(c), Qt::NoModifier);
        }
    }
}

// Line edits give their text, combo boxes the text of their editor, and labels their caption; any
// other kind of control stops the run.
QString FrmPraticaTest::textOf(const QString &name) const
{
    QWidget *w = child(name);
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->currentText();
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    qFatal("no text in %s", qPrintable(name));
}

QString FrmPraticaTest::focusName() const
{
    QWidget *focus = QApplication::focusWidget();
    // The editor of a combo box hands its focus to the combo.
    while (focus && focus->objectName().isEmpty())
        focus = focus->parentWidget();
    return focus ? focus->objectName() : QString();
}

void FrmPraticaTest::writeArchive(const QList<QByteArray> &records) const
{
    // An empty list still creates the file, but with zero bytes.
    QVERIFY(m_data->write(kFile, records.isEmpty() ? QByteArray() : records.join()));
}

// Fills the four fields that a save requires, with values that pass the check, so cmdSalva goes on
// to write the archive.
void FrmPraticaTest::fillMandatory() const
{
    type("txtOggetto", "Successione Rossi");
    type("txtProtocollo", "12/2024");
    type("txtApertura", "03/02/2024");
    type("txtCliente", "Rossi Mario");
}

// ---------------------------------------------------------------------------

void FrmPraticaTest::windowAndInitialHint()
{
    // Checked on a separate instance that is never shown, so the hint and the empty position are
    // what the constructor leaves.
    TfrmPratica fresh;
    QCOMPARE(fresh.objectName(), QStringLiteral("frmPratica"));
    QCOMPARE(fresh.windowTitle(), QStringLiteral(" Dossiera - Archivio Pratiche"));
    QCOMPARE(fresh.findChild<QLabel *>("panInfo")->text(),
             QStringLiteral("Pronto per stampare una nuova scheda..."));
    QCOMPARE(fresh.findChild<QLabel *>("lblPosizione")->text(), QString());
}

// Creating the screen fixes the process's formats, whatever the system's
// regional settings: decimal comma, no thousands separator.
void FrmPraticaTest::creationFixesTheNumberFormat()
{
    // The current default locale is saved, then replaced by English so that dots and grouping
    // would show. The amount is formatted after construction with the default locale, and the
    // default is restored before the comparison, so a failure does not leave the locale changed.
    // For example, 1234567.5 must come out as "1234567,50".
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TfrmPratica fresh;
    const QString amount = QLocale().toString(1234567.5, 'f', 2);
    QLocale::setDefault(before);
    QCOMPARE(amount, QStringLiteral("1234567,50"));
}

void FrmPraticaTest::editControls_data()
{
    // Row names equal the object names; the caption is the buddy label's text, and maxLength is
    // the limit of the box's editor.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("maxLength");
    QTest::newRow("txtOggetto") << "txtOggetto" << "Oggetto pratica:" << 250;
    QTest::newRow("txtTipologia") << "txtTipologia" << "Tipologia:" << 50;
    QTest::newRow("txtProtocollo") << "txtProtocollo" << "Protocollo n." << 30;
    QTest::newRow("txtApertura") << "txtApertura" << "Data apertura:" << 10;
    QTest::newRow("txtChiusura") << "txtChiusura" << "Data chiusura:" << 10;
    QTest::newRow("txtStato") << "txtStato" << "Stato avanzamento:" << 30;
    QTest::newRow("txtDocumenti") << "txtDocumenti" << "Documenti principali:" << 250;
    QTest::newRow("txtUffici") << "txtUffici" << "Uffici interessati:" << 250;
    QTest::newRow("txtConsulente") << "txtConsulente" << "Consulente o curatore:" << 50;
    QTest::newRow("txtCliente") << "txtCliente" << "Cognome e nome o ragione sociale Cliente:" << 50;
    QTest::newRow("txtRecapito") << "txtRecapito" << "Recapito preferenziale:" << 50;
    QTest::newRow("txtIndirizzoRes") << "txtIndirizzoRes" << "Via / Piazza e numero civico:" << 50;
    QTest::newRow("txtComuneRes") << "txtComuneRes" << "Comune di residenza:" << 50;
    QTest::newRow("txtProvRes") << "txtProvRes" << "Prov." << 2;
    QTest::newRow("txtCapRes") << "txtCapRes" << "CAP:" << 5;
    QTest::newRow("txtCodFisc") << "txtCodFisc" << "Codice fiscale:" << 16;
    QTest::newRow("txtPartitaIva") << "txtPartitaIva" << "Partita IVA:" << 11;
    QTest::newRow("txtSaldati") << "txtSaldati" << "Pagamenti saldati:" << 250;
    QTest::newRow("txtSospesi") << "txtSospesi" << "Pagamenti da effettuare:" << 250;
    QTest::newRow("txtNote") << "txtNote" << "Note:" << 250;
}

// Each box exists with its caption, its length, its highlight rectangle
// (hidden unless the box has the focus) and no clipped caption.
void FrmPraticaTest::editControls()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, maxLength);

    QWidget *box = child(name);
    QLineEdit *editor = qobject_cast<QLineEdit *>(box);
    // txtStato and txtProvRes are editable combo boxes, so their length limit is read from the
    // line edit inside them.
    if (auto *combo = qobject_cast<QComboBox *>(box)) {
        QVERIFY(combo->isEditable());
        editor = combo->lineEdit();
    }
    QVERIFY(editor);
    QCOMPARE(editor->maxLength(), maxLength);
    QVERIFY(box->isVisible());

    QLabel *label = nullptr;
    // The caption is found through its buddy link; if several labels point at the box, the last
    // one found is checked.
    for (QLabel *l : m_screen->findChildren<QLabel *>()) {
        if (l->buddy() == box)
            label = l;
    }
    QVERIFY2(label, "no caption for the box");
    QCOMPARE(label->text(), caption);
    // The label must be at least as wide as the caption's drawn text, which means no part of the
    // caption is clipped.
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(caption));

    // The highlight frame's name follows from the box name, so "txtOggetto" gives "effOggetto".
    const QString eff = QStringLiteral("eff") + name.mid(3);
    auto *highlight = child<QFrame>(eff);
    box->setFocus();
    QTRY_VERIFY(highlight->isVisible());
    // Moves the focus to a different box, txtNote when the box under test is txtOggetto itself, so
    // the frame must hide again.
    child("txtOggetto" == name ? "txtNote" : "txtOggetto")->setFocus();
    QTRY_VERIFY(!highlight->isVisible());
}

void FrmPraticaTest::suggestions()
{
    auto *stato = child<QComboBox>("txtStato");
    QStringList states;
    for (int i = 0; i < stato->count(); ++i)
        states << stato->itemText(i);
    // The five states in this order; txtProvRes then holds 112 codes from AG to VV in sorted
    // order, with RN right after RM.
    QCOMPARE(states, QStringList({"Aperta", "In lavorazione", "Sospesa", "Non saldata",
                                  "Chiusa e saldata"}));

    auto *prov = child<QComboBox>("txtProvRes");
    QStringList codes;
    for (int i = 0; i < prov->count(); ++i)
        codes << prov->itemText(i);
    QCOMPARE(codes.size(), 112);
    QCOMPARE(codes.first(), QStringLiteral("AG"));
    QCOMPARE(codes.last(), QStringLiteral("VV"));
    QCOMPARE(codes.at(codes.indexOf("RM") + 1), QStringLiteral("RN"));
    QStringList sorted = codes;
    sorted.sort();
    QCOMPARE(codes, sorted);
    // Both lists start with nothing selected, and index -1 is what cmdNuovo later restores.
    QCOMPARE(stato->currentIndex(), -1);
    QCOMPARE(prov->currentIndex(), -1);
}

void FrmPraticaTest::hiddenLabels()
{
    QStringList names;
    // 32 document lines, plus three file names and three descriptions, make 38 labels that only
    // hold data and are never shown.
    for (int k = 1; k <= 32; ++k)
        names << QStringLiteral("lblDoc%1").arg(k, 2, 10, QLatin1Char('0'));
    for (int k = 1; k <= 3; ++k)
        names << QStringLiteral("lblFile%1").arg(k, 2, 10, QLatin1Char('0'))
              << QStringLiteral("lblDesc%1").arg(k, 2, 10, QLatin1Char('0'));
    QCOMPARE(names.size(), 38);
    for (const QString &name : names)
        QVERIFY2(!child<QLabel>(name)->isVisible(), qPrintable(name));
    QVERIFY(child<QCheckBox>("chkUrgente")->isVisible());
    QCOMPARE(child<QCheckBox>("chkUrgente")->text(), QStringLiteral("Pratica urgente"));
    QCOMPARE(child<QPushButton>("btnElenco")->text(),
             QStringLiteral("Elenco documenti associati a pratica"));
}

void FrmPraticaTest::commandHints_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");
    const QString today = QStringLiteral("Inserisci la data corrente.");
    QTest::newRow("cmdNuovo") << "cmdNuovo" << "Prepara la schermata per la registrazione di una nuova scheda.";
    QTest::newRow("cmdSalva") << "cmdSalva" << "Salva la scheda corrente in archivio.";
    QTest::newRow("cmdTrova") << "cmdTrova" << "Trova una scheda in archivio.";
    QTest::newRow("cmdAllega") << "cmdAllega" << "Allega file alla scheda corrente.";
    QTest::newRow("cmdCartella") << "cmdCartella" << "Gestisci la cartella abbinata alla scheda corrente.";
    QTest::newRow("cmdAnteprima") << "cmdAnteprima" << "Visualizza l'anteprima di stampa.";
    QTest::newRow("cmdStampa") << "cmdStampa" << "Stampa la scheda corrente.";
    QTest::newRow("cmdUrgente") << "cmdUrgente" << "Visualizza il riepilogo delle pratiche urgenti.";
    QTest::newRow("cmdPrimo") << "cmdPrimo" << "Visualizza la prima scheda in archivio.";
    QTest::newRow("cmdIndietro") << "cmdIndietro" << "Visualizza la scheda precedente in archivio.";
    QTest::newRow("cmdAvanti") << "cmdAvanti" << "Visualizza la scheda successiva in archivio.";
    QTest::newRow("cmdUltimo") << "cmdUltimo" << "Visualizza l'ultima scheda in archivio.";
    QTest::newRow("cmdExcel") << "cmdExcel" << "Esporta le schede in archivio in un file di Microsoft Excel.";
    QTest::newRow("cmdGuida") << "cmdGuida" << "Visualizza la guida in linea.";
    QTest::newRow("cmdEsci") << "cmdEsci" << "Esci dalla schermata di lavoro corrente.";
    QTest::newRow("impApertura") << "impApertura" << today;
    QTest::newRow("impChiusura") << "impChiusura" << today;
    QTest::newRow("impCliente") << "impCliente" << "Importa i dati dall'archivio anagrafico dei Clienti.";
    QTest::newRow("btnCodFisc") << "btnCodFisc" << "Controlla il codice fiscale.";
    QTest::newRow("btnPartitaIva") << "btnPartitaIva" << "Controlla il numero di partita IVA.";
    QTest::newRow("btnElenco") << "btnElenco"
                               << "Visualizza l'elenco dettagliato dei documenti associati alla pratica.";
    QTest::newRow("chkUrgente") << "chkUrgente" << "Contrassegna la pratica come urgente.";
}

// The mouse over a command writes its sentence into the strip; over the
// window's background or a section frame the strip is cleared.
void FrmPraticaTest::commandHints()
{
    QFETCH(QString, name);
    QFETCH(QString, hint);
    QWidget *command = child(name);
    // Only the tool buttons must carry an icon; push buttons and the check box just have to write
    // their hint.
    if (auto *button = qobject_cast<QToolButton *>(command))
        QVERIFY2(!button->icon().isNull(), "a command picture has its picture");
    auto *strip = child<QLabel>("panInfo");

    QTest::mouseMove(command, command->rect().center());
    QTRY_COMPARE(strip->text(), hint);

    // The first direct child of panScheda stands in for a section frame, and the point 4 pixels
    // below its top edge lies on the frame itself.
    QWidget *section = child("panScheda")->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).first();
    QTest::mouseMove(section, QPoint(section->width() / 2, 4));
    QTRY_COMPARE(strip->text(), QString());

    QTest::mouseMove(command, command->rect().center());
    QTRY_COMPARE(strip->text(), hint);
    // x = 2 on the window itself, so the mouse rests on the window's background.
    QTest::mouseMove(m_screen.get(), QPoint(2, m_screen->height() / 2));
    QTRY_COMPARE(strip->text(), QString());
}

// ---------------------------------------------------------------------------

void FrmPraticaTest::handWrittenRecordLoads_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("expected");
    QTest::newRow("txtOggetto") << "txtOggetto" << "Successione Rossi";
    QTest::newRow("txtTipologia") << "txtTipologia" << "Successioni";
    QTest::newRow("txtProtocollo") << "txtProtocollo" << "12/2024";
    QTest::newRow("txtApertura") << "txtApertura" << "03/02/2024";
    QTest::newRow("txtChiusura") << "txtChiusura" << "30/06/2024";
    QTest::newRow("txtStato") << "txtStato" << "Chiusa e saldata";
    QTest::newRow("txtDocumenti") << "txtDocumenti" << "Atto notarile; visure";
    QTest::newRow("txtUffici") << "txtUffici" << "Agenzia delle Entrate";
    QTest::newRow("txtConsulente") << "txtConsulente" << "Geom. Verdi";
    QTest::newRow("txtCliente") << "txtCliente" << "Rossi Mario";
    QTest::newRow("txtRecapito") << "txtRecapito" << "333 1234567";
    QTest::newRow("txtIndirizzoRes") << "txtIndirizzoRes" << "Via Roma 1";
    QTest::newRow("txtComuneRes") << "txtComuneRes" << "Forlì";
    QTest::newRow("txtProvRes (stored lower case stays)") << "txtProvRes" << "fc";
    QTest::newRow("txtCapRes") << "txtCapRes" << "47121";
    QTest::newRow("txtCodFisc") << "txtCodFisc" << "RSSMRA80A01D704X";
    QTest::newRow("txtPartitaIva") << "txtPartitaIva" << "01234567890";
    QTest::newRow("txtSaldati (blanks trimmed)") << "txtSaldati" << "Acconto 500,00 €";
    QTest::newRow("txtSospesi") << "txtSospesi" << "Saldo 1.200,00 €";
    QTest::newRow("txtNote") << "txtNote" << "Perché sì";
    QTest::newRow("lblDoc01") << "lblDoc01" << "Certificato di morte";
    QTest::newRow("lblDoc02 (empty between)") << "lblDoc02" << "";
    QTest::newRow("lblDoc17") << "lblDoc17" << "Planimetria";
    QTest::newRow("lblDoc32") << "lblDoc32" << "Ricevuta finale";
    QTest::newRow("lblFile01") << "lblFile01" << "visura.pdf";
    QTest::newRow("lblFile03") << "lblFile03" << "atto.pdf";
    QTest::newRow("lblDesc02") << "lblDesc02" << "Visura catastale";
    QTest::newRow("lblDesc03") << "lblDesc03" << "Atto di successione";
    QTest::newRow("lblPosizione") << "lblPosizione" << "1";
}

void FrmPraticaTest::handWrittenRecordLoads()
{
    QFETCH(QString, control);
    QFETCH(QString, expected);

    // One record that fills every field, read back one control per row. The single-byte text comes
    // out decoded: per the expected rows, "\xEC" shows as "ì" and "\x80" as "€". Leading and
    // trailing blanks in txtSaldati are trimmed on load, while the lower-case "fc" in txtProvRes
    // stays as it was stored.
    const QByteArray record = CF::Hand()
        .put(CF::kOggetto, ansi("Successione Rossi"))
        .put(CF::kTipologia, ansi("Successioni"))
        .put(CF::kProtocollo, ansi("12/2024"))
        .put(CF::kApertura, ansi("03/02/2024"))
        .put(CF::kChiusura, ansi("30/06/2024"))
        .put(CF::kStato, ansi("Chiusa e saldata"))
        .put(CF::kDocumenti, ansi("Atto notarile; visure"))
        .put(CF::kUffici, ansi("Agenzia delle Entrate"))
        .put(CF::kConsulente, ansi("Geom. Verdi"))
        .put(CF::kCliente, ansi("Rossi Mario"))
        .put(CF::kRecapito, ansi("333 1234567"))
        .put(CF::kIndirizzoRes, ansi("Via Roma 1"))
        .put(CF::kComuneRes, ansi("Forl\xEC"))
        .put(CF::kProvRes, ansi("fc"))
        .put(CF::kCapRes, ansi("47121"))
        .put(CF::kCodFisc, ansi("RSSMRA80A01D704X"))
        .put(CF::kPartitaIva, ansi("01234567890"))
        .put(CF::kSaldati, ansi("  Acconto 500,00 \x80 "))
        .put(CF::kSospesi, ansi("Saldo 1.200,00 \x80"))
        .put(CF::kNote, ansi("Perch\xE9 s\xEC"))
        .raw(CF::kUrgente, CF::kYes)
        .put(CF::doc(1), ansi("Certificato di morte"))
        .put(CF::doc(17), ansi("Planimetria"))
        .put(CF::doc(32), ansi("Ricevuta finale"))
        .put(CF::file(1), ansi("visura.pdf"))
        .put(CF::file(3), ansi("atto.pdf"))
        .put(CF::desc(2), ansi("Visura catastale"))
        .put(CF::desc(3), ansi("Atto di successione"))
        .bytes();
    writeArchive({record});

    click("cmdPrimo");
    // A complete record loads without any message.
    QCOMPARE(m_platform->messages.shown.size(), 0);
    QCOMPARE(textOf(control), expected);
    // kUrgente is set raw to kYes, so the box is ticked after the load in every row.
    QVERIFY(child<QCheckBox>("chkUrgente")->isChecked());
}

void FrmPraticaTest::urgentFlagOnLoad_data()
{
    QTest::addColumn<bool>("tickedByHand");
    QTest::addColumn<QByteArray>("firstFlag");
    QTest::addColumn<QByteArray>("secondFlag");
    QTest::addColumn<bool>("afterFirst");
    QTest::addColumn<bool>("afterSecond");
    // Two 3-byte values that the rows treat as neither kYes nor kNo; "empty" is all zero bytes.
    const QByteArray other("\x02Si", 3);
    const QByteArray empty("\x00\x00\x00", 3);
    QTest::newRow("Sì then No") << false << CF::kYes << CF::kNo << true << false;
    QTest::newRow("No then Sì") << false << CF::kNo << CF::kYes << false << true;
    QTest::newRow("Sì then Si (neither)") << false << CF::kYes << other << true << true;
    QTest::newRow("No then empty (neither)") << false << CF::kNo << empty << false << false;
    // Only kYes ticks the box and only kNo clears it; any other bytes leave it as it was. So "Sì
    // then Si" stays ticked, and a box ticked by hand survives two such records.
    QTest::newRow("ticked by hand, then neither twice") << true << other << empty << true << true;
}

void FrmPraticaTest::urgentFlagOnLoad()
{
    QFETCH(bool, tickedByHand);
    QFETCH(QByteArray, firstFlag);
    QFETCH(QByteArray, secondFlag);
    QFETCH(bool, afterFirst);
    QFETCH(bool, afterSecond);

    writeArchive({CF::Hand().put(CF::kOggetto, "Uno").raw(CF::kUrgente, firstFlag).bytes(),
                  CF::Hand().put(CF::kOggetto, "Due").raw(CF::kUrgente, secondFlag).bytes()});
    auto *urgente = child<QCheckBox>("chkUrgente");
    if (tickedByHand)
        QTest::mouseClick(urgente, Qt::LeftButton, {}, QPoint(8, urgente->height() / 2));
    QCOMPARE(urgente->isChecked(), tickedByHand);

    click("cmdPrimo");
    QCOMPARE(textOf("txtOggetto"), QStringLiteral("Uno"));
    QCOMPARE(urgente->isChecked(), afterFirst);
    click("cmdAvanti");
    QCOMPARE(textOf("txtOggetto"), QStringLiteral("Due"));
    QCOMPARE(urgente->isChecked(), afterSecond);
}

void FrmPraticaTest::urgentFlagStored_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ticked") << true << CF::kYes;
    QTest::newRow("not ticked") << false << CF::kNo;
}

void FrmPraticaTest::urgentFlagStored()
{
    QFETCH(bool, ticked);
    QFETCH(QByteArray, bytes);
    fillMandatory();
    child<QCheckBox>("chkUrgente")->setChecked(ticked);
    click("cmdSalva");
    // kUrgente is a byte offset within the record, so the three bytes at it in the first record
    // hold the stored flag.
    QCOMPARE(m_data->read(kFile).mid(CF::kUrgente, 3), bytes);
}

// ---------------------------------------------------------------------------

void FrmPraticaTest::mandatoryFieldsInOrder_data()
{
    QTest::addColumn<QStringList>("values"); // Oggetto, Protocollo, Apertura, Cliente
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    const QString oggetto = QStringLiteral(
        "Attenzione: per salvare la scheda è necessario indicare l'oggetto della pratica.");
    const QString protocollo = QStringLiteral(
        "Attenzione: per salvare la scheda è necessario indicare il numero di protocollo della pratica.");
    const QString apertura = QStringLiteral(
        "Attenzione: per salvare la scheda è necessario indicare la data di apertura della pratica.");
    const QString cliente =
        QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del Cliente.");
    // The fields are checked in the order Oggetto, Protocollo, Apertura, Cliente, and the first
    // missing one alone is reported. A value of blanks only counts as missing, as "subject of
    // blanks" shows with the other three fields filled.
    QTest::newRow("all blank") << QStringList{"", "", "", ""} << oggetto << "txtOggetto";
    QTest::newRow("subject of blanks") << QStringList{"   ", "P1", "01/01/2024", "Rossi"} << oggetto
                                       << "txtOggetto";
    QTest::newRow("no protocol, no date, no client") << QStringList{"Voltura", "", "", ""} << protocollo
                                                     << "txtProtocollo";
    QTest::newRow("no protocol") << QStringList{"Voltura", " ", "01/01/2024", "Rossi"} << protocollo
                                 << "txtProtocollo";
    QTest::newRow("no opening date, no client") << QStringList{"Voltura", "P1", "", ""} << apertura
                                                << "txtApertura";
    QTest::newRow("no client") << QStringList{"Voltura", "P1", "01/01/2024", "  "} << cliente
                               << "txtCliente";
}

void FrmPraticaTest::mandatoryFieldsInOrder()
{
    QFETCH(QStringList, values);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    const QStringList boxes = {"txtOggetto", "txtProtocollo", "txtApertura", "txtCliente"};
    for (int i = 0; i < boxes.size(); ++i)
        type(boxes.at(i), values.at(i));
    type("txtNote", "Nota qualsiasi"); // the focus is elsewhere when Save is pressed

    click("cmdSalva");
    QCOMPARE(m_platform->messages.shown.size(), 1);
    QCOMPARE(m_platform->messages.lastKind(), Kind::Warning);
    QCOMPARE(m_platform->messages.lastText(), message);
    // The warning moves the focus to the box that caused it.
    QCOMPARE(focusName(), focus);
    QVERIFY2(!m_data->exists(kFile), "the archive is not even opened");
    // No position appears, since no record was written.
    QCOMPARE(textOf("lblPosizione"), QString());
}

void FrmPraticaTest::newCaseAppendsThenRewrites()
{
    // The first save of a new case appends record 1, shows kAppended as Information and sets the
    // position to "1".
    fillMandatory();
    type("txtStato", "In lavorazione");
    click("cmdSalva");
    QCOMPARE(m_platform->messages.texts(), QStringList{kAppended});
    QCOMPARE(m_platform->messages.lastKind(), Kind::Information);
    QCOMPARE(textOf("lblPosizione"), QStringLiteral("1"));
    // One record of 5075 bytes, holding the subject, state and client as they were typed.
    QByteArray file = m_data->read(kFile);
    QCOMPARE(file.size(), 5075);
    QCOMPARE(CF::fieldAt(file, 0, CF::kOggetto), QByteArray("Successione Rossi"));
    QCOMPARE(CF::fieldAt(file, 0, CF::kStato), QByteArray("In lavorazione"));
    QCOMPARE(CF::fieldAt(file, 0, CF::kCliente), QByteArray("Rossi Mario"));

    // A second save of the same case rewrites it.
    child<QLineEdit>("txtOggetto")->clear();
    type("txtOggetto", "Successione Rossi Mario");
    click("cmdSalva");
    // The second save has a position, so it rewrites record 1 in place: the file stays 5075 bytes
    // and kUpdated is logged.
    QCOMPARE(m_platform->messages.texts(), QStringList({kAppended, kUpdated}));
    QCOMPARE(textOf("lblPosizione"), QStringLiteral("1"));
    file = m_data->read(kFile);
    QCOMPARE(file.size(), 5075);
    QCOMPARE(CF::fieldAt(file, 0, CF::kOggetto), QByteArray("Successione Rossi Mario"));
    const QByteArray first = file;

    // A new case goes after it and leaves it alone.
    click("cmdNuovo");
    type("txtOggetto", "Voltura Bianchi");
    type("txtProtocollo", "13/2024");
    type("txtCliente", "Bianchi Anna");
    click("cmdSalva");
    QCOMPARE(m_platform->messages.lastText(), kAppended);
    QCOMPARE(textOf("lblPosizione"), QStringLiteral("2"));
    file = m_data->read(kFile);
    QCOMPARE(file.size(), 2 * 5075);
    // Appending record 2 leaves every byte of record 1 unchanged.
    QCOMPARE(file.left(5075), first);
    QCOMPARE(CF::fieldAt(file, 1, CF::kOggetto), QByteArray("Voltura Bianchi"));
    QCOMPARE(CF::fieldAt(file, 1, CF::kApertura), QByteArray("12/12/2026")); // New: the fake's today
}

void FrmPraticaTest::storedTextsAreTrimmedNotUpperCased()
{
    fillMandatory();
    type("txtConsulente", "  geom. verdi  ");
    // setEditText puts lower-case text in the box without going through the typing rules, which
    // would upper-case typed letters (see typingRules). The save stores it as it stands.
    child<QComboBox>("txtProvRes")->setEditText(QStringLiteral("fc"));
    type("txtNote", " perché sì ");
    // A hidden document label is set directly; the save trims it like the boxes.
    child<QLabel>("lblDoc05")->setText(QStringLiteral("  planimetria  "));
    click("cmdSalva");
    const QByteArray file = m_data->read(kFile);
    QCOMPARE(CF::fieldAt(file, 0, CF::kConsulente), QByteArray("geom. verdi"));
    QCOMPARE(CF::fieldAt(file, 0, CF::kProvRes), QByteArray("fc"));
    // Blanks are trimmed at save time, and the accented letters are written as single bytes.
    QCOMPARE(CF::fieldAt(file, 0, CF::kNote), QByteArray("perch\xE9 s\xEC"));
    QCOMPARE(CF::fieldAt(file, 0, CF::doc(5)), QByteArray("planimetria"));
}

void FrmPraticaTest::accessFailureKeepsTheScreen_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("call");
    // Each row fails one system call, the opening or the writing of the archive, for a case that
    // is new or already stored.
    QTest::newRow("new case, file cannot be opened") << false << int(FailingSysCalls::Call::Open);
    QTest::newRow("new case, write fails") << false << int(FailingSysCalls::Call::Pwrite);
    QTest::newRow("stored case, file cannot be opened") << true << int(FailingSysCalls::Call::Open);
    QTest::newRow("stored case, write fails") << true << int(FailingSysCalls::Call::Pwrite);
}

void FrmPraticaTest::accessFailureKeepsTheScreen()
{
    QFETCH(bool, stored);
    QFETCH(int, call);

    fillMandatory();
    // For a stored case the first save succeeds and its message is cleared, so only the failed
    // save's message is counted.
    if (stored) {
        click("cmdSalva");
        m_platform->messages.clear();
    }
    const QByteArray before = m_data->read(kFile);
    type("txtNote", "Da non perdere");
    FailingSysCalls calls;
    // Makes the chosen call fail with EACCES, the error of a folder without write permission.
    calls.failOn(FailingSysCalls::Call(call), 1, EACCES);
    click("cmdSalva");

    QCOMPARE(m_platform->messages.texts(), QStringList{kAccess});
    QCOMPARE(m_platform->messages.lastKind(), Kind::Error);
    // A failed save neither gives a new case a position nor changes a stored case's "1", and the
    // typed texts stay on the screen.
    QCOMPARE(textOf("lblPosizione"), stored ? QStringLiteral("1") : QString());
    QCOMPARE(textOf("txtNote"), QStringLiteral("Da non perdere"));
    QCOMPARE(textOf("txtOggetto"), QStringLiteral("Successione Rossi"));
    // The archive bytes match the snapshot taken before the failed save.
    QCOMPARE(m_data->read(kFile), before);
}

// ---------------------------------------------------------------------------

void FrmPraticaTest::newClearsAndFillsToday()
{
    writeArchive({CF::Hand()
                      .put(CF::kOggetto, "Successione")
                      .put(CF::kStato, "Aperta")
                      .put(CF::kProvRes, "RM")
                      .put(CF::kCodFisc, "RSSMRA80A01D704X")
                      .put(CF::kNote, "Nota")
                      .raw(CF::kUrgente, CF::kYes)
                      .put(CF::doc(3), "Visura")
                      .put(CF::file(2), "atto.pdf")
                      .put(CF::desc(1), "Atto")
                      .bytes()});
    click("cmdPrimo");
    // Changes the state's selection so that the test can see cmdNuovo reset it.
    child<QComboBox>("txtStato")->setCurrentIndex(1);
    QCOMPARE(textOf("lblDoc03"), QStringLiteral("Visura"));
    // New date on the fake clock, which cmdNuovo must write as "07/03/2025".
    m_platform->clock.date = QDate(2025, 3, 7);

    click("cmdNuovo");
    QCOMPARE(textOf("txtApertura"), QStringLiteral("07/03/2025"));
    // Every ring box except the opening date is emptied, as are the hidden labels, the position,
    // the check box and the selections of both combo boxes.
    for (const QString &box : kRing) {
        if (box != u"txtApertura")
            QVERIFY2(textOf(box).isEmpty(), qPrintable(box));
    }
    for (const char *label : {"lblDoc03", "lblFile02", "lblDesc01", "lblPosizione"})
        QVERIFY2(textOf(label).isEmpty(), label);
    QVERIFY(!child<QCheckBox>("chkUrgente")->isChecked());
    QCOMPARE(child<QComboBox>("txtStato")->currentIndex(), -1);
    QCOMPARE(child<QComboBox>("txtProvRes")->currentIndex(), -1);
    // After cmdNuovo the focus is on the first box, and no message is shown.
    QCOMPARE(focusName(), QStringLiteral("txtOggetto"));
    QVERIFY(m_platform->messages.shown.isEmpty());
    // cmdNuovo writes nothing, so the archive still holds its one record.
    QCOMPARE(m_data->read(kFile).size(), 5075);
}

void FrmPraticaTest::showStartsBlankWithoutDate()
{
    writeArchive({CF::Hand().put(CF::kOggetto, "Successione").put(CF::kApertura, "03/02/2024")
                      .put(CF::doc(1), "Visura").raw(CF::kUrgente, CF::kYes).bytes()});
    click("cmdPrimo");
    QCOMPARE(textOf("txtApertura"), QStringLiteral("03/02/2024"));
    type("txtNote", "Non salvata");

    // Closing hands back to the start menu; opening again shows a blank case.
    m_screen->close();
    QVERIFY(!m_screen->isVisible());
    m_screen->show();
    QApplication::setActiveWindow(m_screen.get());
    for (const QString &box : kRing)
        QVERIFY2(textOf(box).isEmpty(), qPrintable(box));
    QCOMPARE(textOf("lblDoc01"), QString());
    QCOMPARE(textOf("lblPosizione"), QString());
    QVERIFY(!child<QCheckBox>("chkUrgente")->isChecked());
    // The focus arrives through the event loop after activation, hence QTRY.
    QTRY_COMPARE(focusName(), QStringLiteral("txtOggetto"));
}

void FrmPraticaTest::todayButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("expected");
    // Dates are written as day/month/year with two-digit day and month; a leap day and the year's
    // last day take the clock's date.
    QTest::newRow("opening, leap day") << "impApertura" << "txtApertura" << QDate(2024, 2, 29) << "29/02/2024";
    QTest::newRow("closing, new year's eve") << "impChiusura" << "txtChiusura" << QDate(2025, 12, 31)
                                             << "31/12/2025";
}

void FrmPraticaTest::todayButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, box);
    QFETCH(QDate, today);
    QFETCH(QString, expected);
    m_platform->clock.date = today;
    // The old date is replaced rather than added to, and the other date box stays empty.
    type(box, "01/01/1999");
    click(button);
    QCOMPARE(textOf(box), expected);
    const QString other = box == u"txtApertura" ? QStringLiteral("txtChiusura") : QStringLiteral("txtApertura");
    QCOMPARE(textOf(other), QString());
}

// ---------------------------------------------------------------------------

void FrmPraticaTest::typingRules_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // The province is upper-cased, loses a leading blank and is limited to 2 characters; codes
    // missing from the list are still accepted.
    QTest::newRow("province upper-cased") << "txtProvRes" << "rm" << "RM";
    QTest::newRow("province, leading blank dropped") << "txtProvRes" << " fc" << "FC";
    QTest::newRow("province not in the list") << "txtProvRes" << "zz" << "ZZ";
    QTest::newRow("province, third character refused") << "txtProvRes" << "mil" << "MI";
    // The tax code is upper-cased, drops blanks and stops at 16 characters; accented letters stay
    // as typed, so "àb" gives "àB".
    QTest::newRow("tax code upper-cased") << "txtCodFisc" << "rssmra80a01d704x" << "RSSMRA80A01D704X";
    QTest::newRow("tax code, blanks disappear") << "txtCodFisc" << " ab c " << "ABC";
    QTest::newRow("tax code, accented letters kept") << "txtCodFisc" << "àb" << "àB";
    QTest::newRow("tax code, 17th refused") << "txtCodFisc" << "RSSMRA80A01D704XY" << "RSSMRA80A01D704X";
    // The VAT number keeps only digits, up to 11 of them.
    QTest::newRow("VAT number, letters swallowed") << "txtPartitaIva" << "12a3b4" << "1234";
    QTest::newRow("VAT number, blanks and signs swallowed") << "txtPartitaIva" << "1 2-3.4" << "1234";
    QTest::newRow("VAT number, 12th refused") << "txtPartitaIva" << "012345678901" << "01234567890";
    // The subject keeps its blanks while typing; they are trimmed only when the case is saved.
    QTest::newRow("subject kept as typed") << "txtOggetto" << " Perché sì " << " Perché sì ";
    // The remaining boxes just stop at their length limit.
    QTest::newRow("state, free text cut at 30") << "txtStato" << QString(31, u's') << QString(30, u's');
    QTest::newRow("protocol cut at 30") << "txtProtocollo" << QString(31, u'7') << QString(30, u'7');
    QTest::newRow("postcode cut at 5") << "txtCapRes" << "001234" << "00123";
    QTest::newRow("main documents cut at 250") << "txtDocumenti" << QString(251, u'd') << QString(250, u'd');
}

void FrmPraticaTest::typingRules()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    type(box, typed);
    QCOMPARE(textOf(box), expected);
}

void FrmPraticaTest::tabAndEnterInVatNumber()
{
    type("txtPartitaIva", "123");
    // Tab neither moves the focus out of txtPartitaIva nor inserts anything.
    QTest::keyClick(child("txtPartitaIva"), Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("txtPartitaIva"));
    QCOMPARE(textOf("txtPartitaIva"), QStringLiteral("123"));
    // Editing keys still work. From "123", Backspace gives "12", Left puts the cursor between 1
    // and 2, and "9" gives "192".
    QTest::keyClick(child("txtPartitaIva"), Qt::Key_Backspace);
    QTest::keyClick(child("txtPartitaIva"), Qt::Key_Left);
    QTest::keyClicks(child("txtPartitaIva"), "9");
    QCOMPARE(textOf("txtPartitaIva"), QStringLiteral("192"));
    // Enter moves on to txtSaldati, the next box in the ring.
    QTest::keyClick(child("txtPartitaIva"), Qt::Key_Return);
    QCOMPARE(focusName(), QStringLiteral("txtSaldati"));
}

// Enter walks the twenty boxes and comes back to the first; only the box
// with the focus shows its highlight.
void FrmPraticaTest::enterRingAndHighlight()
{
    child("txtOggetto")->setFocus();
    QTRY_COMPARE(focusName(), QStringLiteral("txtOggetto"));
    QStringList visited{focusName()};
    for (int i = 0; i < kRing.size(); ++i) {
        // Even steps press Return and odd steps press Enter, so both keys drive the chain; after
        // each step only the focused box's frame may be visible.
        QTest::keyClick(QApplication::focusWidget(), i % 2 ? Qt::Key_Enter : Qt::Key_Return);
        visited << focusName();
        for (const QString &box : kRing) {
            const bool shown = child<QFrame>(QStringLiteral("eff") + box.mid(3))->isVisible();
            QVERIFY2(shown == (box == visited.last()), qPrintable(box));
        }
    }
    // Twenty presses from txtOggetto visit the other nineteen boxes in ring order and end on
    // txtOggetto again.
    QCOMPARE(visited, kRing + QStringList{"txtOggetto"});
    QVERIFY(textOf("txtOggetto").isEmpty()); // Enter typed nothing
}

void FrmPraticaTest::comboSelectionResetOnFocus_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("item");
    QTest::newRow("state") << "txtStato" << "Sospesa";
    QTest::newRow("province") << "txtProvRes" << "RM";
}

void FrmPraticaTest::comboSelectionResetOnFocus()
{
    QFETCH(QString, combo);
    QFETCH(QString, item);
    auto *box = child<QComboBox>(combo);
    // Selects an item, then moves the focus away so that the combo box can receive it again.
    box->setCurrentIndex(box->findText(item));
    QVERIFY(box->currentIndex() >= 0);
    child("txtOggetto")->setFocus();
    QTRY_COMPARE(focusName(), QStringLiteral("txtOggetto"));

    // Focus arriving by Tab clears the selection, making the index -1, but keeps the item's text
    // in the editor.
    box->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(focusName(), combo);
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(box->currentText(), item);
}

// ---------------------------------------------------------------------------

void FrmPraticaTest::navigation_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("start"); // "" blank screen, "first" or "last"
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("oggetto"); // "(edited)": the screen was left as it was
    QTest::addColumn<QString>("message");

    // An empty archive gives kEmptyArchive for every command and leaves the edited screen alone.
    const QString empty = kEmptyArchive;
    QTest::newRow("first, empty archive") << 0 << "" << "cmdPrimo" << "" << "(edited)" << empty;
    QTest::newRow("previous, empty archive") << 0 << "" << "cmdIndietro" << "" << "(edited)" << empty;
    QTest::newRow("next, empty archive") << 0 << "" << "cmdAvanti" << "" << "(edited)" << empty;
    QTest::newRow("last, empty archive") << 0 << "" << "cmdUltimo" << "" << "(edited)" << empty;
    // From a blank screen with no position, Avanti, Indietro and Primo all load record 1, and
    // Ultimo loads the last record.
    QTest::newRow("next from a blank screen") << 3 << "" << "cmdAvanti" << "1" << "Pratica 1" << "";
    QTest::newRow("previous from a blank screen") << 3 << "" << "cmdIndietro" << "1" << "Pratica 1" << "";
    QTest::newRow("first from a blank screen") << 3 << "" << "cmdPrimo" << "1" << "Pratica 1" << "";
    QTest::newRow("last from a blank screen") << 3 << "" << "cmdUltimo" << "3" << "Pratica 3" << "";
    // At either end, a step past it leaves the screen as edited and shows no message; a single
    // record counts as both ends.
    QTest::newRow("previous at the first") << 3 << "first" << "cmdIndietro" << "1" << "(edited)" << "";
    QTest::newRow("next at the last") << 3 << "last" << "cmdAvanti" << "3" << "(edited)" << "";
    QTest::newRow("next from the first") << 3 << "first" << "cmdAvanti" << "2" << "Pratica 2" << "";
    QTest::newRow("previous from the last") << 3 << "last" << "cmdIndietro" << "2" << "Pratica 2" << "";
    QTest::newRow("first from the last") << 3 << "last" << "cmdPrimo" << "1" << "Pratica 1" << "";
    QTest::newRow("last from the first") << 3 << "first" << "cmdUltimo" << "3" << "Pratica 3" << "";
    QTest::newRow("single record, next at it") << 1 << "first" << "cmdAvanti" << "1" << "(edited)" << "";
}

void FrmPraticaTest::navigation()
{
    QFETCH(int, records);
    QFETCH(QString, start);
    QFETCH(QString, button);
    QFETCH(QString, position);
    QFETCH(QString, oggetto);
    QFETCH(QString, message);

    QList<QByteArray> archive;
    for (int k = 1; k <= records; ++k)
        archive << CF::Hand().put(CF::kOggetto, QByteArray("Pratica ") + QByteArray::number(k)).bytes();
    // With zero records no file is written, so the first command meets a missing archive.
    if (records > 0)
        writeArchive(archive);
    if (start == u"first")
        click("cmdPrimo");
    else if (start == u"last")
        click("cmdUltimo");
    auto *box = child<QLineEdit>("txtOggetto");
    // "(edited)" shows whether a command loaded a record or left the screen alone.
    box->setText(QStringLiteral("(edited)"));
    // Drops any earlier messages, so only the pressed command's own message is compared.
    m_platform->messages.clear();

    click(button);
    QCOMPARE(textOf("lblPosizione"), position);
    QCOMPARE(box->text(), oggetto);
    QCOMPARE(m_platform->messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty())
        QCOMPARE(m_platform->messages.lastKind(), Kind::Information);
    // A missing archive is created empty by the first look at it.
    QVERIFY(m_data->exists(kFile));
    // Navigation never writes records, so the size stays records × 5075, and zero bytes for an
    // empty archive.
    QCOMPARE(m_data->read(kFile).size(), records * 5075);
}

void FrmPraticaTest::caseFolderNeedsStoredCase()
{
    // Without a stored case, cmdCartella warns and does not even create the archive.
    click("cmdCartella");
    QCOMPARE(m_platform->messages.texts(), QStringList{kFolderWarning});
    QCOMPARE(m_platform->messages.lastKind(), Kind::Warning);
    QVERIFY(!m_data->exists(kFile));

    fillMandatory();
    click("cmdSalva");
    m_platform->messages.clear();
    QString folderOf;
    whenModal([&](QWidget *modal) {
        if (modal->objectName() == u"frmCartella")
            folderOf = modal->findChild<QLabel *>(QStringLiteral("lblMemory"))->text();
        // Every modal window is closed so that the click returns; only frmCartella's lblMemory is
        // read, and it must hold the case position "1".
        modal->close();
    });
    click("cmdCartella");
    QVERIFY(m_platform->messages.shown.isEmpty());
    QCOMPARE(folderOf, QStringLiteral("1")); // the folder dialog for the stored case

    // After cmdNuovo the screen has no position again, so the warning returns.
    click("cmdNuovo");
    click("cmdCartella");
    QCOMPARE(m_platform->messages.texts(), QStringList{kFolderWarning});
}

void FrmPraticaTest::checkButtonsOpenTheirDialog_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("dialogBox");
    QTest::addColumn<QString>("passed");
    QTest::newRow("personal tax code") << "txtCodFisc" << "rssmra80a01d704x" << "btnCodFisc"
                                       << "frmCodFisc" << "txtCodFisc" << "RSSMRA80A01D704X";
    // Where a tax code of digits or an empty one goes: tst_checkdialogs,
    // for the three record windows at once.
    QTest::newRow("VAT number") << "txtPartitaIva" << "12345678903" << "btnPartitaIva"
                                << "frmPartitaIva" << "txtPartitaIva" << "12345678903";
}

void FrmPraticaTest::checkButtonsOpenTheirDialog()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QFETCH(QString, dialogBox);
    QFETCH(QString, passed);

    // The box applies its own typing rules, so the tax code is already upper-case before the
    // button is pressed.
    type(box, typed);
    QString seenDialog;
    QString seenText;
    bool ownedByScreen = false;
    // Records which dialog opened, what its box holds and whether the screen is its parent, then
    // closes it so the click returns.
    whenModal([&](QWidget *modal) {
        seenDialog = modal->objectName();
        if (auto *edit = modal->findChild<QLineEdit *>(dialogBox))
            seenText = edit->text();
        ownedByScreen = modal->parentWidget() == m_screen.get();
        modal->close();
    });
    click(button);
    QCOMPARE(seenDialog, dialog);
    QCOMPARE(seenText, passed);
    QVERIFY(ownedByScreen);
    QCOMPARE(textOf(box), typed.toUpper()); // nothing comes back
}

QTEST_MAIN(FrmPraticaTest)
#include "tst_frmpratica.moc"

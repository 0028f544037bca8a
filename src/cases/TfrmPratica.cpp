/*
 * Builds the case archive window: a command bar, a record form in five sections, and hidden labels
 * for the document lines and attachment slots. The constructor hands the widgets to a RecordForm
 * and gives a RecordNavigator the position label, the archive file name, the form and a byte
 * buffer; the navigator then does the moves and saves. The position label is the shared state. It
 * is empty on a new case and set by showRecord, and cmdCartellaClick checks it before opening the
 * folder dialog. Other dialogs talk back through documentLines/setDocumentLines, the attachment
 * slot pair, showRecord and importRecord.
 */
#include "cases/TfrmPratica.h"

#include "ui/ArchiveKit.h"
#include "storage/Formats.h"
#include "ui/KeyRules.h"
#include "cases/CaseHelp.h"
#include "cases/CaseOutput.h"
#include "cases/SchedaPratica.h"
#include "cases/TfrmCartella.h"
#include "cases/TfrmDettagli.h"
#include "clients/TfrmAllegaCartella.h"
#include "cases/TfrmTrovaPratica.h"
#include "cases/TfrmUrgenti.h"
#include "checks/CheckDialogs.h"
#include "clients/Provinces.h"
#include "clients/SchedaCliente.h"
#include "clients/TfrmTrovaClienti.h"
#include "cases/TfrmExpPratiche.h"
#include "platform/Platform.h"
#include "output/RecordPrintouts.h"
#include "ui/RecordForm.h"
#include "storage/RecordCursor.h"
#include "ui/RecordNavigator.h"
#include "ui/TfrmGuida.h"
#include "storage/Text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace dossiera {

namespace {

// Message passed to the navigator's save.
const QString kAppended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
// The four "Needs" messages are checked by cmdSalvaClick in the order they are listed here.
const QString kNeedsOggetto = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare l'oggetto della pratica.");
const QString kNeedsProtocollo = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il numero di protocollo della pratica.");
const QString kNeedsApertura = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare la data di apertura della pratica.");
const QString kNeedsCliente = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il nome del Cliente.");
// Checked here, before the folder dialog is created, so an unsaved case never reaches it.
const QString kFolderNeedsStoredCase = QStringLiteral(
    "Attenzione: l'abbinamento di una cartella ad una pratica può avvenire soltanto dopo che la "
    "scheda è stata inserita in archivio.");
// Hint shared by the two "today" buttons next to the date boxes.
const QString kToday = QStringLiteral("Inserisci la data corrente.");


// The text a mandatory box holds (an edit box or the editor of a combo).
QString textOf(const QWidget *box)
{
    // The combo branch covers boxes built by comboEdit. Any other widget yields an empty string,
    // which cmdSalvaClick treats as a missing value.
    if (auto *edit = qobject_cast<const QLineEdit *>(box))
        return edit->text();
    if (auto *combo = qobject_cast<const QComboBox *>(box))
        return combo->currentText();
    return {};
}

// Width that shows `sample` in full inside an edit box.
int boxWidthFor(const QWidget *box, const QString &sample)
{
    // Adds a fixed 24 pixels to the sample's text advance; for example, an 80-pixel sample gives a
    // width of 104.
    return box->fontMetrics().horizontalAdvance(sample) + 24;
}


// The grid is installed directly on the group box, so each section owns its layout.
QGridLayout *sectionGrid(QGroupBox *section)
{
    auto *grid = new QGridLayout(section);
    grid->setContentsMargins(8, 10, 8, 6);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    return grid;
}

} // namespace

// m_buffer is built with the case layout before anything else, so it can hold any case record.
TfrmPratica::TfrmPratica(QWidget *parent)
    : ArchiveWindow(parent), m_buffer(SchedaPratica::layout())
{
    setObjectName(QStringLiteral("frmPratica"));
    setWindowTitle(QStringLiteral(" Dossiera - Archivio Pratiche"));
    // Dates "dd/mm/yyyy" and the decimal comma, whatever the system's settings.
    Formats::applyProcessFormats();
    // Must run before RecordForm and RecordNavigator are made: it creates the widgets the form
    // binds and assigns m_position, which the navigator takes as an argument.
    buildControls();
    m_form = std::make_unique<RecordForm>(this, SchedaPratica::layout());
    m_navigator = std::make_unique<RecordNavigator>(this, m_position, SchedaPratica::fileName(),
                                                    *m_form, m_buffer);
}

// Defined here, where RecordForm and RecordNavigator are complete types, as the std::unique_ptr
// members require.
TfrmPratica::~TfrmPratica() = default;

void TfrmPratica::buildControls()
{
    using namespace ArchiveKit;

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(10, 6, 10, 8);
    root->setSpacing(8);

    m_info = hintStrip(this, QStringLiteral("Pronto per stampare una nuova scheda..."));
    KeyRules::clearHintOver(m_info, this);

    // Command bar, in the order the office is used to.
    auto *bar = new ArchiveKit::CommandBar(this, m_info);
    // Names and picture keys are passed as Latin-1 views, so they must be plain ASCII literals.
    auto add = [&](const char *name, const char *picture, const QString &caption, const QString &hint) {
        return bar->add(QLatin1StringView(name), QLatin1StringView(picture), caption, hint);
    };
    QToolButton *cmdNuovo = add("cmdNuovo", "nuovo", QStringLiteral("Nuovo"),
        QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda."));
    QToolButton *cmdSalva = add("cmdSalva", "salva", QStringLiteral("Salva"),
        QStringLiteral("Salva la scheda corrente in archivio."));
    bar->addSeparator();
    QToolButton *cmdTrova = add("cmdTrova", "trova", QStringLiteral("Trova"),
                                QStringLiteral("Trova una scheda in archivio."));
    QToolButton *cmdAllega = add("cmdAllega", "allega", QStringLiteral("Allega"),
        QStringLiteral("Allega file alla scheda corrente."));
    QToolButton *cmdCartella = add("cmdCartella", "cartella", QStringLiteral("Cartella"),
        QStringLiteral("Gestisci la cartella abbinata alla scheda corrente."));
    bar->addSeparator();
    QToolButton *cmdAnteprima = add("cmdAnteprima", "anteprima", QStringLiteral("Anteprima"),
        QStringLiteral("Visualizza l'anteprima di stampa."));
    QToolButton *cmdStampa = add("cmdStampa", "stampa", QStringLiteral("Stampa"),
        QStringLiteral("Stampa la scheda corrente."));
    QToolButton *cmdUrgente = add("cmdUrgente", "urgenti", QStringLiteral("Urgenti"),
        QStringLiteral("Visualizza il riepilogo delle pratiche urgenti."));
    bar->addStretch();
    QToolButton *cmdPrimo = add("cmdPrimo", "primo", QStringLiteral("Prima"),
        QStringLiteral("Visualizza la prima scheda in archivio."));
    QToolButton *cmdIndietro = add("cmdIndietro", "indietro", QStringLiteral("Precedente"),
        QStringLiteral("Visualizza la scheda precedente in archivio."));
    // The position label sits between "Precedente" and "Successiva"; the same label is later
    // handed to RecordNavigator.
    m_position = positionLabel(bar);
    m_position->setToolTip(QStringLiteral("Posizione della scheda in archivio"));
    bar->addWidget(m_position);
    QToolButton *cmdAvanti = add("cmdAvanti", "avanti", QStringLiteral("Successiva"),
        QStringLiteral("Visualizza la scheda successiva in archivio."));
    QToolButton *cmdUltimo = add("cmdUltimo", "ultimo", QStringLiteral("Ultima"),
        QStringLiteral("Visualizza l'ultima scheda in archivio."));
    bar->addStretch();
    QToolButton *cmdExcel = add("cmdExcel", "esporta", QStringLiteral("Esporta"),
        QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel."));
    QToolButton *cmdGuida = add("cmdGuida", "guida", QStringLiteral("Guida"),
        QStringLiteral("Visualizza la guida in linea."));
    connect(cmdGuida, &QToolButton::clicked, this, [this] { TfrmGuida::showTopic(this, CaseHelp::topic()); });
    QToolButton *cmdEsci = add("cmdEsci", "esci", QStringLiteral("Esci"),
        QStringLiteral("Esci dalla schermata di lavoro corrente."));
    root->addWidget(bar);

    // The record, in five sections.
    auto *sheet = new QWidget(this);
    sheet->setObjectName(QStringLiteral("panScheda"));
    KeyRules::clearHintOver(m_info, sheet);
    auto *sections = new QGridLayout(sheet);
    sections->setContentsMargins(0, 0, 0, 0);
    sections->setHorizontalSpacing(10);
    sections->setVerticalSpacing(6);
    sections->setColumnStretch(0, 1);
    sections->setColumnStretch(1, 1);
    // Each call creates a titled group box, places it at (row, column) spanning `span` columns of
    // the sheet grid, and returns that box's own grid for its fields.
    auto newSection = [&](const QString &title, int row, int column, int span = 1) {
        QGroupBox *box = section(sheet, title);
        KeyRules::clearHintOver(m_info, box);
        sections->addWidget(box, row, column, 1, span);
        return sectionGrid(box);
    };

    // Dati della pratica.
    QGridLayout *pratica = newSection(QStringLiteral("Dati della pratica"), 0, 0, 2);
    m_oggetto = edit(this, QStringLiteral("txtOggetto"), 250);
    QLineEdit *tipologia = edit(this, QStringLiteral("txtTipologia"), 50);
    m_protocollo = edit(this, QStringLiteral("txtProtocollo"), 30);
    m_apertura = edit(this, QStringLiteral("txtApertura"), 10);
    m_chiusura = edit(this, QStringLiteral("txtChiusura"), 10);
    m_stato = comboEdit(this, QStringLiteral("txtStato"), 30, SchedaPratica::suggestedStates());
    // Both date boxes are centred and sized from an 11-character sample, one more than the 10
    // characters of dd/mm/yyyy, so a full date fits.
    for (QLineEdit *date : {m_apertura, m_chiusura}) {
        date->setAlignment(Qt::AlignCenter);
        date->setFixedWidth(boxWidthFor(date, QStringLiteral("00/00/00000")));
    }
    QToolButton *impApertura = smallCommand(this, QStringLiteral("impApertura"), QStringLiteral("oggi"),
                                            kToday, m_info);
    QToolButton *impChiusura = smallCommand(this, QStringLiteral("impChiusura"), QStringLiteral("oggi"),
                                            kToday, m_info);
    addField(pratica, 0, 0, QStringLiteral("Oggetto pratica:"), m_oggetto, 5);
    addField(pratica, 1, 0, QStringLiteral("Tipologia:"), tipologia);
    addField(pratica, 1, 1, QStringLiteral("Protocollo n."), m_protocollo);
    ArchiveKit::addField(pratica, 1, 2, QStringLiteral("Data apertura:"), m_apertura, 1, {impApertura}, false);
    ArchiveKit::addField(pratica, 1, 3, QStringLiteral("Data chiusura:"), m_chiusura, 1, {impChiusura}, false);
    addField(pratica, 1, 4, QStringLiteral("Stato avanzamento:"), m_stato);
    pratica->setColumnStretch(0, 3);
    pratica->setColumnStretch(1, 2);
    pratica->setColumnStretch(4, 2);

    // Documenti e uffici.
    QGridLayout *documenti = newSection(QStringLiteral("Documenti e uffici"), 1, 0);
    QLineEdit *txtDocumenti = edit(this, QStringLiteral("txtDocumenti"), 250);
    // Built directly rather than through a helper, so the cursor and hint are set by hand.
    auto *btnElenco = new QPushButton(QIcon(commandPicture(QStringLiteral("elenco"))),
                                      QStringLiteral("Elenco documenti associati a pratica"), this);
    btnElenco->setObjectName(QStringLiteral("btnElenco"));
    btnElenco->setCursor(Qt::PointingHandCursor);
    KeyRules::hint(m_info, btnElenco,
                   QStringLiteral("Visualizza l'elenco dettagliato dei documenti associati alla pratica."));
    QLineEdit *uffici = edit(this, QStringLiteral("txtUffici"), 250);
    QLineEdit *consulente = edit(this, QStringLiteral("txtConsulente"), 50);
    ArchiveKit::addField(documenti, 0, 0, QStringLiteral("Documenti principali:"), txtDocumenti, 1, {btnElenco});
    addField(documenti, 1, 0, QStringLiteral("Uffici interessati:"), uffici);
    addField(documenti, 2, 0, QStringLiteral("Consulente o curatore:"), consulente);
    documenti->setRowStretch(3, 1);

    // Dati del Cliente.
    QGridLayout *cliente = newSection(QStringLiteral("Dati del Cliente"), 1, 1);
    m_cliente = edit(this, QStringLiteral("txtCliente"), 50);
    QToolButton *impCliente = smallCommand(this, QStringLiteral("impCliente"), QStringLiteral("importa"),
        QStringLiteral("Importa i dati dall'archivio anagrafico dei Clienti."), m_info);
    QLineEdit *recapito = edit(this, QStringLiteral("txtRecapito"), 50);
    QLineEdit *indirizzo = edit(this, QStringLiteral("txtIndirizzoRes"), 50);
    QLineEdit *comune = edit(this, QStringLiteral("txtComuneRes"), 50);
    m_provRes = comboEdit(this, QStringLiteral("txtProvRes"), 2, Provinces::codes());
    // Sized from three wide letters for a two-letter code, plus 16 pixels more than a plain edit
    // box gets.
    m_provRes->setFixedWidth(boxWidthFor(m_provRes, QStringLiteral("WWW")) + 16);
    QLineEdit *cap = edit(this, QStringLiteral("txtCapRes"), 5);
    cap->setFixedWidth(boxWidthFor(cap, QStringLiteral("000000")));
    m_codFisc = edit(this, QStringLiteral("txtCodFisc"), 16);
    // The sample is 17 characters for a 16-character field.
    m_codFisc->setFixedWidth(boxWidthFor(m_codFisc, QStringLiteral("WWWWWW00W00W000WW")));
    QToolButton *btnCodFisc = smallCommand(this, QStringLiteral("btnCodFisc"), QStringLiteral("controlla"),
                                           QStringLiteral("Controlla il codice fiscale."), m_info);
    m_partitaIva = edit(this, QStringLiteral("txtPartitaIva"), 11);
    // The sample is 13 digits for an 11-digit field.
    m_partitaIva->setFixedWidth(boxWidthFor(m_partitaIva, QStringLiteral("0000000000000")));
    QToolButton *btnPartitaIva = smallCommand(this, QStringLiteral("btnPartitaIva"),
        QStringLiteral("controlla"), QStringLiteral("Controlla il numero di partita IVA."), m_info);
    ArchiveKit::addField(cliente, 0, 0, QStringLiteral("Cognome e nome o ragione sociale Cliente:"), m_cliente, 1, {impCliente});
    addField(cliente, 0, 1, QStringLiteral("Recapito preferenziale:"), recapito, 3);
    addField(cliente, 1, 0, QStringLiteral("Via / Piazza e numero civico:"), indirizzo);
    addField(cliente, 1, 1, QStringLiteral("Comune di residenza:"), comune);
    addField(cliente, 1, 2, QStringLiteral("Prov."), m_provRes);
    addField(cliente, 1, 3, QStringLiteral("CAP:"), cap);
    ArchiveKit::addField(cliente, 2, 0, QStringLiteral("Codice fiscale:"), m_codFisc, 1, {btnCodFisc}, false);
    ArchiveKit::addField(cliente, 2, 1, QStringLiteral("Partita IVA:"), m_partitaIva, 3, {btnPartitaIva}, false);
    cliente->setColumnStretch(0, 3);
    cliente->setColumnStretch(1, 2);
    cliente->setRowStretch(3, 1);

    // Pagamenti.
    QGridLayout *pagamenti = newSection(QStringLiteral("Pagamenti"), 2, 0);
    QLineEdit *saldati = edit(this, QStringLiteral("txtSaldati"), 250);
    QLineEdit *sospesi = edit(this, QStringLiteral("txtSospesi"), 250);
    addField(pagamenti, 0, 0, QStringLiteral("Pagamenti saldati:"), saldati);
    addField(pagamenti, 1, 0, QStringLiteral("Pagamenti da effettuare:"), sospesi);
    pagamenti->setRowStretch(2, 1);

    // Note.
    QGridLayout *note = newSection(QStringLiteral("Note"), 2, 1);
    QLineEdit *txtNote = edit(this, QStringLiteral("txtNote"), 250);
    m_urgente = new QCheckBox(QStringLiteral("Pratica urgente"), this);
    m_urgente->setObjectName(QStringLiteral("chkUrgente"));
    m_urgente->setStyleSheet(QStringLiteral("QCheckBox { color: #9b2c2c; font-weight: bold; }"));
    KeyRules::hint(m_info, m_urgente, QStringLiteral("Contrassegna la pratica come urgente."));
    addField(note, 0, 0, QStringLiteral("Note:"), txtNote);
    note->addWidget(m_urgente, 1, 0);
    note->setRowStretch(2, 1);

    root->addWidget(sheet);
    root->addStretch(1);
    root->addWidget(m_info);

    // What the screen holds without showing it.
    for (int line = 1; line <= SchedaPratica::kDocumentLines; ++line)
        m_docLines << hiddenLabel(this, QStringLiteral("lbl") + SchedaPratica::documentField(line));
    // Attachment labels are created as all lblFile slots first, then all lblDesc slots, each
    // numbered with two digits, e.g. lblFile01 and lblDesc01. m_attachments keeps that order.
    for (const char *prefix : {"lblFile", "lblDesc"}) {
        for (int slot = 1; slot <= SchedaPratica::kAttachments; ++slot)
            m_attachments << hiddenLabel(this, QLatin1StringView(prefix)
                                                   + QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0')));
    }

    // Keyboard rules.
    KeyRules::enterRing({m_oggetto, tipologia, m_protocollo, m_apertura, m_chiusura, m_stato,
                         txtDocumenti, uffici, consulente, m_cliente, recapito, indirizzo, comune,
                         m_provRes, cap, m_codFisc, m_partitaIva, saldati, sospesi, txtNote});
    // For the tax code and the province combo's editor, typed letters are turned to upper case and
    // whitespace is trimmed as the user types.
    for (QLineEdit *box : {m_codFisc, m_provRes->lineEdit()}) {
        KeyRules::upperCaseTyping(box);
        KeyRules::trimWhileTyping(box);
    }
    KeyRules::digitsOnly(m_partitaIva, /*swallowTab=*/true);
    // Applied to both combos, the state combo and the province combo.
    KeyRules::resetSelectionOnFocus(m_stato);
    KeyRules::resetSelectionOnFocus(m_provRes);

    // Commands of this issue; search, attachments, folder dialog, urgent list,
    // client import, export, printing and help are connected as they arrive.
    connect(cmdNuovo, &QToolButton::clicked, this, &TfrmPratica::cmdNuovoClick);
    connect(cmdSalva, &QToolButton::clicked, this, &TfrmPratica::cmdSalvaClick);
    connect(cmdAllega, &QToolButton::clicked, this, &TfrmPratica::cmdAllegaClick);
    connect(cmdCartella, &QToolButton::clicked, this, &TfrmPratica::cmdCartellaClick);
    connect(cmdPrimo, &QToolButton::clicked, this, &TfrmPratica::cmdPrimoClick);
    connect(cmdIndietro, &QToolButton::clicked, this, &TfrmPratica::cmdIndietroClick);
    connect(cmdAvanti, &QToolButton::clicked, this, &TfrmPratica::cmdAvantiClick);
    connect(cmdUltimo, &QToolButton::clicked, this, &TfrmPratica::cmdUltimoClick);
    // "Esci" just closes the window; no save is attempted.
    connect(cmdEsci, &QToolButton::clicked, this, &TfrmPratica::close);
    connect(cmdExcel, &QToolButton::clicked, this, &TfrmPratica::cmdExcelClick);
    connect(impApertura, &QToolButton::clicked, this, &TfrmPratica::impAperturaClick);
    connect(impChiusura, &QToolButton::clicked, this, &TfrmPratica::impChiusuraClick);
    connect(btnElenco, &QPushButton::clicked, this, &TfrmPratica::btnElencoClick);
    connect(btnCodFisc, &QToolButton::clicked, this, &TfrmPratica::btnCodFiscClick);
    connect(btnPartitaIva, &QToolButton::clicked, this, &TfrmPratica::btnPartitaIvaClick);
    connect(cmdTrova, &QToolButton::clicked, this, &TfrmPratica::cmdTrovaClick);
    connect(cmdUrgente, &QToolButton::clicked, this, &TfrmPratica::cmdUrgenteClick);
    connect(impCliente, &QToolButton::clicked, this, &TfrmPratica::impClienteClick);
    // Printouts of the case as shown, saved or not.
    using RecordPrintouts::Action;
    connect(cmdStampa, &QToolButton::clicked, this,
            [this] { RecordPrintouts::card(this, CaseOutput::card, Action::Print); });
    connect(cmdAnteprima, &QToolButton::clicked, this,
            [this] { RecordPrintouts::card(this, CaseOutput::card, Action::Preview); });
}

void TfrmPratica::showEvent(QShowEvent *event)
{
    // Opened from the start menu: always a blank new case. A window brought
    // back from the task bar keeps what it held.
    if (!event->spontaneous())
        clearScreen();
    // Clearing happens before the base handler, so the window appears already blank.
    ArchiveWindow::showEvent(event);
}

// Resets the screen to a new, unsaved case.
void TfrmPratica::clearScreen()
{
    // An empty record of the case layout clears every bound box and hidden label, including the
    // document lines and attachment slots.
    m_form->show(Record(SchedaPratica::layout())); // every box and hidden label empty
    m_urgente->setChecked(false);
    // Both combos get index -1 and an empty edit text, so no list entry stays selected.
    for (QComboBox *combo : {m_stato, m_provRes}) {
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
    }
    // An empty position marks the case as not stored, which blocks the folder dialog until a save.
    m_position->clear();
    m_oggetto->setFocus(Qt::OtherFocusReason);
}

// Returns one trimmed text per hidden document label, in line order; TfrmDettagli fills its boxes
// from this.
QStringList TfrmPratica::documentLines() const
{
    QStringList lines;
    for (const QLabel *line : m_docLines)
        lines << Text::trimmed(line->text());
    return lines;
}

// Missing entries clear their label and extra entries are ignored. Each entry is trimmed, e.g. "
// Atto  " becomes "Atto".
void TfrmPratica::setDocumentLines(const QStringList &lines)
{
    for (qsizetype i = 0; i < m_docLines.size(); ++i)
        m_docLines.at(i)->setText(i < lines.size() ? Text::trimmed(lines.at(i)) : QString());
}

// Reads the slots from m_attachments, which holds all file labels followed by all description
// labels.
AttachmentSlots TfrmPratica::attachmentSlots() const
{
    return attachmentSlotsOf(m_attachments);
}

void TfrmPratica::setAttachmentSlots(const AttachmentSlots &values)
{
    setAttachmentLabels(m_attachments, values);
}

// The check compares layout objects by address, so only records built on SchedaPratica::layout()
// itself are accepted; anything else is silently ignored.
void TfrmPratica::showRecord(const Record &record, int position)
{
    if (&record.layout() != &SchedaPratica::layout())
        return;
    // The bytes are copied into m_buffer, so the caller's record may go away once this returns.
    m_buffer.setBytes(record.bytes());
    m_form->show(m_buffer);
    // The shown position becomes the label text, e.g. 7 becomes "7"; cmdCartellaClick later checks
    // this text.
    m_position->setText(QString::number(position));
}

// Copies the client's contact and tax fields into the matching boxes. Fields not in this list, and
// anything else on the screen, are left as they were.
void TfrmPratica::importRecord(const Record &client)
{
    // Only records on SchedaClienti's layout object are accepted; any other record is ignored.
    if (&client.layout() != &SchedaCliente::layout())
        return;
    for (const char16_t *field : {u"Cliente", u"Recapito", u"IndirizzoRes", u"ComuneRes", u"ProvRes",
                                  u"CapRes", u"CodFisc", u"PartitaIva"}) {
        const QString name = QString::fromUtf16(field);
        const QString text = Text::trimmed(client.text(name));
        // The widget name is "txt" plus the field name, e.g. "ProvRes" maps to the combo
        // txtProvRes, which gets edit text. A field with no matching widget is skipped.
        if (auto *box = findChild<QLineEdit *>(QStringLiteral("txt") + name))
            box->setText(text);
        else if (auto *combo = findChild<QComboBox *>(QStringLiteral("txt") + name))
            combo->setEditText(text);
    }
}

void TfrmPratica::cmdTrovaClick()
{
    // Modal search dialog on the stack, destroyed when exec returns.
    TfrmTrovaPratica search(this);
    search.setMemory(QStringLiteral("pratica"));
    search.exec();
}

void TfrmPratica::cmdUrgenteClick()
{
    TfrmUrgenti list(this);
    list.exec();
}

void TfrmPratica::impClienteClick()
{
    TfrmTrovaClienti search(this);
    search.setMemory(QStringLiteral("pratica"));
    search.exec();
}

// Same as the first showing, except that the opening date is stamped with today.
void TfrmPratica::cmdNuovoClick()
{
    clearScreen();
    m_apertura->setText(Formats::date(Platform::clock().today()));
}

// Checks subject, protocol, opening date and client, in that order. Example: the subject is filled
// but the protocol holds "  ". Trimming makes it empty, so the protocol message appears, focus
// moves to that box, and the date and client are not checked. Only when all four are non-blank
// does the navigator save.
void TfrmPratica::cmdSalvaClick()
{
    const std::pair<QWidget *, const QString *> mandatory[] = {
        {m_oggetto, &kNeedsOggetto},
        {m_protocollo, &kNeedsProtocollo},
        {m_apertura, &kNeedsApertura},
        {m_cliente, &kNeedsCliente},
    };
    for (const auto &[box, message] : mandatory) {
        if (Text::trimmed(textOf(box)).isEmpty()) {
            Platform::messages().warning(this, *message);
            box->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    m_navigator->save(kAppended);
}

// The four moves are delegated to RecordNavigator, which owns the cursor over the archive file.
void TfrmPratica::cmdPrimoClick() { m_navigator->first(); }
void TfrmPratica::cmdIndietroClick() { m_navigator->previous(); }
void TfrmPratica::cmdAvantiClick() { m_navigator->next(); }
void TfrmPratica::cmdUltimoClick() { m_navigator->last(); }

void TfrmPratica::cmdCartellaClick()
{
    // A case's folder is named after its position, so the case must be stored.
    if (!RecordCursor::isStored(m_position->text())) {
        Platform::messages().warning(this, kFolderNeedsStoredCase);
        return;
    }
    // Heap dialog owned by unique_ptr, destroyed when this method returns after exec.
    auto dialog = std::make_unique<TfrmCartella>(this);
    // The position is the label text exactly as shown; the dialog trims it.
    dialog->setCasePosition(m_position->text());
    dialog->exec();
}

void TfrmPratica::cmdAllegaClick()
{
    auto dialog = std::make_unique<TfrmAllegaCartella>(this);
    // The dialog gets this screen, whose attachment slot accessors it can use.
    dialog->editFor(QStringLiteral("pratica"), this);
    dialog->exec();
}

// Overwrites whatever date was typed with today's date in the process format.
void TfrmPratica::impAperturaClick()
{
    m_apertura->setText(Formats::date(Platform::clock().today()));
}

// Same as the opening date, for the closing date.
void TfrmPratica::impChiusuraClick()
{
    m_chiusura->setText(Formats::date(Platform::clock().today()));
}

void TfrmPratica::btnElencoClick()
{
    auto dialog = std::make_unique<TfrmDettagli>(this);
    // The dialog reads and writes this screen's hidden document lines; nothing is saved until the
    // next cmdSalvaClick.
    dialog->editFor(this);
    dialog->exec();
}

void TfrmPratica::btnCodFiscClick()
{
    // The box text is passed untrimmed, as shown.
    CheckDialogs::taxCode(this, m_codFisc->text());
}

void TfrmPratica::btnPartitaIvaClick()
{
    // The box text is passed as shown; digitsOnly restricts what can be typed.
    CheckDialogs::vatNumber(this, m_partitaIva->text());
}

void TfrmPratica::cmdExcelClick()
{
    // Modal export dialog on the stack, destroyed when exec returns.
    TfrmExpPratiche dialog(this);
    dialog.exec();
}

} // namespace dossiera

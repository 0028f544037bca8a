/*
 * The client record window: a command bar above three columns of sections whose boxes are named
 * after the fields of the SchedaCliente layout, "txt" plus the field name. Once every box exists,
 * RecordForm moves values between the boxes and the record buffer m_buffer, and RecordNavigator
 * uses the buffer and the position label to move through, find and save records. showRecord loads
 * a record into that buffer; Nuovo, Duplica and the attachments dialog only change the screen, so
 * nothing reaches the archive until Salva. The attachment slots live in six hidden labels, and
 * resizeEvent with fitNarrowBoxes scales the text and the narrow boxes to the window.
 */
#include "clients/TfrmClienti.h"

#include "ui/ArchiveKit.h"
#include "storage/Formats.h"
#include "ui/KeyRules.h"
#include "platform/TMisc.h"
#include "checks/CheckDialogs.h"
#include "clients/ClientHelp.h"
#include "clients/ClientOutput.h"
#include "clients/Provinces.h"
#include "clients/SchedaCliente.h"
#include "clients/TfrmAllegaCartella.h"
#include "clients/TfrmRicontatta.h"
#include "clients/TfrmTrovaClienti.h"
#include "clients/TfrmExpClienti.h"
#include "platform/Platform.h"
#include "output/RecordPrintouts.h"
#include "storage/ArchiveFile.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace dossiera {

namespace {

// Resting text of the hint strip built in the constructor; the other messages below go to message
// boxes or to the navigator's save.
const QString kReady = QStringLiteral("Pronto per archiviare una nuova scheda...");
const QString kAppended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kNameMissing =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del Cliente.");
const QString kNotStored = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata "
    "inserita in archivio.");
const QString kDuplicated = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
    "Al termine premere Salva per inserire la scheda in archivio.");

// The edit boxes and the two province boxes in the order of the Enter ring.
constexpr const char *kRing[] = {
    "txtCliente",   "txtDataNasc",   "txtComuneNasc", "txtProvNasc",    "txtSesso",
    "txtRecapito",  "txtIndirizzoRes", "txtProvRes",  "txtComuneRes",   "txtCapRes",
    "txtEstremi",   "txtTelCasa",    "txtTelUff",     "txtTelCel",      "txtFax",
    "txtEmail",     "txtCodFisc",    "txtCarta",      "txtScadeCarta",  "txtPartitaIva",
    "txtIban",      "txtDocumento",  "txtOccupazione", "txtCivile",     "txtTitoli",
    "txtProdotti",  "txtZona",       "txtQuestioni",  "txtNote",
};

// Room between the rows of a section at 1366x768; larger windows add to it.
constexpr int kRowSpacing = 8;

// Fields of a section: label above the box, the columns sharing the width by
// their stretch, the rows packed at the top.
QGridLayout *fieldGrid(QWidget *section, const QList<int> &stretches)
{
    // The section owns the grid, so the grid is deleted with its section.
    auto *grid = new QGridLayout(section);
    grid->setContentsMargins(8, 12, 8, 8);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(kRowSpacing);
    // A stretch of 0 keeps a column at its box's own width, so only the other columns share the
    // spare room.
    for (int c = 0; c < stretches.size(); ++c)
        grid->setColumnStretch(c, stretches.at(c));
    return grid;
}

void packTop(QGridLayout *grid)
{
    // rowCount() is one past the last row in use, so the stretch goes on a new empty row and
    // pushes every field to the top.
    grid->setRowStretch(grid->rowCount(), 1);
}

} // namespace

// m_buffer holds one record's bytes in the client layout and is handed to the navigator below, so
// the form, the navigator and showRecord all share it.
TfrmClienti::TfrmClienti(QWidget *parent)
    : ArchiveWindow(parent), m_buffer(SchedaCliente::layout())
{
    setObjectName(QStringLiteral("frmClienti"));
    setWindowTitle(QStringLiteral(" Dossiera - Anagrafica Clienti"));
    Formats::applyProcessFormats();

    // m_info must exist before buildCommands and the sections, which register their hints on it.
    m_info = ArchiveKit::hintStrip(this, kReady);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 8, 10, 8);
    outer->setSpacing(8);
    outer->addWidget(buildCommands());

    // Three columns of sections: who the client is and where they live; how
    // to reach them and their tax and payment details; what the office knows
    // of them commercially.
    auto *body = new QWidget(this);
    m_body = body;
    body->setObjectName(QStringLiteral("panSchede"));
    auto *columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(10);
    // Only the section at index `last` gets stretch 1 and takes the column's spare height:
    // {personal, residence} with 1 stretches residence, and the third column's single section is
    // index 0.
    auto column = [&](std::initializer_list<QWidget *> sections, int last) {
        auto *stack = new QVBoxLayout;
        stack->setSpacing(8);
        int i = 0;
        for (QWidget *s : sections)
            stack->addWidget(s, i++ == last ? 1 : 0);
        columns->addLayout(stack, 1);
    };
    column({buildPersonal(), buildResidence()}, 1);
    column({buildContacts(), buildTaxAndPayment()}, 1);
    column({buildProfile()}, 0);
    outer->addWidget(body);
    outer->addStretch(1);
    outer->addWidget(m_info);
    // The narrow boxes need the same font measurement at start-up as after a resize.
    fitNarrowBoxes();
    KeyRules::clearHintOver(m_info, this);
    KeyRules::clearHintOver(m_info, body);

    // The attachment slots of the record, edited by the attachments dialog.
    for (const char *name : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02",
                             "lblDesc03"})
        m_attachments << ArchiveKit::hiddenLabel(this, QString::fromLatin1(name));

    // Typing rules.
    KeyRules::upperCaseOnKeyRelease(box("txtSesso"));
    KeyRules::upperCaseOnKeyRelease(box("txtCapRes"));
    KeyRules::tidyOnChange(box("txtCodFisc"), true);
    KeyRules::tidyOnChange(box("txtIban"), true);
    KeyRules::tidyOnChange(box("txtEmail"), false);
    KeyRules::tidyOnLeave(box("txtEmail"), false);
    KeyRules::cardNumber(box("txtCarta"), true);
    KeyRules::digitsOnly(box("txtPartitaIva"), true);
    for (QComboBox *province : {m_provNasc, m_provRes}) {
        KeyRules::tidyOnChange(province->lineEdit(), true);
        KeyRules::tidyOnLeave(province->lineEdit(), true);
        KeyRules::resetSelectionOnFocus(province);
    }
    // The lookups work only now, after every section has created its boxes; the two province
    // entries find the combo boxes themselves.
    for (const char *name : kRing)
        m_ring << findChild<QWidget *>(QString::fromLatin1(name));
    KeyRules::enterRing(m_ring);
    // Tab follows the same road, the recontact box after the last one.
    for (qsizetype i = 0; i + 1 < m_ring.size(); ++i)
        setTabOrder(m_ring.at(i), m_ring.at(i + 1));
    // The recontact box is built in the profile section, so it exists here and becomes the last
    // stop after txtNote.
    setTabOrder(m_ring.last(), m_ricontatta);

    // Created after every box exists, since the form is given the whole window and the layout.
    m_form = std::make_unique<RecordForm>(this, SchedaCliente::layout());
    m_navigator = std::make_unique<RecordNavigator>(this, m_position, SchedaCliente::fileName(),
                                                    *m_form, m_buffer);

    // The unscaled size is kept once, so each resize scales from it rather than from an already
    // enlarged size.
    m_basePointSize = body->font().pointSizeF();
    m_bodyPointSize = m_basePointSize;
    m_rowSpacing = kRowSpacing;
    // 1366x698 is the reference size at which resizeEvent's scale is exactly 1.
    resize(1366, 698);
}

TfrmClienti::~TfrmClienti() = default;

void TfrmClienti::resizeEvent(QResizeEvent *event)
{
    ArchiveWindow::resizeEvent(event);
    // On a large monitor the sections grow with the window, text and room
    // between the rows included, rather than leaving most of it empty.
    if (m_basePointSize <= 0)
        return;
    // Trace: a 1600x860 window gives min(1.171, 1.232) = 1.171; a 9 pt base becomes round(21.08)/2
    // = 10.5 pt. Windows at or below the reference size stay at 1.0, and growth stops at 1.35.
    const double scale = std::clamp(std::min(width() / 1366.0, height() / 698.0), 1.0, 1.35);
    const double points = std::round(m_basePointSize * scale * 2) / 2;
    // Four pixels more per tenth of scale: at 1.171 the spacing is round(14.85) = 15, at the 1.35
    // cap it is 22.
    const int spacing = qRound(kRowSpacing + (scale - 1) * 40);
    // Both values are rounded, so small resizes that change neither skip the relayout and the
    // style sheet.
    if (points == m_bodyPointSize && spacing == m_rowSpacing)
        return;
    m_bodyPointSize = points;
    m_rowSpacing = spacing;
    // Only the section grids are QGridLayouts; the column layouts are box layouts and keep their
    // own spacing.
    for (QGridLayout *grid : m_body->findChildren<QGridLayout *>())
        grid->setVerticalSpacing(spacing);
    // A style sheet, because the sections' own style sheets keep a font set
    // with setFont from reaching their boxes.
    m_body->setStyleSheet(QStringLiteral("* { font-size: %1pt; }").arg(points));
    fitNarrowBoxes();
}

void TfrmClienti::fitNarrowBoxes()
{
    QFont font = m_body->font();
    // The style sheet sets the size the boxes actually show, so measuring is done at
    // m_bodyPointSize; until it is positive the body's own font is used.
    if (m_bodyPointSize > 0)
        font.setPointSizeF(m_bodyPointSize);
    const QFontMetrics metrics(font);
    for (QComboBox *province : {m_provNasc, m_provRes})
        province->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("WWW")) + 36);
    box("txtSesso")->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("WW")) + 16);
    box("txtCapRes")->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("000000")) + 18);
}

QWidget *TfrmClienti::buildCommands()
{
    auto *panel = new ArchiveKit::CommandBar(this, m_info);
    // Names and picture keys are plain ASCII; captions and hints are read as UTF-8 so accented
    // letters keep their form.
    auto add = [&](const char *name, const char *picture, const char *caption, const char *hint) {
        return panel->add(QString::fromLatin1(name), QString::fromLatin1(picture),
                          QString::fromUtf8(caption), QString::fromUtf8(hint));
    };

    connect(add("cmdNuovo", "nuovo", "Nuovo",
                "Prepara la schermata per la registrazione di una nuova scheda."),
            &QToolButton::clicked, this, &TfrmClienti::cmdNuovoClick);
    connect(add("cmdSalva", "salva", "Salva", "Salva la scheda corrente in archivio."),
            &QToolButton::clicked, this, &TfrmClienti::cmdSalvaClick);
    connect(add("cmdDuplica", "duplica", "Duplica",
                "Prepara la schermata per la registrazione di una nuova scheda duplicando i "
                "dati correnti."),
            &QToolButton::clicked, this, &TfrmClienti::cmdDuplicaClick);
    panel->addSeparator();

    QToolButton *first = add("cmdPrimo", "primo", "Prima", "Visualizza la prima scheda in archivio.");
    QToolButton *previous = add("cmdIndietro", "indietro", "Precedente",
                                "Visualizza la scheda precedente in archivio.");
    // The position label sits between Precedente and Successiva; its text is the record position
    // shown by showRecord and cleared by Nuovo and Duplica.
    m_position = ArchiveKit::positionLabel(panel);
    KeyRules::clearHintOver(m_info, m_position);
    panel->addWidget(m_position);
    QToolButton *next = add("cmdAvanti", "avanti", "Successiva",
                            "Visualizza la scheda successiva in archivio.");
    QToolButton *last = add("cmdUltimo", "ultimo", "Ultima", "Visualizza l'ultima scheda in archivio.");
    // m_navigator is created only at the end of the constructor; the lambdas run on clicks, after
    // it exists.
    connect(first, &QToolButton::clicked, this, [this] { m_navigator->first(); });
    connect(previous, &QToolButton::clicked, this, [this] { m_navigator->previous(); });
    connect(next, &QToolButton::clicked, this, [this] { m_navigator->next(); });
    connect(last, &QToolButton::clicked, this, [this] { m_navigator->last(); });
    panel->addSeparator();

    QToolButton *find = add("cmdTrova", "trova", "Trova", "Trova una scheda in archivio.");
    connect(find, &QToolButton::clicked, this, &TfrmClienti::cmdTrovaClick);
    connect(add("cmdRicontatta", "ricontatta", "Da ricontattare",
                "Visualizza il riepilogo dei Clienti da ricontattare."),
            &QToolButton::clicked, this, &TfrmClienti::cmdRicontattaClick);
    connect(add("cmdFile", "allega", "Allegati", "Allega file alla scheda corrente."),
            &QToolButton::clicked, this, &TfrmClienti::cmdFileClick);
    panel->addSeparator();
    connect(add("cmdEsporta", "esporta", "Esporta",
                "Esporta le schede in archivio in un file di Microsoft Excel."),
            &QToolButton::clicked, this, &TfrmClienti::cmdEsportaClick);
    // Printouts of the client as shown, saved or not.
    using RecordPrintouts::Action;
    connect(add("cmdStampa", "stampa", "Stampa", "Stampa la scheda corrente."), &QToolButton::clicked,
            this, [this] { RecordPrintouts::card(this, ClientOutput::card, Action::Print); });
    connect(add("cmdAnteprima", "anteprima", "Anteprima", "Visualizza l'anteprima di stampa."),
            &QToolButton::clicked, this,
            [this] { RecordPrintouts::card(this, ClientOutput::card, Action::Preview); });
    connect(add("cmdPDF", "pdf", "PDF", "Esporta la scheda in formato PDF."), &QToolButton::clicked,
            this, [this] { RecordPrintouts::clientPdf(this, ClientOutput::card); });
    panel->addStretch();
    QToolButton *help = add("cmdGuida", "guida", "Guida", "Visualizza la guida in linea.");
    connect(help, &QToolButton::clicked, this, [this] { TfrmGuida::showTopic(this, ClientHelp::topic()); });
    // Esci just closes the window; unsaved changes on screen are not kept by this code.
    connect(add("cmdEsci", "esci", "Esci", "Esci dalla schermata di lavoro corrente."),
            &QToolButton::clicked, this, &QWidget::close);
    return panel;
}

QLineEdit *TfrmClienti::newEdit(const QString &objectName)
{
    // The field name is the object name minus its "txt" prefix: "txtCodFisc" looks up "CodFisc"
    // and takes that field's capacity for the box.
    const int field = SchedaCliente::layout().indexOf(QStringView(objectName).mid(3));
    Q_ASSERT(field >= 0);
    QLineEdit *edit = ArchiveKit::edit(this, objectName, SchedaCliente::layout().capacity(field));
    // Every line edit is listed so Nuovo can clear them all; the province combos are not in this
    // list.
    m_edits << edit;
    return edit;
}

QComboBox *TfrmClienti::newProvince(const QString &objectName)
{
    const int field = SchedaCliente::layout().indexOf(QStringView(objectName).mid(3));
    Q_ASSERT(field >= 0);
    QComboBox *combo = ArchiveKit::comboEdit(this, objectName, SchedaCliente::layout().capacity(field),
                                             Provinces::codes());
    // Limits the drop-down list to sixteen rows at a time, with a scroll bar for the rest.
    combo->setMaxVisibleItems(16);
    return combo;
}

QToolButton *TfrmClienti::newCheckButton(const QString &objectName, const QString &picture,
                                         const QString &hint)
{
    return ArchiveKit::smallCommand(this, objectName, picture, hint, m_info);
}

void TfrmClienti::place(QGridLayout *grid, int row, int column, const QString &label, QWidget *box,
                        int columnSpan, QWidget *beside)
{
    // The optional button beside a box, such as a check button, is passed on as a one-item list,
    // or an empty one when there is none.
    ArchiveKit::addField(grid, row, column, label, box, columnSpan,
                         beside ? QList<QWidget *>{beside} : QList<QWidget *>{});
}

QLineEdit *TfrmClienti::box(const char *objectName) const
{
    // findChild searches all descendants by name and returns null when no QLineEdit has it, so the
    // province combos are reached through m_provNasc and m_provRes.
    return findChild<QLineEdit *>(QString::fromLatin1(objectName));
}

QWidget *TfrmClienti::buildPersonal()
{
    QGroupBox *section = ArchiveKit::section(this, QStringLiteral("Dati anagrafici"));
    KeyRules::clearHintOver(m_info, section);
    // Date gets 3 parts and birthplace 4 of the spare width; province and sex keep their own
    // sizes.
    QGridLayout *grid = fieldGrid(section, {3, 4, 0, 0});
    place(grid, 0, 0, QStringLiteral("Cognome e nome o ragione sociale:"),
          newEdit(QStringLiteral("txtCliente")), 4);
    place(grid, 1, 0, QStringLiteral("Data di nascita:"), newEdit(QStringLiteral("txtDataNasc")));
    place(grid, 1, 1, QStringLiteral("Comune di nascita:"), newEdit(QStringLiteral("txtComuneNasc")));
    m_provNasc = newProvince(QStringLiteral("txtProvNasc"));
    place(grid, 1, 2, QStringLiteral("Prov."), m_provNasc);
    QLineEdit *sex = newEdit(QStringLiteral("txtSesso"));
    sex->setAlignment(Qt::AlignCenter);
    place(grid, 1, 3, QStringLiteral("Sesso:"), sex);
    place(grid, 2, 0, QStringLiteral("Recapito preferenziale:"),
          newEdit(QStringLiteral("txtRecapito")), 4);
    packTop(grid);
    return section;
}

QWidget *TfrmClienti::buildResidence()
{
    QGroupBox *section = ArchiveKit::section(this, QStringLiteral("Residenza"));
    KeyRules::clearHintOver(m_info, section);
    // Only the town column stretches; the address spans all three columns.
    QGridLayout *grid = fieldGrid(section, {0, 1, 0});
    place(grid, 0, 0, QStringLiteral("Residente in Via / Piazza e numero civico:"),
          newEdit(QStringLiteral("txtIndirizzoRes")), 3);
    // In the order of the Enter key: province, town, postcode.
    m_provRes = newProvince(QStringLiteral("txtProvRes"));
    place(grid, 1, 0, QStringLiteral("Prov."), m_provRes);
    place(grid, 1, 1, QStringLiteral("Comune di residenza:"), newEdit(QStringLiteral("txtComuneRes")));
    place(grid, 1, 2, QStringLiteral("CAP:"), newEdit(QStringLiteral("txtCapRes")));
    packTop(grid);
    return section;
}

QWidget *TfrmClienti::buildContacts()
{
    QGroupBox *section = ArchiveKit::section(this, QStringLiteral("Recapiti"));
    KeyRules::clearHintOver(m_info, section);
    QGridLayout *grid = fieldGrid(section, {1, 1, 1});
    place(grid, 0, 0, QStringLiteral("Tel. casa:"), newEdit(QStringLiteral("txtTelCasa")));
    place(grid, 0, 1, QStringLiteral("Tel. ufficio:"), newEdit(QStringLiteral("txtTelUff")));
    place(grid, 0, 2, QStringLiteral("Tel. cellulare:"), newEdit(QStringLiteral("txtTelCel")));
    place(grid, 1, 0, QStringLiteral("Fax:"), newEdit(QStringLiteral("txtFax")));
    QToolButton *mail = newCheckButton(QStringLiteral("btnEmail"), QStringLiteral("email"),
                                       QStringLiteral("Invia una e-mail all'indirizzo indicato."));
    connect(mail, &QToolButton::clicked, this, &TfrmClienti::btnEmailClick);
    // The address spans two columns, with the mail button placed beside it.
    place(grid, 1, 1, QStringLiteral("E-mail:"), newEdit(QStringLiteral("txtEmail")), 2, mail);
    packTop(grid);
    return section;
}

QWidget *TfrmClienti::buildTaxAndPayment()
{
    QGroupBox *section = ArchiveKit::section(this, QStringLiteral("Dati fiscali e pagamento"));
    KeyRules::clearHintOver(m_info, section);
    QGridLayout *grid = fieldGrid(section, {1, 1});
    // The payment details span both columns of this section.
    place(grid, 0, 0, QStringLiteral("Modalità di pagamento:"), newEdit(QStringLiteral("txtEstremi")), 2);

    QToolButton *taxCode = newCheckButton(QStringLiteral("btnCodFisc"), QStringLiteral("controlla"),
                                          QStringLiteral("Controlla il codice fiscale."));
    connect(taxCode, &QToolButton::clicked, this, &TfrmClienti::btnCodFiscClick);
    place(grid, 1, 0, QStringLiteral("Codice fiscale:"), newEdit(QStringLiteral("txtCodFisc")), 1, taxCode);

    QToolButton *vat = newCheckButton(QStringLiteral("btnPartitaIva"), QStringLiteral("controlla"),
                                      QStringLiteral("Controlla il numero di partita IVA."));
    connect(vat, &QToolButton::clicked, this, &TfrmClienti::btnPartitaIvaClick);
    place(grid, 1, 1, QStringLiteral("Partita IVA:"), newEdit(QStringLiteral("txtPartitaIva")), 1, vat);

    QToolButton *card = newCheckButton(QStringLiteral("btnCarta"), QStringLiteral("controlla"),
                                       QStringLiteral("Controlla il numero di carta di credito."));
    connect(card, &QToolButton::clicked, this, &TfrmClienti::btnCartaClick);
    place(grid, 2, 0, QStringLiteral("Carta di credito n."), newEdit(QStringLiteral("txtCarta")), 1, card);
    place(grid, 2, 1, QStringLiteral("Scadenza:"), newEdit(QStringLiteral("txtScadeCarta")));

    QToolButton *iban = newCheckButton(QStringLiteral("btnIban"), QStringLiteral("controlla"),
                                       QStringLiteral("Controlla l'IBAN."));
    connect(iban, &QToolButton::clicked, this, &TfrmClienti::btnIbanClick);
    // An IBAN has 27 characters: all of them in view.
    place(grid, 3, 0, QStringLiteral("IBAN:"), newEdit(QStringLiteral("txtIban")), 2, iban);
    place(grid, 4, 0, QStringLiteral("Estremi documento:"), newEdit(QStringLiteral("txtDocumento")), 2);
    packTop(grid);
    return section;
}

QWidget *TfrmClienti::buildProfile()
{
    QGroupBox *section = ArchiveKit::section(this, QStringLiteral("Profilo commerciale"));
    KeyRules::clearHintOver(m_info, section);
    QGridLayout *grid = fieldGrid(section, {1, 1});
    place(grid, 0, 0, QStringLiteral("Occupazione:"), newEdit(QStringLiteral("txtOccupazione")));
    place(grid, 0, 1, QStringLiteral("Stato civile:"), newEdit(QStringLiteral("txtCivile")));
    place(grid, 1, 0, QStringLiteral("Titoli e qualifiche:"), newEdit(QStringLiteral("txtTitoli")));
    place(grid, 1, 1, QStringLiteral("Prodotti o servizi di interesse:"),
          newEdit(QStringLiteral("txtProdotti")));
    place(grid, 2, 0, QStringLiteral("Zona di appartenenza:"), newEdit(QStringLiteral("txtZona")));

    m_ricontatta = new QCheckBox(QStringLiteral("Da ricontattare"), section);
    m_ricontatta->setObjectName(QStringLiteral("chkRicontatta"));
    m_ricontatta->setCursor(Qt::PointingHandCursor);
    KeyRules::hint(m_info, m_ricontatta,
                   QStringLiteral("Annota che il Cliente è da ricontattare per questioni in sospeso."));
    // Bottom alignment lines the check box up with the Zona box in the same row rather than with
    // its label.
    grid->addWidget(m_ricontatta, 2, 1, Qt::AlignLeft | Qt::AlignBottom);

    place(grid, 3, 0, QStringLiteral("Questioni in sospeso:"), newEdit(QStringLiteral("txtQuestioni")), 2);
    place(grid, 4, 0, QStringLiteral("Note:"), newEdit(QStringLiteral("txtNote")), 2);
    packTop(grid);
    return section;
}

void TfrmClienti::showEvent(QShowEvent *event)
{
    // Each opening from the start menu starts from an empty new client. A
    // window restored from the task bar (a spontaneous show) keeps its work.
    if (!event->spontaneous())
        cmdNuovoClick();
    ArchiveWindow::showEvent(event);
}

void TfrmClienti::showRecord(const Record &record, int position)
{
    // Layouts are compared by address, so only records built on this layout object are shown and
    // any other kind is ignored.
    if (&record.layout() != &SchedaCliente::layout())
        return;
    m_buffer.setBytes(record.bytes());
    m_form->show(m_buffer);
    // The navigator and Duplica read this label, so it must match the record just loaded.
    m_position->setText(QString::number(position));
}

void TfrmClienti::cmdNuovoClick()
{
    // std::as_const keeps the range loop from detaching the shared QList.
    for (QLineEdit *edit : std::as_const(m_edits))
        edit->clear();
    for (QComboBox *province : {m_provNasc, m_provRes}) {
        // Both the selection and any typed text are emptied, so no province code is left behind.
        province->setCurrentIndex(-1);
        province->clearEditText();
    }
    m_ricontatta->setChecked(false);
    // The six hidden labels go back to empty slots.
    for (QLabel *slot : std::as_const(m_attachments))
        slot->clear();
    // An empty position marks the screen as not yet stored, which is what Duplica tests.
    m_position->clear();
    box("txtCliente")->setFocus(Qt::OtherFocusReason);
}

void TfrmClienti::cmdSalvaClick()
{
    QLineEdit *name = box("txtCliente");
    // The name is the only required field; a name of blanks alone counts as missing.
    if (Text::trimmed(name->text()).isEmpty()) {
        Platform::messages().warning(this, kNameMissing);
        name->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The navigator writes the buffer and shows kAppended when the record is added.
    m_navigator->save(kAppended);
}

void TfrmClienti::cmdDuplicaClick()
{
    // Only a record that has a stored position can be duplicated.
    if (!RecordCursor::isStored(m_position->text())) {
        Platform::messages().warning(this, kNotStored);
        return;
    }
    // The archive must be reachable for the copy to be saved later; when it
    // is not, the screen stays as it was.
    try {
        // A probe: the file is opened, or created if absent, and closed at once, only to learn
        // whether the archive can be reached.
        ArchiveFile file(SchedaCliente::fileName(), SchedaCliente::kSize);
        file.OpenOrCreate();
        file.Close();
    } catch (const ArchiveError &) {
        Platform::messages().error(this, RecordCursor::accessFailureText());
        return;
    }
    // The field values stay on screen for the copy, but its attachment slots start empty rather
    // than naming the original's files.
    for (QLabel *slot : std::as_const(m_attachments))
        slot->clear();
    m_position->clear();
    box("txtCliente")->setFocus(Qt::OtherFocusReason);
    Platform::messages().information(this, kDuplicated);
}

AttachmentSlots TfrmClienti::attachmentSlots() const
{
    // Read by the attachments dialog when it opens.
    return attachmentSlotsOf(m_attachments);
}

void TfrmClienti::setAttachmentSlots(const AttachmentSlots &values)
{
    // Written by the attachments dialog's "Applica e chiudi".
    setAttachmentLabels(m_attachments, values);
}

void TfrmClienti::cmdFileClick()
{
    auto dialog = std::make_unique<TfrmAllegaCartella>(this);
    // The window itself is the holder, so the dialog's values land in the hidden labels and are
    // stored at the next Salva.
    dialog->editFor(QStringLiteral("clienti"), this);
    dialog->exec();
}

void TfrmClienti::cmdTrovaClick()
{
    // "clienti" tells the shared search dialog which window called it.
    TfrmTrovaClienti search(this);
    search.setMemory(QStringLiteral("clienti"));
    search.exec();
}

void TfrmClienti::cmdRicontattaClick()
{
    TfrmRicontatta list(this);
    list.exec();
}

void TfrmClienti::btnEmailClick()
{
    // The address is trimmed and the whole mailto link is quoted; an empty box still opens a bare
    // "mailto:".
    TMisc::Open(QStringLiteral("\"mailto:") + Text::trimmed(box("txtEmail")->text())
                + QStringLiteral("\""));
}

// The check dialogs only show their verdict: nothing comes back here.
void TfrmClienti::btnCodFiscClick()
{
    // Trimmed so leading or trailing blanks don't affect the check.
    CheckDialogs::taxCode(this, Text::trimmed(box("txtCodFisc")->text()));
}

void TfrmClienti::btnPartitaIvaClick()
{
    CheckDialogs::vatNumber(this, Text::trimmed(box("txtPartitaIva")->text()));
}

void TfrmClienti::btnCartaClick()
{
    CheckDialogs::creditCard(this, Text::trimmed(box("txtCarta")->text()));
}

void TfrmClienti::btnIbanClick()
{
    // The check uses the trimmed text; the box itself is not changed.
    CheckDialogs::iban(this, Text::trimmed(box("txtIban")->text()));
}

void TfrmClienti::cmdEsportaClick()
{
    // Modal; the dialog is destroyed when this handler returns.
    TfrmExpClienti dialog(this);
    dialog.exec();
}

} // namespace dossiera

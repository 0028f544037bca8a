#include "output/Printouts.h"

#include "output/ReportTemplates.h"
#include "storage/Formats.h"
#include "storage/Text.h"

#include <cerrno>
#include <vector>

namespace dossiera::Printouts {

namespace {

QString two(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// A piece of a row's value: fixed text, the trimmed text of a control, or
// "Sì"/"No" for a check box.
struct Piece {
    enum class Kind { Fixed, Control, Tick };
    Kind kind;
    const char *text;
};

constexpr Piece fixed(const char *text) { return {Piece::Kind::Fixed, text}; }
constexpr Piece box(const char *name) { return {Piece::Kind::Control, name}; }
constexpr Piece tick(const char *name) { return {Piece::Kind::Tick, name}; }

struct Row {
    const char *label;
    std::vector<Piece> value;
};

QString valueOf(const std::vector<Piece> &pieces, const ControlValues &screen)
{
    QString value;
    for (const Piece &p : pieces) {
        const QString text = QString::fromUtf8(p.text);
        switch (p.kind) {
        case Piece::Kind::Fixed:
            value += text;
            break;
        case Piece::Kind::Control:
            value += Text::trimmed(screen.text(text));
            break;
        case Piece::Kind::Tick:
            value += screen.checked(text) ? QStringLiteral("Sì") : QStringLiteral("No");
            break;
        }
    }
    return value;
}

const Row kClientRows[] = {
    {"Cognome e nome:", {box("txtCliente")}},
    {"Data di nascita:", {box("txtDataNasc")}},
    {"Comune di nascita:", {box("txtComuneNasc"), fixed(" "), box("txtProvNasc")}},
    {"Sesso:", {box("txtSesso")}},
    {"Recapito preferenziale:", {box("txtRecapito")}},
    {"Indirizzo di residenza:", {box("txtIndirizzoRes")}},
    {"Comune di residenza:", {box("txtComuneRes"), fixed(" "), box("txtProvRes")}},
    {"Modalità pagamento:", {box("txtEstremi")}},
    {"Tel. casa:", {box("txtTelCasa")}},
    {"Tel. ufficio:", {box("txtTelUff")}},
    {"Tel. cellulare:", {box("txtTelCel")}},
    {"Fax:", {box("txtFax")}},
    {"E-mail:", {box("txtEmail")}},
    {"Codice fiscale:", {box("txtCodFisc")}},
    {"Partita IVA:", {box("txtPartitaIva")}},
    {"Carta di credito:",
     {fixed("N. "), box("txtCarta"), fixed("  -  Scadenza: "), box("txtScadeCarta")}},
    {"IBAN:", {box("txtIban")}},
    {"Estremi documento:", {box("txtDocumento")}},
    {"Occupazione:", {box("txtOccupazione")}},
    {"Titoli e qualifiche:", {box("txtTitoli")}},
    {"Prodotti e servizi:", {box("txtProdotti")}},
    {"Zona di appartenenza:", {box("txtZona")}},
    {"Questioni in sospeso:", {box("txtQuestioni")}},
    {"Note:", {box("txtNote")}},
};

const Row kCaseRows[] = {
    {"Oggetto pratica:", {box("txtOggetto")}},
    {"Tipologia:", {box("txtTipologia")}},
    {"Protocollo n.", {box("txtProtocollo")}},
    {"Data apertura:", {box("txtApertura")}},
    {"Data chiusura:", {box("txtChiusura")}},
    {"Stato avanzamento:", {box("txtStato")}},
    {"Documenti principali:", {box("txtDocumenti")}},
    {"Uffici interessati:", {box("txtUffici")}},
    {"Cliente:", {box("txtCliente")}},
    {"Recapito preferenziale:", {box("txtRecapito")}},
    {"Via e numero civico:", {box("txtIndirizzoRes")}},
    {"Comune di residenza:", {box("txtComuneRes")}},
    {"Provincia:", {box("txtProvRes")}},
    {"CAP:", {box("txtCapRes")}},
    {"Codice fiscale:", {box("txtCodFisc")}},
    {"Partita IVA:", {fixed("N. "), box("txtPartitaIva")}},
    {"Pagamenti saldati:", {box("txtSaldati")}},
    {"Pagamenti da effettuare:", {box("txtSospesi")}},
    {"Note:", {box("txtNote")}},
    {"Documento associato 1:", {box("lblDoc01")}},
    {"Documento associato 2:", {box("lblDoc02")}},
    {"Documento associato 3:", {box("lblDoc03")}},
    {"Documento associato 4:", {box("lblDoc04")}},
    {"Documento associato 5:", {box("lblDoc05")}},
};

const Row kDeadlineRows[] = {
    {"Data scadenza:", {box("txtGiorno"), fixed(" "), box("txtMese"), fixed(" "), box("lblAnno")}},
    {"Ora appuntamento:", {box("txtOreApp"), fixed(":"), box("txtMinutiApp")}},
    {"Giorni preavviso:", {box("txtAvviso")}},
    {"Cognome e nome Cliente:", {box("txtCliente")}},
    {"Codice fiscale:", {box("txtCodFisc")}},
    {"Recapito preferenziale:", {box("txtRecapito")}},
    {"Oggetto pratica:", {box("txtOggetto")}},
    {"Tipologia:", {box("txtTipologia")}},
    {"Protocollo n.", {box("txtProtocollo")}},
    {"Data apertura:", {box("txtApertura")}},
    {"Data chiusura:", {box("txtChiusura")}},
    {"Stato avanzamento:", {box("txtStato")}},
    {"Consulente o curatore:", {box("txtConsulente")}},
    {"Causale scadenza:", {box("txtDettagli")}},
    {"Modalità di pagamento:", {box("txtOfficina")}},
    {"Importo in euro:", {box("txtCosto")}},
    {"Estremi ricevuta:", {box("txtContatto")}},
    {"Note:", {box("txtNote")}},
    {"Appuntamento da confermare:", {tick("chkDaConfermare")}},
    {"Pagamento effettuato:", {tick("chkEffettuata")}},
    {" ", {fixed(" ")}},
    {" ", {fixed(" ")}},
    {" ", {fixed(" ")}},
    {" ", {fixed(" ")}},
};

struct CardKind {
    const char *reportName;
    const char *title;
    const Row *rows;
};

CardKind kindOf(Card card)
{
    switch (card) {
    case Card::Client:
        return {"Scheda Cliente", "SCHEDA ANAGRAFICA CLIENTE", kClientRows};
    case Card::Case:
        return {"Scheda pratica", "SCHEDA DETTAGLI PRATICA", kCaseRows};
    case Card::Deadline:
        break;
    }
    return {"Scheda scadenzario", "SCHEDA SCADENZA / APPUNTAMENTO", kDeadlineRows};
}

void setText(Report &report, const QString &object, const QString &text)
{
    ReportObject *o = report.findObject(object);
    Q_ASSERT_X(o, "Printouts", "object missing from the template");
    o->setText(text);
}

} // namespace

QString footer(const QDateTime &printedAt)
{
    return QStringLiteral("Stampa eseguita in data ") + Formats::date(printedAt.date())
        + QStringLiteral(" alle ore ") + printedAt.time().toString(QStringLiteral("HH:mm:ss"));
}

Report card(Card card, const ControlValues &screen, const QDateTime &printedAt)
{
    const CardKind kind = kindOf(card);
    Report report = ReportTemplates::card(QString::fromUtf8(kind.reportName));
    report.setOrientation(Report::Orientation::Portrait);
    setText(report, QStringLiteral("txtTitolo"), QString::fromUtf8(kind.title));
    // Every row is set, empty or not: rows never move up or vanish.
    for (int n = 1; n <= 24; ++n) {
        const Row &row = kind.rows[n - 1];
        setText(report, QStringLiteral("titCampo") + two(n), QString::fromUtf8(row.label));
        setText(report, QStringLiteral("txtCampo") + two(n), valueOf(row.value, screen));
    }
    setText(report, QStringLiteral("txtCalce"), footer(printedAt));
    return report;
}

Report documentList(const ControlValues &caseScreen, const ControlValues &dialog,
                    const QDateTime &printedAt)
{
    Report report = ReportTemplates::documentList();
    report.setOrientation(Report::Orientation::Portrait);
    for (const char *name : {"txtOggetto", "txtTipologia", "txtProtocollo", "txtApertura",
                             "txtStato", "txtConsulente", "txtCliente", "txtRecapito"}) {
        const QString object = QString::fromLatin1(name);
        setText(report, object, Text::trimmed(caseScreen.text(object)));
    }
    for (int n = 1; n <= 32; ++n) {
        const QString object = QStringLiteral("txtDoc") + two(n);
        setText(report, object, Text::trimmed(dialog.text(object)));
    }
    setText(report, QStringLiteral("txtCalce"), footer(printedAt));
    return report;
}

void fillList(Report &report, const QString &title, const QStringList &lines)
{
    setText(report, QStringLiteral("txtTitolo"), title);
    ReportObject *text = report.findObject(QStringLiteral("txtRiepilogo"));
    text->clearLines();
    for (const QString &line : lines)
        text->addLine(line);
    ReportBand *band = report.findBand(QStringLiteral("MasterData"));
    text->setHeight(text->lineCount() * ReportTemplates::kListLineUnits);
    band->setHeight(text->height() + kBandAllowanceUnits);
}

QString listTitle(const QString &screen)
{
    static const char *const titles[][2] = {
        {"frmTrovaClienti", "Riepilogo Clienti"},
        {"frmRicontatta", "Riepilogo Clienti da ricontattare"},
        {"frmTrovaPratica", "Riepilogo Pratiche"},
        {"frmUrgenti", "Riepilogo Pratiche Urgenti"},
        {"frmTrovaScadenzario", "Riepilogo scadenze e appuntamenti"},
        {"frmConfermati", "Riepilogo pagamenti da effettuare"},
        {"frmNonConfermati", "Riepilogo pagamenti effettuati"},
        {"frmDaConfermare", "Riepilogo appuntamenti da confermare"},
    };
    for (const auto &entry : titles) {
        if (screen == QLatin1StringView(entry[0]))
            return QString::fromLatin1(entry[1]);
    }
    return {};
}

QString pdfDoneQuestion()
{
    return QStringLiteral(
        "L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");
}

QString pdfFailure(int error)
{
    QString why;
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        why = QStringLiteral("Il file o la cartella del programma sono protetti da scrittura, "
                             "oppure non si hanno i permessi per scrivervi.");
        break;
    case EBUSY:
    case ETXTBSY:
        why = QStringLiteral("Il file è aperto in un altro programma: chiuderlo e riprovare.");
        break;
    case ENOSPC:
    case EDQUOT:
        why = QStringLiteral("Lo spazio sul disco è esaurito.");
        break;
    case ENOENT:
        why = QStringLiteral("La cartella del programma non è più raggiungibile.");
        break;
    default:
        why = QStringLiteral("Il sistema ha rifiutato la scrittura (errore n. %1).").arg(error);
        break;
    }
    return QStringLiteral("Attenzione: non è stato possibile scrivere il file PDF \"") + kPdfFile
        + QStringLiteral("\".\n\r\n\r") + why
        + QStringLiteral("\n\r\n\rL'eventuale file precedente non è stato modificato.");
}

QString noPrinter()
{
    return QStringLiteral("Attenzione: la stampante scelta non risulta installata su questo "
                          "computer.\n\r\n\rInstallare una stampante, oppure sceglierne un'altra, "
                          "e riprovare.");
}

QString printFailed()
{
    return QStringLiteral("Attenzione: la stampa non è riuscita perché la stampante ha rifiutato "
                          "il lavoro.\n\r\n\rControllare che la stampante sia accesa e pronta, "
                          "quindi riprovare.");
}

} // namespace dossiera::Printouts

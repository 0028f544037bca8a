/*
 * Fills report templates with text by object name: cards from a fixed number of label and value
 * rows, the document list of a case, and list printouts whose text and band heights follow the
 * line count. Card values come from the screen through ControlValues, each assembled from pieces.
 * Every filled printout ends with the same footer. The rest are fixed user messages for list
 * titles, PDF results and printing failures.
 */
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
    // Zero-padded to two digits: 7 gives "07", which names objects such as txtCampo07 and
    // txtDoc07.
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Concatenates pieces in order: a fixed piece followed by a control piece gives the fixed text
// followed by that control's trimmed text; a check box adds Sì or No.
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

void setText(Report &report, const QString &object, const QString &text)
{
    ReportObject *o = report.findObject(object);
    // Every object written here must exist in the template; the assertion catches a misnamed one
    // in debug builds.
    Q_ASSERT_X(o, "Printouts", "object missing from the template");
    o->setText(text);
}

} // namespace

QString footer(const QDateTime &printedAt)
{
    return QStringLiteral("Stampa eseguita in data ") + Formats::date(printedAt.date())
        + QStringLiteral(" alle ore ") + printedAt.time().toString(QStringLiteral("HH:mm:ss"));
}

Report card(const CardValues &values, const QDateTime &printedAt)
{
    // The template holds exactly kCardRows pairs, titCampo01 to titCampo24 and txtCampo01 to
    // txtCampo24.
    Q_ASSERT(values.rows.size() == kCardRows);
    Report report = ReportTemplates::card(values.reportName);
    report.setOrientation(Report::Orientation::Portrait);
    setText(report, QStringLiteral("txtTitolo"), values.title);
    // Every row is set, empty or not: rows never move up or vanish.
    for (int n = 1; n <= kCardRows; ++n) {
        const CardRow &row = values.rows.at(n - 1);
        setText(report, QStringLiteral("titCampo") + two(n), row.label);
        setText(report, QStringLiteral("txtCampo") + two(n), row.value);
    }
    setText(report, QStringLiteral("txtCalce"), footer(printedAt));
    return report;
}

CardValues readCard(const char *reportName, const char *title, std::span<const RowSource> rows,
                    const ControlValues &screen)
{
    // Rows are copied in the order given and their number is not checked here; card asserts it.
    CardValues values{QString::fromUtf8(reportName), QString::fromUtf8(title), {}};
    for (const RowSource &row : rows)
        values.rows.append({QString::fromUtf8(row.label), valueOf(row.value, screen)});
    return values;
}

Report documentList(const ControlValues &caseScreen, const ControlValues &dialog,
                    const QDateTime &printedAt)
{
    Report report = ReportTemplates::documentList();
    report.setOrientation(Report::Orientation::Portrait);
    // Each report object takes the trimmed text of the case screen control with the same name.
    for (const char *name : {"txtOggetto", "txtTipologia", "txtProtocollo", "txtApertura",
                             "txtStato", "txtConsulente", "txtCliente", "txtRecapito"}) {
        const QString object = QString::fromLatin1(name);
        setText(report, object, Text::trimmed(caseScreen.text(object)));
    }
    // The dialog's 32 lines go to txtDoc01 to txtDoc32, read from controls of the same names.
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
    // Old lines are cleared first, so filling a template twice does not stack lines.
    text->clearLines();
    for (const QString &line : lines)
        text->addLine(line);
    ReportBand *band = report.findBand(QStringLiteral("MasterData"));
    // Heights follow the line count: N lines give N times kListLineUnits, the band
    // kBandAllowanceUnits more; an empty list leaves only the allowance.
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
    // Exact, case-sensitive match on the screen's object name, checked against each of the eight
    // entries in turn.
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
    // Groups errno values into a few causes; any other number is shown in the message as it is.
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
    // The message names kPdfFile and adds the cause chosen by the switch.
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

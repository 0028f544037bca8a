#pragma once
// What each printout puts into its template: the rows of the client, case
// and deadline cards, the document list of a case, the footer with the
// moment of printing, the list printouts of the list screens, and the
// messages of printing and of the PDF card.

#include "output/Report.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace dossiera {

// The controls of a screen, read by name as they are at this moment.
class ControlValues {
public:
    virtual ~ControlValues() = default;
    // The text a control shows (an edit box, a combo box, a label).
    virtual QString text(const QString &control) const = 0;
    // Whether a check box is ticked.
    virtual bool checked(const QString &control) const = 0;
};

namespace Printouts {

enum class Card { Client, Case, Deadline };

// A card filled from its screen's controls: title, 24 rows, footer.
Report card(Card card, const ControlValues &screen, const QDateTime &printedAt);
// The document list: the eight case values from the case screen, the 32
// lines from the document list dialog.
Report documentList(const ControlValues &caseScreen, const ControlValues &dialog,
                    const QDateTime &printedAt);
// "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss".
QString footer(const QDateTime &printedAt);

// What a list's data band adds below its text, in units of 1/96 inch (each
// line is ReportTemplates::kListLineUnits high).
inline constexpr double kBandAllowanceUnits = 10;

// Fills a list template: title, the lines unchanged and in order, and the
// heights of the text and of its band.
void fillList(Report &report, const QString &title, const QStringList &lines);
// The printout title of a list screen ("frmTrovaClienti" -> "Riepilogo
// Clienti"); empty for any other screen.
QString listTitle(const QString &screen);

// The PDF card.
inline const QString kPdfFile = QStringLiteral("Cliente.pdf");
inline const QString kPdfTitle = QStringLiteral("Scheda Cliente");
inline const QString kMaker = QStringLiteral("Studio Dossiera Software");
QString pdfDoneQuestion();
// Why "Cliente.pdf" could not be written, from the system's error number.
QString pdfFailure(int error);

// Printing that the printer or its system refused: no such printer
// installed, or a job the printer did not take.
QString noPrinter();
QString printFailed();

} // namespace Printouts

} // namespace dossiera

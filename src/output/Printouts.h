#pragma once
// What each printout puts into its template: a card's rows as its archive
// hands them, the document list of a case, the footer with the moment of
// printing, the list printouts of the list screens, and the messages of
// printing and of the PDF card.

#include "output/Report.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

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

// A card is A4 portrait with this many rows of label and value.
inline constexpr int kCardRows = 24;

struct CardRow {
    QString label;
    QString value;
};

// What a card prints: the name of its report, its title and its rows.
struct CardValues {
    QString reportName;
    QString title;
    QList<CardRow> rows; // kCardRows
};

// A card: title, rows, and the footer with the moment of printing.
Report card(const CardValues &values, const QDateTime &printedAt);

// How an archive describes its card as read from its screen: each row a
// label and a value made of pieces: fixed text, the trimmed text of a
// control, or "Sì"/"No" for a check box.
struct Piece {
    enum class Kind { Fixed, Control, Tick };
    Kind kind;
    const char *text; // UTF-8
};

constexpr Piece fixed(const char *text) { return {Piece::Kind::Fixed, text}; }
constexpr Piece box(const char *control) { return {Piece::Kind::Control, control}; }
constexpr Piece tick(const char *control) { return {Piece::Kind::Tick, control}; }

struct RowSource {
    const char *label; // UTF-8
    std::vector<Piece> value;
};

// A card's values read from the screen's controls as they are now.
CardValues readCard(const char *reportName, const char *title, std::span<const RowSource> rows,
                    const ControlValues &screen);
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

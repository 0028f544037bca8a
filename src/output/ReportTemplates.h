#pragma once
// The program's report templates as data: the card of the three archive
// windows, the document list of a case and the list of the eight list
// screens. Each printout starts from a fresh copy and fills it.

#include "output/Report.h"

namespace dossiera::ReportTemplates {

// The program's small logo printed in the corner of cards.
inline const QString kLogo = QStringLiteral(":/output/logo.svg");

// Distance between two lines of a printed list, in units of 1/96 inch
// (Courier New 8 pt).
inline constexpr double kListLineUnits = 12.822;

// A4 portrait: logo, title "Titolo Scheda", 24 rows of label and value
// (`titCampo01`/`txtCampo01` ... 24) and the footer `txtCalce`.
Report card(const QString &reportName);
// A4 portrait: logo, fixed title, eight case labels with their values and
// 32 document lines (`titDocumento01`/`txtDoc01` ... 32), footer `txtCalce`.
Report documentList();
// A4 landscape, three bands: `ReportTitle` with `txtTitolo`, `MasterData`
// with the lines of `txtRiepilogo`, `Footer` with `txtPagina`.
Report list();

} // namespace dossiera::ReportTemplates

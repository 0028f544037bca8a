#pragma once
// What the case archive hands the output engine: the columns of its export
// grid, its spreadsheet file and the rows of its printed card.

#include "output/ArchiveGrids.h"
#include "output/Printouts.h"
#include "output/Spreadsheet.h"

namespace dossiera::CaseOutput {

// One column per field shown, in the order of the export screen.
const ArchiveGrids::Definition &grid();
// The spreadsheet file "Pratiche.xls".
const Spreadsheet::Sheet &sheet();

// The card of the record shown in the case window, read from its controls
// as they are (saved or not).
Printouts::CardValues card(const ControlValues &screen);

} // namespace dossiera::CaseOutput

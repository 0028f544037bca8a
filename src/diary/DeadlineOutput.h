#pragma once
// What a year of the diary hands the output engine: the columns of its
// export grid, its spreadsheet files and the rows of its printed card.

#include "output/ArchiveGrids.h"
#include "output/Printouts.h"
#include "output/Spreadsheet.h"

namespace dossiera::DeadlineOutput {

// One column per field shown, in the order of the export screen.
const ArchiveGrids::Definition &grid();
// The spreadsheet files of the diary: the year ("Scadenze_e_Appuntamenti.xls",
// 19 columns) and the imminent, daily and monthly lists (20 columns: the
// same and the chronological key).
const Spreadsheet::Sheet &sheet();
const Spreadsheet::Sheet &imminentSheet();
const Spreadsheet::Sheet &dailySheet();
const Spreadsheet::Sheet &monthlySheet();

// The card of the record shown in the deadline editor, read from its controls
// as they are (saved or not).
Printouts::CardValues card(const ControlValues &screen);

} // namespace dossiera::DeadlineOutput

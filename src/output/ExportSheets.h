#pragma once
// The six spreadsheet exports of the program: file name, worksheet name and
// the title and width of each exported column.

#include "output/Spreadsheet.h"

namespace dossiera::ExportSheets {

const Spreadsheet::Sheet &clients();   // "Clienti.xls", 25 columns
const Spreadsheet::Sheet &cases();     // "Pratiche.xls", 20 columns
const Spreadsheet::Sheet &diary();     // "Scadenze_e_Appuntamenti.xls", 19 columns
const Spreadsheet::Sheet &imminent();  // "Scadenze_Imminenti.xls", 20 columns
const Spreadsheet::Sheet &daily();     // "Scadenze_Giornaliere.xls", 20 columns
const Spreadsheet::Sheet &monthly();   // "Scadenze_Mensili.xls", 20 columns

} // namespace dossiera::ExportSheets

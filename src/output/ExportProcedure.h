#pragma once
// The export procedure of the screens that write files for other programs:
// a question before starting, the file written next to the executable with a
// progress window for long exports, then the offer to open the file with its
// program, or the failure message. Questions, messages and the opening go
// through the platform layer.

#include "output/Spreadsheet.h"

#include <QString>

#include <functional>

class QWidget;

namespace dossiera::ExportProcedure {

struct Texts {
    QString askBefore; // confirmation: No stops before anything is written
    // Confirmation after writing (asked once the file is written, so it may
    // tell what the writing found): No leaves the file unopened.
    std::function<QString()> askOpen;
    QString failure;   // plain message when the file could not be written
};

// The spreadsheet texts of the program.
const Texts &spreadsheetTexts();

// Writes the file (a name inside the data folder) with `write`, which is told
// the full path and reports progress in rows out of rowCount. Returns whether
// the file was written. An export already running makes this return false
// at once.
using Writer = std::function<Spreadsheet::Outcome(const QString &path, const Spreadsheet::Progress &)>;
bool run(QWidget *parent, const QString &fileName, const Texts &texts, int rowCount, const Writer &write);

// The spreadsheet export of rowCount rows.
bool run(QWidget *parent, const Spreadsheet::Sheet &sheet, int rowCount,
         const Spreadsheet::RowWriter &cells);

bool running();

} // namespace dossiera::ExportProcedure

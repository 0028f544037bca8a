#pragma once
// The spreadsheet files of the program: an HTML page carrying the workbook
// markup of the spreadsheet program, in Windows-1252, saved as ".xls", which
// spreadsheet programs open as one worksheet of text cells.
//
// A cell's text is written without its surrounding blanks. `&`, `<` and `>`
// are written as entities (a spreadsheet program reads a bare "<...>" as a
// tag and drops it), a character that Windows-1252 cannot hold as a numeric
// character reference, and every data cell carries the text format of the
// cell (`sdnum`), so that postcodes, VAT numbers and phone numbers keep their
// leading zeros. Line breaks inside a cell stay in the file.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <vector>

namespace dossiera {

class TextGrid;

namespace Spreadsheet {

struct Column {
    QString title;
    int width;
};

// One kind of export: the file written next to the executable, the name of
// its worksheet and the header of each exported column.
struct Sheet {
    QString fileName;
    QString name;
    QList<Column> columns;
};

// Everything before the first data row: the page head with the workbook
// markup, the table start and the header row.
QByteArray head(const Sheet &sheet);
// Everything after the last data row.
QByteArray tail();

void beginRow(QByteArray &out);
void endRow(QByteArray &out);
// A data cell from text.
void appendCell(QByteArray &out, QStringView text);
// A data cell from Windows-1252 bytes, as the record files hold them.
void appendAnsiCell(QByteArray &out, QByteArrayView ansi);

// The whole file for rows of texts, each row its exported cells in order.
QByteArray document(const Sheet &sheet, const std::vector<QStringList> &rows);

// Appends the cells of one row (without the row's start and end).
using RowWriter = std::function<void(int row, QByteArray &out)>;
// Told the number of rows written so far, now and then; false cancels.
using Progress = std::function<bool(int rowsWritten)>;

enum class Outcome { Written, Failed, Cancelled };

// Whether a spreadsheet program has the file at path open: LibreOffice keeps
// the lock file ".~lock.<name>#" beside a file while it is open. Replacing
// the file under it would make it show, and save back, the old rows.
bool isOpenElsewhere(const QString &path);

// Writes the file at path in pieces, through a temporary file renamed over
// the old one: on failure or cancel the previous file stays as it was and
// nothing half-written is left behind. A file open in a spreadsheet program
// is not replaced: that is a failure.
Outcome write(const QString &path, const Sheet &sheet, int rowCount, const RowWriter &cells,
              const Progress &progress = {});

// The cells of a row of the grid, every column in order.
RowWriter rowsOf(const TextGrid &grid);
// Columns first..last of each row of the list.
RowWriter rowsOf(const std::vector<QStringList> &rows, int first, int last);

} // namespace Spreadsheet
} // namespace dossiera

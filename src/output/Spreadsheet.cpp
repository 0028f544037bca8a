/*
 * Writes the spreadsheet files as bytes. head() and tail() wrap the data rows, beginRow and endRow
 * frame each row, and cells come either from Unicode text, which appendEscaped turns into
 * Windows-1252 with references, or from stored Windows-1252 bytes, which only need trimming and
 * escaping. document() builds a whole file in memory. write() streams rows from a RowWriter
 * through a buffer written out at about 1 MiB into a ReplacingFile, reporting progress and
 * allowing a cancel. The two rowsOf overloads turn a TextGrid or a list of texts into RowWriters.
 */
#include "output/Spreadsheet.h"

#include "output/TextGrid.h"
#include "storage/FileReplace.h"
#include "storage/Text.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>

namespace dossiera::Spreadsheet {

namespace {

// Ends inside <x:Name>: head() writes the escaped sheet name right after it, then kAfterName.
constexpr char kHead[] =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\""
    " xmlns:x=\"urn:schemas-microsoft-com:office:excel\""
    " xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml>"
    "<x:ExcelWorkbook>"
    "<x:ExcelWorksheets>"
    "<x:ExcelWorksheet>"
    "<x:Name>";
constexpr char kAfterName[] =
    "</x:Name>"
    "<x:WorksheetOptions>"
    "<x:Selected/>"
    "<x:Panes>"
    "<x:Pane>"
    "<x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow>"
    "</x:Pane>"
    "</x:Panes>"
    "<x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions>"
    "</x:ExcelWorksheet>"
    "</x:ExcelWorksheets>"
    "</x:ExcelWorkbook>"
    "</xml><![endif]-->"
    "</head>"
    "<body>"
    "<table x:str>";
constexpr char kHeaderCell[] = "<td style=\"text-align: left; font-weight: bold;\" width=";
constexpr char kDataCell[] = "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">";
constexpr char kCellEnd[] = "</td>";
constexpr char kTail[] = "</table></body></html>";

// Writing a buffer out once it holds this much keeps memory flat.
constexpr qsizetype kFlushAt = 1 << 20;
// Rows between two progress reports.
constexpr int kProgressEvery = 500;

// Appends a literal without measuring it at run time.
template <size_t N>
void put(QByteArray &out, const char (&literal)[N])
{
    // N - 1 drops the literal's terminating zero.
    out.append(literal, qsizetype(N - 1));
}

// Code units up to 32 count as blank: the space and every control character, tabs and line breaks
// included. Only those at a cell's two ends are trimmed.
bool isBlank(char16_t c) { return c <= 32; }
bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// Only the three markup characters get entities; nullptr means the character is written as itself.
const char *entity(char c)
{
    switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    default: return nullptr;
    }
}

void appendReference(QByteArray &out, char32_t codePoint)
{
    out += "&#";
    out += QByteArray::number(uint(codePoint));
    out += ';';
}

// Text as Windows-1252 with its markup characters escaped.
void appendEscaped(QByteArray &out, QStringView text)
{
    // Trims blanks from both ends first, so an all-blank text writes nothing.
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text.at(start).unicode()))
        ++start;
    while (end > start && isBlank(text.at(end - 1).unicode()))
        --end;
    for (qsizetype i = start; i < end; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x80) {
            if (const char *e = entity(char(c)))
                out += e;
            else
                out += char(c);
            continue;
        }
        // A negative result means Windows-1252 has no byte for the character, so it becomes a
        // numeric reference. A valid surrogate pair is combined into one code point first: U+1F600
        // is written as &#128512;.
        const int byte = Text::ansiByte(c);
        if (byte >= 0) {
            out += char(byte);
        } else if (QChar::isHighSurrogate(c) && i + 1 < end && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            appendReference(out, QChar::surrogateToUcs4(c, text.at(i + 1).unicode()));
            ++i;
        } else if (QChar::isSurrogate(c)) {
            appendReference(out, 0xFFFD); // half a character: nothing to keep
        } else {
            appendReference(out, c);
        }
    }
}

// Lengths without each literal's terminating zero.
constexpr qsizetype kDataCellSize = sizeof(kDataCell) - 1;
constexpr qsizetype kCellEndSize = sizeof(kCellEnd) - 1;
constexpr qsizetype kLongestEntity = 5; // "&amp;"

// The most a data cell of that many stored bytes can take.
constexpr qsizetype ansiCellRoom(qsizetype bytes)
{
    // Worst case, with every byte turned into the longest entity: a 10-byte cell gets room for its
    // two tags plus 50 bytes.
    return kDataCellSize + kLongestEntity * bytes + kCellEndSize;
}

// Writes a data cell from stored bytes at `at`, which has room for it, and
// returns where it ends. The hot path of a large export: no allocation.
char *writeAnsiCell(char *at, QByteArrayView ansi)
{
    // Stored bytes are already Windows-1252, so only trimming and the three entities are needed,
    // written straight into the room the caller made.
    qsizetype start = 0;
    qsizetype end = ansi.size();
    while (start < end && isBlank(ansi.at(start)))
        ++start;
    while (end > start && isBlank(ansi.at(end - 1)))
        --end;
    std::memcpy(at, kDataCell, kDataCellSize);
    at += kDataCellSize;
    for (qsizetype i = start; i < end; ++i) {
        const char c = ansi.at(i);
        if (const char *e = entity(c)) {
            const size_t length = std::strlen(e);
            std::memcpy(at, e, length);
            at += length;
        } else {
            *at++ = c;
        }
    }
    std::memcpy(at, kCellEnd, kCellEndSize);
    return at + kCellEndSize;
}

} // namespace

QByteArray head(const Sheet &sheet)
{
    QByteArray out(kHead);
    appendEscaped(out, sheet.name);
    out += kAfterName;
    out += "<tr>";
    for (const Column &column : sheet.columns) {
        out += kHeaderCell;
        // The column width is written as a bare number in the header cell's width attribute.
        out += QByteArray::number(column.width);
        out += '>';
        appendEscaped(out, column.title);
        out += kCellEnd;
    }
    out += "</tr>";
    return out;
}

QByteArray tail()
{
    return QByteArray(kTail);
}

void beginRow(QByteArray &out) { put(out, "<tr>"); }
void endRow(QByteArray &out) { put(out, "</tr>"); }

void appendCell(QByteArray &out, QStringView text)
{
    put(out, kDataCell);
    appendEscaped(out, text);
    put(out, kCellEnd);
}

void appendAnsiCell(QByteArray &out, QByteArrayView ansi)
{
    // Grows the array to the worst case, writes the cell in place, then shrinks it to where the
    // cell actually ended.
    const qsizetype before = out.size();
    out.resize(before + ansiCellRoom(ansi.size()));
    out.resize(writeAnsiCell(out.data() + before, ansi) - out.constData());
}

QByteArray document(const Sheet &sheet, const std::vector<QStringList> &rows)
{
    QByteArray out = head(sheet);
    for (const QStringList &row : rows) {
        beginRow(out);
        for (const QString &cell : row)
            appendCell(out, cell);
        endRow(out);
    }
    out += tail();
    return out;
}

bool isOpenElsewhere(const QString &path)
{
    const QFileInfo file(path);
    // For "dir/a.xls" this looks for "dir/.~lock.a.xls#"; no other lock file is checked.
    return QFileInfo::exists(file.dir().filePath(QStringLiteral(".~lock.") + file.fileName() + u'#'));
}

Outcome write(const QString &path, const Sheet &sheet, int rowCount, const RowWriter &cells,
              const Progress &progress)
{
    // Checked before the replacing file is opened, so a locked file is never touched.
    if (isOpenElsewhere(path))
        return Outcome::Failed;
    ReplacingFile file(path);
    if (!file.open())
        return Outcome::Failed;
    QByteArray buffer = head(sheet);
    // Reserves the threshold plus 64 KiB, so a row that crosses 1 MiB by less than that fits
    // without reallocating.
    buffer.reserve(kFlushAt + (64 << 10));
    for (int row = 0; row < rowCount; ++row) {
        beginRow(buffer);
        cells(row, buffer);
        endRow(buffer);
        // The size is tested after each complete row, so each write holds whole rows and a buffer
        // can go somewhat past 1 MiB.
        if (buffer.size() >= kFlushAt) {
            if (!file.write(buffer))
                return Outcome::Failed;
            buffer.resize(0); // keeps its capacity
        }
        // Reported after every 500 rows: row index 499 reports 500. A cancel or a failed write
        // returns before commit, so the replacing file is never committed.
        if (progress && (row + 1) % kProgressEvery == 0 && !progress(row + 1))
            return Outcome::Cancelled;
    }
    // The last partial buffer and the tail go out in one write before commit.
    buffer += tail();
    if (!file.write(buffer) || !file.commit())
        return Outcome::Failed;
    // A final report with the full count; its answer is ignored because the file is already
    // committed.
    if (progress)
        progress(rowCount);
    return Outcome::Written;
}

RowWriter rowsOf(const TextGrid &grid)
{
    // The writer keeps a reference to the grid, which must outlive it.
    return [&grid](int row, QByteArray &out) {
        if (!grid.hasEdits()) {
            // The whole row in place, with room for the worst case made once.
            const qsizetype before = out.size();
            // One allocation for the whole row: the tags of every column plus five bytes for each
            // stored byte, since the row's stored bytes are exactly its cells' bytes back to back.
            out.resize(before + grid.columnCount() * ansiCellRoom(0)
                       + kLongestEntity * grid.storedRow(row).size());
            char *at = out.data() + before;
            for (int column = 0; column < grid.columnCount(); ++column)
                at = writeAnsiCell(at, grid.storedCell(row, column));
            out.resize(at - out.constData());
            return;
        }
        // Once any cell in the grid is edited, every cell is looked up. Edited text takes the
        // Unicode path and the rest goes through appendAnsiCell.
        for (int column = 0; column < grid.columnCount(); ++column) {
            if (const QString *edited = grid.editedText(row, column))
                appendCell(out, *edited);
            else
                appendAnsiCell(out, grid.storedCell(row, column));
        }
    };
}

RowWriter rowsOf(const std::vector<QStringList> &rows, int first, int last)
{
    // Keeps a reference to the list, and row must index into it. Columns past a row's end are
    // written as empty cells, so every row gets last - first + 1 cells.
    return [&rows, first, last](int row, QByteArray &out) {
        const QStringList &cells = rows[size_t(row)];
        for (int column = first; column <= last; ++column)
            appendCell(out, column < cells.size() ? QStringView(cells.at(column)) : QStringView());
    };
}

} // namespace dossiera::Spreadsheet

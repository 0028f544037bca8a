// The spreadsheet file byte by byte, the failure path of its writing, and the
// reading of the archives into export grids. Core only: no window.

#include "FailingSysCalls.h"
#include "TempDataDir.h"

#include "cases/CaseOutput.h"
#include "cases/SchedaPratica.h"
#include "clients/ClientOutput.h"
#include "clients/SchedaCliente.h"
#include "diary/DeadlineOutput.h"
#include "output/ArchiveGrids.h"
#include "output/Spreadsheet.h"
#include "storage/ArchiveFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace dossiera;
using namespace dossiera::test;

namespace {

// Opening tag of every exported body cell. Expected cells here are built as this prefix, then the
// escaped text, then a closing td, so any change to the cell format must be mirrored in this
// value.
const QByteArray kCellStart = R"(<td style="text-align: left;" sdnum="1040;0;@">)";

// Reads a hand-written expected file from the folder the build passes as DOSSIERA_OUTPUT_FIXTURES.
// An unreadable file yields an empty array, which callers check, so a missing fixture fails rather
// than comparing against nothing.
QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(DOSSIERA_OUTPUT_FIXTURES "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the cell writer on a fresh buffer, so the result holds exactly one cell and can be compared
// whole.
QByteArray oneCell(const QString &text)
{
    QByteArray out;
    Spreadsheet::appendCell(out, text);
    return out;
}

// Small two-column sheet shared by several tests. The accented sheet name and the ampersand in a
// title exercise escaping in the head; 250 and 120 are the column widths written into the header
// row.
const Spreadsheet::Sheet kTiny{QStringLiteral("Prova.xls"), QStringLiteral("Prova è"),
                               {{QStringLiteral("Città"), 250}, {QStringLiteral("CAP & note"), 120}}};

// A stored record whose named fields hold the given texts.
QByteArray record(const RecordLayout &layout, const QList<std::pair<const char *, QString>> &fields)
{
    // Fields left out of the list keep whatever a fresh Record holds. Callers concatenate the
    // returned bytes to build a whole archive file.
    Record r(layout);
    for (const auto &[name, text] : fields)
        r.setText(QString::fromLatin1(name), text);
    return r.bytes();
}

// Collects one row across every column, so a whole row can be checked in one QCOMPARE, for example
// against 25 empty strings.
QStringList rowTexts(const TextGrid &grid, int row)
{
    QStringList texts;
    for (int c = 0; c < grid.columnCount(); ++c)
        texts << grid.text(row, c);
    return texts;
}

// Every file of the folder but the export itself.
QStringList tempFilesIn(const QString &folder)
{
    // Hidden files are listed too, so a dot-named temporary left behind by a write is still
    // caught.
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    files.removeAll(QStringLiteral("Prova.xls"));
    return files;
}

} // namespace

class TestSpreadsheet : public QObject {
    Q_OBJECT

private slots:
    // Compares the whole generated document byte for byte with a fixture. The rows mix blanks at
    // both ends, a leading zero, an empty cell, markup, a line break and characters beyond single
    // bytes, so any change in head, escaping or encoding shows here.
    void tinyGridMatchesHandWrittenFile()
    {
        const std::vector<QStringList> rows{
            {QStringLiteral(" Forlì "), QStringLiteral("00184")},
            {QString(), QStringLiteral("  a<b & c>d\r\nŐ=Ő €  ")},
        };
        const QByteArray expected = fixture(QStringLiteral("tiny.xls"));
        // Guards against an unreadable fixture, which fixture() turns into an empty array.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(Spreadsheet::document(kTiny, rows), expected);
    }

    void writtenFileIsTheDocument()
    {
        TempDataDir dir;
        const std::vector<QStringList> rows{{QStringLiteral("x"), QStringLiteral("y")}};
        const QString path = dir.file(QStringLiteral("Prova.xls"));
        // The row count passed is 1, matching the single row in the vector; the outcome must be
        // Written before the bytes are compared.
        QCOMPARE(Spreadsheet::write(path, kTiny, 1, Spreadsheet::rowsOf(rows, 0, 1)),
                 Spreadsheet::Outcome::Written);
        // The file on disk must equal what document() builds in memory for the same sheet and
        // rows.
        QCOMPARE(dir.read(QStringLiteral("Prova.xls")), Spreadsheet::document(kTiny, rows));
        // No file besides the export may remain, so whatever the write used along the way was
        // moved or removed.
        QVERIFY(tempFilesIn(dir.path()).isEmpty());
    }

    void cellText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("written");
        // Each row pairs an input text with the bytes expected between the cell's opening tag and
        // its closing td.
        QTest::newRow("markup") << QStringLiteral("a<b e c>d, nota <Rossi> fine")
                                << QByteArray("a&lt;b e c&gt;d, nota &lt;Rossi&gt; fine");
        // Text that already looks like an entity is escaped again, so "&amp;" comes out as
        // "&amp;amp;".
        QTest::newRow("ampersand") << QStringLiteral("Rossi & Figli &amp;")
                                   << QByteArray("Rossi &amp; Figli &amp;amp;");
        // Quotes and apostrophes pass through unchanged; only angle brackets and ampersands are
        // replaced.
        QTest::newRow("quotes stay") << QStringLiteral("detto \"il Biondo\" l'altro")
                                     << QByteArray("detto \"il Biondo\" l'altro");
        // Digits with leading zeros are kept exactly as written text.
        QTest::newRow("leading zeros") << QStringLiteral("00184") << QByteArray("00184");
        // Tab, spaces and CR LF are trimmed at both ends, while the double blank inside survives.
        QTest::newRow("blanks at both ends") << QStringLiteral(" \t via  Roma 1 \r\n")
                                             << QByteArray("via  Roma 1");
        QTest::newRow("line break inside") << QStringLiteral("riga 1\r\nriga 2")
                                           << QByteArray("riga 1\r\nriga 2");
        // Each of these letters is written as a single byte, not as a multi-byte sequence or an
        // entity.
        QTest::newRow("accents one byte each") << QStringLiteral("àèìòù€")
                                               << QByteArray("\xE0\xE8\xEC\xF2\xF9\x80");
        // Letters with no single-byte form become decimal references to their code point; for
        // example ő is U+0151, written &#337;. ó has a single-byte form, so it stays one byte.
        QTest::newRow("outside the code page") << QStringLiteral("Erdős → Łódź")
                                               << QByteArray("Erd&#337;s &#8594; &#321;\xF3" "d&#378;");
        // A surrogate pair becomes one reference to the full code point, 128512, not two
        // references to its halves.
        QTest::newRow("outside the basic plane") << QStringLiteral("ok 😀")
                                                 << QByteArray("ok &#128512;");
        // A lone high surrogate becomes a reference to U+FFFD, which is 65533, and its neighbours
        // are kept.
        QTest::newRow("half a character") << (QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"))
                                          << QByteArray("a&#65533;b");
        // An empty text still yields a cell, with nothing between the tags.
        QTest::newRow("empty") << QString() << QByteArray();
    }
    void cellText()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, written);
        QCOMPARE(oneCell(text), kCellStart + written + "</td>");
    }

    // Raw archive bytes passed to appendAnsiCell must give the very cell that the equivalent text
    // gives through appendCell. That means blanks are trimmed, markup is escaped, and the stored
    // byte at the end reads back as the à of the text.
    void storedBytesAreEscapedAndTrimmedLikeText()
    {
        QByteArray out;
        Spreadsheet::appendAnsiCell(out, QByteArray("  a<b & c>d \xE0 "));
        QCOMPARE(out, oneCell(QStringLiteral("a<b & c>d à")));
    }

    void titlesAndSheetNameAreEscaped()
    {
        const Spreadsheet::Sheet sheet{QStringLiteral("x.xls"), QStringLiteral("A<B>"),
                                       {{QStringLiteral("Tom & Jerry"), 90}}};
        // The sheet name lands in x:Name, and head() ends with the header row, one bold cell per
        // column carrying its width.
        const QByteArray head = Spreadsheet::head(sheet);
        QVERIFY(head.contains("<x:Name>A&lt;B&gt;</x:Name>"));
        // Width 90 comes from the column's entry in the sheet, and the title's ampersand is
        // escaped the same way as cell text.
        QVERIFY(head.endsWith(
            R"(<tr><td style="text-align: left; font-weight: bold;" width=90>Tom &amp; Jerry</td></tr>)"));
    }

    // "which" indexes the array built in sixSheets, so these rows must keep that array's order:
    // clients, cases, diary, then imminent, daily and monthly deadlines.
    void sixSheets_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("last");
        QTest::newRow("clients") << 0 << "Clienti.xls" << "Riepilogo Clienti" << 25 << "Note";
        QTest::newRow("cases") << 1 << "Pratiche.xls" << "Riepilogo Pratiche" << 20 << "Note";
        QTest::newRow("diary") << 2 << "Scadenze_e_Appuntamenti.xls" << "Scadenze e appuntamenti" << 19 << "Note";
        QTest::newRow("imminent") << 3 << "Scadenze_Imminenti.xls" << "Scadenze imminenti" << 20 << "Codice univoco";
        QTest::newRow("daily") << 4 << "Scadenze_Giornaliere.xls" << "Scadenze del giorno" << 20 << "Codice univoco";
        QTest::newRow("monthly") << 5 << "Scadenze_Mensili.xls" << "Scadenze del mese" << 20 << "Codice univoco";
    }
    void sixSheets()
    {
        QFETCH(int, which);
        // Addresses of the six sheets, in the order the data rows' which column expects.
        const Spreadsheet::Sheet *sheets[] = {&ClientOutput::sheet(), &CaseOutput::sheet(),
                                              &DeadlineOutput::sheet(), &DeadlineOutput::imminentSheet(),
                                              &DeadlineOutput::dailySheet(), &DeadlineOutput::monthlySheet()};
        const Spreadsheet::Sheet &sheet = *sheets[which];
        QTEST(sheet.fileName, "fileName");
        QTEST(sheet.name, "name");
        // size() is cast to int to match the type of the data column.
        QTEST(int(sheet.columns.size()), "columns");
        QTEST(sheet.columns.last().title, "last");
    }

    // Each row fails the nth call of one kind with the given errno. The later-pwrite row needs an
    // export large enough to be written in at least three pieces.
    void failureLeavesThePreviousFile_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<int>("nth");
        QTest::addColumn<int>("error");
        QTest::newRow("folder read-only") << int(FailingSysCalls::Call::Open) << 1 << EROFS;
        QTest::newRow("disk full, first write") << int(FailingSysCalls::Call::Pwrite) << 1 << ENOSPC;
        QTest::newRow("disk full, later write") << int(FailingSysCalls::Call::Pwrite) << 3 << ENOSPC;
        QTest::newRow("sync fails") << int(FailingSysCalls::Call::Fdatasync) << 1 << EIO;
        // A failed rename must still leave the old export in place and no other file in the
        // folder.
        QTest::newRow("rename fails") << int(FailingSysCalls::Call::Rename) << 1 << EACCES;
    }
    void failureLeavesThePreviousFile()
    {
        QFETCH(int, call);
        QFETCH(int, nth);
        QFETCH(int, error);
        TempDataDir dir;
        const QByteArray previous("the previous export");
        // The previous content is recognisable, so an overwritten or truncated file is told apart
        // from the original.
        QVERIFY(dir.write(QStringLiteral("Prova.xls"), previous));
        // Enough rows for several flushes.
        const std::vector<QStringList> rows(40000, QStringList{QStringLiteral("a"), QStringLiteral("00184")});
        FailingSysCalls sys;
        // The failure is set up only after the previous export is on disk, so it targets the
        // export's own calls.
        sys.failOn(FailingSysCalls::Call(call), nth, error);
        // The count passed is the vector's size, so the row source covers every row.
        QCOMPARE(Spreadsheet::write(dir.file(QStringLiteral("Prova.xls")), kTiny, int(rows.size()),
                                    Spreadsheet::rowsOf(rows, 0, 1)),
                 Spreadsheet::Outcome::Failed);
        // Whichever call failed, the old bytes survive untouched.
        QCOMPARE(dir.read(QStringLiteral("Prova.xls")), previous);
        QCOMPARE(tempFilesIn(dir.path()), QStringList());
    }

    // The callback receives the number of rows done and returns whether to go on. Here it is
    // called at 500 and at 1000; at 1000 it returns false, the write stops and the outcome is
    // Cancelled.
    void cancelLeavesThePreviousFile()
    {
        TempDataDir dir;
        QVERIFY(dir.write(QStringLiteral("Prova.xls"), "old"));
        const std::vector<QStringList> rows(2000, QStringList{QStringLiteral("a"), QStringLiteral("b")});
        QList<int> reported;
        const auto outcome = Spreadsheet::write(dir.file(QStringLiteral("Prova.xls")), kTiny, 2000,
                                                Spreadsheet::rowsOf(rows, 0, 1), [&](int done) {
                                                    reported << done;
                                                    return done < 1000;
                                                });
        QCOMPARE(outcome, Spreadsheet::Outcome::Cancelled);
        // 500 < 1000 keeps the write going; 1000 < 1000 is false and ends it, so no third report
        // arrives.
        QCOMPARE(reported, (QList<int>{500, 1000}));
        // A cancelled write leaves the old file and no temporary behind.
        QCOMPARE(dir.read(QStringLiteral("Prova.xls")), QByteArray("old"));
        QCOMPARE(tempFilesIn(dir.path()), QStringList());
    }

    // Three records load into three rows of 25 columns. Town and province are joined with one
    // blank from trimmed parts: "Forlì " plus "FC" gives "Forlì FC". An empty part still leaves
    // the blank, as in "Lione " and " RM".
    void clientGridJoinsTownAndProvince()
    {
        TempDataDir dir;
        const RecordLayout &layout = SchedaCliente::layout();
        const QByteArray file =
            record(layout, {{"Cliente", "  Rossi Mario "}, {"ComuneNasc", "Forlì "}, {"ProvNasc", "FC"},
                            {"ComuneRes", "Roma"}, {"CapRes", "00184"}, {"PartitaIva", "01234567890"},
                            {"Note", "a<b"}})
            + record(layout, {{"Cliente", "Bianchi"}, {"ComuneNasc", "Lione"}})
            + record(layout, {{"Cliente", "Verdi"}, {"ProvRes", "RM"}});
        QVERIFY(dir.write(SchedaCliente::fileName(), file));

        // load reads the archive named by fileName into a grid shaped by ClientOutput::grid().
        const TextGrid grid = ArchiveGrids::load(SchedaCliente::fileName(), ClientOutput::grid());
        QCOMPARE(grid.rowCount(), 3);
        QCOMPARE(grid.columnCount(), 25);
        const QStringList first = rowTexts(grid, 0);
        // The name's surrounding blanks are gone once loaded.
        QCOMPARE(first.at(0), QStringLiteral("Rossi Mario"));
        QCOMPARE(first.at(2), QStringLiteral("Forlì FC"));
        QCOMPARE(first.at(5), QStringLiteral("Roma "));
        // The VAT number keeps its leading zero, and column 24 keeps the raw "<": escaping happens
        // only on export.
        QCOMPARE(first.at(13), QStringLiteral("01234567890"));
        QCOMPARE(first.at(24), QStringLiteral("a<b"));
        QCOMPARE(grid.text(1, 2), QStringLiteral("Lione "));
        QCOMPARE(grid.text(2, 5), QStringLiteral(" RM"));

        // The joined cell with an empty province loses its blank on the way out.
        QByteArray out;
        // rowsOf(grid) returns a callable that appends the cells of a given row to a buffer; row 1
        // is the Bianchi record.
        Spreadsheet::rowsOf(grid)(1, out);
        QVERIFY(out.contains(kCellStart + "Lione</td>"));
        // One cell per column and no header in a single row's output.
        QCOMPARE(out.count("<td"), 25);
    }

    // The loaded grid can be edited in memory. The edit reaches the export, while the archive file
    // stays byte for byte as stored.
    void editedCellChangesOnlyTheExport()
    {
        TempDataDir dir;
        const QByteArray stored = record(SchedaPratica::layout(), {{"Oggetto", "Successione"}, {"CapRes", "184"}});
        QVERIFY(dir.write(SchedaPratica::fileName(), stored));
        TextGrid grid = ArchiveGrids::load(SchedaPratica::fileName(), CaseOutput::grid());
        QCOMPARE(grid.rowCount(), 1);
        // The new text has a leading zero and a letter beyond single bytes, which the export
        // writes as &#336;.
        grid.setText(0, 14, QStringLiteral("00184 Ő"));
        QCOMPARE(grid.text(0, 14), QStringLiteral("00184 Ő"));
        QByteArray out;
        Spreadsheet::rowsOf(grid)(0, out);
        QVERIFY(out.contains(kCellStart + "00184 &#336;</td>"));
        // The Oggetto value comes first in the exported row.
        QVERIFY(out.startsWith(kCellStart + "Successione</td>"));
        // Editing the grid never writes back to the archive.
        QCOMPARE(dir.read(SchedaPratica::fileName()), stored);
    }

    // Loading a missing archive creates it empty and still gives a grid of 10 blank rows. rowCount
    // includes these padding rows, while recordRows counts only rows filled from records.
    void missingArchiveIsCreatedEmpty()
    {
        TempDataDir dir;
        const TextGrid grid = ArchiveGrids::load(SchedaCliente::fileName(), ClientOutput::grid());
        QVERIFY(dir.exists(SchedaCliente::fileName()));
        QCOMPARE(dir.read(SchedaCliente::fileName()).size(), 0);
        // The grid keeps its 10 empty rows, and they are exported.
        QCOMPARE(grid.rowCount(), 10);
        QCOMPARE(grid.recordRows(), 0);
        for (int row = 0; row < 10; ++row)
            QCOMPARE(rowTexts(grid, row), QStringList(25, QString()));
        // The padding rows are exported like real ones.
        const QString path = dir.file(QStringLiteral("Clienti.xls"));
        QCOMPARE(Spreadsheet::write(path, ClientOutput::sheet(), grid.rowCount(), Spreadsheet::rowsOf(grid)),
                 Spreadsheet::Outcome::Written);
        const QByteArray written = dir.read(QStringLiteral("Clienti.xls"));
        // 11 rows are the header plus the 10 blank rows; 250 empty cells are 10 × 25.
        QCOMPARE(written.count("<tr>"), 11);
        QCOMPARE(written.count(kCellStart + "</td>"), 10 * 25);
    }

    // recordRows reports how many rows were filled before the read failed, and the loops check
    // that exactly those first rows hold their records in file order.
    void readFailureKeepsTheRowsBeforeIt()
    {
        TempDataDir dir;
        QByteArray file;
        // More records than one large read takes, so that the second read fails.
        for (int i = 0; i < 400; ++i)
            file += record(SchedaCliente::layout(), {{"Cliente", QString::number(i)}});
        QVERIFY(dir.write(SchedaCliente::fileName(), file));
        FailingSysCalls sys;
        // Only the second pread fails, so the records from the first read reach the grid.
        sys.failOn(FailingSysCalls::Call::Pread, 2, EIO);
        const TextGrid grid = ArchiveGrids::load(SchedaCliente::fileName(), ClientOutput::grid());
        // A row for every record counted; the ones read hold their record,
        // the others stay empty.
        QCOMPARE(grid.rowCount(), 400);
        // recordRows must fall strictly between 0 and 400, which shows the failure struck part way
        // through the file.
        const int read = grid.recordRows();
        QVERIFY(read > 0 && read < 400);
        for (int row = 0; row < read; ++row)
            QCOMPARE(grid.text(row, 0), QString::number(row));
        for (int row = read; row < 400; ++row)
            QCOMPARE(rowTexts(grid, row), QStringList(25, QString()));
    }
};

// QTEST_GUILESS_MAIN runs the tests with a core application, keeping the no-window rule.
QTEST_GUILESS_MAIN(TestSpreadsheet)
#include "tst_spreadsheet.moc"

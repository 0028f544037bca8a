// A spreadsheet file read back by LibreOffice: every cell of the grid comes
// back as the same text in the same column, leading zeros, markup characters
// and accented letters included. Skips where LibreOffice is not installed.

#include "RequiredTool.h"
#include "TempDataDir.h"

#include "clients/ClientOutput.h"
#include "clients/SchedaCliente.h"
#include "output/ArchiveGrids.h"
#include "output/Spreadsheet.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

using namespace dossiera;
using namespace dossiera::test;

namespace {

// Records of CSV text: fields separated by commas, quoted with doubled quotes.
QList<QStringList> parseCsv(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    // quoted is true between an opening quote and its closing one; commas and line breaks in that
    // span count as field text.
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Inside quotes, two quotes in a row stand for one literal quote; i steps over the
            // second so it is not read as a closing quote.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << field;
            field.clear();
        } else if (c == u'\n') {
            row << field;
            rows << row;
            row.clear();
            field.clear();
        } else if (c != u'\r') {
            field += c;
        }
    }
    // A last record with no line break after it is still kept, while a text ending in LF adds no
    // empty record; empty text gives no rows at all.
    if (!field.isEmpty() || !row.isEmpty())
        rows << (row << field);
    return rows;
}

// Builds one record's bytes in the client layout, setting only the listed fields by name; an empty
// list gives a record with no text set.
QByteArray client(const QList<std::pair<const char *, QString>> &fields)
{
    Record r(SchedaCliente::layout());
    for (const auto &[name, text] : fields)
        r.setText(QString::fromLatin1(name), text);
    return r.bytes();
}

} // namespace

class TestLibreOffice : public QObject {
    Q_OBJECT

private slots:
    void everyCellComesBack()
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        // A missing soffice skips the test rather than failing it.
        DOSSIERA_REQUIRE_TOOL(!soffice.isEmpty(),
                              "LibreOffice (soffice) is not installed: the package libreoffice-calc-nogui provides it.");

        TempDataDir dir;
        // Three records are joined into one archive: the first holds markup characters, quotes,
        // separators and accented letters; the second holds padded text and values a spreadsheet
        // could read as numbers or formulas; the third is empty.
        const QByteArray archive =
            client({{"Cliente", "Rossi & Figli <sede>"}, {"DataNasc", "01/02/1960"}, {"ComuneNasc", "Forlì"},
                    {"ProvNasc", "FC"}, {"TelCasa", "0543 123456"}, {"PartitaIva", "01234567890"},
                    {"Note", "a<b e c>d, nota <Rossi> fine"}, {"Questioni", "\"urgente\" l'altro; 1/2"},
                    {"Iban", "IT60X0542811101000000123456"}, {"Zona", "àèìòù É €"}})
            + client({{"Cliente", "  spazi  "}, {"TelCel", "1e5"}, {"Fax", "=1+1"}, {"Email", "0,50"}})
            + client({});
        QVERIFY(dir.write(SchedaCliente::fileName(), archive));
        TextGrid grid = ArchiveGrids::load(SchedaCliente::fileName(), ClientOutput::grid());
        // One grid row per record, the empty one included.
        QCOMPARE(grid.rowCount(), 3);
        // Typed into the grid: characters the code page cannot hold, and a line break.
        grid.setText(1, 13, QStringLiteral("00184 Erdős Łódź 😀"));
        grid.setText(2, 24, QStringLiteral("riga 1\r\nriga 2"));

        const QString xls = dir.file(QStringLiteral("Clienti.xls"));
        QCOMPARE(Spreadsheet::write(xls, ClientOutput::sheet(), grid.rowCount(), Spreadsheet::rowsOf(grid)),
                 Spreadsheet::Outcome::Written);

        QProcess process;
        process.setWorkingDirectory(dir.path());
        // The LibreOffice profile is created inside the temporary folder, and the filter options
        // must produce comma-separated, quote-delimited text that parseCsv reads, decoded below as
        // UTF-8.
        process.start(soffice, {QStringLiteral("-env:UserInstallation=")
                                    + QUrl::fromLocalFile(dir.file(QStringLiteral("profile"))).toString(),
                                QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"),
                                QStringLiteral("--outdir"), dir.file(QStringLiteral("csv")), xls});
        // Waits up to 180 seconds for the conversion to finish.
        QVERIFY(process.waitForFinished(180000));
        QFile csv(dir.file(QStringLiteral("csv/Clienti.csv")));
        // If the CSV cannot be opened, LibreOffice's error output becomes the failure message.
        QVERIFY2(csv.open(QIODevice::ReadOnly), process.readAllStandardError().constData());
        const QList<QStringList> rows = parseCsv(QString::fromUtf8(csv.readAll()));

        // One title row and then one row per grid row.
        QCOMPARE(rows.size(), 1 + grid.rowCount());
        // The first CSV row carries the titles of the first 25 sheet columns, in order.
        for (int c = 0; c < 25; ++c)
            QCOMPARE(rows[0].value(c), ClientOutput::sheet().columns[c].title);
        for (int r = 0; r < grid.rowCount(); ++r) {
            for (int c = 0; c < grid.columnCount(); ++c) {
                // Cell texts go out without their surrounding blanks; the
                // page format folds a line break into a blank.
                QString expected = grid.text(r, c).trimmed();
                expected.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
                // value(c) gives an empty string past a row's end, so a short CSV row fails on the
                // missing cell instead of reading out of range.
                QCOMPARE(rows[r + 1].value(c), expected);
            }
        }
        // The leading zero survives, so the value came back as text and not as a number.
        QCOMPARE(rows[1].value(13), QStringLiteral("01234567890"));
        // Characters that the code page cannot hold come back intact.
        QCOMPARE(rows[2].value(13), QStringLiteral("00184 Erdős Łódź 😀"));
    }
};

QTEST_GUILESS_MAIN(TestLibreOffice)
#include "tst_libreoffice.moc"

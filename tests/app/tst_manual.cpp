// The manual "Guida.pdf" built next to the executable, read back with the
// poppler tools: its contents list and chapters, its Italian text, its page
// numbers and the screen pictures it carries.

#include "RequiredTool.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <cmath>

namespace {

// Path of the built manual, fixed by a build definition.
const QString kManual = QStringLiteral(DOSSIERA_MANUAL_PDF);
// Folder of the screen pictures that must appear in the manual, also fixed by a build definition.
const QString kPictures = QStringLiteral(DOSSIERA_MANUAL_PICTURES);

// Runs a tool and returns its standard output. It waits up to 60 seconds. A tool that does not
// start, times out or exits with a non-zero code yields an empty string, which callers treat as
// failure.
QString run(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The width and height written in a PNG file's header.
QSize pngSize(const QString &path)
{
    // Returns an invalid QSize if the file cannot be opened.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(24);
    // Fewer than 24 bytes, or no PNG signature, also gives an invalid QSize.
    if (head.size() < 24 || !head.startsWith("\x89PNG"))
        return {};
    // Reads four bytes at the given offset as a big-endian number. Bytes 00 00 03 20 give 800.
    auto number = [&head](int at) {
        return (uchar(head[at]) << 24) | (uchar(head[at + 1]) << 16) | (uchar(head[at + 2]) << 8)
               | uchar(head[at + 3]);
    };
    // Width sits at offset 16 and height at offset 20 of the header.
    return QSize(int(number(16)), int(number(20)));
}

} // namespace

class ManualTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void chaptersAreListedWithTheirPage_data();
    void chaptersAreListedWithTheirPage();
    void contentsNumbersShareOneRightEdge();
    void italianTextReadsRight();
    void everyPageIsNumbered();
    void everyScreenPictureIsInside();

private:
    // Text of the whole manual in layout mode. It is read once in initTestCase and shared by the
    // tests.
    QString m_text;
};

void ManualTest::initTestCase()
{
    // Without the tools the tests cannot read the manual. The macro is given the condition and the
    // text to report.
    DOSSIERA_REQUIRE_TOOL(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
                              && !QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty(),
                          "pdftotext and pdfimages (Debian package poppler-utils) are not installed");
    QVERIFY2(QFile::exists(kManual), qPrintable(kManual));
    // -layout keeps each contents line whole, so a heading and its page number stay on one line.
    // "-" sends the text to standard output.
    m_text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), kManual, QStringLiteral("-")});
    QVERIFY(!m_text.isEmpty());
}

void ManualTest::chaptersAreListedWithTheirPage_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<bool>("chapter");
    // Chapters are marked true and must open their page. Sections are marked false and only need
    // to appear on it.
    for (const char *chapter : {"Dossiera in breve", "Primo accesso e password", "Il menu iniziale",
                                "L'anagrafica Clienti", "L'archivio pratiche", "Allegati e cartelle",
                                "Lo scadenzario e i suoi avvisi", "Gli elenchi", "Esportare gli archivi",
                                "Stampa e PDF", "I controlli", "Lavorare in più postazioni",
                                "Copie di sicurezza", "La guida in linea"})
        QTest::newRow(chapter) << QString::fromUtf8(chapter) << true;
    for (const char *section : {"Inserire un Cliente", "Controlli e posta elettronica", "Aprire una pratica",
                                "Trovare una pratica", "La cartella della pratica", "Appuntamenti e pagamenti"})
        QTest::newRow(section) << QString::fromUtf8(section) << false;
}

// Listed in the contents with a page number on its own line, and found as a
// heading on that page (a chapter at its top).
void ManualTest::chaptersAreListedWithTheirPage()
{
    QFETCH(QString, heading);
    QFETCH(bool, chapter);
    // Matches a heading alone on a line, followed by blanks and digits up to the line end. "  Gli
    // elenchi      12" captures 12.
    const QRegularExpression listed(QStringLiteral("^\\s*") + QRegularExpression::escape(heading)
                                        + QStringLiteral("\\s+(\\d+)\\s*$"),
                                    QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = listed.match(m_text);
    QVERIFY2(match.hasMatch(), qPrintable(heading));
    const QString page = match.captured(1);
    // Only the listed page is extracted, by passing the same first and last page.
    const QString onPage = run(QStringLiteral("pdftotext"),
                               {QStringLiteral("-f"), page, QStringLiteral("-l"), page, kManual,
                                QStringLiteral("-")});
    // On that page the heading must fill a whole line by itself.
    const QRegularExpression headingLine(QStringLiteral("^") + QRegularExpression::escape(heading)
                                             + QStringLiteral("$"),
                                         QRegularExpression::MultilineOption);
    QVERIFY2(headingLine.match(onPage).hasMatch(), qPrintable(heading + QStringLiteral(" / ") + page));
    if (chapter)
        QVERIFY2(onPage.trimmed().startsWith(heading), qPrintable(heading + QStringLiteral(" / ") + page));
}

// Every page number of the contents, a chapter's or a section's, ends at the
// same right edge.
void ManualTest::contentsNumbersShareOneRightEdge()
{
    // -bbox on page 2, the contents page, returns each word with its box coordinates.
    const QString words = run(QStringLiteral("pdftotext"),
                              {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("2"),
                               QStringLiteral("-l"), QStringLiteral("2"), kManual, QStringLiteral("-")});
    // Captures, in order: left edge, top, right edge and the word itself.
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
    double footerTop = 0;
    QList<QPair<double, double>> numbers; // (top, right edge)
    for (auto it = word.globalMatch(words); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The footer word "Pagina" gives the top of the footer. Numbers at or below it are footer
        // page numbers, not contents entries.
        if (m.captured(4) == QStringLiteral("Pagina"))
            footerTop = m.captured(2).toDouble();
        else if (QRegularExpression(QStringLiteral("^\\d+$")).match(m.captured(4)).hasMatch())
            numbers.append({m.captured(2).toDouble(), m.captured(3).toDouble()});
    }
    QVERIFY(footerTop > 0);
    QList<double> edges;
    // Only numbers above the footer are kept, together with their right edges.
    for (const auto &[top, right] : std::as_const(numbers)) {
        if (top < footerTop)
            edges << right;
    }
    // At least 30 numbers, for the chapters and sections together.
    QVERIFY2(edges.size() >= 30, qPrintable(QString::number(edges.size()))); // chapters and sections
    for (double right : std::as_const(edges))
        QVERIFY2(std::abs(right - edges.first()) < 0.5,
                 qPrintable(QStringLiteral("%1 / %2").arg(right).arg(edges.first())));
}

void ManualTest::italianTextReadsRight()
{
    for (const char *words : {"Manuale d'uso", "parolainiziale", "è il programma", "Più computer",
                              "perché soltanto allora", "Attenzione! Ci sono scadenze imminenti",
                              "Documenti_Allegati", "Scadenze_e_Appuntamenti.xls", "copiare l'intera cartella"})
        QVERIFY2(m_text.contains(QString::fromUtf8(words)), words);
    // No apostrophe standing in for an accent ("puo'", "e'", "piu'").
    const QRegularExpression fakeAccent(QStringLiteral("\\b(puo|piu|perche|gia|cosi|e)'(\\s|$)"));
    QVERIFY2(!fakeAccent.match(m_text).hasMatch(), qPrintable(fakeAccent.match(m_text).captured()));
}

void ManualTest::everyPageIsNumbered()
{
    const QString info = run(QStringLiteral("pdfinfo"), {kManual});
    // The page size must be A4.
    QVERIFY(info.contains(QStringLiteral("595 x 842 pts (A4)")));
    // The page count is taken from the "Pages:" line of pdfinfo.
    const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    // With more than ten pages, the footer check below covers a real range.
    QVERIFY(pages > 10);
    // The cover carries no number; every other page says which it is.
    for (int page = 2; page <= pages; ++page)
        QVERIFY2(m_text.contains(QStringLiteral("Pagina %1 di %2").arg(page).arg(pages)),
                 qPrintable(QString::number(page)));
}

void ManualTest::everyScreenPictureIsInside()
{
    // pdfimages -list prints one row per image, with its page, number, type, width and height.
    const QString list = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), kManual});
    QList<QSize> inside;
    // Only rows of type "image" are counted, and their width and height are captured. Rows of
    // other types do not match.
    const QRegularExpression row(QStringLiteral("^\\s*\\d+\\s+\\d+\\s+image\\s+(\\d+)\\s+(\\d+)"),
                                 QRegularExpression::MultilineOption);
    for (auto it = row.globalMatch(list); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        inside << QSize(m.captured(1).toInt(), m.captured(2).toInt());
    }
    // The PNG files of the pictures folder.
    const QStringList pictures = QDir(kPictures).entryList({QStringLiteral("*.png")}, QDir::Files);
    QVERIFY(pictures.size() >= 10);
    // The counts must match, so every embedded image stands for one picture.
    QCOMPARE(inside.size(), pictures.size());
    for (const QString &picture : pictures) {
        const QSize size = pngSize(QDir(kPictures).filePath(picture));
        // removeOne pairs each picture with one embedded image of the same size. Two pictures of
        // equal size therefore need two such images.
        QVERIFY2(inside.removeOne(size), qPrintable(picture));
    }
}

QTEST_GUILESS_MAIN(ManualTest)
#include "tst_manual.moc"

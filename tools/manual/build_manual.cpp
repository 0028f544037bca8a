// Builds the user manual "Guida.pdf" from its Markdown source: a cover page,
// the contents list with page numbers (in place of the paragraph
// "[[indice]]"), one chapter per level-one heading starting on a new page,
// the screen pictures scaled to the page, and the page number at the foot of
// every page. A4, laid out and painted at the PDF's own resolution.
//
// Usage: dossiera_manual <manuale.md> <logo.svg> <Guida.pdf>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextStream>
#include <QAbstractTextDocumentLayout>

#include <cmath>

namespace {

const QString kTitle = QStringLiteral("Dossiera");
const QString kSubtitle = QStringLiteral("Manuale d'uso");
const QString kContentsMarker = QStringLiteral("[[indice]]");
const QString kFontFamily = QStringLiteral("Liberation Sans");
const QColor kInk(0x1a, 0x36, 0x5d);
constexpr int kResolution = 300;   // dots per inch of the PDF
constexpr double kPictureDpi = 150; // screen pictures are shown at this density
constexpr double kScreenDpi = 96;
constexpr int kCoverPages = 1;

// Lengths on the PDF's pages, in its dots.
double mm(double millimetres)
{
    return millimetres * kResolution / 25.4;
}

// Lengths inside the text's formats (margins, indents, tab stops, picture
// sizes): the layout takes them in screen pixels and scales them itself.
double fmt(double millimetres)
{
    return millimetres * kScreenDpi / 25.4;
}

struct Page {
    QSizeF size{mm(210), mm(297)};
    double left = mm(22), right = mm(22), top = mm(22), bottom = mm(24);
    double textWidth() const { return size.width() - left - right; }
};

struct Heading {
    QTextBlock block;
    int level;
};

bool fail(const QString &message)
{
    QTextStream(stderr) << "dossiera_manual: " << message << '\n';
    return false;
}

// Loads every picture the text names, relative to the source's folder, and
// scales it to the page: the pictures keep the density of a screen, but
// never exceed the width of the text.
bool placePictures(QTextDocument &doc, const QString &folder, double textWidth)
{
    bool ok = true;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat picture = fragment.charFormat().toImageFormat();
            const QImage image(QFileInfo(folder + u'/' + picture.name()).absoluteFilePath());
            if (image.isNull()) {
                ok = fail(QStringLiteral("immagine mancante: ") + picture.name());
                continue;
            }
            doc.addResource(QTextDocument::ImageResource, QUrl(picture.name()), image);
            // The layout measures pictures in screen pixels (96 per inch) and
            // scales them to the PDF's resolution itself.
            const double scale = std::min(kResolution / kPictureDpi, textWidth / image.width())
                                 * kScreenDpi / kResolution;
            picture.setWidth(image.width() * scale);
            picture.setHeight(image.height() * scale);
            QTextCursor cursor(&doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(picture);

            QTextBlockFormat centred = block.blockFormat();
            centred.setAlignment(Qt::AlignHCenter);
            centred.setTopMargin(fmt(2));
            centred.setBottomMargin(fmt(4));
            cursor.setBlockFormat(centred);
        }
    }
    return ok;
}

// Fonts, colours and spacing of the body and the headings. A chapter starts
// on a new page.
QList<Heading> styleText(QTextDocument &doc)
{
    QList<Heading> headings;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextBlockFormat format = block.blockFormat();
        const int level = format.headingLevel();
        if (level > 0) {
            QTextCharFormat look;
            look.setFontPointSize(level == 1 ? 20 : level == 2 ? 13.5 : 11.5);
            look.setFontWeight(QFont::Bold);
            look.setForeground(kInk);
            cursor.mergeCharFormat(look);
            format.setTopMargin(level == 1 ? 0 : fmt(5));
            format.setBottomMargin(level == 1 ? fmt(6) : fmt(2));
            if (level == 1)
                format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            headings.append({block, level});
        } else {
            format.setBottomMargin(std::max(format.bottomMargin(), fmt(2)));
            format.setLineHeight(118, QTextBlockFormat::ProportionalHeight);
        }
        QTextCursor(block).setBlockFormat(format);
    }
    // The first chapter (the contents) follows the cover without a blank page.
    if (!headings.isEmpty()) {
        QTextBlockFormat first = headings.first().block.blockFormat();
        first.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
        QTextCursor(headings.first().block).setBlockFormat(first);
    }
    return headings;
}

// Puts one line per chapter and section in place of the marker, each with a
// page number aligned on the right; returns the blocks that hold the numbers.
QList<QTextBlock> insertContents(QTextDocument &doc, const QList<Heading> &headings, double textWidth)
{
    QList<QTextBlock> lines;
    QTextBlock marker;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block.text().trimmed() == kContentsMarker)
            marker = block;
    }
    if (!marker.isValid())
        return lines;

    QTextCursor cursor(marker);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();

    bool first = true;
    for (const Heading &heading : headings) {
        if (heading.level > 2 || heading.block.text() == QStringLiteral("Indice"))
            continue;
        // A section is indented by a tab stop rather than a left margin: the
        // layout places a right tab stop of an indented line off by part of
        // the indent, while lines without a margin share the same right edge.
        const bool section = heading.level == 2;
        const double numberEdge = textWidth - fmt(1);
        QTextBlockFormat line;
        if (section)
            line.setTabPositions({QTextOption::Tab(fmt(8), QTextOption::LeftTab),
                                  QTextOption::Tab(numberEdge, QTextOption::RightTab)});
        else
            line.setTabPositions({QTextOption::Tab(numberEdge, QTextOption::RightTab)});
        line.setTopMargin(heading.level == 1 ? fmt(3) : fmt(0.6));
        QTextCharFormat look;
        look.setFontPointSize(heading.level == 1 ? 11.5 : 10);
        look.setFontWeight(heading.level == 1 ? QFont::Bold : QFont::Normal);
        look.setForeground(heading.level == 1 ? kInk : QColor(Qt::black));
        if (first)
            cursor.setBlockFormat(line);
        else
            cursor.insertBlock(line);
        first = false;
        cursor.setCharFormat(look);
        cursor.insertText((section ? QStringLiteral("\t") : QString()) + heading.block.text()
                              + QStringLiteral("\t000"),
                          look);
        lines.append(cursor.block());
    }
    return lines;
}

int pageOf(QTextDocument &doc, const QTextBlock &block, double pageHeight)
{
    const QRectF area = doc.documentLayout()->blockBoundingRect(block);
    return int(std::floor(area.top() / pageHeight)) + 1 + kCoverPages;
}

void numberContents(QTextDocument &doc, const QList<QTextBlock> &lines, const QList<Heading> &headings,
                    double pageHeight)
{
    int next = 0;
    for (const Heading &heading : headings) {
        if (heading.level > 2 || heading.block.text() == QStringLiteral("Indice"))
            continue;
        const QTextBlock line = lines.at(next++);
        QTextCursor cursor(line);
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, 3);
        cursor.insertText(QString::number(pageOf(doc, heading.block, pageHeight)));
    }
}

void paintCover(QPainter &painter, const Page &page, const QString &logoFile)
{
    const double width = page.size.width();
    QSvgRenderer logo(logoFile);
    const double side = mm(45);
    if (logo.isValid())
        logo.render(&painter, QRectF((width - side) / 2, mm(70), side, side));

    QFont title(kFontFamily);
    title.setPointSizeF(40);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(kInk);
    painter.drawText(QRectF(0, mm(125), width, mm(22)), Qt::AlignCenter, kTitle);

    QFont subtitle(kFontFamily);
    subtitle.setPointSizeF(20);
    painter.setFont(subtitle);
    painter.drawText(QRectF(0, mm(150), width, mm(12)), Qt::AlignCenter, kSubtitle);

    QFont body(kFontFamily);
    body.setPointSizeF(12);
    painter.setFont(body);
    painter.setPen(QColor(0x4a, 0x55, 0x68));
    painter.drawText(QRectF(mm(30), mm(172), width - mm(60), mm(30)), Qt::AlignHCenter | Qt::TextWordWrap,
                     QStringLiteral("Anagrafica Clienti, archivio pratiche, scadenze e appuntamenti "
                                    "per uffici e studi professionali."));
    painter.drawText(QRectF(0, page.size.height() - mm(40), width, mm(10)), Qt::AlignCenter,
                     QStringLiteral("Studio Dossiera Software - www.dossiera.it"));
}

void paintFooter(QPainter &painter, const Page &page, int number, int total)
{
    QFont small(kFontFamily);
    small.setPointSizeF(8.5);
    painter.setFont(small);
    painter.setPen(QColor(0x4a, 0x55, 0x68));
    const double top = page.size.height() - page.bottom + mm(8);
    painter.drawLine(QPointF(page.left, top), QPointF(page.size.width() - page.right, top));
    const QRectF strip(page.left, top + mm(1.5), page.textWidth(), mm(6));
    painter.drawText(strip, Qt::AlignLeft | Qt::AlignVCenter, kTitle + QStringLiteral(" - ") + kSubtitle);
    painter.drawText(strip, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Pagina %1 di %2").arg(number).arg(total));
}

bool build(const QString &sourceFile, const QString &logoFile, const QString &pdfFile)
{
    QFile source(sourceFile);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("impossibile leggere ") + sourceFile);
    const QString markdown = QString::fromUtf8(source.readAll());

    const QString partial = pdfFile + QStringLiteral(".part");
    QPdfWriter writer(partial);
    writer.setResolution(kResolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(kTitle + QStringLiteral(" - ") + kSubtitle);
    writer.setCreator(kTitle);

    const Page page;
    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&writer);
    QFont body(kFontFamily);
    body.setPointSizeF(10.5);
    doc.setDefaultFont(body);
    doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    doc.setPageSize(page.size);
    QTextFrameFormat margins = doc.rootFrame()->frameFormat();
    margins.setLeftMargin(page.left * kScreenDpi / kResolution);
    margins.setRightMargin(page.right * kScreenDpi / kResolution);
    margins.setTopMargin(page.top * kScreenDpi / kResolution);
    margins.setBottomMargin(page.bottom * kScreenDpi / kResolution);
    doc.rootFrame()->setFrameFormat(margins);

    if (!placePictures(doc, QFileInfo(sourceFile).absolutePath(), page.textWidth()))
        return false;
    const QList<Heading> headings = styleText(doc);
    const QList<QTextBlock> contents =
        insertContents(doc, headings, page.textWidth() * kScreenDpi / kResolution);
    numberContents(doc, contents, headings, page.size.height());

    const int bodyPages = doc.pageCount();
    const int total = bodyPages + kCoverPages;
    QPainter painter(&writer);
    if (!painter.isActive())
        return fail(QStringLiteral("impossibile scrivere ") + pdfFile);
    paintCover(painter, page, logoFile);
    for (int i = 0; i < bodyPages; ++i) {
        writer.newPage();
        painter.save();
        painter.translate(0, -i * page.size.height());
        doc.drawContents(&painter, QRectF(QPointF(0, i * page.size.height()), page.size));
        painter.restore();
        paintFooter(painter, page, i + 1 + kCoverPages, total);
    }
    painter.end();

    // The finished manual replaces the old one in one step.
    QFile::remove(pdfFile);
    if (!QFile::rename(partial, pdfFile))
        return fail(QStringLiteral("impossibile scrivere ") + pdfFile);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        QTextStream(stderr) << "uso: dossiera_manual <manuale.md> <logo.svg> <Guida.pdf>\n";
        return 2;
    }
    return build(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                 QString::fromLocal8Bit(argv[3]))
               ? 0
               : 1;
}

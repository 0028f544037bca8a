#include "output/ReportOutput.h"

#include "output/Printouts.h"
#include "output/ReportPainter.h"
#include "platform/Platform.h"

#include <QAction>
#include <QActionGroup>
#include <QBuffer>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QToolBar>

namespace dossiera::ReportOutput {

namespace {

// The pages, laid out one at a time as they are painted.
ReportPageSource pagesOf(const Report &report)
{
    return report.pages(Platform::clock().today());
}

QString escapedXml(const QString &text)
{
    return text.toHtmlEscaped();
}

// Title, subject, author and creator. QPdfWriter writes title and creator
// into the document information itself; all four go into the metadata.
QByteArray metadata(const QString &title, const QString &subject)
{
    const QString maker = escapedXml(Printouts::kMaker);
    const QString alt = QStringLiteral("<rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt>");
    const QString xmp =
        QStringLiteral("<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
                       "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
                       "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                       "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
                       " xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\""
                       " xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n"
                       "<dc:title>%1</dc:title>\n"
                       "<dc:description>%2</dc:description>\n"
                       "<dc:creator><rdf:Seq><rdf:li>%3</rdf:li></rdf:Seq></dc:creator>\n"
                       "<xmp:CreatorTool>%3</xmp:CreatorTool>\n"
                       "<pdf:Producer>Dossiera</pdf:Producer>\n"
                       "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n"
                       "<?xpacket end=\"w\"?>")
            .arg(alt.arg(escapedXml(title)), alt.arg(escapedXml(subject)), maker);
    return xmp.toUtf8();
}

// Printing a filled printer: Italian messages for what the system refuses.
void printOn(QWidget *owner, QPrinter &printer, ReportPageSource pages)
{
    // Without any printer Qt falls back to a PDF file; with no file named
    // either, there is nowhere to print to.
    const bool somewhere = printer.outputFormat() == QPrinter::NativeFormat
        ? QPrinterInfo::availablePrinterNames().contains(printer.printerName())
        : !printer.outputFileName().isEmpty();
    if (!printer.isValid() || !somewhere) {
        Platform::messages().warning(owner, Printouts::noPrinter());
        return;
    }
    if (!ReportPainter::paint(&printer, pages) || printer.printerState() == QPrinter::Error)
        Platform::messages().warning(owner, Printouts::printFailed());
}

// The preview shows the pages as they are, at 100 %: no page setup and no
// orientation change; its print command asks through the program's print
// dialog. Its tool bar holds, in this order, the two fitting choices, the
// zoom, the two orientations, the page navigation, the page modes, page
// setup and print.
void fitPreviewCommands(QPrintPreviewDialog &dialog, QWidget *owner, const Report &report)
{
    auto *toolbar = dialog.findChild<QToolBar *>();
    if (!toolbar)
        return;
    const QList<QAction *> actions = toolbar->actions();
    QList<QActionGroup *> pairs;
    for (QAction *action : actions) {
        QActionGroup *group = action->actionGroup();
        if (group && action->isCheckable() && group->actions().size() == 2 && !pairs.contains(group))
            pairs << group;
    }
    if (pairs.size() >= 1) { // fitting to the window: off, the zoom is 100 %
        pairs.first()->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        for (QAction *fit : pairs.first()->actions())
            fit->setChecked(false);
    }
    if (pairs.size() >= 2) {
        for (QAction *orientation : pairs.at(1)->actions())
            orientation->setVisible(false);
    }
    if (actions.size() >= 2) {
        actions.at(actions.size() - 2)->setVisible(false); // page setup
        QAction *printAction = actions.last();
        printAction->disconnect();
        QObject::connect(printAction, &QAction::triggered, &dialog, [&dialog, owner, &report] {
            print(owner, report);
            dialog.accept();
        });
    }
}

} // namespace

void print(QWidget *owner, const Report &report)
{
    QPrinter printer(QPrinter::HighResolution);
    ReportPainter::setUpPrinter(&printer, report);
    if (!Platform::printDialogs().askToPrint(owner, &printer))
        return;
    printOn(owner, printer, pagesOf(report));
}

void preview(QWidget *owner, const Report &report)
{
    QPrinter printer(QPrinter::HighResolution);
    ReportPainter::setUpPrinter(&printer, report);
    QPrintPreviewDialog dialog(&printer, owner);
    dialog.setWindowTitle(report.name());
    // Laid out afresh, page by page, each time the preview asks; the date
    // is the day the preview opened.
    const QDate today = Platform::clock().today();
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&report, today](QPrinter *target) {
                         ReportPageSource pages = report.pages(today);
                         ReportPainter::paint(target, pages);
                     });
    if (owner && owner->screen()) // room for a whole page at 100 %
        dialog.resize(owner->screen()->availableGeometry().size() * 0.85);
    fitPreviewCommands(dialog, owner, report);
    if (auto *view = dialog.findChild<QPrintPreviewWidget *>()) {
        view->setZoomMode(QPrintPreviewWidget::CustomZoom);
        view->setZoomFactor(1.0);
    }
    dialog.exec();
}

QByteArray pdf(const Report &report, const QString &subject)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(subject);
        writer.setCreator(Printouts::kMaker);
        writer.setDocumentXmpMetadata(metadata(subject, subject));
        writer.setResolution(600);
        ReportPainter::setUpPage(&writer, report);
        ReportPageSource pages = pagesOf(report);
        ReportPainter::paint(&writer, pages);
    }
    return buffer.data();
}

} // namespace dossiera::ReportOutput

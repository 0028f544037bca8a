// How fast the client search list reaches a PDF file through the program's
// own print path (the list template, the page layout and the page painter,
// the print dialog answered with a PDF file), next to a bare QPdfWriter loop
// that draws the same lines with the same font and the same page breaks, and
// how much memory printing takes on top of the listed rows.
//
//   bench_print [folder]   (default: print-data next to the executable)
//
// Client archives of 10,000 and 100,000 records are generated once into the
// folder (the search benchmark's generator), searched with no filter and
// listed as the search screen lists them. Every time is the median of
// several runs, the two sides alternating. Exits non-zero when a target is
// missed.

#include "ArchiveGenerator.h"

#include "clients/ClientLists.h"
#include "output/ListPrintout.h"
#include "output/Printouts.h"
#include "output/ReportPainter.h"
#include "output/ReportTemplates.h"
#include "platform/Platform.h"
#include "storage/AppPaths.h"
#include "storage/RecordSearch.h"
#include "ui/RowListModel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <vector>

using namespace dossiera;

namespace {

constexpr double kRatioTarget = 1.5;

// The print dialog answered at once: the job goes to a PDF file.
class PdfPrintDialog : public PrintDialogs {
public:
    QString file;
    bool askToPrint(QWidget *, QPrinter *printer) override
    {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file);
        return true;
    }
};

// The list's geometry, in millimetres, as the list template states it:
// A4 landscape, 10 mm margins, the title band 8 mm, lines of 12.822 units
// from 3 mm into the band, cut 0.8 mm inside the box.
constexpr double kMm = 25.4 / 96.0;
constexpr double kMargin = 10;
constexpr double kRoom = 210 - 2 * kMargin;
constexpr double kTitleBand = 8;
constexpr double kPitch = ReportTemplates::kListLineUnits * kMm;
constexpr double kLeft = kMargin + 3 + 0.8;

// The reference: the same lines, one below the other, in Courier New 8 pt,
// a new page when the next line does not fit. Returns the number of pages.
int barePdf(const QString &file, const QStringList &lines)
{
    QPdfWriter writer(file);
    writer.setResolution(1200); // as a high-resolution QPrinter
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    QPainter painter(&writer);
    QFont font(QStringLiteral("Courier New")); // as the report's painter asks for it
    font.setStyleHint(QFont::TypeWriter);
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPointSizeF(8);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &writer);
    const double dots = writer.resolution() / 25.4;
    const double baseline = (kPitch - metrics.height()) / 2 * dots + metrics.ascent();
    int pages = 1;
    double top = kTitleBand;
    for (const QString &line : lines) {
        if (top + kPitch > kRoom) {
            writer.newPage();
            ++pages;
            top = 0;
        }
        painter.drawText(QPointF(kLeft * dots, (kMargin + top) * dots + baseline), line);
        top += kPitch;
    }
    return pages;
}

double medianOf(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double msOf(const std::function<void()> &run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Peak resident memory of the process in MB (the high-water mark).
long peakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return long(usage.ru_maxrss / 1024);
}

// A figure of /proc/self/status, in kB.
long statusKb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// How much the resident memory rises above where it was while `run` runs,
// in MB: the high-water mark is reset first (Linux: "5" in clear_refs).
double risingMb(const std::function<void()> &run)
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        return -1;
    clear.close();
    const long before = statusKb("VmRSS:");
    run();
    return double(statusKb("VmHWM:") - before) / 1024.0;
}

QStringList searchList(const QString &folder, int clients)
{
    bench::generateClients(folder, clients);
    AppPaths::setDataDir(folder);
    RowListModel model(QFont(QStringLiteral("Courier New"), 8)); // as the search screen fills its list
    model.setRows(collectRows(ClientLists::search(SearchFilters())).rows);
    return model.rows().texts();
}

// What the print preview costs before it can show anything: Qt's preview
// widget has every page painted into its own recording when it first
// updates, however the pages are laid out.
double previewMs(const QString &title, const QStringList &lines)
{
    Report report = ReportTemplates::list();
    Printouts::fillList(report, title, lines);
    QPrinter printer(QPrinter::HighResolution);
    ReportPainter::setUpPrinter(&printer, report);
    QPrintPreviewWidget preview(&printer);
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, &preview, [&report](QPrinter *target) {
        ReportPageSource pages = report.pages(QDate::currentDate());
        ReportPainter::paint(target, pages);
    });
    const double ms = msOf([&] { preview.updatePreview(); });
    std::printf("rows %d: preview has its %d pages painted in %.0f ms\n", int(lines.size()),
                preview.pageCount(), ms);
    return ms;
}

struct Result {
    double ours = 0;
    double bare = 0;
    double rising = 0;
};

Result measure(const QString &folder, int clients, int runs, PdfPrintDialog &dialog)
{
    const QStringList lines = searchList(QDir(folder).filePath(QString::number(clients)), clients);
    const QString oursFile = QDir(folder).filePath(QStringLiteral("list.pdf"));
    const QString bareFile = QDir(folder).filePath(QStringLiteral("bare.pdf"));
    dialog.file = oursFile;
    const QString title = Printouts::listTitle(QStringLiteral("frmTrovaClienti"));
    const auto ours = [&] { printList(nullptr, title, lines); };
    int barePages = 0;
    const auto bare = [&] { barePages = barePdf(bareFile, lines); };

    Result result;
    result.rising = risingMb(ours);
    if (clients == 10000) { // on the large list it would raise the peak measured below
        const double allAtOnce = risingMb([&] {
            Report report = ReportTemplates::list();
            Printouts::fillList(report, title, lines);
            const QList<ReportPage> pages = report.prepare(QDate::currentDate());
        });
        std::printf("rows %d: laying out every page before painting would hold %.1f MB\n",
                    int(lines.size()), allAtOnce);
    }
    bare();
    std::vector<double> oursTimes, bareTimes;
    for (int i = 0; i < runs; ++i) {
        oursTimes.push_back(msOf(ours));
        bareTimes.push_back(msOf(bare));
    }
    result.ours = medianOf(oursTimes);
    result.bare = medianOf(bareTimes);
    if (clients == 10000)
        previewMs(title, lines); // the large preview would hold every page in memory
    std::printf("rows %d: print_list_pdf %.0f ms (%.1f MB), bare_pdf_lines %.0f ms (%d pages, %.1f MB), "
                "memory rising while printing %.1f MB\n",
                int(lines.size()), result.ours, double(QFileInfo(oursFile).size()) / 1e6, result.bare,
                barePages, double(QFileInfo(bareFile).size()) / 1e6, result.rising);
    std::fflush(stdout);
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QCoreApplication::applicationDirPath() + QStringLiteral("/print-data");
    std::printf("archives in %s\n", qPrintable(folder));
    PdfPrintDialog dialog;
    Platform::install(&dialog);

    const Result small = measure(folder, 10000, 5, dialog);
    const Result large = measure(folder, 100000, 3, dialog);
    Platform::install(static_cast<PrintDialogs *>(nullptr));

    const double ratio = large.ours / large.bare;
    // Memory does not grow with the pages: printing ten times the pages
    // may not take much more memory than the small list does.
    const bool bounded = large.rising <= small.rising + 16;
    if (ratio > kRatioTarget || !bounded)
        std::printf("target missed: print <= %.1f x bare lines, memory rising with 100,000 rows "
                    "within 16 MB of 10,000 rows\n", kRatioTarget);
    std::printf("ratio print_list_pdf/bare_pdf_lines(10000 rows) %.2f\n", small.ours / small.bare);
    std::printf("ratio print_list_pdf/bare_pdf_lines %.2f\n", ratio);
    std::printf("peak_rss_mb %ld\n", peakRssMb());
    return ratio <= kRatioTarget && bounded ? 0 : 1;
}

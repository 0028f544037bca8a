#include "output/ReportPainter.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QSvgRenderer>

namespace dossiera::ReportPainter {

namespace {

constexpr double kRuleWidthMm = 0.25;

QPageLayout a4(const Report &report)
{
    return QPageLayout(QPageSize(QPageSize::A4),
                       report.orientation() == Report::Orientation::Portrait ? QPageLayout::Portrait
                                                                             : QPageLayout::Landscape,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QFont fontOf(const ReportFont &f)
{
    QFont font(f.family);
    // The families of the templates (Arial, Verdana, Courier New) resolve to
    // metric-compatible fonts; the hint keeps the kind when they do not.
    font.setStyleHint(f.family.startsWith(QLatin1StringView("Courier")) ? QFont::TypeWriter
                                                                       : QFont::SansSerif);
    // No ligatures: "ff" stays two letters that a PDF reader finds and copies.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPointSizeF(f.points);
    font.setBold(f.bold);
    return font;
}

QColor colourOf(quint32 rgb)
{
    return QColor::fromRgb(rgb);
}

// Millimetres on the page to the device's pixels.
class Scale {
public:
    Scale(const QPaintDevice *device, double margin)
        : m_x(device->logicalDpiX() / 25.4), m_y(device->logicalDpiY() / 25.4), m_margin(margin)
    {
    }
    QPointF point(QPointF mm) const
    {
        return QPointF((mm.x() + m_margin) * m_x, (mm.y() + m_margin) * m_y);
    }
    QRectF rect(const QRectF &mm) const
    {
        return QRectF(point(mm.topLeft()), QSizeF(mm.width() * m_x, mm.height() * m_y));
    }
    double length(double mm) const { return mm * m_y; }

private:
    double m_x;
    double m_y;
    double m_margin;
};

void paintPicture(QPainter &painter, const QRectF &box, const QString &picture)
{
    QSvgRenderer svg(picture);
    if (!svg.isValid())
        return;
    // Whole, centred in its box, keeping its proportions.
    QSizeF size = svg.defaultSize();
    size.scale(box.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), size);
    target.moveCenter(box.center());
    svg.render(&painter, target);
}

void paintText(QPainter &painter, const PageItem &item, const QRectF &rect)
{
    painter.setFont(fontOf(item.font));
    painter.setPen(colourOf(item.colour));
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QString shown = cutToWidth(item.text, metrics, rect.width());
    painter.drawText(rect, int(item.alignment) | Qt::TextSingleLine | Qt::TextDontClip, shown);
}

void paintPage(QPainter &painter, const ReportPage &page, const Scale &scale)
{
    for (const PageItem &item : page.items) {
        switch (item.kind) {
        case PageItem::Kind::Fill:
            painter.fillRect(scale.rect(item.box), colourOf(item.colour));
            break;
        case PageItem::Kind::Line:
            painter.setPen(QPen(colourOf(item.colour), scale.length(kRuleWidthMm)));
            painter.drawLine(QLineF(scale.point(item.line.p1()), scale.point(item.line.p2())));
            break;
        case PageItem::Kind::Picture:
            paintPicture(painter, scale.rect(item.box), item.picture);
            break;
        case PageItem::Kind::Text:
            paintText(painter, item, scale.rect(item.rect));
            break;
        }
    }
}

} // namespace

void setUpPage(QPagedPaintDevice *device, const Report &report)
{
    device->setPageLayout(a4(report));
}

void setUpPrinter(QPrinter *printer, const Report &report)
{
    printer->setFullPage(true);
    setUpPage(printer, report);
    printer->setDocName(report.name());
    printer->setCopyCount(1);
    printer->setPrintRange(QPrinter::AllPages);
}

bool paint(QPagedPaintDevice *device, const QList<ReportPage> &pages)
{
    QPainter painter;
    if (!painter.begin(device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    bool ok = true;
    for (qsizetype i = 0; i < pages.size() && ok; ++i) {
        if (i > 0)
            ok = device->newPage();
        if (ok)
            paintPage(painter, pages.at(i), Scale(device, pages.at(i).margin));
    }
    return painter.end() && ok;
}

QString cutToWidth(const QString &text, const QFontMetricsF &metrics, double width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    // The longest beginning that fits (advances grow with the length).
    qsizetype fits = 0;
    qsizetype tooLong = text.size();
    while (tooLong - fits > 1) {
        const qsizetype middle = (fits + tooLong) / 2;
        if (metrics.horizontalAdvance(text.left(middle)) <= width)
            fits = middle;
        else
            tooLong = middle;
    }
    if (fits > 0 && text.at(fits - 1).isHighSurrogate())
        --fits; // never half a character
    return text.left(fits);
}

} // namespace dossiera::ReportPainter

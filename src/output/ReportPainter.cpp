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

#include <optional>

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

// True when no glyph of the font is wide enough to push the text past
// `width`, without shaping it: its characters are all Latin-1, which the
// fonts of the templates hold themselves (no fallback font, whose glyphs
// could be wider), and even the widest glyph repeated fits.
bool surelyFits(const QString &text, const QFontMetricsF &metrics, double width)
{
    if (text.size() * metrics.maxWidth() > width)
        return false;
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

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

// Texts on one device. Consecutive items mostly share their font and colour
// (the lines of a list): the font, its metrics and the pen change only when
// an item asks for another.
class TextPen {
public:
    explicit TextPen(QPainter &painter) : m_painter(painter) {}

    void paint(const PageItem &item, const QRectF &rect)
    {
        use(item.font, item.colour);
        const QString shown = cutToWidth(item.text, *m_metrics, rect.width());
        if ((item.alignment & Qt::AlignHorizontal_Mask) == Qt::AlignLeft
            && (item.alignment & Qt::AlignVertical_Mask) == Qt::AlignVCenter) {
            // A plain line: its baseline straight from the metrics, as the
            // centred single line of the general path below puts it.
            const double top = rect.top() + (rect.height() - m_metrics->height()) / 2;
            m_painter.drawText(QPointF(rect.left(), top + m_metrics->ascent()), shown);
            return;
        }
        m_painter.drawText(rect, int(item.alignment) | Qt::TextSingleLine | Qt::TextDontClip, shown);
    }

    // Something else has set the painter's pen.
    void penChanged() { m_colour.reset(); }

private:
    void use(const ReportFont &font, quint32 colour)
    {
        if (!m_metrics || font.family != m_font.family || font.points != m_font.points
            || font.bold != m_font.bold) {
            m_font = font;
            m_painter.setFont(fontOf(font));
            m_metrics.emplace(m_painter.font(), m_painter.device());
        }
        if (!m_colour || *m_colour != colour) {
            m_colour = colour;
            m_painter.setPen(colourOf(colour));
        }
    }

    QPainter &m_painter;
    ReportFont m_font;
    std::optional<QFontMetricsF> m_metrics;
    std::optional<quint32> m_colour;
};

void paintPage(QPainter &painter, const ReportPage &page, const Scale &scale)
{
    TextPen text(painter);
    for (const PageItem &item : page.items) {
        switch (item.kind) {
        case PageItem::Kind::Fill:
            painter.fillRect(scale.rect(item.box), colourOf(item.colour));
            break;
        case PageItem::Kind::Line:
            painter.setPen(QPen(colourOf(item.colour), scale.length(kRuleWidthMm)));
            text.penChanged();
            painter.drawLine(QLineF(scale.point(item.line.p1()), scale.point(item.line.p2())));
            break;
        case PageItem::Kind::Picture:
            paintPicture(painter, scale.rect(item.box), item.picture);
            text.penChanged();
            break;
        case PageItem::Kind::Text:
            text.paint(item, scale.rect(item.rect));
            break;
        }
    }
}

// Paints the pages that `nextPage` hands out until it has none left.
template <typename NextPage>
bool paintPages(QPagedPaintDevice *device, NextPage nextPage)
{
    QPainter painter;
    if (!painter.begin(device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    bool ok = true;
    bool first = true;
    while (ok) {
        const std::optional<ReportPage> page = nextPage();
        if (!page)
            break;
        if (!first)
            ok = device->newPage();
        first = false;
        if (ok)
            paintPage(painter, *page, Scale(device, page->margin));
    }
    return painter.end() && ok;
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

bool paint(QPagedPaintDevice *device, ReportPageSource &pages)
{
    return paintPages(device, [&pages]() -> std::optional<ReportPage> {
        if (pages.atEnd())
            return std::nullopt;
        return pages.next();
    });
}

bool paint(QPagedPaintDevice *device, const QList<ReportPage> &pages)
{
    qsizetype next = 0;
    return paintPages(device, [&pages, &next]() -> std::optional<ReportPage> {
        if (next == pages.size())
            return std::nullopt;
        return pages.at(next++);
    });
}

QString cutToWidth(const QString &text, const QFontMetricsF &metrics, double width)
{
    if (surelyFits(text, metrics, width) || metrics.horizontalAdvance(text) <= width)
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

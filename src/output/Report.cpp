#include "output/Report.h"

#include "storage/Formats.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace dossiera {

namespace {

constexpr double kA4Short = 210;
constexpr double kA4Long = 297;
constexpr double kPadding = 0.8;   // mm between a box's side and its text
constexpr double kSlack = 1e-6;    // rounding of sums of millimetres
constexpr double kMmPerPoint = 25.4 / 72;

// How many of an object's lines fit in its box (at least the first).
int visibleLines(const ReportObject &o)
{
    if (o.lineCount() == 0)
        return 0;
    const int fit = int(std::floor(o.box.height() / o.pitch() + kSlack));
    return std::min(o.lineCount(), std::max(1, fit));
}

// Lays bands and fixed objects out on as many pages as they need.
class PageBuilder {
public:
    PageBuilder(const Report &report, const QDate &today, const QList<ReportObject> &fixed)
        : m_paper(report.paper()), m_margin(report.margin()), m_fixed(fixed),
          m_date(Formats::date(today))
    {
        newPage();
    }

    QList<ReportPage> pages() const { return m_pages; }

    void place(const ReportBand &band)
    {
        if (band.role == ReportBand::Role::Data)
            flow(band);
        else
            placeWhole(band);
    }

private:
    // A band that does not split: on the next page when it does not fit.
    void placeWhole(const ReportBand &band)
    {
        if (m_y + band.heightMm > room() + kSlack && m_y > 0)
            newPage();
        for (const ReportObject &o : band.objects)
            put(o, QPointF(0, m_y));
        m_y += band.heightMm;
    }

    double room() const { return m_paper.height() - 2 * m_margin; }
    ReportPage &page() { return m_pages.last(); }

    void newPage()
    {
        m_pages.append(ReportPage{m_paper, m_margin, {}});
        m_y = 0;
        for (const ReportObject &o : m_fixed)
            put(o, QPointF(0, 0));
    }

    PageItem item(PageItem::Kind kind, const ReportObject &o, const QRectF &box) const
    {
        PageItem it;
        it.kind = kind;
        it.object = o.name;
        it.box = box;
        it.font = o.font;
        it.colour = o.colour;
        it.alignment = o.alignment;
        return it;
    }

    void addText(const ReportObject &o, const QRectF &box, const QRectF &slot,
                 const QString &text, Qt::Alignment alignment)
    {
        PageItem it = item(PageItem::Kind::Text, o, box);
        it.rect = slot.adjusted(kPadding, 0, -kPadding, 0);
        it.text = o.expandsDate ? QString(text).replace(QLatin1StringView("[DATE]"), m_date) : text;
        it.alignment = alignment;
        page().items.append(it);
    }

    // An object whole, at `origin`.
    void put(const ReportObject &o, QPointF origin)
    {
        const QRectF box = o.box.translated(origin);
        switch (o.kind) {
        case ReportObject::Kind::Picture: {
            PageItem it = item(PageItem::Kind::Picture, o, box);
            it.picture = o.picture;
            page().items.append(it);
            return;
        }
        case ReportObject::Kind::Line: {
            PageItem it = item(PageItem::Kind::Line, o, box);
            it.line = QLineF(box.topLeft(), box.topRight());
            page().items.append(it);
            return;
        }
        case ReportObject::Kind::Text:
            break;
        }
        if (o.fill) {
            PageItem it = item(PageItem::Kind::Fill, o, box);
            it.colour = *o.fill;
            page().items.append(it);
        }
        const int n = visibleLines(o);
        if (n == 1) {
            addText(o, box, box, o.lines().first(), o.alignment);
            return;
        }
        // Several lines: a block of line slots, centred when the box says so.
        const double pitch = o.pitch();
        double top = box.top();
        if (o.alignment & Qt::AlignVCenter)
            top += std::max(0.0, (box.height() - n * pitch) / 2);
        const Qt::Alignment across = (o.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
        for (int i = 0; i < n; ++i)
            addText(o, box, QRectF(box.left(), top + i * pitch, box.width(), pitch),
                    o.lines().at(i), across);
    }

    // A data band may continue on the following pages: the lines of its
    // longest text flow down, breaking between two lines; its other objects
    // go with its first part.
    void flow(const ReportBand &band)
    {
        const ReportObject *flowing = nullptr;
        for (const ReportObject &o : band.objects) {
            if (o.kind == ReportObject::Kind::Text && visibleLines(o) > 1
                && (!flowing || visibleLines(o) > visibleLines(*flowing)))
                flowing = &o;
        }
        if (!flowing) {
            placeWhole(band);
            return;
        }
        for (const ReportObject &o : band.objects) {
            if (&o != flowing)
                put(o, QPointF(0, m_y));
        }
        const ReportObject &o = *flowing;
        const double pitch = o.pitch();
        const int n = visibleLines(o);
        const Qt::Alignment across = (o.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
        double lineTop = m_y + o.box.top();
        for (int i = 0; i < n; ++i) {
            if (lineTop + pitch > room() + kSlack && lineTop > kSlack) {
                newPage();
                lineTop = 0;
            }
            const QRectF slot(o.box.left(), lineTop, o.box.width(), pitch);
            if (o.fill) {
                PageItem it = item(PageItem::Kind::Fill, o, slot);
                it.colour = *o.fill;
                page().items.append(it);
            }
            addText(o, slot, slot, o.lines().at(i), across);
            lineTop += pitch;
        }
        // What the band holds below its text follows the last line.
        const double below = band.heightMm - (o.box.top() + n * pitch);
        m_y = std::min(lineTop + std::max(0.0, below), room());
    }

    QSizeF m_paper;
    double m_margin;
    const QList<ReportObject> &m_fixed;
    QString m_date;
    QList<ReportPage> m_pages;
    double m_y = 0;
};

} // namespace

void ReportObject::setText(const QString &text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n\r|\n|\r"));
    m_lines = text.isEmpty() ? QStringList() : text.split(breaks);
}

double ReportObject::pitch() const
{
    return linePitch > 0 ? linePitch : font.points * 1.15 * kMmPerPoint;
}

QList<PageItem> ReportPage::itemsOf(const QString &object, PageItem::Kind kind) const
{
    QList<PageItem> found;
    for (const PageItem &it : items) {
        if (it.object == object && it.kind == kind)
            found.append(it);
    }
    return found;
}

QSizeF Report::paper() const
{
    return m_orientation == Orientation::Portrait ? QSizeF(kA4Short, kA4Long)
                                                  : QSizeF(kA4Long, kA4Short);
}

ReportObject &Report::addObject(ReportObject object)
{
    m_objects.append(std::move(object));
    return m_objects.last();
}

ReportBand &Report::addBand(ReportBand band)
{
    m_bands.append(std::move(band));
    return m_bands.last();
}

ReportObject *Report::findObject(const QString &name)
{
    return const_cast<ReportObject *>(std::as_const(*this).findObject(name));
}

const ReportObject *Report::findObject(const QString &name) const
{
    for (const ReportObject &o : m_objects) {
        if (o.name == name)
            return &o;
    }
    for (const ReportBand &band : m_bands) {
        for (const ReportObject &o : band.objects) {
            if (o.name == name)
                return &o;
        }
    }
    return nullptr;
}

ReportBand *Report::findBand(const QString &name)
{
    for (ReportBand &band : m_bands) {
        if (band.name == name)
            return &band;
    }
    return nullptr;
}

QList<ReportPage> Report::prepare(const QDate &today) const
{
    PageBuilder builder(*this, today, m_objects);
    for (const ReportBand &band : m_bands)
        builder.place(band);
    return builder.pages();
}

} // namespace dossiera

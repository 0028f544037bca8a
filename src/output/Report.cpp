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

} // namespace

// Lays bands and fixed objects out on as many pages as they need, one page at
// a time: each step places a band whole, or one line of a band that flows
// over several pages, and a page is handed out as soon as the next begins.
class ReportPageSource::Builder {
public:
    Builder(const Report &report, const QDate &today)
        : m_paper(report.paper()), m_margin(report.margin()), m_fixed(report.m_objects),
          m_bands(report.m_bands), m_date(Formats::date(today))
    {
        newPage();
    }

    bool atEnd() const { return m_lastHandedOut; }

    ReportPage next()
    {
        while (!m_ready && !m_laidOut)
            step();
        if (m_ready) {
            ReportPage page = std::move(*m_ready);
            m_ready.reset();
            return page;
        }
        m_lastHandedOut = true; // everything is placed: the page in progress is the last
        return std::move(m_page);
    }

private:
    // A data band's longest text, flowing down line by line.
    struct Flow {
        const ReportBand *band = nullptr;
        const ReportObject *text = nullptr;
        int lines = 0;
        int next = 0;          // the line placed by the next step
        double lineTop = 0;
        Qt::Alignment across;
    };

    void step()
    {
        if (m_flow.text) {
            flowLine();
            return;
        }
        if (m_nextBand == m_bands.size()) {
            m_laidOut = true;
            return;
        }
        place(m_bands.at(m_nextBand++));
    }

    void place(const ReportBand &band)
    {
        if (band.role == ReportBand::Role::Data)
            startFlow(band);
        else
            placeWhole(band);
    }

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

    void newPage()
    {
        if (m_started)
            m_ready = std::move(m_page);
        m_started = true;
        m_page = ReportPage{m_paper, m_margin, {}};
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
        m_page.items.append(it);
    }

    // An object whole, at `origin`.
    void put(const ReportObject &o, QPointF origin)
    {
        const QRectF box = o.box.translated(origin);
        switch (o.kind) {
        case ReportObject::Kind::Picture: {
            PageItem it = item(PageItem::Kind::Picture, o, box);
            it.picture = o.picture;
            m_page.items.append(it);
            return;
        }
        case ReportObject::Kind::Line: {
            PageItem it = item(PageItem::Kind::Line, o, box);
            it.line = QLineF(box.topLeft(), box.topRight());
            m_page.items.append(it);
            return;
        }
        case ReportObject::Kind::Text:
            break;
        }
        if (o.fill) {
            PageItem it = item(PageItem::Kind::Fill, o, box);
            it.colour = *o.fill;
            m_page.items.append(it);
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
    void startFlow(const ReportBand &band)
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
        m_flow = Flow{&band, flowing, visibleLines(*flowing), 0, m_y + flowing->box.top(),
                      (flowing->alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter};
    }

    void flowLine()
    {
        const ReportObject &o = *m_flow.text;
        const double pitch = o.pitch();
        if (m_flow.lineTop + pitch > room() + kSlack && m_flow.lineTop > kSlack) {
            newPage();
            m_flow.lineTop = 0;
        }
        const QRectF slot(o.box.left(), m_flow.lineTop, o.box.width(), pitch);
        if (o.fill) {
            PageItem it = item(PageItem::Kind::Fill, o, slot);
            it.colour = *o.fill;
            m_page.items.append(it);
        }
        addText(o, slot, slot, o.lines().at(m_flow.next), m_flow.across);
        m_flow.lineTop += pitch;
        if (++m_flow.next < m_flow.lines)
            return;
        // What the band holds below its text follows the last line.
        const double below = m_flow.band->heightMm - (o.box.top() + m_flow.lines * pitch);
        m_y = std::min(m_flow.lineTop + std::max(0.0, below), room());
        m_flow = Flow{};
    }

    QSizeF m_paper;
    double m_margin;
    const QList<ReportObject> &m_fixed;
    const QList<ReportBand> &m_bands;
    QString m_date;
    qsizetype m_nextBand = 0;
    Flow m_flow;
    ReportPage m_page;                 // the page in progress
    std::optional<ReportPage> m_ready; // a finished page not handed out yet
    double m_y = 0;
    bool m_started = false;
    bool m_laidOut = false;
    bool m_lastHandedOut = false;
};

ReportPageSource::ReportPageSource(const Report &report, const QDate &today)
    : m_builder(std::make_unique<Builder>(report, today))
{
}

ReportPageSource::ReportPageSource(ReportPageSource &&) noexcept = default;
ReportPageSource &ReportPageSource::operator=(ReportPageSource &&) noexcept = default;
ReportPageSource::~ReportPageSource() = default;

bool ReportPageSource::atEnd() const
{
    return m_builder->atEnd();
}

ReportPage ReportPageSource::next()
{
    return m_builder->next();
}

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
    QList<ReportPage> all;
    for (ReportPageSource source = pages(today); !source.atEnd();)
        all.append(source.next());
    return all;
}

} // namespace dossiera

#pragma once
// A report: a page template with named objects (texts, pictures, rules),
// optionally stacked in bands, and the laying out of its pages. Everything is
// in millimetres from the top-left corner of the page's printable area (inside
// the margins); heights handed in and out by the program's printouts are in
// units of 1/96 inch. No painting happens here: the template becomes pages of
// positioned items, laid out one at a time (ReportPageSource), which the GUI
// paints on a printer, a preview or a PDF file as they come, so that a list of
// any length holds one page in memory.

#include <QDate>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace dossiera {

// Colours as 0xRRGGBB, the named colours of the usual web colour table.
namespace ReportColour {
inline constexpr quint32 White = 0xFFFFFF;
inline constexpr quint32 Black = 0x000000;
inline constexpr quint32 DarkOrange = 0xFF8C00;
inline constexpr quint32 Teal = 0x008080;
inline constexpr quint32 SlateGray = 0x708090;
inline constexpr quint32 Gray = 0x808080;
} // namespace ReportColour

// Millimetres per unit of 1/96 inch.
inline constexpr double kMmPerUnit = 25.4 / 96.0;

struct ReportFont {
    QString family;
    double points = 10;
    bool bold = false;
};

// A named object of a template. Text objects hold lines; they never wrap:
// a line longer than the box is cut at the box's right edge and lines that
// do not fit under the box's bottom are not printed.
struct ReportObject {
    enum class Kind { Text, Picture, Line };

    QString name;
    Kind kind = Kind::Text;
    QRectF box;                      // mm; a line runs along the box's top edge
    ReportFont font;
    quint32 colour = ReportColour::Black;
    std::optional<quint32> fill;     // background; none is transparent
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    double linePitch = 0;            // mm between lines; 0: from the font size
    QString picture;                 // resource of a picture object
    // Whether "[DATE]" in this object's own text becomes the printing date.
    // Only template objects that carry the placeholder say so: a value a
    // user typed ("vedi [DATE]") prints exactly as typed.
    bool expandsDate = false;

    // The report operations on a text object.
    void setText(const QString &text); // line breaks start new lines
    QString text() const { return m_lines.join(u'\n'); }
    void clearLines() { m_lines.clear(); }
    void addLine(const QString &line) { m_lines.append(line); }
    int lineCount() const { return int(m_lines.size()); }
    const QStringList &lines() const { return m_lines; }
    // Height in units of 1/96 inch.
    void setHeight(double units) { box.setHeight(units * kMmPerUnit); }
    double height() const { return box.height() / kMmPerUnit; }

    // The distance between two lines, in mm.
    double pitch() const;

private:
    QStringList m_lines;
};

// A horizontal strip of a banded page: printed once, one below the other in
// template order. A data band may continue on the following pages.
struct ReportBand {
    enum class Role { Title, Data, Footer };

    QString name;
    Role role = Role::Data;
    double heightMm = 0;
    QList<ReportObject> objects;     // boxes relative to the band's top-left

    void setHeight(double units) { heightMm = units * kMmPerUnit; }
    double height() const { return heightMm / kMmPerUnit; }
};

// One thing drawn on a prepared page, in mm from the printable area's corner.
struct PageItem {
    enum class Kind { Text, Fill, Line, Picture };

    Kind kind = Kind::Text;
    QString object;                  // the template object it comes from
    QRectF box;                      // the object's box on this page (fill, picture, text clip)
    QRectF rect;                     // where the text goes (box less its padding)
    QLineF line;
    QString text;                    // one line, cut by the painter at rect's right edge
    ReportFont font;
    quint32 colour = ReportColour::Black;
    Qt::Alignment alignment;
    QString picture;
};

struct ReportPage {
    QSizeF paper;                    // mm, as oriented
    double margin = 10;
    QList<PageItem> items;

    QSizeF printable() const { return paper - QSizeF(2 * margin, 2 * margin); }
    // The items that come from one object, in drawing order.
    QList<PageItem> itemsOf(const QString &object, PageItem::Kind kind) const;
};

class Report;

// The pages of a report, laid out one at a time when asked for. A page is
// complete when handed out and the source keeps none of them. The report
// must outlive the source and stay unchanged while it is read.
class ReportPageSource {
public:
    ReportPageSource(const Report &report, const QDate &today);
    ReportPageSource(ReportPageSource &&) noexcept;
    ReportPageSource &operator=(ReportPageSource &&) noexcept;
    ~ReportPageSource();

    // True once the last page has been handed out (a report has at least
    // one page).
    bool atEnd() const;
    // The next page; call only while !atEnd().
    ReportPage next();

    class Builder; // the layout in progress (Report.cpp); Report lets it read the template

private:
    std::unique_ptr<Builder> m_builder;
};

class Report {
public:
    enum class Orientation { Portrait, Landscape };

    explicit Report(const QString &name = QString()) : m_name(name) {}

    QString name() const { return m_name; }

    // The page: A4 with equal margins.
    void setOrientation(Orientation orientation) { m_orientation = orientation; }
    Orientation orientation() const { return m_orientation; }
    QSizeF paper() const;
    double margin() const { return m_margin; }

    // Building the template.
    ReportObject &addObject(ReportObject object);
    ReportBand &addBand(ReportBand band);

    // The named object (on the page or in a band), or null.
    ReportObject *findObject(const QString &name);
    const ReportObject *findObject(const QString &name) const;
    ReportBand *findBand(const QString &name);

    // Lays the pages out from scratch, one at a time as they are read.
    // "[DATE]" in the text of an object that expands it becomes `today` as
    // "dd/mm/yyyy".
    ReportPageSource pages(const QDate &today) const { return ReportPageSource(*this, today); }
    // All the pages at once (cards, short lists, tests).
    QList<ReportPage> prepare(const QDate &today) const;

private:
    friend class ReportPageSource::Builder;

    QString m_name;
    Orientation m_orientation = Orientation::Portrait;
    double m_margin = 10;
    QList<ReportObject> m_objects;   // fixed on the page
    QList<ReportBand> m_bands;
};

} // namespace dossiera

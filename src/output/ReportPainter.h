#pragma once
// Paints prepared report pages on any paged device (a printer, the print
// preview's printer, a PDF writer), so that print, preview and PDF share one
// path. Coordinates go from millimetres to the device's own resolution; the
// painter is never scaled, so fonts keep their point size.

#include "output/Report.h"

class QFontMetricsF;
class QPagedPaintDevice;
class QPrinter;

namespace dossiera::ReportPainter {

// A4 in the report's orientation, the whole sheet addressable (the
// report places its own margins).
void setUpPage(QPagedPaintDevice *device, const Report &report);
void setUpPrinter(QPrinter *printer, const Report &report);

// Paints the pages as the source lays them out, one page at a time; false
// when the device refused to start, to turn a page or to finish.
bool paint(QPagedPaintDevice *device, ReportPageSource &pages);
// The same for pages laid out beforehand.
bool paint(QPagedPaintDevice *device, const QList<ReportPage> &pages);

// The longest beginning of `text` no wider than `width` (in the metrics'
// units): texts are cut at their box's edge, never wrapped.
QString cutToWidth(const QString &text, const QFontMetricsF &metrics, double width);

} // namespace dossiera::ReportPainter

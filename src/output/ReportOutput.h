#pragma once
// A report on paper, in the print preview or as a PDF file. The pages are
// laid out afresh each time, with today's date from the platform clock.

#include "output/Report.h"

#include <QByteArray>

class QWidget;

namespace dossiera::ReportOutput {

// Prints through the print dialog (default printer, one copy, all pages). A
// cancelled dialog ends silently; a missing printer or a refused job is
// told to the user in Italian.
void print(QWidget *owner, const Report &report);

// A modal preview at 100 %, whose own print command goes the same way as
// print().
void preview(QWidget *owner, const Report &report);

// The report as a PDF document: A4, with title and subject `subject`,
// author and creator the program's maker.
QByteArray pdf(const Report &report, const QString &subject);

} // namespace dossiera::ReportOutput

#include "output/ListPrintout.h"

#include "output/Printouts.h"
#include "output/ReportOutput.h"
#include "output/ReportTemplates.h"

namespace dossiera {

void printList(QWidget *owner, const QString &title, const QStringList &lines)
{
    Report report = ReportTemplates::list();
    Printouts::fillList(report, title, lines);
    ReportOutput::print(owner, report);
}

} // namespace dossiera

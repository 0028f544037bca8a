#include "diary/TfrmExpImminenti.h"

#include "output/ExportSheets.h"
#include "platform/Platform.h"

namespace dossiera {

TfrmExpImminenti::TfrmExpImminenti(QWidget *parent)
    : DeadlineListDialog(parent, QStringLiteral("frmExpImminenti"), QStringLiteral(" Scadenze imminenti"),
                         ExportSheets::imminent())
{
}

DeadlineList::Result TfrmExpImminenti::collect() const
{
    const QDate today = Platform::clock().today();
    return DeadlineList::collect(DeadlineList::fileOfYear(today), DeadlineList::imminentOn(today));
}

} // namespace dossiera

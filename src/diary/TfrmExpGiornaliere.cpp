#include "diary/TfrmExpGiornaliere.h"

#include "output/ExportSheets.h"

namespace dossiera {

TfrmExpGiornaliere::TfrmExpGiornaliere(QWidget *parent)
    : DeadlineListDialog(parent, QStringLiteral("frmExpGiornaliere"), QStringLiteral(" Scadenze del giorno"),
                         ExportSheets::daily())
{
}

DeadlineList::Result TfrmExpGiornaliere::collect() const
{
    const QDate day = calendarDate();
    return DeadlineList::collect(DeadlineList::fileOfYear(day), DeadlineList::onDay(day));
}

} // namespace dossiera

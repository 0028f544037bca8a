/*
 * Lists the deadlines of the day selected in the calendar: collect reads the year file of that
 * date and keeps only the records on that day.
 */
#include "diary/TfrmExpGiornaliere.h"

#include "diary/DeadlineOutput.h"

namespace dossiera {

TfrmExpGiornaliere::TfrmExpGiornaliere(QWidget *parent)
    : DeadlineListDialog(parent, QStringLiteral("frmExpGiornaliere"), QStringLiteral(" Scadenze del giorno"),
                         DeadlineOutput::dailySheet())
{
}

DeadlineList::Result TfrmExpGiornaliere::collect() const
{
    const QDate day = calendarDate();
    return DeadlineList::collect(DeadlineList::fileOfYear(day), DeadlineList::onDay(day));
}

} // namespace dossiera

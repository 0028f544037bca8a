/*
 * Lists the deadlines of the month selected in the calendar: collect reads the year file of that
 * date and keeps the records that fall in its month.
 */
#include "diary/TfrmExpMensili.h"

#include "diary/DeadlineOutput.h"

namespace dossiera {

TfrmExpMensili::TfrmExpMensili(QWidget *parent)
    : DeadlineListDialog(parent, QStringLiteral("frmExpMensili"), QStringLiteral(" Scadenze del mese"),
                         DeadlineOutput::monthlySheet())
{
}

DeadlineList::Result TfrmExpMensili::collect() const
{
    const QDate date = calendarDate();
    return DeadlineList::collect(DeadlineList::fileOfYear(date), DeadlineList::inMonthOf(date));
}

} // namespace dossiera

/*
 * Lists the deadlines imminent today: collect takes today from the platform clock, not from the
 * calendar, and reads the current year's file with the imminence test for that date.
 */
#include "diary/TfrmExpImminenti.h"

#include "diary/DeadlineOutput.h"
#include "platform/Platform.h"

namespace dossiera {

TfrmExpImminenti::TfrmExpImminenti(QWidget *parent)
    : DeadlineListDialog(parent, QStringLiteral("frmExpImminenti"), QStringLiteral(" Scadenze imminenti"),
                         DeadlineOutput::imminentSheet())
{
}

DeadlineList::Result TfrmExpImminenti::collect() const
{
    const QDate today = Platform::clock().today();
    return DeadlineList::collect(DeadlineList::fileOfYear(today), DeadlineList::imminentOn(today));
}

} // namespace dossiera

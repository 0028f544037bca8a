#include "diary/TfrmExpMensili.h"

namespace dossiera {

TfrmExpMensili::TfrmExpMensili(QWidget *parent)
    : DeadlineListDialog(parent, QStringLiteral("frmExpMensili"), QStringLiteral(" Scadenze del mese"))
{
}

DeadlineList::Result TfrmExpMensili::collect() const
{
    const QDate date = calendarDate();
    return DeadlineList::collect(DeadlineList::fileOfYear(date), DeadlineList::inMonthOf(date));
}

} // namespace dossiera

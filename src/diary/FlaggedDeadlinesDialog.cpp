/*
 * Base of the flagged-deadline lists: the subclass picks the flag, the constructor sets up a
 * list-only dialog on the deadline layout with a printout of its lines, and the first showing
 * fills the list.
 */
#include "diary/FlaggedDeadlinesDialog.h"

#include "diary/SchedaScadenza.h"
#include "output/ListPrintout.h"

#include <QLineEdit>

namespace dossiera {

FlaggedDeadlinesDialog::FlaggedDeadlinesDialog(QWidget *owner, const QString &objectName,
                                               const QString &caption, DiaryLists::Flagged which)
    : RecordListDialog(owner, objectName, caption, SchedaScadenza::layout()), m_which(which)
{
    layOutListOnly();
    connectListPrintout(this, [this] { return listedLines(); });
}

void FlaggedDeadlinesDialog::firstShown()
{
    // setYearFile must be called before showing; if the year file is left empty, no list is read.
    if (!m_yearFile.isEmpty())
        fill(DiaryLists::flagged(m_yearFile, m_which));
    findBox()->setFocus(Qt::OtherFocusReason);
}

} // namespace dossiera

/*
 * Opens the flagged list on PaymentToMake: the payments not yet marked as made.
 */
#include "diary/TfrmConfermati.h"

namespace dossiera {

TfrmConfermati::TfrmConfermati(QWidget *owner)
    : FlaggedDeadlinesDialog(owner, QStringLiteral("frmConfermati"), QStringLiteral(" Riepilogo pagamenti da effettuare"),
                             DiaryLists::Flagged::PaymentToMake)
{
}

} // namespace dossiera

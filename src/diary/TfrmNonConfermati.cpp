/*
 * Opens the flagged list on PaymentMade: the payments marked as made.
 */
#include "diary/TfrmNonConfermati.h"

namespace dossiera {

TfrmNonConfermati::TfrmNonConfermati(QWidget *owner)
    : FlaggedDeadlinesDialog(owner, QStringLiteral("frmNonConfermati"), QStringLiteral(" Riepilogo pagamenti effettuati"),
                             DiaryLists::Flagged::PaymentMade)
{
}

} // namespace dossiera

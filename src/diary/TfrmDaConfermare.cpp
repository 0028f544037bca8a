/*
 * Opens the flagged list on AppointmentToConfirm: the appointments still waiting for confirmation.
 */
#include "diary/TfrmDaConfermare.h"

namespace dossiera {

TfrmDaConfermare::TfrmDaConfermare(QWidget *owner)
    : FlaggedDeadlinesDialog(owner, QStringLiteral("frmDaConfermare"), QStringLiteral(" Riepilogo appuntamenti da confermare"),
                             DiaryLists::Flagged::AppointmentToConfirm)
{
}

} // namespace dossiera

/*
 * Shows the clients to recontact in a list-only record dialog over the client layout. The list is
 * filled when the dialog is first shown, and printing takes the lines listed at print time.
 */
#include "clients/TfrmRicontatta.h"

#include "clients/ClientLists.h"
#include "clients/SchedaCliente.h"
#include "output/ListPrintout.h"

#include <QLineEdit>

namespace dossiera {

TfrmRicontatta::TfrmRicontatta(QWidget *owner)
    : RecordListDialog(owner, QStringLiteral("frmRicontatta"),
                       QStringLiteral(" Riepilogo Clienti da ricontattare"), SchedaCliente::layout())
{
    layOutListOnly();
    connectListPrintout(this, [this] { return listedLines(); });
}

void TfrmRicontatta::firstShown()
{
    fill(ClientLists::recontact());
    findBox()->setFocus(Qt::OtherFocusReason);
}

} // namespace dossiera

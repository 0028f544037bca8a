/*
 * Fills the list-only dialog with the urgent cases the first time it is shown, then puts the focus
 * in the find box so that typing searches at once.
 */
#include "cases/TfrmUrgenti.h"

#include "cases/CaseLists.h"
#include "cases/SchedaPratica.h"
#include "output/ListPrintout.h"

#include <QLineEdit>

namespace dossiera {

TfrmUrgenti::TfrmUrgenti(QWidget *owner)
    : RecordListDialog(owner, QStringLiteral("frmUrgenti"), QStringLiteral(" Riepilogo pratiche urgenti"),
                       SchedaPratica::layout())
{
    layOutListOnly();
    connectListPrintout(this, [this] { return listedLines(); });
}

void TfrmUrgenti::firstShown()
{
    fill(CaseLists::urgent());
    findBox()->setFocus(Qt::OtherFocusReason);
}

} // namespace dossiera

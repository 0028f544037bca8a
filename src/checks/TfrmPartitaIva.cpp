#include "checks/TfrmPartitaIva.h"

namespace dossiera {

TfrmPartitaIva::TfrmPartitaIva(QWidget *parent)
    : FixedDialog(parent)
{
    setObjectName(QStringLiteral("frmPartitaIva"));
    setWindowTitle(QStringLiteral(" Controllo partita IVA"));
}

} // namespace dossiera

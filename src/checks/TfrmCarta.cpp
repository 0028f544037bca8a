#include "checks/TfrmCarta.h"

namespace dossiera {

TfrmCarta::TfrmCarta(QWidget *parent)
    : FixedDialog(parent)
{
    setObjectName(QStringLiteral("frmCarta"));
    setWindowTitle(QStringLiteral(" Controllo carta di credito"));
}

} // namespace dossiera

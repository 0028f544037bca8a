#include "checks/TfrmCodFisc.h"

namespace dossiera {

TfrmCodFisc::TfrmCodFisc(QWidget *parent)
    : FixedDialog(parent)
{
    setObjectName(QStringLiteral("frmCodFisc"));
    setWindowTitle(QStringLiteral(" Controllo codice fiscale"));
}

} // namespace dossiera

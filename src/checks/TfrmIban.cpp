#include "checks/TfrmIban.h"

namespace dossiera {

TfrmIban::TfrmIban(QWidget *parent)
    : FixedDialog(parent)
{
    setObjectName(QStringLiteral("frmIban"));
    setWindowTitle(QStringLiteral(" Controllo IBAN"));
}

} // namespace dossiera

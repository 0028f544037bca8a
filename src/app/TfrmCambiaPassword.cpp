#include "app/TfrmCambiaPassword.h"

namespace dossiera {

TfrmCambiaPassword::TfrmCambiaPassword(QWidget *parent)
    : FixedDialog(parent)
{
    setObjectName(QStringLiteral("frmCambiaPassword"));
}

} // namespace dossiera

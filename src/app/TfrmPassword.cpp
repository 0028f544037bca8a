#include "app/TfrmPassword.h"

namespace dossiera {

TfrmPassword::TfrmPassword(QWidget *parent)
    : FixedDialog(parent)
{
    setObjectName(QStringLiteral("frmPassword"));
}

} // namespace dossiera

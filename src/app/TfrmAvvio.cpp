#include "app/TfrmAvvio.h"

namespace dossiera {

TfrmAvvio::TfrmAvvio(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAvvio"));
}

} // namespace dossiera

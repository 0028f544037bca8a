#include "clients/TfrmClienti.h"

namespace dossiera {

TfrmClienti::TfrmClienti(QWidget *parent)
    : ArchiveWindow(parent)
{
    setObjectName(QStringLiteral("frmClienti"));
    setWindowTitle(QStringLiteral(" Dossiera - Anagrafica Clienti"));
}

} // namespace dossiera

#include "cases/TfrmPratica.h"

namespace dossiera {

TfrmPratica::TfrmPratica(QWidget *parent)
    : ArchiveWindow(parent)
{
    setObjectName(QStringLiteral("frmPratica"));
    setWindowTitle(QStringLiteral(" Dossiera - Archivio Pratiche"));
}

} // namespace dossiera

#include "diary/TfrmScadenzario.h"

namespace dossiera {

TfrmScadenzario::TfrmScadenzario(QWidget *parent)
    : ArchiveWindow(parent)
{
    setObjectName(QStringLiteral("frmScadenzario"));
    setWindowTitle(QStringLiteral(" Dossiera - Scadenze e Appuntamenti"));
}

} // namespace dossiera

#include "cases/TfrmDettagli.h"

namespace dossiera {

TfrmDettagli::TfrmDettagli(QWidget *parent)
    : FixedDialog(parent)
{
    setObjectName(QStringLiteral("frmDettagli"));
    setWindowTitle(QStringLiteral(" Documenti associati alla pratica"));
}

} // namespace dossiera

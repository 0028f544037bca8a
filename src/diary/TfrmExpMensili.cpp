#include "diary/TfrmExpMensili.h"

namespace dossiera {

TfrmExpMensili::TfrmExpMensili(QWidget *parent)
    : FixedDialog(parent)
{
    setObjectName(QStringLiteral("frmExpMensili"));
    setWindowTitle(QStringLiteral(" Scadenze del mese"));
}

} // namespace dossiera

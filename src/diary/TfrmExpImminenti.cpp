#include "diary/TfrmExpImminenti.h"

namespace dossiera {

TfrmExpImminenti::TfrmExpImminenti(QWidget *parent)
    : FixedDialog(parent)
{
    setObjectName(QStringLiteral("frmExpImminenti"));
    setWindowTitle(QStringLiteral(" Scadenze imminenti"));
}

} // namespace dossiera

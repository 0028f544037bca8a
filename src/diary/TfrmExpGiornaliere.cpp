#include "diary/TfrmExpGiornaliere.h"

namespace dossiera {

TfrmExpGiornaliere::TfrmExpGiornaliere(QWidget *parent)
    : FixedDialog(parent)
{
    setObjectName(QStringLiteral("frmExpGiornaliere"));
    setWindowTitle(QStringLiteral(" Scadenze del giorno"));
}

} // namespace dossiera

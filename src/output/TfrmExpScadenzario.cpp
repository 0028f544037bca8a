/*
 * Builds the export dialog for the deadlines and appointments archive, pairing the deadlines grids
 * with the diary export sheets.
 */
#include "output/TfrmExpScadenzario.h"

#include "output/ExportSheets.h"

namespace dossiera {

TfrmExpScadenzario::TfrmExpScadenzario(QWidget *parent)
    : ArchiveExportDialog(parent, QStringLiteral("frmExpScadenzario"),
                          QStringLiteral(" Esporta archivio scadenze e appuntamenti"),
                          ArchiveGrids::deadlines(), ExportSheets::diary())
{
}

} // namespace dossiera

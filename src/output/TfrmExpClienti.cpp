/*
 * Builds the export dialog for the clients archive from the shared base dialog, the clients grids
 * and the clients export sheets.
 */
#include "output/TfrmExpClienti.h"

#include "clients/SchedaCliente.h"
#include "output/ExportSheets.h"

namespace dossiera {

TfrmExpClienti::TfrmExpClienti(QWidget *parent)
    : ArchiveExportDialog(parent, QStringLiteral("frmExpClienti"),
                          QStringLiteral(" Esporta archivio Clienti in Microsoft Excel"),
                          ArchiveGrids::clients(), ExportSheets::clients())
{
}

QString TfrmExpClienti::archiveFileName() const
{
    // The file name comes from SchedaCliente.
    return SchedaCliente::fileName();
}

} // namespace dossiera

/*
 * Binds the shared archive export dialog to the client archive: the client grid columns and
 * spreadsheet, the client export help topic, and the client file as the source it reads.
 */
#include "clients/TfrmExpClienti.h"

#include "clients/ClientHelp.h"
#include "clients/ClientOutput.h"
#include "clients/SchedaCliente.h"

namespace dossiera {

TfrmExpClienti::TfrmExpClienti(QWidget *parent)
    : ArchiveExportDialog(parent, QStringLiteral("frmExpClienti"),
                          QStringLiteral(" Esporta archivio Clienti in Microsoft Excel"),
                          ClientOutput::grid(), ClientOutput::sheet())
{
    setHelpTopic(ClientHelp::exportTopic());
}

QString TfrmExpClienti::archiveFileName() const
{
    return SchedaCliente::fileName();
}

} // namespace dossiera

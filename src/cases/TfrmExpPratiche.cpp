/*
 * Configures the shared archive export dialog for cases: it takes the grid and sheet from
 * CaseOutput, uses the case export help topic, and names SchedaPratica's file as the archive to
 * export.
 */
#include "cases/TfrmExpPratiche.h"

#include "cases/CaseHelp.h"
#include "cases/CaseOutput.h"
#include "cases/SchedaPratica.h"

namespace dossiera {

TfrmExpPratiche::TfrmExpPratiche(QWidget *parent)
    : ArchiveExportDialog(parent, QStringLiteral("frmExpPratiche"),
                          QStringLiteral(" Esporta archivio pratiche in Microsoft Excel"),
                          CaseOutput::grid(), CaseOutput::sheet())
{
    setHelpTopic(CaseHelp::exportTopic());
}

QString TfrmExpPratiche::archiveFileName() const
{
    return SchedaPratica::fileName();
}

} // namespace dossiera

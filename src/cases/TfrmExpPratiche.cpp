#include "cases/TfrmExpPratiche.h"

#include "cases/CaseOutput.h"
#include "cases/SchedaPratica.h"
#include "output/ExportHelp.h"

namespace dossiera {

TfrmExpPratiche::TfrmExpPratiche(QWidget *parent)
    : ArchiveExportDialog(parent, QStringLiteral("frmExpPratiche"),
                          QStringLiteral(" Esporta archivio pratiche in Microsoft Excel"),
                          CaseOutput::grid(), CaseOutput::sheet())
{
    setHelpTopic(ExportHelp::casesTopic());
}

QString TfrmExpPratiche::archiveFileName() const
{
    return SchedaPratica::fileName();
}

} // namespace dossiera

/*
 * Builds the help topic shared by every archive export screen: the caller's title and three fixed
 * Italian paragraphs, the first naming what gets exported.
 */
#include "output/ExportHelp.h"

namespace dossiera::ExportHelp {

HelpTopic exportTopic(const QString &title, const QString &records)
{
    // Only the first paragraph depends on the caller: its %1 becomes records, e.g. "tutte le
    // pratiche in archivio".
    return {
        title,
        {
            QStringLiteral("Il pulsante di esportazione scrive %1 in un foglio di lavoro che si apre "
                           "con qualunque programma in grado di leggere i file XLS, come Microsoft "
                           "Excel, Libre Office o Open Office.")
                .arg(records),
            QStringLiteral("Aperta la finestra con la griglia, basta fare clic sull'icona del foglio di "
                           "calcolo: il file viene creato subito e il programma propone di aprirlo."),
            QStringLiteral("Una volta aperto, il file può essere salvato con il nome e nella cartella "
                           "che si preferiscono."),
        },
    };
}

} // namespace dossiera::ExportHelp

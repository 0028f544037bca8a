/*
 * Supplies the help topic of the tools screen: a one-line title, then Italian paragraphs on the
 * backup file, its password, the daily backup at closing, the restore, the check with its repair,
 * and the command-line use. The text is plain data handed to HelpTopic and nothing here ties it to
 * the code it describes. When the behaviour of Backup, Restore, ArchiveCheck or ToolsCommands
 * changes, the matching paragraph has to be changed by hand.
 */
#include "backup/ToolsHelp.h"

namespace dossiera::ToolsHelp {

HelpTopic topic()
{
    // The braces fill HelpTopic in member order: the title first, then the paragraphs in the order
    // given. The two commands quoted in the last paragraph must stay equal to kBackup and kCheck
    // in ToolsCommands.cpp, "--copia-di-sicurezza" and "--verifica", or the help will name
    // switches that run reports as no tool.
    return {
        QStringLiteral("Copie di sicurezza, ripristino e verifica degli archivi."),
        {
            QStringLiteral("La finestra Strumenti si apre dal menu iniziale e raccoglie tre comandi che "
                           "proteggono gli archivi: la copia di sicurezza, il ripristino e la verifica."),
            QStringLiteral("Una copia di sicurezza è un unico file .zip che contiene l'anagrafica dei "
                           "Clienti, l'archivio delle pratiche, gli scadenzari di ogni anno, la password, "
                           "i documenti allegati e le cartelle delle pratiche. Il nome del file riporta "
                           "la data e l'ora della copia. La copia si può fare anche mentre i colleghi "
                           "salvano: ogni archivio viene letto quando nessuno lo sta scrivendo. Prima di "
                           "dichiararla riuscita il programma la rilegge da capo; una copia annullata o "
                           "non riuscita non lascia file a metà."),
            QStringLiteral("Se si scrive una password, le copie sono cifrate (AES-256) e senza la password "
                           "non si possono aprire né ripristinare: conservarla con cura, perché non si può "
                           "recuperare."),
            QStringLiteral("Alla chiusura del programma, una volta al giorno, viene fatta una copia "
                           "automatica nella cartella indicata, e si conservano solo le più recenti, nel "
                           "numero scelto. Si consiglia una cartella su un disco esterno o su un altro "
                           "computer della rete: una copia sullo stesso disco degli archivi non li "
                           "protegge da un guasto del disco."),
            QStringLiteral("Ripristina sostituisce gli archivi con quelli di una copia scelta. Il programma "
                           "controlla che il file sia una copia di Dossiera integra, chiede conferma "
                           "indicando la data della copia e, prima di sostituire qualcosa, salva lo stato "
                           "attuale in una nuova copia di sicurezza, così si può sempre tornare indietro. "
                           "Il ripristino non si avvia mentre un'altra postazione sta salvando."),
            QStringLiteral("Verifica archivi legge tutti gli archivi e indica, per ognuno, quante schede "
                           "contiene e se ci sono byte in coda che non formano una scheda intera, campi "
                           "danneggiati, date non valide nello scadenzario o modifiche interrotte. Ripara "
                           "toglie soltanto i byte in coda, dopo aver fatto una copia di sicurezza e dopo "
                           "averli conservati in un file accanto all'archivio."),
            QStringLiteral("Gli stessi comandi si possono eseguire senza finestre, per esempio da "
                           "un'operazione pianificata: dossiera --copia-di-sicurezza [cartella] e "
                           "dossiera --verifica."),
        },
    };
}

} // namespace dossiera::ToolsHelp

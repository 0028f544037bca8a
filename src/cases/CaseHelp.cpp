/*
 * Holds the help texts of the case archive window. topic returns a title and Italian paragraphs on
 * the fields, new cases, attachments, the case folder, the urgent flag, the search, printing and
 * export. exportTopic builds the export screen's help through ExportHelp. The limits quoted, three
 * attached files and thirty-two document lines, match kAttachments and kDocumentLines in
 * SchedaPratica.h. The text must be edited by hand if those constants change.
 */
#include "cases/CaseHelp.h"

#include "output/ExportHelp.h"

namespace dossiera::CaseHelp {

HelpTopic topic()
{
    return {
        QStringLiteral("Applicazione Archivio Pratiche."),
        {
            QStringLiteral("L'archivio pratiche tiene in ordine i fascicoli che l'ufficio apre per i "
                           "propri Clienti. Ogni pratica ha un oggetto, una tipologia, un numero di "
                           "protocollo, le date di apertura e di chiusura, uno stato di avanzamento "
                           "(aperta, in lavorazione, sospesa, non saldata, chiusa e saldata), i documenti "
                           "principali e l'elenco dettagliato dei documenti, gli uffici interessati, il "
                           "consulente o curatore, i dati del Cliente, i pagamenti saldati e quelli da "
                           "effettuare, e le note."),
            QStringLiteral("Per aprire una nuova pratica premere Nuovo, compilare la scheda e premere "
                           "Salva; sono obbligatori l'oggetto, il numero di protocollo, la data di "
                           "apertura e il nome del Cliente. I dati del Cliente non vanno riscritti: il "
                           "pulsante a destra del campo del nome apre la ricerca nell'anagrafica e, con "
                           "un doppio clic sul Cliente, ne copia nome, recapito, indirizzo, codice "
                           "fiscale e partita IVA nella pratica."),
            QStringLiteral("Con il pulsante Allega si abbinano alla pratica fino a tre file esterni, "
                           "ciascuno con la sua descrizione. Il pulsante \"Elenco documenti associati a "
                           "pratica\" apre l'elenco dettagliato, fino a trentadue righe, che si può "
                           "vedere in anteprima o stampare."),
            QStringLiteral("Il pulsante Cartella crea e apre una cartella abbinata alla pratica, dove "
                           "conservare i documenti scansionati e ogni altro file del fascicolo; la "
                           "cartella si abbina dopo che la pratica è stata salvata."),
            QStringLiteral("La casella \"Pratica urgente\" contrassegna le pratiche da trattare con "
                           "precedenza: il pulsante Urgenti ne mostra l'elenco e, con un doppio clic, "
                           "riporta la pratica scelta nella finestra principale."),
            QStringLiteral("Il pulsante Trova cerca le pratiche usando più filtri insieme (oggetto, "
                           "protocollo, Cliente, stato, consulente e altri): si compilano solo i filtri "
                           "che servono e un doppio clic su un risultato mostra la pratica."),
            QStringLiteral("La pratica visualizzata si può stampare o vedere in anteprima di stampa. "
                           "L'elenco dei risultati di una ricerca si stampa dalla finestra di ricerca, e "
                           "il pulsante Esporta scrive l'intero archivio in un foglio di Microsoft Excel."),
        },
    };
}

HelpTopic exportTopic()
{
    // The first text is the title; the second names what is exported, here every stored case, and
    // ExportHelp::exportTopic decides how both appear.
    return ExportHelp::exportTopic(
        QStringLiteral("Esportazione archivio pratiche in Microsoft Excel."),
        QStringLiteral("tutte le pratiche in archivio"));
}

} // namespace dossiera::CaseHelp

/*
 * Supplies the Italian help of the client registry window and of its export screen as HelpTopic
 * values. The main topic is a title string followed by a braced list of paragraph strings. The
 * export topic is built by ExportHelp::exportTopic from a title and a phrase naming the data
 * exported. The paragraphs describe the window's buttons, boxes and fields, so they must be kept
 * in step with that window.
 */
#include "clients/ClientHelp.h"

#include "output/ExportHelp.h"

namespace dossiera::ClientHelp {

// Builds the topic afresh on each call from literals; nothing is cached.
HelpTopic topic()
{
    // The paragraphs name the on-screen buttons (Nuovo, Salva, Duplica, Trova, Allegati, Esporta,
    // Da ricontattare) and the "Da ricontattare" check box by their labels. Renaming one of them
    // on the window means editing the text here too, or the help will point to a button that no
    // longer exists.
    return {
        QStringLiteral("Applicazione Anagrafica Clienti."),
        {
            QStringLiteral("L'anagrafica raccoglie in una scheda per ciascun Cliente tutto ciò che serve "
                           "all'ufficio: cognome e nome o ragione sociale, data, comune e provincia di "
                           "nascita, sesso, recapito preferenziale, indirizzo di residenza con comune, "
                           "provincia e CAP, telefoni di casa, dell'ufficio e cellulare, fax ed e-mail, "
                           "codice fiscale, partita IVA, modalità di pagamento, carta di credito con la "
                           "sua scadenza, IBAN, estremi del documento, occupazione, stato civile, titoli "
                           "e qualifiche, prodotti o servizi di interesse, zona di appartenenza, questioni "
                           "in sospeso e note."),
            QStringLiteral("Per registrare un nuovo Cliente premere Nuovo, compilare i campi (il tasto "
                           "Invio porta al campo successivo) e premere Salva: l'unico dato obbligatorio è "
                           "il nome. Per modificare una scheda già in archivio basta richiamarla, "
                           "correggere i campi e premere di nuovo Salva. Le frecce della barra dei comandi "
                           "mostrano la prima, la precedente, la successiva e l'ultima scheda; il numero "
                           "tra le frecce è la posizione della scheda in archivio."),
            QStringLiteral("La casella \"Da ricontattare\" annota che il Cliente va richiamato per "
                           "questioni in sospeso: il pulsante \"Da ricontattare\" elenca tutti i Clienti "
                           "così contrassegnati e, con un doppio clic su una riga, riporta la scheda "
                           "nella finestra principale."),
            QStringLiteral("Il pulsante Duplica prepara una nuova scheda con gli stessi dati di quella "
                           "visualizzata, comodo per registrare un familiare o un collega allo stesso "
                           "indirizzo: si modificano i dati che cambiano e si preme Salva, e la scheda "
                           "di partenza resta com'era."),
            QStringLiteral("Il pulsante Trova apre la ricerca, che filtra l'archivio per più campi "
                           "insieme; un doppio clic su un risultato mostra la scheda completa. Con il "
                           "pulsante Allegati si abbinano alla scheda fino a tre file esterni (contratti, "
                           "documenti scansionati, fotografie), ciascuno con una breve descrizione."),
            QStringLiteral("I pulsanti accanto al codice fiscale, alla partita IVA, al numero di carta "
                           "di credito e all'IBAN ne controllano la correttezza formale; il pulsante "
                           "accanto all'e-mail apre il programma di posta con un nuovo messaggio "
                           "indirizzato al Cliente."),
            QStringLiteral("La scheda visualizzata si può stampare, vedere in anteprima di stampa o "
                           "salvare in formato PDF; il pulsante Esporta scrive l'intero archivio in un "
                           "foglio di calcolo che si apre con Microsoft Excel, Libre Office o Open Office."),
        },
    };
}

// Only the title and the description of what is exported are particular to clients; the rest of
// the export help comes from ExportHelp::exportTopic.
HelpTopic exportTopic()
{
    // The second argument starts in lower case and has no full stop, unlike the title, so it is a
    // phrase rather than a sentence of its own.
    return ExportHelp::exportTopic(
        QStringLiteral("Esportazione archivio Clienti in Microsoft Excel."),
        QStringLiteral("i dati anagrafici di tutti i Clienti in archivio"));
}

} // namespace dossiera::ClientHelp

/*
 * Supplies the text of the program's general help page as a single HelpTopic: a title followed by
 * paragraphs in reading order. The paragraphs run in groups: what the program is, the case
 * archive, the client registry, the diary, and practical notes.
 */
#include "app/GeneralHelp.h"

namespace dossiera::GeneralHelp {

HelpTopic topic()
{
    // Brace initialisation fills the HelpTopic with the title first and then the list of
    // paragraphs. Each QStringLiteral is one paragraph and keeps its place in the list, so the
    // order written here is the order shown. The grouping comments mark where each archive's part
    // begins; adding or moving a paragraph means placing it inside the right group. The texts are
    // in Italian, like the rest of the program's interface, and are plain strings without markup.
    // Each call builds the topic again.
    return {
        QStringLiteral("Uno sguardo a Dossiera."),
        {
            // What the program is.
            QStringLiteral("Dossiera è un sistema flessibile per registrare i documenti dell'ufficio e "
                           "gestire le pratiche di aziende e studi professionali attraverso fascicoli "
                           "elettronici: commercialisti, agenzie, studi tecnici e legali vi trovano in "
                           "un solo programma l'anagrafica dei Clienti, l'archivio delle pratiche e lo "
                           "scadenzario di scadenze e appuntamenti."),
            QStringLiteral("Dal menu iniziale si sceglie l'archivio su cui lavorare facendo clic sulla "
                           "sua immagine o sul pulsante sottostante; chiudendo un archivio si torna al "
                           "menu. Ogni finestra di lavoro mostra una scheda alla volta, con i comandi per "
                           "crearne una nuova, salvarla e scorrere l'archivio dalla prima all'ultima."),
            // The case archive.
            QStringLiteral("L'archivio pratiche è il cuore del programma. Per aprire una nuova pratica "
                           "si preme Nuovo, si compilano i campi della scheda e si preme Salva: la "
                           "pratica entra in archivio e da quel momento si ritrova con le frecce di "
                           "scorrimento o con la ricerca."),
            QStringLiteral("Di ogni pratica si annotano l'oggetto, la tipologia, il numero di protocollo "
                           "e le date di apertura e di chiusura; oggetto, protocollo, data di apertura e "
                           "nome del Cliente sono obbligatori. Accanto alle date, un pulsante inserisce "
                           "la data di oggi."),
            QStringLiteral("Lo stato di avanzamento si sceglie tra aperta, in lavorazione, sospesa, non "
                           "saldata, chiusa e saldata, oppure si scrive liberamente quando serve una "
                           "dicitura diversa."),
            QStringLiteral("Il campo dei documenti principali riassume in una riga gli atti del "
                           "fascicolo, mentre l'elenco dettagliato dei documenti associati accoglie fino "
                           "a trentadue voci e si può vedere in anteprima o stampare."),
            QStringLiteral("Per ogni pratica si indicano il consulente o curatore che la segue e gli "
                           "uffici interessati. I dati del Cliente si importano dall'anagrafica con un "
                           "clic sul pulsante accanto al nome, senza doverli riscrivere."),
            QStringLiteral("Due campi tengono traccia dei pagamenti già saldati e di quelli ancora da "
                           "effettuare, e le note raccolgono ogni altra informazione utile."),
            QStringLiteral("A ogni pratica si possono allegare fino a tre file esterni, ciascuno con una "
                           "descrizione, e abbinare una cartella propria dove conservare i documenti "
                           "scansionati e ogni altro file del fascicolo: il programma la crea e la apre "
                           "con un clic."),
            QStringLiteral("La casella \"Pratica urgente\" mette in evidenza i fascicoli da trattare con "
                           "precedenza, che il pulsante Urgenti raccoglie in un unico elenco."),
            QStringLiteral("La ricerca combina più filtri insieme (oggetto, protocollo, Cliente, stato, "
                           "consulente e altri) e un doppio clic su un risultato riporta la pratica "
                           "nella finestra principale. La pratica si stampa o si vede in anteprima, "
                           "l'elenco dei risultati si stampa dalla ricerca e l'intero archivio si "
                           "esporta in un foglio di calcolo."),
            // The client registry.
            QStringLiteral("L'anagrafica Clienti conserva per ciascun Cliente i dati anagrafici, la "
                           "residenza, i recapiti telefonici, l'e-mail, i dati fiscali e di pagamento, il "
                           "documento di riconoscimento e un profilo commerciale con occupazione, titoli, "
                           "interessi, zona, questioni in sospeso e note."),
            QStringLiteral("La casella \"Da ricontattare\" annota i Clienti da richiamare per questioni "
                           "in sospeso: il pulsante omonimo li elenca tutti, pronti per essere "
                           "richiamati con un doppio clic."),
            QStringLiteral("Il pulsante Duplica copia la scheda visualizzata in una nuova, comodo per "
                           "registrare un familiare o un socio allo stesso indirizzo."),
            QStringLiteral("La ricerca filtra l'anagrafica per più campi insieme e a ogni scheda si "
                           "possono allegare fino a tre file esterni con la loro descrizione."),
            QStringLiteral("Accanto al codice fiscale, alla partita IVA, alla carta di credito e all'IBAN "
                           "un pulsante ne controlla la correttezza formale; per la partita IVA viene "
                           "indicato anche l'ufficio che l'ha rilasciata. Il pulsante accanto all'e-mail "
                           "apre il programma di posta con un messaggio già indirizzato al Cliente."),
            QStringLiteral("La scheda del Cliente si stampa, si vede in anteprima o si salva in PDF, e "
                           "l'intera anagrafica si esporta in un foglio di calcolo."),
            // The diary.
            QStringLiteral("Lo scadenzario raccoglie scadenze e appuntamenti in un archivio per ogni "
                           "anno solare: si indica l'anno, si preme Apri e si inseriscono le scadenze "
                           "con giorno, mese, ora, Cliente, pratica e causale."),
            QStringLiteral("Per ogni scadenza si sceglie con quanti giorni di anticipo essere avvisati: "
                           "un pagamento importante può essere segnalato settimane prima, un "
                           "appuntamento di routine il giorno stesso."),
            QStringLiteral("Le scadenze che si ripetono nel tempo si registrano una volta e si duplicano, "
                           "cambiando soltanto la data."),
            QStringLiteral("All'apertura dello scadenzario il programma controlla le scadenze dell'anno "
                           "in corso e, se qualcuna è imminente, lo segnala con un avviso visivo e un "
                           "segnale acustico; il pulsante OK ne mostra l'elenco."),
            QStringLiteral("Il calendario permette di vedere con un clic le scadenze di un giorno o di un "
                           "intero mese."),
            QStringLiteral("Gli appuntamenti ancora da confermare si annotano con una casella e si "
                           "ritrovano in un elenco apposito; allo stesso modo il programma tiene "
                           "l'elenco dei pagamenti da effettuare, scaduti e non, e lo storico di quelli "
                           "già effettuati."),
            QStringLiteral("Tutti gli elenchi presentano le scadenze in ordine cronologico, qualunque "
                           "sia l'ordine in cui sono state inserite. La ricerca combina più criteri e "
                           "ogni anno si esporta in un foglio di calcolo."),
            // Practical notes.
            QStringLiteral("Gli archivi possono essere condivisi da più postazioni di una rete locale: "
                           "basta installare il programma in una cartella condivisa e avviarlo da "
                           "ciascun computer."),
            QStringLiteral("Il programma non richiede installazione e funziona anche da una chiavetta "
                           "USB: tutti i dati stanno nella sua cartella, accanto al programma stesso."),
            QStringLiteral("Copiare quella cartella su un altro disco o su una chiavetta è il modo più "
                           "rapido per fare una copia di sicurezza di tutti gli archivi."),
            QStringLiteral("Ogni archivio si esporta in un file di foglio di calcolo che si apre con Open "
                           "Office, Libre Office o Microsoft Office."),
            QStringLiteral("L'accesso al programma è protetto da una password, che si può cambiare in "
                           "qualunque momento dalla finestra di accesso con \"Cambia password\". Per il "
                           "primo accesso la password è parolainiziale."),
            QStringLiteral("Il manuale completo, illustrato e con l'indice dei capitoli, si apre dal "
                           "collegamento \"Visualizza guida in formato PDF\" di questa finestra."),
        },
    };
}

} // namespace dossiera::GeneralHelp

/*
 * Supplies the diary's three help topics as fixed Italian text: the window's own topic, one topic
 * shared by the imminent, daily and monthly lists, and the export screen's topic. The export topic
 * is built by the shared export help from a title and a phrase naming what is exported. Each call
 * builds its value anew, and nothing is kept between calls.
 */
#include "diary/DiaryHelp.h"

#include "output/ExportHelp.h"

namespace dossiera::DiaryHelp {

// The diary window's topic. The heading string comes first, then the paragraphs in the order they
// are shown: the yearly archives, entering and duplicating deadlines, the alert at opening, the
// confirmation and payment boxes, the lists, the search and the export.
HelpTopic topic()
{
    // Changing a paragraph here changes only the text the help shows, never the diary's behaviour.
    return {
        QStringLiteral("Applicazione Scadenze e Appuntamenti."),
        {
            QStringLiteral("Lo scadenzario tiene le scadenze e gli appuntamenti dell'ufficio, un archivio "
                           "per ogni anno solare: mostra quelli del giorno, del mese o dell'anno, avvisa "
                           "quando una data si avvicina, accetta quante scadenze si vogliono nello stesso "
                           "giorno e le presenta in ordine cronologico. Per ogni scadenza si sceglie con "
                           "quanti giorni di anticipo essere avvisati."),
            QStringLiteral("Per inserire una scadenza indicare l'anno e premere Apri, poi premere Nuovo, "
                           "scegliere giorno, mese, ora e minuti dagli elenchi, i giorni di preavviso, il "
                           "Cliente, l'oggetto della pratica e la causale, e premere Salva: questi sono i "
                           "dati obbligatori. Il pulsante Importa copia dall'archivio pratiche i dati del "
                           "Cliente, della pratica e del consulente."),
            QStringLiteral("Le scadenze che si ripetono (rate, rinnovi, adempimenti periodici) si "
                           "registrano una volta e si duplicano con Duplica: basta cambiare la data e "
                           "premere Salva per ogni ripetizione."),
            QStringLiteral("All'apertura della finestra il programma controlla le scadenze dell'anno in "
                           "corso: se qualcuna rientra nel suo preavviso compare un avviso ben visibile, "
                           "si sente un segnale acustico e il pulsante OK mostra l'elenco delle scadenze "
                           "imminenti. I due pulsanti sotto il calendario mostrano le scadenze del giorno "
                           "e del mese selezionati."),
            QStringLiteral("La casella \"Appuntamento da confermare\" annota gli appuntamenti ancora in "
                           "attesa di conferma; il pulsante \"Da confermare\" li elenca tutti."),
            QStringLiteral("La casella \"Pagamento effettuato\" distingue i pagamenti fatti da quelli "
                           "ancora da fare. Il pulsante \"Da pagare\" elenca i pagamenti da effettuare, "
                           "scaduti e non; un doppio clic su una riga richiama la scheda, dove si spunta "
                           "la casella e si preme Salva una volta pagato."),
            QStringLiteral("Gli elenchi mostrano le scadenze in ordine di data e ora, qualunque sia "
                           "l'ordine in cui sono state inserite. Il pulsante Pagati elenca lo storico dei "
                           "pagamenti effettuati."),
            QStringLiteral("Il pulsante Trova cerca le scadenze dell'anno aperto combinando più criteri "
                           "(Cliente, oggetto, causale, consulente e altri); un doppio clic su un "
                           "risultato mostra la scheda."),
            QStringLiteral("Il pulsante Esporta scrive tutte le scadenze dell'anno aperto in un foglio di "
                           "calcolo che si apre con Microsoft Excel, Libre Office o Open Office."),
        },
    };
}

// One topic for the imminent, daily and monthly lists. It covers how each list is opened, that the
// imminent list follows each deadline's own notice days and so may show deadlines still far off,
// and the export icon.
HelpTopic listsTopic()
{
    // The three lists share this topic, so each paragraph has to hold for the imminent, the daily
    // and the monthly list alike.
    return {
        QStringLiteral("Visualizzazione scadenze e appuntamenti."),
        {
            QStringLiteral("L'elenco delle scadenze imminenti si apre con il pulsante OK della finestra "
                           "dello scadenzario, attivo soltanto quando ci sono scadenze imminenti."),
            QStringLiteral("L'elenco segue il preavviso scelto per ciascuna scadenza: può quindi mostrare "
                           "anche scadenze ancora lontane, quando si è chiesto di esserne avvisati con "
                           "molto anticipo."),
            QStringLiteral("I due pulsanti sotto il calendario mostrano le scadenze del giorno e del mese "
                           "selezionati nel calendario."),
            QStringLiteral("Le righe sono sempre in ordine di data e ora, qualunque sia l'ordine in cui "
                           "le scadenze sono state inserite."),
            QStringLiteral("Con l'icona Esporta l'elenco viene scritto subito in un foglio di calcolo di "
                           "Microsoft Excel."),
        },
    };
}

// Only the title and the phrase for what is exported belong to the diary; the rest of the topic's
// text comes from ExportHelp::exportTopic.
HelpTopic exportTopic()
{
    return ExportHelp::exportTopic(
        QStringLiteral("Esportazione archivio scadenze e appuntamenti in Microsoft Excel."),
        QStringLiteral("tutte le scadenze e gli appuntamenti di un anno solare"));
}

} // namespace dossiera::DiaryHelp

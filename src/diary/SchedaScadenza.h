#pragma once
// The deadline record of the diary and its year files.
//
// One file per calendar year, named after the year ("2026.sca"), of 1328-byte
// records. Every field is a text field; the two flags hold "Sì" or "No".

#include "storage/RecordLayout.h"

#include <QString>
#include <QStringList>

namespace dossiera {

class SchedaScadenza {
public:
    // The fields in record order; the numbers are indexes into layout().
    enum Field {
        Giorno,       // "01".."31"
        Mese,         // "Gennaio".."Dicembre"
        Anno,         // the year of the file
        Data,         // "dd/mm/yyyy"
        OreApp,       // "00".."23"
        MinutiApp,    // "00".."59"
        Ora,          // "hh:mm"
        Avviso,       // notice in days, 0..999
        Cliente,
        CodFisc,
        Recapito,
        Oggetto,
        Tipologia,
        Protocollo,
        Apertura,
        Chiusura,
        Stato,
        Consulente,
        Dettagli,     // reason of the deadline
        Officina,     // payment method
        Costo,        // amount in euro, "0,00" when none
        Contatto,     // receipt details
        Note,
        DaConfermare, // flag: appointment still to be confirmed
        Effettuata,   // flag: payment made
        FieldCount
    };

    static constexpr int Size = 1328;

    static const RecordLayout &layout();

    // The loaded (trimmed) text of a field of a record in a scan buffer.
    static QString text(const char *record, Field field);

    // "2026" -> "2026.sca": the name of a year file inside the data folder.
    static QString yearFileName(const QString &year);
    static QString yearFileName(int year);

    // "Gennaio".."Dicembre".
    static const QStringList &monthNames();
    // The month's name for 1..12, empty otherwise.
    static QString monthName(int month);
    // 1..12 for a month name in any letter case (surrounding blanks ignored),
    // 0 for anything else.
    static int monthNumber(const QString &name);
};

} // namespace dossiera

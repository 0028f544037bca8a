#include "clients/ClientOutput.h"

#include "clients/SchedaCliente.h"

namespace dossiera::ClientOutput {

const ArchiveGrids::Definition &grid()
{
    static const ArchiveGrids::Definition definition{
        SchedaCliente::layout(),
        {
            {"colCliente", "Cognome e nome Cliente", "Cliente", nullptr, false},
            {"colDataNasc", "Data di nascita", "DataNasc", nullptr, false},
            {"colComuneNasc", "Comune / Stato estero di nascita", "ComuneNasc", "ProvNasc", false},
            {"colRecapito", "Recapito preferenziale", "Recapito", nullptr, false},
            {"colIndirizzoRes", "Indirizzo di residenza", "IndirizzoRes", nullptr, false},
            {"colComuneRes", "Comune di residenza", "ComuneRes", "ProvRes", true},
            {"colEstremi", "Modalità di pagamento", "Estremi", nullptr, false},
            {"colTelCasa", "Tel. casa", "TelCasa", nullptr, false},
            {"colTelUff", "Tel. ufficio", "TelUff", nullptr, false},
            {"colTelCel", "Tel. cellulare", "TelCel", nullptr, false},
            {"colFax", "Fax", "Fax", nullptr, false},
            {"colEmail", "E-mail", "Email", nullptr, false},
            {"colCodFisc", "Codice fiscale", "CodFisc", nullptr, false},
            {"colPartitaIva", "Partita IVA", "PartitaIva", nullptr, true},
            {"colCarta", "Carta di credito n.", "Carta", nullptr, false},
            {"colScadeCarta", "Scadenza", "ScadeCarta", nullptr, true},
            {"colIban", "IBAN", "Iban", nullptr, true},
            {"colDocumento", "Estremi documento", "Documento", nullptr, true},
            {"colOccupazione", "Occupazione", "Occupazione", nullptr, true},
            {"colCivile", "Stato civile", "Civile", nullptr, false},
            {"colTitoli", "Titoli e qualifiche", "Titoli", nullptr, true},
            {"colProdotti", "Prodotti e servizi di interesse", "Prodotti", nullptr, false},
            {"colZona", "Zona di appartenenza", "Zona", nullptr, false},
            {"colQuestioni", "Questioni in sospeso", "Questioni", nullptr, true},
            {"colNote", "Note", "Note", nullptr, true},
        },
    };
    return definition;
}

} // namespace dossiera::ClientOutput

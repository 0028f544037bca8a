#include "diary/DeadlineOutput.h"

#include "diary/SchedaScadenza.h"

namespace dossiera::DeadlineOutput {

const ArchiveGrids::Definition &grid()
{
    static const ArchiveGrids::Definition definition{
        SchedaScadenza::layout(),
        {
            {"colData", "Data scadenza", "Data", nullptr, false},
            {"colOraApp", "Ora appuntamento", "Ora", nullptr, false},
            {"colCliente", "Cognome e nome Cliente", "Cliente", nullptr, false},
            {"colCodFisc", "Codice fiscale", "CodFisc", nullptr, false},
            {"colRecapito", "Recapito preferenziale", "Recapito", nullptr, false},
            {"colOggetto", "Oggetto pratica", "Oggetto", nullptr, false},
            {"colTipologia", "Tipologia", "Tipologia", nullptr, false},
            {"colProtocollo", "Protocollo n.", "Protocollo", nullptr, false},
            {"colApertura", "Data apertura", "Apertura", nullptr, false},
            {"colChiusura", "Data chiusura", "Chiusura", nullptr, false},
            {"colStato", "Stato avanzamento", "Stato", nullptr, false},
            {"colConsulente", "Consulente o curatore", "Consulente", nullptr, false},
            {"colDettagli", "Causale scadenza", "Dettagli", nullptr, false},
            {"colOfficina", "Modalità di pagamento", "Officina", nullptr, true},
            {"colCosto", "Importo in euro", "Costo", nullptr, true},
            {"colContatto", "Estremi ricevuta", "Contatto", nullptr, true},
            {"colDaConfermare", "Appuntamento da confermare", "DaConfermare", nullptr, true},
            {"colEffettuata", "Pagamento effettuato", "Effettuata", nullptr, true},
            {"colNote", "Note", "Note", nullptr, false},
        },
    };
    return definition;
}

} // namespace dossiera::DeadlineOutput

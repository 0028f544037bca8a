#include "cases/CaseOutput.h"

#include "cases/SchedaPratica.h"

namespace dossiera::CaseOutput {

const ArchiveGrids::Definition &grid()
{
    static const ArchiveGrids::Definition definition{
        SchedaPratica::layout(),
        {
            {"colOggetto", "Oggetto pratica", "Oggetto", nullptr, false},
            {"colTipologia", "Tipologia", "Tipologia", nullptr, false},
            {"colProtocollo", "Protocollo n.", "Protocollo", nullptr, false},
            {"colApertura", "Data apertura", "Apertura", nullptr, false},
            {"colChiusura", "Data chiusura", "Chiusura", nullptr, false},
            {"colStato", "Stato avanzamento", "Stato", nullptr, true},
            {"colDocumenti", "Documenti principali", "Documenti", nullptr, false},
            {"colUffici", "Uffici interessati", "Uffici", nullptr, false},
            {"colConsulente", "Consulente o curatore", "Consulente", nullptr, true},
            {"colCliente", "Cliente", "Cliente", nullptr, false},
            {"colRecapito", "Recapito preferenziale", "Recapito", nullptr, false},
            {"colIndirizzoRes", "Via e numero civico", "IndirizzoRes", nullptr, false},
            {"colComuneRes", "Comune di residenza", "ComuneRes", nullptr, false},
            {"colProvRes", "Prov.", "ProvRes", nullptr, false},
            {"colCapRes", "CAP", "CapRes", nullptr, true},
            {"colCodFisc", "Codice fiscale", "CodFisc", nullptr, false},
            {"colPartitaIva", "Partita IVA", "PartitaIva", nullptr, true},
            {"colSaldati", "Pagamenti saldati", "Saldati", nullptr, true},
            {"colSospesi", "Pagamenti da effettuare", "Sospesi", nullptr, true},
            {"colNote", "Note", "Note", nullptr, true},
        },
    };
    return definition;
}

} // namespace dossiera::CaseOutput

#include "diary/DeadlineOutput.h"

#include "diary/SchedaScadenza.h"

namespace dossiera::DeadlineOutput {

namespace {

using Printouts::box;
using Printouts::fixed;
using Printouts::RowSource;
using Printouts::tick;

const RowSource kRows[] = {
    {"Data scadenza:", {box("txtGiorno"), fixed(" "), box("txtMese"), fixed(" "), box("lblAnno")}},
    {"Ora appuntamento:", {box("txtOreApp"), fixed(":"), box("txtMinutiApp")}},
    {"Giorni preavviso:", {box("txtAvviso")}},
    {"Cognome e nome Cliente:", {box("txtCliente")}},
    {"Codice fiscale:", {box("txtCodFisc")}},
    {"Recapito preferenziale:", {box("txtRecapito")}},
    {"Oggetto pratica:", {box("txtOggetto")}},
    {"Tipologia:", {box("txtTipologia")}},
    {"Protocollo n.", {box("txtProtocollo")}},
    {"Data apertura:", {box("txtApertura")}},
    {"Data chiusura:", {box("txtChiusura")}},
    {"Stato avanzamento:", {box("txtStato")}},
    {"Consulente o curatore:", {box("txtConsulente")}},
    {"Causale scadenza:", {box("txtDettagli")}},
    {"Modalità di pagamento:", {box("txtOfficina")}},
    {"Importo in euro:", {box("txtCosto")}},
    {"Estremi ricevuta:", {box("txtContatto")}},
    {"Note:", {box("txtNote")}},
    {"Appuntamento da confermare:", {tick("chkDaConfermare")}},
    {"Pagamento effettuato:", {tick("chkEffettuata")}},
    {" ", {fixed(" ")}},
    {" ", {fixed(" ")}},
    {" ", {fixed(" ")}},
    {" ", {fixed(" ")}},
};

} // namespace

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

Printouts::CardValues card(const ControlValues &screen)
{
    return Printouts::readCard("Scheda scadenzario", "SCHEDA SCADENZA / APPUNTAMENTO", kRows, screen);
}

} // namespace dossiera::DeadlineOutput

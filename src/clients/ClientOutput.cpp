/*
 * Describes the client record to three kinds of output: the printed card, the export grid and the
 * spreadsheet. The card is rows of labels with screen box texts, the grid is columns bound to
 * record fields, and the spreadsheet is header titles with widths. Each definition is a
 * function-local static built from constant tables, so it is made once and handed out by
 * reference. The three tables list the fields separately, in much the same order, so a field added
 * to the record must be added to each one that should show it.
 */
#include "clients/ClientOutput.h"

#include "clients/SchedaCliente.h"

namespace dossiera::ClientOutput {

namespace {

using Printouts::box;
using Printouts::fixed;
using Printouts::RowSource;

// Each printed row is a label followed by pieces, each either the text of a named screen box or
// fixed text. For example, the birthplace row joins txtComuneNasc, a blank and txtProvNasc, giving
// "Milano MI". The box names are the object names of the client screen controls.
const RowSource kRows[] = {
    {"Cognome e nome:", {box("txtCliente")}},
    {"Data di nascita:", {box("txtDataNasc")}},
    {"Comune di nascita:", {box("txtComuneNasc"), fixed(" "), box("txtProvNasc")}},
    {"Sesso:", {box("txtSesso")}},
    {"Recapito preferenziale:", {box("txtRecapito")}},
    {"Indirizzo di residenza:", {box("txtIndirizzoRes")}},
    {"Comune di residenza:", {box("txtComuneRes"), fixed(" "), box("txtProvRes")}},
    {"Modalità pagamento:", {box("txtEstremi")}},
    {"Tel. casa:", {box("txtTelCasa")}},
    {"Tel. ufficio:", {box("txtTelUff")}},
    {"Tel. cellulare:", {box("txtTelCel")}},
    {"Fax:", {box("txtFax")}},
    {"E-mail:", {box("txtEmail")}},
    {"Codice fiscale:", {box("txtCodFisc")}},
    {"Partita IVA:", {box("txtPartitaIva")}},
    {"Carta di credito:",
     {fixed("N. "), box("txtCarta"), fixed("  -  Scadenza: "), box("txtScadeCarta")}},
    {"IBAN:", {box("txtIban")}},
    {"Estremi documento:", {box("txtDocumento")}},
    {"Occupazione:", {box("txtOccupazione")}},
    {"Titoli e qualifiche:", {box("txtTitoli")}},
    {"Prodotti e servizi:", {box("txtProdotti")}},
    {"Zona di appartenenza:", {box("txtZona")}},
    {"Questioni in sospeso:", {box("txtQuestioni")}},
    {"Note:", {box("txtNote")}},
};

} // namespace

// Built once on the first call; every caller gets the same object.
const ArchiveGrids::Definition &grid()
{
    // Each column is an object name, a header, the record field it shows, an optional second field
    // joined to it, and a final flag handled by ArchiveGrids. Birthplace joins ComuneNasc with
    // ProvNasc, and residence joins ComuneRes with ProvRes. The field names are spelled as in
    // SchedaCliente::layout(), which is given to the definition first.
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

// The spreadsheet export: the file name offered, the sheet title, then one header and one width
// for each column.
const Spreadsheet::Sheet &sheet()
{
    // Its 25 headers follow the grid's 25 columns in the same order, with slightly different
    // wording in places: the birthplace column is "Comune di nascita" here.
    static const Spreadsheet::Sheet sheet{
        QStringLiteral("Clienti.xls"),
        QStringLiteral("Riepilogo Clienti"),
        {
            {QStringLiteral("Cognome e nome Cliente"), 250},
            {QStringLiteral("Data di nascita"), 200},
            {QStringLiteral("Comune di nascita"), 250},
            {QStringLiteral("Recapito preferenziale"), 250},
            {QStringLiteral("Indirizzo di residenza"), 300},
            {QStringLiteral("Comune di residenza"), 250},
            {QStringLiteral("Modalità di pagamento"), 250},
            {QStringLiteral("Tel. casa"), 250},
            {QStringLiteral("Tel. ufficio"), 250},
            {QStringLiteral("Tel. cellulare"), 250},
            {QStringLiteral("Fax"), 250},
            {QStringLiteral("E-mail"), 250},
            {QStringLiteral("Codice fiscale"), 250},
            {QStringLiteral("Partita IVA"), 250},
            {QStringLiteral("Carta di credito n."), 300},
            {QStringLiteral("Scadenza"), 150},
            {QStringLiteral("IBAN"), 300},
            {QStringLiteral("Estremi documento"), 280},
            {QStringLiteral("Occupazione"), 250},
            {QStringLiteral("Stato civile"), 250},
            {QStringLiteral("Titoli e qualifiche"), 280},
            {QStringLiteral("Prodotti e servizi di interesse"), 300},
            {QStringLiteral("Zona di appartenenza"), 250},
            {QStringLiteral("Questioni in sospeso"), 300},
            {QStringLiteral("Note"), 300},
        },
    };
    return sheet;
}

// Reads the current screen values into a card, row by row in the order of kRows.
Printouts::CardValues card(const ControlValues &screen)
{
    // The two strings go to readCard unchanged: a short title and an upper-case heading.
    return Printouts::readCard("Scheda Cliente", "SCHEDA ANAGRAFICA CLIENTE", kRows, screen);
}

} // namespace dossiera::ClientOutput

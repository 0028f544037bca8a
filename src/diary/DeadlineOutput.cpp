/*
 * Holds the fixed output descriptions of the diary: the labelled rows of the printed deadline
 * card, the column list shared by the four spreadsheet files, and the export grid definition over
 * the deadline layout. Each accessor builds its object once as a function-local static and returns
 * a reference to it, so callers can keep the reference. The card is read from the screen by
 * control object names, so the names here must match the deadline editor's controls.
 */
#include "diary/DeadlineOutput.h"

#include "diary/SchedaScadenza.h"

namespace dossiera::DeadlineOutput {

namespace {

using Printouts::box;
using Printouts::fixed;
using Printouts::RowSource;
using Printouts::tick;

// Each row is a label and the pieces that make up its value. The date row puts a space between the
// day, month and year controls, and the time row a colon between hours and minutes. The check
// boxes come in through tick. The last four rows hold only a blank label and a blank value.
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

// The deadline columns; the lists add the chronological key.
QList<Spreadsheet::Column> deadlineColumns(bool withKey)
{
    // Nineteen columns, each with a width, in the order of DeadlineList's columns colData to
    // colNote. The list sheets append the key as a twentieth column, which lines up with the list
    // export of grid columns 1 to 20.
    QList<Spreadsheet::Column> columns{
        {QStringLiteral("Data scadenza"), 150},
        {QStringLiteral("Ora appuntamento"), 150},
        {QStringLiteral("Cognome e nome Cliente"), 250},
        {QStringLiteral("Codice fiscale"), 200},
        {QStringLiteral("Recapito preferenziale"), 250},
        {QStringLiteral("Oggetto pratica"), 300},
        {QStringLiteral("Tipologia"), 250},
        {QStringLiteral("Protocollo n."), 250},
        {QStringLiteral("Data apertura"), 150},
        {QStringLiteral("Data chiusura"), 150},
        {QStringLiteral("Stato avanzamento"), 250},
        {QStringLiteral("Consulente o curatore"), 250},
        {QStringLiteral("Causale scadenza"), 300},
        {QStringLiteral("Modalità di pagamento"), 300},
        {QStringLiteral("Importo in euro"), 200},
        {QStringLiteral("Estremi ricevuta"), 250},
        {QStringLiteral("Appuntamento da confermare"), 250},
        {QStringLiteral("Pagamento effettuato"), 250},
        {QStringLiteral("Note"), 300},
    };
    if (withKey)
        columns.append({QStringLiteral("Codice univoco"), 150});
    return columns;
}


} // namespace

const ArchiveGrids::Definition &grid()
{
    // One entry per exported field, in the same order as the sheet columns, naming a grid column,
    // its heading and the layout field it shows. The fourth member is nullptr in every entry; the
    // last is true only for the five entries from colOfficina to colEffettuata.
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

const Spreadsheet::Sheet &sheet()
{
    // The year sheet takes the 19 columns without the key; the three list sheets below take all
    // 20.
    static const Spreadsheet::Sheet sheet{QStringLiteral("Scadenze_e_Appuntamenti.xls"),
                             QStringLiteral("Scadenze e appuntamenti"), deadlineColumns(false)};
    return sheet;
}

const Spreadsheet::Sheet &imminentSheet()
{
    static const Spreadsheet::Sheet sheet{QStringLiteral("Scadenze_Imminenti.xls"),
                             QStringLiteral("Scadenze imminenti"), deadlineColumns(true)};
    return sheet;
}

const Spreadsheet::Sheet &dailySheet()
{
    static const Spreadsheet::Sheet sheet{QStringLiteral("Scadenze_Giornaliere.xls"),
                             QStringLiteral("Scadenze del giorno"), deadlineColumns(true)};
    return sheet;
}

const Spreadsheet::Sheet &monthlySheet()
{
    static const Spreadsheet::Sheet sheet{QStringLiteral("Scadenze_Mensili.xls"),
                             QStringLiteral("Scadenze del mese"), deadlineColumns(true)};
    return sheet;
}

Printouts::CardValues card(const ControlValues &screen)
{
    // The two texts are the card's title and heading, passed with kRows to the shared card reader.
    return Printouts::readCard("Scheda scadenzario", "SCHEDA SCADENZA / APPUNTAMENTO", kRows, screen);
}

} // namespace dossiera::DeadlineOutput

/*
 * Defines the six spreadsheet layouts the program exports, each a file name, a worksheet name and
 * an ordered list of column titles and widths. Each accessor builds its Sheet once, on its first
 * call, and then returns that same object. The four deadline sheets share one column list; the
 * imminent, daily and monthly ones end with the unique-key column, the diary does not.
 */
#include "output/ExportSheets.h"

namespace dossiera::ExportSheets {

namespace {

using Spreadsheet::Column;
using Spreadsheet::Sheet;

// The deadline columns; the lists add the chronological key.
QList<Column> deadlineColumns(bool withKey)
{
    // Nineteen title and width pairs: the deadline's date and time first, then client and case
    // columns, then the deadline's cause, payment details, flags and notes.
    QList<Column> columns{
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
    // Appended last, so with the key the list has twenty columns and the other nineteen keep their
    // positions.
    if (withKey)
        columns.append({QStringLiteral("Codice univoco"), 150});
    return columns;
}

} // namespace

// Function-local static: built the first time clients() runs and returned by reference afterwards,
// so the reference stays valid until the program exits.
const Sheet &clients()
{
    // Twenty-five columns, from the client's name to the notes.
    static const Sheet sheet{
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

const Sheet &cases()
{
    // Twenty columns: the case's own data first, then its client's, then payments and notes.
    static const Sheet sheet{
        QStringLiteral("Pratiche.xls"),
        QStringLiteral("Riepilogo Pratiche"),
        {
            {QStringLiteral("Oggetto pratica"), 400},
            {QStringLiteral("Tipologia"), 250},
            {QStringLiteral("Protocollo n."), 200},
            {QStringLiteral("Data apertura"), 200},
            {QStringLiteral("Data chiusura"), 200},
            {QStringLiteral("Stato avanzamento"), 250},
            {QStringLiteral("Documenti principali"), 400},
            {QStringLiteral("Uffici interessati"), 400},
            {QStringLiteral("Consulente o curatore"), 250},
            {QStringLiteral("Cliente"), 250},
            {QStringLiteral("Recapito preferenziale"), 250},
            {QStringLiteral("Via e numero civico"), 250},
            {QStringLiteral("Comune di residenza"), 250},
            {QStringLiteral("Prov."), 120},
            {QStringLiteral("CAP"), 120},
            {QStringLiteral("Codice fiscale"), 250},
            {QStringLiteral("Partita IVA"), 200},
            {QStringLiteral("Pagamenti saldati"), 400},
            {QStringLiteral("Pagamenti da effettuare"), 400},
            {QStringLiteral("Note"), 400},
        },
    };
    return sheet;
}

const Sheet &diary()
{
    // Without the key column: nineteen columns.
    static const Sheet sheet{QStringLiteral("Scadenze_e_Appuntamenti.xls"),
                             QStringLiteral("Scadenze e appuntamenti"), deadlineColumns(false)};
    return sheet;
}

const Sheet &imminent()
{
    // Same twenty columns as daily() and monthly(); only the file and worksheet names differ.
    static const Sheet sheet{QStringLiteral("Scadenze_Imminenti.xls"),
                             QStringLiteral("Scadenze imminenti"), deadlineColumns(true)};
    return sheet;
}

const Sheet &daily()
{
    // Same twenty columns as imminent() and monthly(); only the file and worksheet names differ.
    static const Sheet sheet{QStringLiteral("Scadenze_Giornaliere.xls"),
                             QStringLiteral("Scadenze del giorno"), deadlineColumns(true)};
    return sheet;
}

const Sheet &monthly()
{
    // Same twenty columns as imminent() and daily(); only the file and worksheet names differ.
    static const Sheet sheet{QStringLiteral("Scadenze_Mensili.xls"),
                             QStringLiteral("Scadenze del mese"), deadlineColumns(true)};
    return sheet;
}

} // namespace dossiera::ExportSheets

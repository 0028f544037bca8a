/*
 * Describes the case archive to the output engine in three tables: the export grid's columns, the
 * spreadsheet's columns and the rows of the printed card. grid and sheet build their tables on
 * first call as function statics and return references that stay valid until the program ends.
 * card reads kRows against the ControlValues it is given each time, so it prints what the window
 * shows, saved or not. The grid and the sheet list the same twenty columns in the same order, from
 * Oggetto to Note. A column added to one usually needs adding to the other.
 */
#include "cases/CaseOutput.h"

#include "cases/SchedaPratica.h"

namespace dossiera::CaseOutput {

namespace {

using Printouts::box;
using Printouts::fixed;
using Printouts::RowSource;

// Each row pairs a printed label with pieces written in order. box reads the named control of the
// case window and fixed adds literal text, so the VAT row prints "N. " followed by the box's
// value. A control name that doesn't match the window's object names leaves that row without its
// value.
const RowSource kRows[] = {
    {"Oggetto pratica:", {box("txtOggetto")}},
    {"Tipologia:", {box("txtTipologia")}},
    {"Protocollo n.", {box("txtProtocollo")}},
    {"Data apertura:", {box("txtApertura")}},
    {"Data chiusura:", {box("txtChiusura")}},
    {"Stato avanzamento:", {box("txtStato")}},
    {"Documenti principali:", {box("txtDocumenti")}},
    {"Uffici interessati:", {box("txtUffici")}},
    {"Cliente:", {box("txtCliente")}},
    {"Recapito preferenziale:", {box("txtRecapito")}},
    {"Via e numero civico:", {box("txtIndirizzoRes")}},
    {"Comune di residenza:", {box("txtComuneRes")}},
    {"Provincia:", {box("txtProvRes")}},
    {"CAP:", {box("txtCapRes")}},
    {"Codice fiscale:", {box("txtCodFisc")}},
    {"Partita IVA:", {fixed("N. "), box("txtPartitaIva")}},
    {"Pagamenti saldati:", {box("txtSaldati")}},
    {"Pagamenti da effettuare:", {box("txtSospesi")}},
    {"Note:", {box("txtNote")}},
    {"Documento associato 1:", {box("lblDoc01")}},
    {"Documento associato 2:", {box("lblDoc02")}},
    {"Documento associato 3:", {box("lblDoc03")}},
    {"Documento associato 4:", {box("lblDoc04")}},
    {"Documento associato 5:", {box("lblDoc05")}},
};

} // namespace

const ArchiveGrids::Definition &grid()
{
    // Each column gives its control name, its header and, third, the name of a field of
    // SchedaPratica::layout(), which is passed alongside. The "Prov." header, for example, is
    // paired with the field ProvRes.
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

const Spreadsheet::Sheet &sheet()
{
    // The file name comes first, then the second text and one entry per column. Each entry is a
    // header with a number, ranging here from 120 to 400, in the same order as the grid's columns.
    static const Spreadsheet::Sheet sheet{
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

Printouts::CardValues card(const ControlValues &screen)
{
    // The two texts are the card's name and its heading; the body is built from kRows in their
    // order.
    return Printouts::readCard("Scheda pratica", "SCHEDA DETTAGLI PRATICA", kRows, screen);
}

} // namespace dossiera::CaseOutput

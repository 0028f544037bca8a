/*
 * Defines the client record's field table and the archive's file name. The table order is the
 * order of the fields in every record of Clienti.pro, so inserting, moving or resizing a field
 * shifts where every later field is read in existing files.
 */
#include "clients/SchedaCliente.h"

namespace dossiera {

const RecordLayout &SchedaCliente::layout()
{
    using Kind = FieldSpec::Kind;
    // The 36 capacities add up to 3336 bytes, which is 36 fewer than kSize (3372), or one per
    // field; the assertion below compares kSize with the layout's size.
    static const RecordLayout fields{
        {"Cliente", 50},
        {"DataNasc", 30},
        {"ComuneNasc", 50},
        {"ProvNasc", 2},
        {"Sesso", 1},
        {"Recapito", 50},
        {"IndirizzoRes", 50},
        {"ProvRes", 2},
        {"ComuneRes", 50},
        {"CapRes", 5},
        {"Estremi", 250},
        {"TelCasa", 30},
        {"TelUff", 30},
        {"TelCel", 30},
        {"Fax", 30},
        {"Email", 50},
        {"CodFisc", 16},
        {"Carta", 30},
        {"ScadeCarta", 30},
        {"PartitaIva", 11},
        {"Iban", 27},
        {"Documento", 120},
        {"Occupazione", 50},
        {"Civile", 50},
        {"Titoli", 120},
        {"Prodotti", 120},
        {"Zona", 50},
        {"Questioni", 250},
        {"Note", 250},
        {"Ricontatta", 2, Kind::Flag},
        {"File01", 250},
        {"File02", 250},
        {"File03", 250},
        {"Desc01", 250},
        {"Desc02", 250},
        {"Desc03", 250},
    };
    // This is checked only in debug builds; there, a changed capacity makes it fire on the first
    // call.
    Q_ASSERT(fields.size() == kSize);
    return fields;
}

QString SchedaCliente::fileName()
{
    return QStringLiteral("Clienti.pro");
}

} // namespace dossiera

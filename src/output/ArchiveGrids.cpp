#include "output/ArchiveGrids.h"

#include "cases/SchedaPratica.h"
#include "clients/SchedaCliente.h"
#include "diary/SchedaScadenza.h"
#include "storage/ArchiveFile.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace dossiera::ArchiveGrids {

namespace {

struct Place {
    int offset = -1;
    int capacity = 0;
};

Place placeOf(const RecordLayout &layout, const char *field)
{
    if (!field)
        return {};
    const int index = layout.indexOf(QString::fromLatin1(field));
    Q_ASSERT(index >= 0);
    return {layout.offset(index), layout.capacity(index)};
}

// A field's stored bytes without surrounding blanks, as loading trims them.
QByteArrayView fieldBytes(const char *record, Place place)
{
    const char *start = record + place.offset + 1;
    const char *end = start + std::min(place.capacity, int(static_cast<unsigned char>(record[place.offset])));
    while (start < end && static_cast<unsigned char>(*start) <= 32)
        ++start;
    while (end > start && static_cast<unsigned char>(end[-1]) <= 32)
        --end;
    return QByteArrayView(start, end - start);
}

} // namespace

const Definition &clients()
{
    static const Definition definition{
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

const Definition &cases()
{
    static const Definition definition{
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

const Definition &deadlines()
{
    static const Definition definition{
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

TextGrid load(const QString &fileName, const Definition &definition)
{
    const int columns = int(definition.columns.size());
    std::vector<std::pair<Place, Place>> places;
    places.reserve(size_t(columns));
    for (const Column &column : definition.columns)
        places.emplace_back(placeOf(definition.layout, column.field),
                            placeOf(definition.layout, column.joined));

    TextGrid grid(columns);
    // One row is put together here, then added to the grid in one piece.
    std::vector<char> row(static_cast<size_t>(definition.layout.size() + columns));
    std::vector<quint16> ends(static_cast<size_t>(columns));
    auto put = [](char *at, QByteArrayView bytes) {
        std::memcpy(at, bytes.data(), size_t(bytes.size()));
        return at + bytes.size();
    };
    int count = 0;
    try {
        ArchiveFile file(fileName, definition.layout.size());
        file.OpenOrCreate();
        count = file.Count();
        // About a tenth of a record's room is in use in a typical archive.
        grid.reserve(count, qsizetype(count) * (definition.layout.size() / 10));
        file.scan([&](int index, const char *record) {
            if (index >= count)
                return false; // appended by another copy since the count
            char *at = row.data();
            for (size_t c = 0; c < places.size(); ++c) {
                const auto &[field, joined] = places[c];
                at = put(at, fieldBytes(record, field));
                if (joined.offset >= 0) {
                    *at++ = ' ';
                    at = put(at, fieldBytes(record, joined));
                }
                ends[c] = quint16(at - row.data());
            }
            grid.appendRow(QByteArrayView(row.data(), at - row.data()), ends.data());
            return true;
        });
        file.Close();
    } catch (const ArchiveError &) {
        // The rows read before the failure stay; the grid still has a row
        // for every record the archive counted, the unread ones empty.
    }
    grid.appendEmptyRows(count == 0 ? TextGrid::EmptyRows : count - grid.rowCount());
    return grid;
}

} // namespace dossiera::ArchiveGrids

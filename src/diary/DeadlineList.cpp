/*
 * Builds the rows of the deadline lists from a year file. collect scans the file in file order,
 * asks the filter about each record and turns each kept record into a row with rowOf. Only when
 * the whole scan succeeded does it reorder the rows with sortChronologically. Column 0 keeps the
 * file-order number given during the scan, so after sorting it need not count 1, 2, 3 down the
 * grid.
 */
#include "diary/DeadlineList.h"

#include "storage/Formats.h"
#include "diary/DiaryRules.h"
#include "diary/SchedaScadenza.h"
#include "storage/ArchiveFile.h"
#include "storage/Text.h"

#include <algorithm>
#include <numeric>

namespace dossiera {

using S = SchedaScadenza;

const QStringList &DeadlineList::headers()
{
    // One header text per Column value, in enum order; the table model indexes this list by
    // column, so it must keep ColumnCount entries.
    static const QStringList headers{
        QStringLiteral("N."),
        QStringLiteral("Data scadenza"),
        QStringLiteral("Ora appuntamento"),
        QStringLiteral("Cognome e nome Cliente"),
        QStringLiteral("Codice fiscale"),
        QStringLiteral("Recapito preferenziale"),
        QStringLiteral("Oggetto pratica"),
        QStringLiteral("Tipologia"),
        QStringLiteral("Protocollo n."),
        QStringLiteral("Data apertura"),
        QStringLiteral("Data chiusura"),
        QStringLiteral("Stato avanzamento"),
        QStringLiteral("Consulente o curatore"),
        QStringLiteral("Causale scadenza"),
        QStringLiteral("Modalità di pagamento"),
        QStringLiteral("Importo in euro"),
        QStringLiteral("Estremi ricevuta"),
        QStringLiteral("Appuntamento da confermare"),
        QStringLiteral("Pagamento effettuato"),
        QStringLiteral("Note"),
        QStringLiteral("Codice univoco"),
    };
    return headers;
}

DeadlineList::Row DeadlineList::rowOf(const char *record, int number)
{
    Row row;
    row.reserve(ColumnCount);
    row << QString::number(number);
    // The 19 stored fields, in column order from colData to colNote. With the number in front and
    // the key at the end, a row holds 21 texts, which is ColumnCount.
    for (S::Field field : {S::Data, S::Ora, S::Cliente, S::CodFisc, S::Recapito, S::Oggetto,
                           S::Tipologia, S::Protocollo, S::Apertura, S::Chiusura, S::Stato,
                           S::Consulente, S::Dettagli, S::Officina, S::Costo, S::Contatto,
                           S::DaConfermare, S::Effettuata, S::Note})
        row << S::text(record, field);
    row << DiaryRules::chronologicalKey(record);
    return row;
}

void DeadlineList::sortChronologically(std::vector<Row> &rows)
{
    // Sorts a vector of indices rather than the rows, then moves each row once into its new place.
    // The comparison reads only the key column.
    std::vector<size_t> order(rows.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(order.begin(), order.end(), [&rows](size_t a, size_t b) {
        return DiaryRules::chronologicallyBefore(rows[a].at(colCodice), rows[b].at(colCodice));
    });
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    for (size_t i : order)
        sorted.push_back(std::move(rows[i]));
    rows = std::move(sorted);
}

DeadlineList::Result DeadlineList::collect(const QString &fileName, const Filter &filter)
{
    Result result;
    ArchiveFile file(fileName, S::Size);
    try {
        file.OpenOrCreate();
        if (file.Count() == 0) {
            file.Close();
            return result;
        }
        // Set before the scan: once the file has records, the grid is replaced even if a later
        // record fails to read and the rows are partial.
        result.replaced = true;
        bool damaged = false;
        int listed = 0;
        file.scan([&](int, const char *record) {
            const std::optional<bool> pass = filter(record);
            if (!pass) {
                damaged = true;
                // Returning false stops the scan at the unreadable record; the rows gathered so
                // far stay in file order, and complete stays false.
                return false;
            }
            if (*pass)
                result.rows.push_back(rowOf(record, ++listed));
            return true;
        });
        file.Close();
        if (damaged)
            return result;
    } catch (const ArchiveError &) {
        return result;
    }
    sortChronologically(result.rows);
    result.complete = true;
    return result;
}

DeadlineList::Filter DeadlineList::imminentOn(const QDate &today)
{
    return [today](const char *record) { return DiaryRules::isImminent(record, today); };
}

DeadlineList::Filter DeadlineList::onDay(const QDate &day)
{
    const QString wanted = Formats::date(day);
    return [wanted](const char *record) -> std::optional<bool> {
        return S::text(record, S::Data) == wanted;
    };
}

DeadlineList::Filter DeadlineList::inMonthOf(const QDate &date)
{
    // Both sides of the month comparison go through Text::lowerAZ. The year is compared as four
    // zero-padded digits, so 2026 gives "2026" and 987 gives "0987".
    const QString month = Text::lowerAZ(S::monthName(date.month()));
    const QString year = QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
    return [month, year](const char *record) -> std::optional<bool> {
        return Text::lowerAZ(S::text(record, S::Mese)) == month && S::text(record, S::Anno) == year;
    };
}

QString DeadlineList::fileOfYear(const QDate &date)
{
    return S::yearFileName(date.year());
}

} // namespace dossiera

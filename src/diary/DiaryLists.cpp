/*
 * Builds the list queries for the diary's deadline search and flag lists. Each query names a year
 * file of fixed-size deadline records, renders every kept record through deadlineRow and asks for
 * the rows sorted. The queries differ only in their keep test.
 */
#include "diary/DiaryLists.h"

#include "diary/SchedaScadenza.h"

namespace dossiera::DiaryLists {

namespace {

using S = SchedaScadenza;

// Writes one field of the record, read at its layout offset, fitted to width by RowBytes::column.
void column(QByteArray &out, const char *record, S::Field field, int width)
{
    const RecordLayout &l = S::layout();
    RowBytes::column(out, record + l.offset(field), l.capacity(field), width);
}

ListQuery sortedDeadlines(const QString &yearFile)
{
    ListQuery query;
    query.fileName = yearFile;
    query.recordSize = S::Size;
    query.build = deadlineRow;
    query.sorted = true;
    return query;
}

} // namespace

void deadlineRow(const char *record, QByteArray &out)
{
    column(out, record, S::Dettagli, 30);
    RowBytes::literal(out, "  Data: ");
    column(out, record, S::Data, 10);
    RowBytes::literal(out, "  Ora: ");
    column(out, record, S::Ora, 5);
    RowBytes::literal(out, "  Cliente: ");
    column(out, record, S::Cliente, 28);
    RowBytes::literal(out, "  ");
    column(out, record, S::Oggetto, 30);
    RowBytes::literal(out, "  \x80 "); // the euro sign in the code page
    const RecordLayout &l = S::layout();
    RowBytes::whole(out, record + l.offset(S::Costo), l.capacity(S::Costo));
}

ListQuery search(const QString &yearFile, const SearchFilters &filters)
{
    ListQuery query = sortedDeadlines(yearFile);
    // The filters are copied into the test, so the query stays usable after the caller's filters
    // are gone.
    query.keep = [filters](const char *record) { return filters.matches(record); };
    return query;
}

ListQuery flagged(const QString &yearFile, Flagged which)
{
    const RecordLayout &l = S::layout();
    // The offset of the flag inside the record: DaConfermare for appointments, Effettuata for both
    // payment lists.
    const int field = l.offset(which == Flagged::AppointmentToConfirm ? S::DaConfermare : S::Effettuata);
    // PaymentToMake keeps records whose flag is not set; the other two keep records whose flag is
    // set.
    const bool yes = which != Flagged::PaymentToMake;
    ListQuery query = sortedDeadlines(yearFile);
    query.keep = [field, yes](const char *record) { return flagIs(record + field, yes); };
    return query;
}

} // namespace dossiera::DiaryLists

/*
 * Builds the two lists read from the client archive. The search keeps the records that pass the
 * user's filters, and the recontact list keeps those whose Ricontatta flag is set. Both lists
 * build the same fixed-width row from name, contact, occupation and products, and differ only in
 * the last field: the notes or the pending matters. Field positions come from SchedaCliente's
 * layout, looked up by name once.
 */
#include "clients/ClientLists.h"

#include "clients/SchedaCliente.h"

namespace dossiera::ClientLists {

namespace {

// Field indexes into SchedaCliente::layout(), not byte offsets.
struct Fields {
    int cliente, recapito, occupazione, prodotti, note, questioni, ricontatta;
};

const Fields &fields()
{
    // A function-local static, so the seven name lookups run once, on first use, and later calls
    // reuse the indexes.
    static const Fields f = [] {
        const RecordLayout &l = SchedaCliente::layout();
        auto at = [&l](const char16_t *name) { return l.indexOf(name); };
        return Fields{at(u"Cliente"), at(u"Recapito"), at(u"Occupazione"), at(u"Prodotti"),
                      at(u"Note"), at(u"Questioni"), at(u"Ricontatta")};
    }();
    return f;
}

// Appends one field as a column of the given width, reading at most the field's capacity from its
// offset in the record.
void column(QByteArray &out, const char *record, int field, int width)
{
    const RecordLayout &l = SchedaCliente::layout();
    RowBytes::column(out, record + l.offset(field), l.capacity(field), width);
}

void rowWithLast(const char *record, QByteArray &out, int last)
{
    const Fields &f = fields();
    const RecordLayout &l = SchedaCliente::layout();
    column(out, record, f.cliente, 26);
    RowBytes::literal(out, "  Tel. ");
    column(out, record, f.recapito, 15);
    RowBytes::literal(out, "  ");
    column(out, record, f.occupazione, 25);
    RowBytes::literal(out, "  Prod. ");
    column(out, record, f.prodotti, 30);
    RowBytes::literal(out, "  ");
    // The last field is appended whole rather than as a column, so the row's length varies with
    // that field.
    RowBytes::whole(out, record + l.offset(last), l.capacity(last));
}

} // namespace

void searchRow(const char *record, QByteArray &out)
{
    rowWithLast(record, out, fields().note);
}

void recontactRow(const char *record, QByteArray &out)
{
    rowWithLast(record, out, fields().questioni);
}

ListQuery search(const SearchFilters &filters)
{
    ListQuery query;
    query.fileName = SchedaCliente::fileName();
    query.recordSize = SchedaCliente::kSize;
    // The filters are captured by value, so the query keeps its own copy of them after the
    // caller's copy is gone.
    query.keep = [filters](const char *record) { return filters.matches(record); };
    query.build = searchRow;
    return query;
}

ListQuery recontact()
{
    // The flag's byte offset is worked out once per query and captured, so the per-record test
    // does no name lookup.
    const int flag = SchedaCliente::layout().offset(fields().ricontatta);
    ListQuery query;
    query.fileName = SchedaCliente::fileName();
    query.recordSize = SchedaCliente::kSize;
    query.keep = [flag](const char *record) { return flagIs(record + flag, true); };
    query.build = recontactRow;
    return query;
}

} // namespace dossiera::ClientLists

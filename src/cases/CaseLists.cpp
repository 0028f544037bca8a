/*
 * Builds the list queries over "Pratiche.pro". sortedCases sets the file, the record size, the
 * summary-row builder and the sorting, and search and urgent each add only the keep test.
 */
#include "cases/CaseLists.h"

#include "cases/SchedaPratica.h"

namespace dossiera::CaseLists {

namespace {

ListQuery sortedCases()
{
    ListQuery query;
    query.fileName = SchedaPratica::fileName();
    query.recordSize = SchedaPratica::kSize;
    query.build = SchedaPratica::summaryRowBytes;
    query.sorted = true;
    return query;
}

} // namespace

ListQuery search(const SearchFilters &filters)
{
    ListQuery query = sortedCases();
    query.keep = [filters](const char *record) { return filters.matches(record); };
    return query;
}

ListQuery urgent()
{
    const RecordLayout &l = SchedaPratica::layout();
    // The offset of Urgente is looked up once per call, captured by value, and then applied to
    // every record read.
    const int flag = l.offset(l.indexOf(u"Urgente"));
    ListQuery query = sortedCases();
    query.keep = [flag](const char *record) { return flagIs(record + flag, true); };
    return query;
}

} // namespace dossiera::CaseLists

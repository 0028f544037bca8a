#pragma once
// The one engine behind every search and list screen: which records of an
// archive are listed (search filters, flag conditions), the row each listed
// record shows, the order of the rows, and reading a picked record again.
//
// Matching works on the stored bytes: a filter is put into the code page
// once, letters A-Z are folded on both sides, and only the bytes of the
// fields a filter searches are touched; a record's row is built only when the
// record is listed. The archive is mapped and scanned by two threads.

#include "storage/RecordLayout.h"
#include "storage/RowList.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace dossiera {

// The filters of a search screen, each on one field. A filter is in use when
// its text, trimmed, is not empty; it matches a record when its text as typed
// (blanks included) occurs in the field as stored (not trimmed), letters A-Z
// without regard to case, every other character exactly; one holding a
// character the code page cannot hold never matches. A record is listed when
// every filter in use matches: with no filter in use every record is listed.
// A box of blanks only is not in use and plays no part, so it can never make
// up for a filter in use that fails.
class SearchFilters {
public:
    // The filter typed for the named field of the layout.
    void add(const RecordLayout &layout, QStringView field, const QString &typed);

    int inUse() const { return m_inUse; }
    bool matches(const char *record) const;

private:
    struct Filter {
        int offset;
        int capacity;
        QByteArray pattern; // folded bytes
    };
    std::vector<Filter> m_filters; // the filters in use
    int m_inUse = 0;
    bool m_neverMatches = false; // a filter in use that no record can match
};

// True when the flag field (its loaded, trimmed text) is "Sì" (yes) or "No"
// (not yes); a field holding anything else is neither.
bool flagIs(const char *field, bool yes);

struct ListQuery {
    QString fileName;  // inside the data folder
    int recordSize = 0;
    // Which records are listed (every record when empty). Called from two
    // threads at once: it must only read the record.
    std::function<bool(const char *record)> keep;
    RowList::Builder build = nullptr;
    bool sorted = false; // by row text; otherwise file order
};

struct ListResult {
    RowList rows;
    // False when the archive could not be read to its end: the rows are
    // those of the records read before the failure.
    bool complete = false;
};

// Opens the archive (a missing file is created empty), lists the records the
// query keeps and closes it again.
ListResult collectRows(const ListQuery &query);

// The record at a 1-based position, read from the file now; nothing when it
// cannot be read.
std::optional<QByteArray> readRecord(const QString &fileName, int recordSize, int position);

} // namespace dossiera

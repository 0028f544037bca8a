/*
 * Lists the records of an archive by mapping the file and testing each record's bytes in place.
 * collectRows opens the file and maps all its records. From 4096 records up it gives the second
 * half to a second thread, and each half runs collectPart over MappedRecords::visit. The halves
 * are merged in file order, and the second half is kept only if the first read to its end.
 * SearchFilters keeps each filter's folded bytes with its field offset, so matches() never decodes
 * text.
 */
#include "storage/RecordSearch.h"

#include "storage/ArchiveFile.h"
#include "storage/MappedRecords.h"
#include "storage/Text.h"

#include <cstring>
#include <thread>

namespace dossiera {

namespace {

// Below this many records a second thread costs more than it saves.
constexpr int kParallelFrom = 4096;

// Whether the folded pattern occurs in the field's stored text.
bool occursIn(const QByteArray &pattern, const char *field, int capacity)
{
    const int length = std::min(capacity, int(static_cast<unsigned char>(field[0])));
    const int m = int(pattern.size());
    // The pattern is never empty, since add() drops blank filters, so p[0] below exists; a pattern
    // longer than the stored text cannot occur.
    if (m > length)
        return false;
    const unsigned char *fold = RowBytes::foldTable();
    const auto *text = reinterpret_cast<const unsigned char *>(field + 1);
    const auto *p = reinterpret_cast<const unsigned char *>(pattern.constData());
    const unsigned char head = p[0];
    // Each start whose folded byte equals the pattern's first byte is extended while the bytes
    // agree: pattern "ros" is found in "ROSSI" at start 0.
    for (int i = 0; i + m <= length; ++i) {
        if (fold[text[i]] != head)
            continue;
        int k = 1;
        while (k < m && fold[text[i + k]] == p[k])
            ++k;
        if (k == m)
            return true;
    }
    return false;
}

} // namespace

void SearchFilters::add(const RecordLayout &layout, QStringView field, const QString &typed)
{
    const int index = layout.indexOf(field);
    Q_ASSERT(index >= 0);
    if (Text::trimmed(typed).isEmpty())
        return; // blanks only: not in use, so it neither lists nor hides a record
    // Counted before conversion, so a filter that can never match still counts as in use.
    ++m_inUse;
    const std::optional<QByteArray> bytes = Text::toAnsiExact(typed);
    if (!bytes) {
        m_neverMatches = true; // a character no stored byte can be
        return;
    }
    m_filters.push_back({layout.offset(index), layout.capacity(index), Text::lowerAZ(*bytes)});
}

bool SearchFilters::matches(const char *record) const
{
    // One unconvertible filter rejects every record; with no filters the loop is empty and every
    // record matches.
    if (m_neverMatches)
        return false;
    for (const Filter &f : m_filters) {
        if (!occursIn(f.pattern, record + f.offset, f.capacity))
            return false;
    }
    return true;
}

bool flagIs(const char *field, bool yes)
{
    // "Sì" is 53 EC, "No" 4E 6F in the code page.
    static const char kYes[] = "\x53\xEC";
    static const char kNo[] = "\x4E\x6F";
    return RowBytes::trimmed(field, 2) == QByteArrayView(yes ? kYes : kNo, 2);
}

namespace {

struct Part {
    RowList rows;
    bool complete = false;
};

void collectPart(const MappedRecords &records, const ListQuery &query, int first, int end, Part &part)
{
    part.complete = records.visit(first, end, [&](int index, const char *record) {
        if (!query.keep || query.keep(record))
            part.rows.append(index + 1, query.build, record);
    });
    if (!part.complete)
        part.rows.dropUnfinished();
}

} // namespace

ListResult collectRows(const ListQuery &query)
{
    ListResult result;
    ArchiveFile file(query.fileName, query.recordSize);
    try {
        file.OpenOrCreate();
        const int count = file.Count();
        if (count == 0) {
            result.complete = true;
            return result;
        }
        MappedRecords records(file.handle(), count, query.recordSize);
        // 10000 records split at 5000, with the second thread taking 5000 to 9999; below 4096
        // records, split equals count and no thread starts.
        const int split = count >= kParallelFrom ? count / 2 : count;
        Part parts[2];
        std::thread second;
        if (split < count)
            second = std::thread([&] { collectPart(records, query, split, count, parts[1]); });
        collectPart(records, query, 0, split, parts[0]);
        if (second.joinable())
            second.join();
        else
            parts[1].complete = true;

        result.rows = std::move(parts[0].rows);
        result.complete = parts[0].complete;
        // The second half is added only when the first half read to its end, so the rows never
        // skip a gap.
        if (result.complete) {
            result.rows.appendAll(std::move(parts[1].rows));
            result.complete = parts[1].complete;
        }
        // A file shortened during the scan reads zero bytes in the last page
        // instead of failing: the records past its new end are not listed.
        const int now = file.Count();
        if (now < count) {
            // With 100 records at the start and 90 now, the rows from position 91 on are dropped.
            result.rows.dropFrom(now + 1);
            result.complete = false;
        }
    } catch (const ArchiveError &) {
        result.complete = false;
    }
    file.Close();
    if (query.sorted)
        result.rows.sortByText();
    result.rows.squeeze();
    return result;
}

std::optional<QByteArray> readRecord(const QString &fileName, int recordSize, int position)
{
    ArchiveFile file(fileName, recordSize);
    try {
        file.OpenOrCreate();
        // Position 0, negative positions and any position beyond the current count give nothing
        // without seeking.
        if (position < 1 || position > file.Count())
            return std::nullopt;
        file.Seek(position - 1);
        QByteArray record = file.Read();
        file.Close();
        return record;
    } catch (const ArchiveError &) {
        return std::nullopt;
    }
}

} // namespace dossiera

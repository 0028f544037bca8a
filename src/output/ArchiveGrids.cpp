#include "output/ArchiveGrids.h"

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

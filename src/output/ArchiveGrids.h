#pragma once
// An archive export grid: which field of the record each column shows, its
// header on screen, whether the user may edit it, and the reading of a whole
// archive into a grid. Each archive defines its own grid.

#include "output/TextGrid.h"
#include "storage/RecordLayout.h"

#include <QString>

#include <vector>

namespace dossiera::ArchiveGrids {

struct Column {
    const char *objectName; // colCliente ...
    const char *header;     // UTF-8
    const char *field;      // the record field shown
    const char *joined;     // a second field after a blank, or null
    bool editable;
};

struct Definition {
    const RecordLayout &layout;
    std::vector<Column> columns; // grid columns 1..N; column 0 is the row number
};

// Every record of the archive (a name inside the data folder), one row each
// in file order; each field trimmed. A missing archive is created empty; an
// empty one (or one that cannot be opened) gives TextGrid::EmptyRows empty
// rows. A failure while reading ends the reading and keeps the rows read
// before it, with the rows of the unread records empty.
TextGrid load(const QString &fileName, const Definition &definition);

} // namespace dossiera::ArchiveGrids

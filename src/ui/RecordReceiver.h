#pragma once
// What a list or search screen hands a picked record to: the archive window
// that opened it. showRecord puts a stored record on the window with its
// position, as navigation does; importRecord copies the fields the window
// takes from another archive (a client into a case, a case into a deadline)
// and leaves the rest of the window, its position included, as it was.

#include "storage/RecordLayout.h"

namespace dossiera {

class RecordReceiver {
public:
    virtual ~RecordReceiver() = default;
    virtual void showRecord(const Record &record, int position) = 0;
    virtual void importRecord(const Record &record) { Q_UNUSED(record); }
};

} // namespace dossiera

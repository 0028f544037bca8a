// Damaged record bytes through the record decoder of the three archives: the
// first byte picks the layout (client, case, deadline) or the rollback
// journal, the rest are the bytes (cut or padded with zeros to a record).
// Every field is loaded as text and as a flag, and the rows and rules that
// read records straight from a scan buffer run over them.

#include "FuzzInput.h"
#include "cases/SchedaPratica.h"
#include "clients/SchedaCliente.h"
#include "diary/DeadlineList.h"
#include "diary/DiaryRules.h"
#include "diary/SchedaScadenza.h"
#include "storage/RecordLayout.h"
#include "storage/RewriteJournal.h"
#include "storage/Text.h"

#include <QDate>

using namespace dossiera;
using namespace dossiera::fuzz;

namespace {

void loadEveryField(const Record &record)
{
    const RecordLayout &layout = record.layout();
    for (int i = 0; i < layout.fieldCount(); ++i) {
        const QString text = record.text(i);
        // A length byte past the capacity reads as the capacity, never more.
        require(Text::toAnsi(text).size() <= layout.capacity(i), "field text within its capacity");
        record.flag(i);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes = bytesOf(data + 1, size - 1);
    switch (data[0] % 4) {
    case 0:
        loadEveryField(Record(SchedaCliente::layout(), bytes));
        break;
    case 1: {
        const Record record(SchedaPratica::layout(), bytes);
        loadEveryField(record);
        SchedaPratica::summaryRow(record);
        break;
    }
    case 2: {
        const Record record(SchedaScadenza::layout(), bytes);
        loadEveryField(record);
        const char *raw = record.bytes().constData();
        DiaryRules::isImminent(raw, QDate(2026, 3, 1));
        DiaryRules::chronologicalKey(raw);
        require(DeadlineList::rowOf(raw, 1).size() == DeadlineList::ColumnCount, "one cell per column");
        break;
    }
    default:
        if (const auto entry = RewriteJournal::decode(bytes))
            require(entry->record.size() == entry->recordSize, "journal holds one whole record");
        break;
    }
    return 0;
}

#pragma once
// The rollback journal of an in-place rewrite. Before record i of a record
// file is rewritten, its current bytes go to a journal file beside it
// ("Clienti.pro-journal-7" for index 7), made durable, name included (the
// folder is synced after creating it), before the record is touched; once the
// new record is durable the journal is removed. A journal found when the file
// is opened therefore belongs to a rewrite that never finished, and the
// record is put back to the journal's bytes, so no record is ever left half
// old, half new. Only one whose removal a power cut lost is told apart: the
// journal keeps the checksum of the new record, and a record that already
// matches it stays as it is.
//
// One journal per record being rewritten, so copies rewriting different
// records never meet. The record files themselves are not changed in any
// way: copies that know nothing of journals keep working on them.
//
// Journal layout (little-endian): the 8 bytes "DOSRJNL2", the record size R,
// the index and the CRC-32 of the new record as 32-bit numbers, the R bytes
// of the old record, and the CRC-32 of everything before it. Journals of the
// earlier layout ("DOSRJNL1", without the new record's checksum) are still
// read and always put back.

#include <QByteArray>
#include <QString>
#include <QList>

#include <optional>

namespace dossiera::RewriteJournal {

struct Entry {
    int recordSize = 0;
    int index = 0;
    QByteArray record;                       // the old record
    std::optional<quint32> newChecksum;      // of the new record, when known
};

// The CRC-32 of the bytes.
quint32 checksum(const QByteArray &bytes);

// The length of a whole journal of a record of that size.
qint64 sizeFor(int recordSize);

// A journal of the current layout.
QByteArray encode(int recordSize, int index, const QByteArray &record, const QByteArray &newRecord);
// A journal of the earlier layout, without the new record's checksum.
QByteArray encode(int recordSize, int index, const QByteArray &record);
// Nothing unless the bytes are one whole journal: its mark, a record of the
// size it names, and a matching checksum.
std::optional<Entry> decode(const QByteArray &bytes);

// "<archive path>-journal-<index>".
QString path(const QString &archivePath, int index);
// The indexes of the journals present beside the record file, in no order.
QList<int> present(const QString &archivePath);

// Writes the journal of one record about to become newRecord and makes it
// durable, its name in the folder included; throws ArchiveError.
void write(const QString &archivePath, int recordSize, int index, const QByteArray &record,
           const QByteArray &newRecord);
// The bytes of a journal file, at most `limit` of them; nothing when it is
// gone. Throws ArchiveError when it cannot be read.
std::optional<QByteArray> read(const QString &archivePath, int index, qint64 limit);
// Removes it; throws ArchiveError unless it is gone afterwards.
void remove(const QString &archivePath, int index);

} // namespace dossiera::RewriteJournal

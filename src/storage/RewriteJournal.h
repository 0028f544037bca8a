#pragma once
// The rollback journal of an in-place rewrite. Before record i of a record
// file is rewritten, its current bytes go to a journal file beside it
// ("Clienti.pro-journal-7" for index 7), made durable; once the new record is
// durable the journal is removed. A journal found when the file is opened
// therefore belongs to a rewrite that never finished: the record is put back
// to the journal's bytes, and no record is ever left half old, half new.
//
// One journal per record being rewritten, so copies rewriting different
// records never meet. The record files themselves are not changed in any
// way: copies that know nothing of journals keep working on them.
//
// Journal layout (little-endian): the 8 bytes "DOSRJNL1", the record size R
// and the index as 32-bit numbers, the R bytes of the record, and the CRC-32
// of everything before it.

#include <QByteArray>
#include <QString>
#include <QList>

#include <optional>

namespace dossiera::RewriteJournal {

struct Entry {
    int recordSize = 0;
    int index = 0;
    QByteArray record;
};

// The length of a whole journal of a record of that size.
qint64 sizeFor(int recordSize);

QByteArray encode(int recordSize, int index, const QByteArray &record);
// Nothing unless the bytes are one whole journal: its mark, a record of the
// size it names, and a matching checksum.
std::optional<Entry> decode(const QByteArray &bytes);

// "<archive path>-journal-<index>".
QString path(const QString &archivePath, int index);
// The indexes of the journals present beside the record file, in no order.
QList<int> present(const QString &archivePath);

// Writes the journal of one record and makes it durable; throws ArchiveError.
void write(const QString &archivePath, int recordSize, int index, const QByteArray &record);
// The bytes of a journal file, at most `limit` of them; nothing when it is
// gone. Throws ArchiveError when it cannot be read.
std::optional<QByteArray> read(const QString &archivePath, int index, qint64 limit);
// Removes it; throws ArchiveError unless it is gone afterwards.
void remove(const QString &archivePath, int index);

} // namespace dossiera::RewriteJournal

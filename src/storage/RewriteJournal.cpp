/*
 * Keeps a copy of one record in a journal file beside the archive and reads such journals back. An
 * entry is a mark naming its format, the record size, the record's index, and in the second format
 * a checksum of the new record; then come the record and a CRC-32 of all that. write() encodes the
 * entry, syncs its data and its folder entry, and deletes a journal it could not complete.
 * present() lists the journal indexes beside an archive, and read() loads one journal up to a
 * limit. decode() accepts an entry only when every field and the CRC agree, and remove() deletes a
 * journal.
 */
#include "storage/RewriteJournal.h"

#include "storage/ArchiveFile.h"
#include "storage/SysCalls.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <thread>

namespace dossiera::RewriteJournal {

namespace {

// There are two formats: the second adds a checksum of the new record after the index.
constexpr char kMark[] = "DOSRJNL1";
constexpr char kMark2[] = "DOSRJNL2";
constexpr int kMarkSize = 8;
// Mark, record size and index take 8+4+4 = 16 bytes; the second format adds 4 for 20.
constexpr int kHeaderSize = kMarkSize + 4 + 4;
constexpr int kHeaderSize2 = kHeaderSize + 4;
constexpr int kChecksumSize = 4;
const QString kInfix = QStringLiteral("-journal-");

// Builds at compile time the 256-entry table for the byte-at-a-time CRC-32 below.
constexpr std::array<std::uint32_t, 256> crcTable()
{
    std::array<std::uint32_t, 256> table {};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

std::uint32_t crc32(const char *data, qsizetype size)
{
    static constexpr std::array<std::uint32_t, 256> table = crcTable();
    std::uint32_t c = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < size; ++i)
        c = table[(c ^ std::uint8_t(data[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void putNumber(QByteArray &out, std::uint32_t value)
{
    // Least significant byte first: 0x01020304 is written as 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((value >> shift) & 0xFF));
}

std::uint32_t numberAt(const QByteArray &bytes, qsizetype at)
{
    std::uint32_t value = 0;
    // Reads that order back, starting from the highest byte.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[at + i]);
    return value;
}

[[noreturn]] void fail(int error)
{
    throw ArchiveError(error);
}

} // namespace

qint64 sizeFor(int recordSize)
{
    // A second-format journal for 100-byte records is 20+100+4 = 124 bytes.
    return qint64(kHeaderSize2) + recordSize + kChecksumSize;
}

quint32 checksum(const QByteArray &bytes)
{
    return crc32(bytes.constData(), bytes.size());
}

QByteArray encode(int recordSize, int index, const QByteArray &record, const QByteArray &newRecord)
{
    QByteArray out;
    out.reserve(kHeaderSize2 + record.size() + kChecksumSize);
    out.append(kMark2, kMarkSize);
    putNumber(out, std::uint32_t(recordSize));
    putNumber(out, std::uint32_t(index));
    // Only a checksum of newRecord is stored, not its bytes.
    putNumber(out, checksum(newRecord));
    out.append(record);
    // The trailing CRC covers every byte before it: mark, header and record.
    putNumber(out, crc32(out.constData(), out.size()));
    return out;
}

QByteArray encode(int recordSize, int index, const QByteArray &record)
{
    QByteArray out;
    out.reserve(kHeaderSize + record.size() + kChecksumSize);
    out.append(kMark, kMarkSize);
    putNumber(out, std::uint32_t(recordSize));
    putNumber(out, std::uint32_t(index));
    out.append(record);
    putNumber(out, crc32(out.constData(), out.size()));
    return out;
}

std::optional<Entry> decode(const QByteArray &bytes)
{
    const bool second = bytes.startsWith(QByteArrayView(kMark2, kMarkSize));
    if (!second && !bytes.startsWith(QByteArrayView(kMark, kMarkSize)))
        return std::nullopt;
    const int header = second ? kHeaderSize2 : kHeaderSize;
    // Checked before any number is read, so numberAt stays inside the bytes.
    if (bytes.size() < header + kChecksumSize)
        return std::nullopt;
    const std::uint32_t recordSize = numberAt(bytes, kMarkSize);
    const std::uint32_t index = numberAt(bytes, kMarkSize + 4);
    // The size must match exactly: a second-format entry for 100-byte records is 124 bytes, so a
    // short or padded entry is refused; an index above INT32_MAX is refused so that int(index)
    // keeps its value.
    if (recordSize == 0 || index > std::uint32_t(INT32_MAX)
        || qint64(bytes.size()) != qint64(header) + qint64(recordSize) + kChecksumSize)
        return std::nullopt;
    const qsizetype body = bytes.size() - kChecksumSize;
    if (numberAt(bytes, body) != crc32(bytes.constData(), body))
        return std::nullopt;
    // newChecksum stays empty for the first format.
    Entry entry{int(recordSize), int(index), bytes.mid(header, qsizetype(recordSize)), std::nullopt};
    if (second)
        entry.newChecksum = numberAt(bytes, kHeaderSize);
    return entry;
}

QString path(const QString &archivePath, int index)
{
    // Archive "a.dat" and index 7 give "a.dat-journal-7".
    return archivePath + kInfix + QString::number(index);
}

QList<int> present(const QString &archivePath)
{
    // Looked for at every opening: a plain directory read, without the
    // sorting and the file information a QDir listing gathers.
    const QFileInfo archive(archivePath);
    const QByteArray prefix = QFile::encodeName(archive.fileName() + kInfix);
    QList<int> indexes;
    DIR *folder = ::opendir(QFile::encodeName(archive.absolutePath()).constData());
    // A folder that cannot be opened reads as holding no journals.
    if (!folder)
        return indexes;
    while (const dirent *entry = ::readdir(folder)) {
        const QByteArrayView name(entry->d_name);
        if (!name.startsWith(prefix))
            continue;
        const QByteArrayView digits = name.sliced(prefix.size());
        bool ok = false;
        // A name ending in "-journal-07" parses as 7 but fails the comparison with "7", so it is
        // skipped.
        const int index = digits.toByteArray().toInt(&ok, 10);
        // Only the names this program writes: plain decimal digits.
        if (ok && index >= 0 && digits == QByteArray::number(index))
            indexes << index;
    }
    ::closedir(folder);
    return indexes;
}

void write(const QString &archivePath, int recordSize, int index, const QByteArray &record,
           const QByteArray &newRecord)
{
    SysCalls &sys = SysCalls::current();
    const QByteArray file = QFile::encodeName(path(archivePath, index));
    // O_TRUNC makes any journal left for the same index get overwritten, not extended.
    const int fd = sys.open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0)
        fail(errno);
    const QByteArray bytes = encode(recordSize, index, record, newRecord);
    int error = writeFully(fd, bytes.constData(), size_t(bytes.size()), 0);
    if (!error) {
        // The journal's bytes and its name in the folder (a power cut could
        // otherwise take the name away while the record is half written) are
        // synced at the same time: the file system serves both with one
        // commit where it can, and both are done before the record is touched.
        const QByteArray folder = QFile::encodeName(QFileInfo(archivePath).absolutePath());
        int folderError = 0;
        // The folder sync runs on its own thread while this thread syncs the file; folderError is
        // read only after join().
        std::thread folderSync([&] { folderError = syncFolder(folder.constData()); });
        if (sys.fdatasync(fd) != 0)
            error = errno;
        folderSync.join();
        // An error from the file's sync takes priority over the folder's.
        if (!error)
            error = folderError;
    }
    sys.close(fd);
    if (error) {
        sys.unlink(file.constData()); // not whole: it would be discarded anyway
        fail(error);
    }
}

std::optional<QByteArray> read(const QString &archivePath, int index, qint64 limit)
{
    SysCalls &sys = SysCalls::current();
    const QByteArray file = QFile::encodeName(path(archivePath, index));
    const int fd = sys.open(file.constData(), O_RDONLY, 0);
    // A missing journal is the normal case and gives nothing; any other open error throws.
    if (fd < 0 && errno == ENOENT)
        return std::nullopt;
    if (fd < 0)
        fail(errno);
    // The buffer starts at limit bytes and is cut to what was read; the loop retries on EINTR and
    // stops at end of file or on an error.
    QByteArray bytes(limit, '\0');
    qint64 done = 0;
    int error = 0;
    while (done < limit) {
        const ssize_t n = sys.pread(fd, bytes.data() + done, size_t(limit - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            error = errno;
        if (n <= 0)
            break;
        done += n;
    }
    sys.close(fd);
    if (error)
        fail(error);
    bytes.truncate(done);
    return bytes;
}

void remove(const QString &archivePath, int index)
{
    const QByteArray file = QFile::encodeName(path(archivePath, index));
    // A journal that is already gone is not an error.
    if (SysCalls::current().unlink(file.constData()) != 0 && errno != ENOENT)
        fail(errno);
}

} // namespace dossiera::RewriteJournal

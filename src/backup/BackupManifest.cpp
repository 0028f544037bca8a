/*
 * Turns a manifest into text and back. encode writes the mark, the format, the ISO date and one
 * "file <size> <name>" line per file, each ending in a newline. decode accepts only that exact
 * shape and rejects the whole manifest at the first line it cannot read.
 */
#include "backup/BackupManifest.h"

#include <QStringList>

namespace dossiera {

namespace {
const QByteArray kMark = "Dossiera copia di sicurezza";
const QByteArray kFormat = "formato 1";
// 64 << 20 is 67,108,864 bytes; anything longer is refused before it is split.
constexpr qint64 kLongest = 64 << 20; // far more than any folder's listing
} // namespace

QString BackupManifest::entryName()
{
    return QStringLiteral("DOSSIERA_COPIA.txt");
}

QByteArray BackupManifest::encode() const
{
    QByteArray text = kMark + '\n' + kFormat + '\n';
    text += "data " + taken.toString(Qt::ISODate).toUtf8() + '\n';
    for (const File &file : files)
        text += "file " + QByteArray::number(file.size) + ' ' + file.name.toUtf8() + '\n';
    return text;
}

std::optional<BackupManifest> BackupManifest::decode(const QByteArray &bytes)
{
    if (bytes.size() > kLongest || !bytes.endsWith('\n'))
        return std::nullopt;
    // The final newline is dropped before splitting, so an extra blank line at the end becomes an
    // empty line that fails the "file " check below.
    const QList<QByteArray> lines = bytes.chopped(1).split('\n');
    if (lines.size() < 3 || lines[0] != kMark || lines[1] != kFormat || !lines[2].startsWith("data "))
        return std::nullopt;
    BackupManifest manifest;
    manifest.taken = QDateTime::fromString(QString::fromUtf8(lines[2].mid(5)), Qt::ISODate);
    if (!manifest.taken.isValid())
        return std::nullopt;
    for (qsizetype i = 3; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        // The search starts at 5, so it finds the space after the size and names may hold spaces.
        // For "file 6744 Clienti.pro" blank is 9, the size is "6744" and the name is
        // "Clienti.pro". A missing name (blank + 1 at the end) is refused.
        const qsizetype blank = line.indexOf(' ', 5);
        bool number = false;
        const qint64 size = blank > 5 ? line.mid(5, blank - 5).toLongLong(&number) : -1;
        if (!line.startsWith("file ") || !number || size < 0 || blank + 1 >= line.size())
            return std::nullopt;
        manifest.files.append({QString::fromUtf8(line.mid(blank + 1)), size});
    }
    return manifest;
}

} // namespace dossiera

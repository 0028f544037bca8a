/*
 * Checks the record archives in the data folder without locking or changing them, and repairs one
 * kind of fault: a partial record at the end of a file. check builds a FileReport for each record
 * file. Each report counts whole records and stray tail bytes, lists records whose declared field
 * lengths exceed their capacity and diary records with invalid dates, and notes unfinished rewrite
 * journals; leftover lock and temporary files are listed as well. repair goes ahead only after
 * Backup::create finishes, then cuts each stray tail under the file's write lock and saves the cut
 * bytes beside it.
 */
#include "backup/ArchiveCheck.h"

#include "backup/ArchiveContents.h"
#include "cases/SchedaPratica.h"
#include "clients/SchedaCliente.h"
#include "diary/DiaryRules.h"
#include "diary/SchedaScadenza.h"
#include "storage/AppPaths.h"
#include "storage/ArchiveFile.h"
#include "storage/FileReplace.h"
#include "storage/RewriteJournal.h"
#include "storage/SysCalls.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>

namespace dossiera::ArchiveCheck {

namespace {

// Any name other than the client or case file gets the diary layout, so only record file names
// should be passed.
const RecordLayout &layoutFor(const QString &name)
{
    if (name == SchedaCliente::fileName())
        return SchedaCliente::layout();
    if (name == SchedaPratica::fileName())
        return SchedaPratica::layout();
    return SchedaScadenza::layout();
}

// The byte at each field's offset is read unsigned as the field's declared length and compared
// with that field's capacity.
bool hasOverlongField(const RecordLayout &layout, const char *record)
{
    for (int i = 0; i < layout.fieldCount(); ++i) {
        if (quint8(record[layout.offset(i)]) > layout.capacity(i))
            return true;
    }
    return false;
}

// Reads the file in large pieces without locking or changing it.
void inspect(FileReport &report)
{
    SysCalls &sys = SysCalls::current();
    const int fd = sys.open(QFile::encodeName(AppPaths::file(report.name)).constData(), O_RDONLY, 0);
    struct stat status {};
    // A file that cannot be opened or stat'ed is only marked unreadable, and its counts stay
    // unset.
    if (fd < 0 || sys.fstat(fd, &status) != 0) {
        report.unreadable = true;
        if (fd >= 0)
            sys.close(fd);
        return;
    }
    const int size = report.recordSize;
    // Example: a 1000-byte file with 96-byte records gives 10 records and a 40-byte stray tail,
    // which the scan skips.
    report.records = status.st_size / size;
    report.strayTail = status.st_size % size;
    const RecordLayout &layout = layoutFor(report.name);
    // Dates are checked only in the diary file, recognised by its record size together with the
    // .sca extension.
    const bool diary = ArchiveContents::recordSizeOf(report.name) == SchedaScadenza::Size
                       && report.name.endsWith(QStringLiteral(".sca"));
    // Reads about 1 MiB at a time: with 96-byte records that is 10922 records per chunk, and a
    // record larger than 1 MiB still gets one record per chunk.
    const qint64 perChunk = std::max<qint64>(1, (1 << 20) / size);
    QByteArray buffer(perChunk * size, Qt::Uninitialized);
    for (qint64 first = 0; first < report.records; first += perChunk) {
        const qint64 wanted = std::min(perChunk, report.records - first) * size;
        qint64 done = 0;
        while (done < wanted) {
            // pread reads at an explicit offset, so no file position is moved, and a short read
            // continues from where it stopped.
            const ssize_t n = sys.pread(fd, buffer.data() + done, size_t(wanted - done), off_t(first * size + done));
            // An interrupted read is retried; any other error, or end of file, ends the chunk
            // early.
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += n;
        }
        // A short chunk marks the file unreadable, but the whole records already read are still
        // checked before the loop stops.
        if (done < wanted)
            report.unreadable = true;
        for (qint64 i = 0; i < done / size; ++i) {
            const char *record = buffer.constData() + i * size;
            if (hasOverlongField(layout, record))
                report.overlong << first + i + 1;
            if (diary && !DiaryRules::parseDate(SchedaScadenza::text(record, SchedaScadenza::Data)).isValid())
                report.badDates << first + i + 1;
        }
        if (report.unreadable)
            break;
    }
    sys.close(fd);
    // Journal indexes are sorted so the report lists them in order; they count from 0 here and
    // text shows them counting from 1.
    report.journals = RewriteJournal::present(AppPaths::file(report.name));
    std::sort(report.journals.begin(), report.journals.end());
}

QStringList leftoverFiles()
{
    // The Hidden flag is needed because the temporary file names start with a dot.
    const QStringList patterns{QStringLiteral("*.lock"), QStringLiteral(".dossiera-*.tmp")};
    QStringList found;
    const QDir folder(AppPaths::dataDir());
    for (const QString &name : folder.entryList(patterns, QDir::Files | QDir::Hidden, QDir::Name))
        found << name;
    return found;
}

QString positions(const QList<qint64> &list)
{
    QStringList shown;
    // At most ten positions are listed; for example, 12 positions show the first ten followed by
    // an ellipsis.
    for (qsizetype i = 0; i < list.size() && i < 10; ++i)
        shown << QString::number(list[i]);
    return shown.join(QStringLiteral(", ")) + (list.size() > 10 ? QStringLiteral(", …") : QString());
}

QString schede(qint64 n)
{
    // The singular is used only for exactly one, so zero reads as 0 schede.
    return n == 1 ? QStringLiteral("1 scheda") : QStringLiteral("%1 schede").arg(n);
}

// Cuts the stray tail of one file under its write locks, after writing it
// aside; the size is read again under the locks (an append may have filled
// it since the check).
bool cutTail(const QString &name, const QDateTime &when, QString &aside)
{
    ArchiveFile file(name, ArchiveContents::recordSizeOf(name));
    file.OpenOrCreate();
    const auto hold = file.holdWrites(ArchiveFile::HoldWait::Blocking);
    SysCalls &sys = SysCalls::current();
    struct stat status {};
    if (sys.fstat(file.handle(), &status) != 0)
        return false;
    // Rounds down to whole records: 1000 bytes with 96-byte records keeps 960. If the tail has
    // since been filled to a whole record, the file is left alone and counts as done.
    const qint64 whole = status.st_size / file.recordSize() * file.recordSize();
    if (whole == status.st_size)
        return true;
    QByteArray tail(status.st_size - whole, Qt::Uninitialized);
    // If the tail cannot be read in full, the repair fails before anything is saved aside or cut.
    if (sys.pread(file.handle(), tail.data(), size_t(tail.size()), off_t(whole)) != tail.size())
        return false;
    aside = asideName(name, when);
    // The tail is written to its own file before the truncation, so the cut bytes survive in that
    // file.
    if (!replaceFile(AppPaths::file(aside), tail))
        return false;
    // The truncation is flushed to disk before success is reported.
    return sys.ftruncate(file.handle(), off_t(whole)) == 0 && sys.fdatasync(file.handle()) == 0;
}

} // namespace

bool FileReport::sound() const
{
    // Pending journals count as a problem even though the next opening of the archive completes
    // them.
    return !unreadable && strayTail == 0 && overlong.isEmpty() && badDates.isEmpty() && journals.isEmpty();
}

QString FileReport::text() const
{
    // An unreadable file is reported with that line alone, even if some records were checked
    // before the read failed.
    if (unreadable)
        return QStringLiteral("%1: il file non si può leggere fino in fondo.").arg(name);
    QStringList parts{schede(records)};
    if (strayTail)
        parts << QStringLiteral("%1 byte in coda che non formano una scheda intera").arg(strayTail);
    if (!overlong.isEmpty())
        parts << QStringLiteral("%1 con un campo che dichiara più caratteri di quanti ne contenga (%2)")
                     .arg(schede(overlong.size()), positions(overlong));
    if (!badDates.isEmpty())
        parts << QStringLiteral("%1 con una data non valida (%2)").arg(schede(badDates.size()), positions(badDates));
    if (!journals.isEmpty()) {
        QList<qint64> shown;
        for (int index : journals)
            shown << index + 1;
        parts << QStringLiteral("modifiche interrotte da completare (%1): si rimettono a posto "
                                "alla prossima apertura dell'archivio")
                     .arg(positions(shown));
    }
    // Example: a file with 10 records and no problems reads as its name followed by ": 10 schede,
    // integro."
    return QStringLiteral("%1: %2%3").arg(name, parts.join(QStringLiteral("; ")),
                                          sound() ? QStringLiteral(", integro.") : QStringLiteral("."));
}

bool Report::sound() const
{
    return leftovers.isEmpty()
           && std::all_of(files.begin(), files.end(), [](const FileReport &f) { return f.sound(); });
}

bool Report::repairable() const
{
    // Only stray tails are repairable; overlong fields, bad dates, journals and leftover files are
    // reported, and repair never changes them.
    return std::any_of(files.begin(), files.end(), [](const FileReport &f) { return f.strayTail > 0; });
}

QString Report::text() const
{
    QStringList lines;
    if (files.isEmpty())
        lines << QStringLiteral("Nessun archivio presente nella cartella.");
    for (const FileReport &file : files)
        lines << file.text();
    if (!leftovers.isEmpty())
        lines << QStringLiteral("File rimasti da operazioni interrotte: %1.").arg(leftovers.join(QStringLiteral(", ")));
    lines << (sound() ? QStringLiteral("Gli archivi sono integri.")
                      : QStringLiteral("Sono stati trovati dei problemi."));
    return lines.join(u'\n');
}

Report check()
{
    Report report;
    // Each record file found gets its own report, in the order ArchiveContents lists them.
    for (const QString &name : ArchiveContents::recordFiles(AppPaths::dataDir())) {
        FileReport file;
        file.name = name;
        file.recordSize = ArchiveContents::recordSizeOf(name);
        inspect(file);
        report.files << file;
    }
    report.leftovers = leftoverFiles();
    return report;
}

QString asideName(const QString &recordFile, const QDateTime &when)
{
    // The timestamp uses only dashes and an underscore, so the aside name contains no colons or
    // spaces.
    return recordFile + QStringLiteral(".coda-") + when.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
}

RepairResult repair(const Report &report, const Backup::Options &backup)
{
    RepairResult result;
    // With nothing to repair, success is returned without taking a backup.
    if (!report.repairable()) {
        result.done = true;
        result.message = QStringLiteral("Non c'è nulla da riparare.");
        return result;
    }
    // The backup must finish before any file is touched; if it is cancelled or fails, every
    // archive is left as it was.
    const Backup::Result saved = Backup::create(backup);
    if (saved.status != Backup::Status::Done) {
        result.message = saved.status == Backup::Status::Cancelled
                             ? QStringLiteral("La riparazione è stata annullata: gli archivi non sono stati modificati.")
                             : saved.message + QStringLiteral("\n\r\n\rSenza copia di sicurezza gli archivi "
                                                              "non sono stati riparati.");
        return result;
    }
    for (const FileReport &file : report.files) {
        if (file.strayTail == 0)
            continue;
        QString aside;
        try {
            // Repair stops at the first file that fails; files already cut earlier stay cut, and
            // done is not set.
            if (!cutTail(file.name, backup.taken, aside)) {
                result.message = QStringLiteral("Attenzione: non è stato possibile riparare %1.").arg(file.name);
                return result;
            }
        } catch (const ArchiveError &) {
            result.message = QStringLiteral("Attenzione: non è stato possibile riparare %1.").arg(file.name);
            return result;
        }
        // aside is still empty when the tail was already gone by the time the lock was held.
        if (!aside.isEmpty())
            result.keptAside << aside;
    }
    result.done = true;
    // The aside names carry the backup's own time, backup.taken, so they can be matched with the
    // backup that came before the repair.
    result.message = QStringLiteral("Riparazione eseguita dopo la copia di sicurezza %1.")
                         .arg(QDir::toNativeSeparators(saved.path));
    if (!result.keptAside.isEmpty())
        result.message += QStringLiteral("\n\r\n\rI byte tolti sono conservati in: %1.")
                              .arg(result.keptAside.join(QStringLiteral(", ")));
    return result;
}

} // namespace dossiera::ArchiveCheck

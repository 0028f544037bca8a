/*
 * Runs a restore in a fixed order. It checks the backup fully with the password, takes write holds
 * on every record file and makes a safety backup under those holds. It then stages each zip entry
 * except the manifest into a temporary file beside its target, and renames last. Any failure
 * before the renames leaves the archives untouched, and Staging's destructor removes the
 * temporaries. Progress runs from 0 to 0.5 through the safety backup and from 0.5 to 1 through
 * staging.
 */
#include "backup/Restore.h"

#include "backup/ArchiveContents.h"
#include "backup/BackupCheck.h"
#include "backup/HeldArchives.h"
#include "backup/ZipEntries.h"
#include "storage/AppPaths.h"
#include "storage/Folders.h"
#include "storage/RewriteJournal.h"
#include "storage/SysCalls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace dossiera::Restore {

namespace {

struct Staged {
    QByteArray temporary;
    QString target; // relative to the archives' folder
};

// Temporary files of a restore under way; removed unless they took their
// places.
class Staging {
public:
    // On any early return, every temporary still listed is unlinked. After the renames, forget()
    // empties the list so that nothing is removed.
    ~Staging()
    {
        for (const Staged &file : m_files)
            SysCalls::current().unlink(file.temporary.constData());
    }
    void add(Staged file) { m_files.append(std::move(file)); }
    const QList<Staged> &files() const { return m_files; }
    void forget() { m_files.clear(); }

private:
    QList<Staged> m_files;
};

// O_EXCL never opens an existing file. Names differ by process id, entry index and attempt, e.g.
// ".dossiera-ripristino-4120-3-0.tmp". Only EEXIST leads to another try, up to 100; any other
// error returns -1 at once with errno set.
int createTemporary(const QString &folder, int number, QByteArray &name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = QFile::encodeName(QStringLiteral("%1/.dossiera-ripristino-%2-%3-%4.tmp")
                                     .arg(folder).arg(::getpid()).arg(number).arg(attempt));
        const int fd = SysCalls::current().open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Writes one entry to a durable temporary file beside its target.
bool stageEntry(zip_t *archive, zip_uint64_t index, const QString &target, const QByteArray &password,
                const std::function<bool(qint64)> &advance, Staging &staging, int &systemError)
{
    const QString path = AppPaths::file(target);
    const QString folder = QFileInfo(path).path();
    if (!makeFolder(folder)) {
        systemError = errno;
        return false;
    }
    Staged staged{QByteArray(), target};
    SysCalls &sys = SysCalls::current();
    // The temporary sits in the target's own folder, so the later rename stays within one file
    // system.
    const int fd = createTemporary(folder, int(index), staged.temporary);
    if (fd < 0) {
        systemError = errno;
        return false;
    }
    // The temporary is listed before writing, so one that fails halfway is still removed.
    staging.add(staged);
    qint64 offset = 0;
    const int zipError = ZipEntries::stream(archive, index, password, [&](const char *bytes, qint64 size) {
        // systemError keeps the last write's error. Returning false, on a write error or when
        // advance reports a cancel, stops the stream.
        systemError = writeFully(fd, bytes, size_t(size), off_t(offset));
        offset += size;
        return systemError == 0 && advance(size);
    });
    // The data are flushed to disk before any rename takes place. An errno is recorded only when
    // the stream itself succeeded.
    const bool synced = zipError == ZIP_ER_OK && sys.fdatasync(fd) == 0;
    if (zipError == ZIP_ER_OK && !synced)
        systemError = errno;
    const bool closed = sys.close(fd) == 0;
    return synced && closed;
}

// The journals of the files replaced belonged to the files as they were.
void removeJournals(const QString &recordFile)
{
    const QString path = AppPaths::file(recordFile);
    for (int index : RewriteJournal::present(path)) {
        // A journal that cannot be removed is skipped, so the others and the restore go on.
        try {
            RewriteJournal::remove(path, index);
        } catch (const ArchiveError &) {
        }
    }
}

Result refused(const QString &text) { return {Status::Refused, text, QString()}; }
Result failed(const QString &text, const QString &safety) { return {Status::Failed, text, safety}; }

QString stagingFailure(int systemError)
{
    // Out of space, file too large and over quota all read as a lack of space. Every other code, 0
    // included, reads as a refusal to write.
    if (systemError == ENOSPC || systemError == EFBIG || systemError == EDQUOT)
        return QStringLiteral("Attenzione: lo spazio su disco non è sufficiente per il ripristino.\n\r\n\r"
                              "Gli archivi non sono stati modificati.");
    return QStringLiteral("Attenzione: il sistema non permette di scrivere nella cartella degli archivi.\n\r\n\r"
                          "Gli archivi non sono stati modificati.");
}

} // namespace

QString safetyLabel()
{
    return QStringLiteral("prima_del_ripristino");
}

Result run(const QString &backupPath, const QString &password, const Backup::Options &safety)
{
    const BackupCheck::Result checked = BackupCheck::check(backupPath, password);
    // The check runs at full depth with the password, so every entry is verified before anything
    // is locked or written.
    if (checked.status != BackupCheck::Status::Sound)
        return refused(BackupCheck::message(checked.status));

    int openError = ZIP_ER_OK;
    ZipEntries::Handle archive(ZipEntries::openForReading(backupPath, &openError));
    if (!archive)
        return refused(BackupCheck::message(BackupCheck::Status::Damaged));

    // Every record file now in the folder and every one in the backup.
    QStringList records = ArchiveContents::recordFiles(AppPaths::dataDir());
    qint64 total = 0;
    for (const BackupManifest::File &file : checked.manifest->files) {
        total += file.size;
        // Top-level manifest names with a record size are record files. Adding those missing now
        // makes holdAll create them empty and hold them too, so no other copy can start writing
        // one before its rename.
        if (!file.name.contains(u'/') && ArchiveContents::recordSizeOf(file.name) > 0 && !records.contains(file.name))
            records << file.name;
    }
    HeldArchives held;
    try {
        if (!held.holdAll(records))
            return refused(QStringLiteral("Attenzione: un'altra copia del programma sta salvando in "
                                          "archivio (%1).\n\r\n\rRiprovare il ripristino quando avrà "
                                          "terminato: gli archivi non sono stati modificati.")
                               .arg(held.busy()));
    } catch (const ArchiveError &) {
        return refused(stagingFailure(0));
    }

    // The safety backup is taken under the same holds, so it shows exactly the state the restore
    // replaces.
    Backup::Options before = safety;
    before.held = &held;
    before.label = safetyLabel();
    // The safety backup's fraction is halved, so its end shows 0.5.
    before.progress = [&safety](double done) { return !safety.progress || safety.progress(done / 2); };
    const Backup::Result saved = Backup::create(before);
    if (saved.status == Backup::Status::Cancelled)
        return {Status::Cancelled, QString(), QString()};
    if (saved.status != Backup::Status::Done)
        return failed(saved.message + QStringLiteral("\n\r\n\rSenza la copia dello stato attuale il "
                                                     "ripristino non è stato eseguito."),
                      QString());

    const QByteArray secret = password.toUtf8();
    Staging staging;
    qint64 done = 0;
    bool cancelled = false;
    const auto advance = [&](qint64 size) {
        done += size;
        // Staging fills the second half by bytes. With total 200 and done 50 the value is 0.5 +
        // 0.5 × 0.25 = 0.625; a total of 0 shows 1.0 rather than dividing by zero.
        cancelled = safety.progress && !safety.progress(0.5 + 0.5 * (total ? double(done) / total : 1.0));
        return !cancelled;
    };
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const QString name = ZipEntries::name(archive.get(), zip_uint64_t(i));
        if (name == BackupManifest::entryName())
            continue;
        int systemError = 0;
        if (!stageEntry(archive.get(), zip_uint64_t(i), name, secret, advance, staging, systemError)) {
            // cancelled tells a stop by Annulla apart from a write failure. Nothing has been
            // renamed yet, so the archives are as before.
            if (cancelled)
                return {Status::Cancelled, QString(), saved.path};
            return failed(stagingFailure(systemError), saved.path);
        }
    }

    // Every file is written: now they take their places.
    SysCalls &sys = SysCalls::current();
    QSet<QString> folders;
    for (const Staged &file : staging.files()) {
        // Renames start only once every entry is staged. A failure here leaves some files
        // replaced, so the message points at the safety backup.
        if (sys.rename(file.temporary.constData(), QFile::encodeName(AppPaths::file(file.target)).constData()) != 0)
            return failed(QStringLiteral("Attenzione: il ripristino si è interrotto a metà.\n\r\n\rLo stato "
                                         "precedente è nella copia di sicurezza %1: ripristinarla per "
                                         "tornare indietro.")
                              .arg(QDir::toNativeSeparators(saved.path)),
                          saved.path);
        folders.insert(QFileInfo(AppPaths::file(file.target)).path());
        if (ArchiveContents::recordSizeOf(file.target) > 0 && !file.target.contains(u'/'))
            removeJournals(file.target);
    }
    // The temporaries now carry their targets' names, so the list is dropped before Staging's
    // destructor runs.
    staging.forget();
    // Each folder is synced once, after all of its renames, so that its new directory entries are
    // written to disk.
    for (const QString &folder : folders)
        syncFolder(QFile::encodeName(folder).constData());
    return {Status::Done, QString(), saved.path};
}

} // namespace dossiera::Restore

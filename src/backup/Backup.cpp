/*
 * Writes a backup zip of the archives through libzip, using sources that are read on demand.
 * addEntries adds one EntrySource per file from ArchiveContents::list and a ManifestSource last.
 * libzip pulls their bytes only during zip_close: each EntrySource then opens its file, taking the
 * write locks for a record file, and appends what it read to the shared Job, which the manifest
 * then encodes. create writes to a staging name, has BackupCheck reread it, makes it durable and
 * renames it. Progress and cancellation travel through the Job, with writing and checking sharing
 * one 0 to 1 scale.
 */
#include "backup/Backup.h"

#include "backup/ArchiveContents.h"
#include "backup/BackupCheck.h"
#include "backup/HeldArchives.h"
#include "storage/AppPaths.h"
#include "storage/ArchiveFile.h"
#include "storage/Folders.h"
#include "storage/SysCalls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

#include <zip.h>

namespace dossiera::Backup {

namespace {

const QString kPrefix = QStringLiteral("Dossiera_");
// The suffix of the staging file. freeName also avoids names whose staging file exists, and
// keepNewest clears old ones.
const QString kStaging = QStringLiteral(".parziale");

// What the entries share while libzip writes the zip: the files as read (for
// the manifest), whether the user cancelled, the first failure.
struct Job {
    const Options *options = nullptr;
    QList<BackupManifest::File> read;
    bool cancelled = false;
    // The first errno seen, so writeFailure can tell a full disk from other failures. Later errors
    // never overwrite it.
    int systemError = 0;
};

// libzip's side of a source read on demand: the commands every source
// answers alike, and opening, reading and closing handed to the source
// (open() -> bool, read(data, length) -> bytes or -1, finish()).
template <typename Source>
zip_int64_t sourceCallback(void *state, void *data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto *source = static_cast<Source *>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        return source->open() ? 0 : -1;
    case ZIP_SOURCE_READ:
        return source->read(static_cast<char *>(data), length);
    case ZIP_SOURCE_CLOSE:
        source->finish();
        return 0;
    case ZIP_SOURCE_STAT: {
        // STAT is answered with an empty zip_stat_t, claiming no size or CRC in advance, so libzip
        // learns them only by reading the source.
        auto *stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, source->error());
        if (!stat)
            return -1;
        zip_stat_init(stat);
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(source->error(), data, length);
    case ZIP_SOURCE_FREE:
        // FREE is the point where the object allocated with new in addEntries is deleted.
        delete source;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        zip_error_set(source->error(), ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

// One file of the archives, read when libzip asks for it. A record file is
// read under its write locks, up to the size it had when they were taken.
class EntrySource {
public:
    EntrySource(Job &job, const ArchiveContents::Item &item) : m_job(job), m_item(item)
    {
        zip_error_init(&m_error);
    }
    ~EntrySource()
    {
        close();
        zip_error_fini(&m_error);
    }

    zip_error_t *error() { return &m_error; }

    bool open()
    {
        // The offset starts from 0 on each open, since finish reports it as the entry's size.
        m_offset = 0;
        try {
            if (m_item.recordSize > 0)
                openRecordFile();
            else
                openPlainFile();
        } catch (const ArchiveError &error) {
            // Releases any lock or descriptor taken before the throw, so a failed open leaves no
            // write hold behind.
            close();
            return failed(ZIP_ER_OPEN, error.systemError());
        }
        return true;
    }

    zip_int64_t read(char *data, zip_uint64_t length)
    {
        // Cancellation is checked on every read, so a cancel stops the write within one chunk.
        if (m_job.cancelled) {
            zip_error_set(&m_error, ZIP_ER_CANCELLED, 0);
            return -1;
        }
        // A record file is read only up to the size seen under the locks. For example, with a
        // request of 8192, a limit of 1000 and an offset of 800, only 200 bytes are asked for; at
        // the limit pread gets length 0, returns 0, and libzip takes that as the end.
        if (m_limit >= 0)
            length = std::min<zip_uint64_t>(length, zip_uint64_t(m_limit - m_offset));
        for (;;) {
            // pread reads at an explicit offset, so a descriptor shared with the caller is read
            // without moving its file position.
            const ssize_t n = SysCalls::current().pread(m_fd, data, length, off_t(m_offset));
            // A read interrupted by a signal is simply retried.
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                failed(ZIP_ER_READ, errno);
                return -1;
            }
            m_offset += n;
            return n;
        }
    }

    void finish()
    {
        // The number of bytes actually read becomes the file's size in the manifest, so the
        // manifest matches what the zip stored.
        m_job.read.append({m_item.name, m_offset});
        close();
    }

private:
    void openRecordFile()
    {
        // A file the caller already holds is read through the caller's handle, and m_ownFd stays
        // false so this source never closes it. Otherwise the file is opened here and its write
        // locks are taken, waiting until they are free.
        const int held = m_job.options->held ? m_job.options->held->handleOf(m_item.name) : -1;
        if (held >= 0) {
            m_fd = held;
        } else {
            m_file = std::make_unique<ArchiveFile>(m_item.name, m_item.recordSize);
            m_file->OpenOrCreate();
            m_hold = m_file->holdWrites(ArchiveFile::HoldWait::Blocking);
            m_fd = m_file->handle();
        }
        // The size is taken after the locks are held, so every finished write is included and no
        // later write can be half included.
        struct stat status {};
        if (SysCalls::current().fstat(m_fd, &status) != 0)
            throw ArchiveError(errno);
        m_limit = status.st_size;
    }

    void openPlainFile()
    {
        SysCalls &sys = SysCalls::current();
        m_fd = sys.open(QFile::encodeName(AppPaths::file(m_item.name)).constData(), O_RDONLY, 0);
        if (m_fd < 0)
            throw ArchiveError(errno);
        m_ownFd = true;
        // A plain file has no limit and is read until pread returns 0.
        m_limit = -1; // to its end
    }

    void close()
    {
        // The hold is dropped before the ArchiveFile it was taken from.
        m_hold.reset();
        m_file.reset();
        // Only a descriptor opened by openPlainFile is closed here. A held handle, or the
        // ArchiveFile's own handle, stays with its owner.
        if (m_ownFd && m_fd >= 0)
            SysCalls::current().close(m_fd);
        m_fd = -1;
        m_ownFd = false;
    }

    bool failed(int zipError, int systemError)
    {
        zip_error_set(&m_error, zipError, systemError);
        // Only the first system error reaches the Job.
        if (!m_job.systemError)
            m_job.systemError = systemError;
        return false;
    }

    Job &m_job;
    ArchiveContents::Item m_item;
    zip_error_t m_error;
    std::unique_ptr<ArchiveFile> m_file;
    std::unique_ptr<ArchiveFile::WriteHold> m_hold;
    int m_fd = -1;
    bool m_ownFd = false;
    qint64 m_offset = 0;
    qint64 m_limit = -1;
};

// The manifest, made when libzip reaches it: it is added last, so every file
// has been read by then and its size is the size stored.
class ManifestSource {
public:
    explicit ManifestSource(Job &job) : m_job(job) { zip_error_init(&m_error); }
    ~ManifestSource() { zip_error_fini(&m_error); }

    zip_error_t *error() { return &m_error; }

    bool open()
    {
        m_bytes = BackupManifest{m_job.options->taken, m_job.read}.encode();
        m_offset = 0;
        return true;
    }

    zip_int64_t read(char *data, zip_uint64_t length)
    {
        // Returns 0 once the encoded bytes run out, which ends the entry. For example, with 1000
        // bytes, an offset of 900 and a request of 4096, 100 bytes are copied and the next call
        // returns 0.
        const qint64 n = std::min<qint64>(qint64(length), m_bytes.size() - m_offset);
        memcpy(data, m_bytes.constData() + m_offset, size_t(n));
        m_offset += n;
        return n;
    }

    void finish() {}

private:
    Job &m_job;
    zip_error_t m_error;
    QByteArray m_bytes;
    qint64 m_offset = 0;
};

// Writing takes the first three quarters of the progress, the check the rest.
constexpr double kWriteShare = 0.75;

bool report(Job &job, double done)
{
    // The user's callback is called only until it first returns false. After that, job.cancelled
    // stays set and every later call returns false without calling it again.
    if (!job.cancelled && job.options->progress && !job.options->progress(done))
        job.cancelled = true;
    return !job.cancelled;
}

bool addEntry(zip_t *archive, zip_source_t *source, const QString &name, const Options &options)
{
    const zip_int64_t index = zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // When zip_file_add fails, libzip has not taken the source, so it is freed here. After a
        // successful add, libzip owns the source.
        zip_source_free(source);
        return false;
    }
    if (zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, zip_uint32_t(options.level)) != 0)
        return false;
    // The entry's time is the file's modification time at the moment the entry is added.
    const QDateTime modified = QFileInfo(AppPaths::file(name)).lastModified();
    if (modified.isValid())
        zip_file_set_mtime(archive, zip_uint64_t(index), time_t(modified.toSecsSinceEpoch()), 0);
    // The manifest is never encrypted, so BackupCheck can read it and compare entries before any
    // password is asked for.
    const bool encrypt = !options.password.isEmpty() && name != BackupManifest::entryName();
    return !encrypt || zip_file_set_encryption(archive, zip_uint64_t(index), ZIP_EM_AES_256,
                                               options.password.toUtf8().constData()) == 0;
}

bool addEntries(zip_t *archive, Job &job)
{
    for (const ArchiveContents::Item &item : ArchiveContents::list(AppPaths::dataDir())) {
        zip_source_t *source = zip_source_function(archive, &sourceCallback<EntrySource>, new EntrySource(job, item));
        if (!source || !addEntry(archive, source, item.name, *job.options))
            return false;
    }
    zip_source_t *manifest = zip_source_function(archive, &sourceCallback<ManifestSource>, new ManifestSource(job));
    return manifest && addEntry(archive, manifest, BackupManifest::entryName(), *job.options);
}

// Writes the zip at `path` (libzip itself writes a temporary file beside it
// and renames it when whole). ZIP_ER_OK or libzip's error.
int writeZip(const QString &path, Job &job)
{
    int error = ZIP_ER_OK;
    // ZIP_TRUNCATE means a file already at this path is replaced rather than added to.
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return error;
    // libzip reports writing from 0 to 1, scaled here by kWriteShare; for example, half written
    // shows 0.375. A false from the user only sets job.cancelled, which the cancel callback and
    // EntrySource::read then act on.
    zip_register_progress_callback_with_state(
        archive, 0.001,
        [](zip_t *, double done, void *state) { report(*static_cast<Job *>(state), done * kWriteShare); },
        nullptr, &job);
    zip_register_cancel_callback_with_state(
        archive, [](zip_t *, void *state) { return static_cast<Job *>(state)->cancelled ? 1 : 0; }, nullptr,
        &job);
    if (!addEntries(archive, job) || zip_close(archive) != 0) {
        // zip_close is where the sources are actually read, so most failures surface here.
        // zip_discard frees the archive without writing it. An error code of ZIP_ER_OK becomes
        // ZIP_ER_INTERNAL, so create never takes a failure for success.
        error = zip_error_code_zip(zip_get_error(archive));
        if (!job.systemError)
            job.systemError = zip_error_code_system(zip_get_error(archive));
        zip_discard(archive);
        return error == ZIP_ER_OK ? ZIP_ER_INTERNAL : error;
    }
    return ZIP_ER_OK;
}

QString freeName(const QString &folder, const QDateTime &taken, const QString &label)
{
    QString name = fileNameFor(taken, label);
    // If the name or its staging file exists, the number is appended to the label. Label "x" goes
    // to "x_2", then "x_3"; an empty label gives just "_2" in the name.
    for (int n = 2; QFileInfo::exists(folder + name) || QFileInfo::exists(folder + name + kStaging); ++n)
        name = fileNameFor(taken, label + (label.isEmpty() ? QString() : QStringLiteral("_"))
                                      + QString::number(n));
    return name;
}

Result failure(const QString &text)
{
    return {Status::Failed, QString(), text};
}

QString writeFailure(int systemError, const QString &folder)
{
    // A full disk, a file too large, or an exceeded quota get their own message.
    if (systemError == ENOSPC || systemError == EFBIG || systemError == EDQUOT)
        return QStringLiteral("Attenzione: lo spazio su disco non è sufficiente per la copia di "
                              "sicurezza in %1.\n\r\n\rNessun file è stato lasciato a metà.")
            .arg(QDir::toNativeSeparators(folder));
    return QStringLiteral("Attenzione: non è stato possibile scrivere la copia di sicurezza in %1."
                          "\n\r\n\rAccertarsi che la cartella esista e di poterci scrivere.")
        .arg(QDir::toNativeSeparators(folder));
}

} // namespace

QString fileNameFor(const QDateTime &taken, const QString &label)
{
    return kPrefix + taken.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"))
           + (label.isEmpty() ? QString() : QStringLiteral("_") + label) + QStringLiteral(".zip");
}

Result create(const Options &options)
{
    // The folder is made absolute and ended with '/', so that folder + name below forms a full
    // path.
    QString folder = QDir(options.folder).absolutePath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    if (!makeFolder(folder))
        return failure(writeFailure(errno, folder));
    const QString final = folder + freeName(folder, options.taken, options.label);
    const QString staging = final + kStaging;

    Job job;
    job.options = &options;
    const int written = writeZip(staging, job);
    if (written != ZIP_ER_OK) {
        // The staging file is removed, so a failed or cancelled backup leaves no file behind.
        QFile::remove(staging);
        // A cancel may show as job.cancelled or only as libzip's cancelled code; either one gives
        // Cancelled with no message.
        if (job.cancelled || written == ZIP_ER_CANCELLED)
            return {Status::Cancelled, QString(), QString()};
        return failure(writeFailure(job.systemError, folder));
    }

    // The check uses the same password and reads every entry, continuing the progress from 0.75 to
    // 1; checking half done shows 0.875.
    const BackupCheck::Result checked =
        BackupCheck::check(staging, options.password, BackupCheck::Depth::EveryEntry,
                           [&job](double done) { return report(job, kWriteShare + done * (1 - kWriteShare)); });
    if (checked.status != BackupCheck::Status::Sound) {
        QFile::remove(staging);
        // A cancel during the check makes the check fail too; job.cancelled tells that apart from
        // real damage.
        if (job.cancelled)
            return {Status::Cancelled, QString(), QString()};
        return failure(QStringLiteral("Attenzione: la copia di sicurezza appena scritta non si rilegge "
                                      "correttamente ed è stata eliminata.\n\r\n\rControllare il disco di "
                                      "destinazione e riprovare."));
    }
    // The last moment the user can still cancel: the copy is whole and
    // checked, but not yet in place.
    if (!report(job, 1.0)) {
        QFile::remove(staging);
        return {Status::Cancelled, QString(), QString()};
    }
    if (syncFile(QFile::encodeName(staging).constData()) != 0
        || SysCalls::current().rename(QFile::encodeName(staging).constData(),
                                      QFile::encodeName(final).constData()) != 0) {
        // errno is saved before QFile::remove can change it.
        const int why = errno;
        QFile::remove(staging);
        return failure(writeFailure(why, folder));
    }
    syncFolder(QFile::encodeName(folder).constData());
    return {Status::Done, final, QString()};
}

QStringList list(const QString &folder)
{
    static const QRegularExpression pattern(
        QStringLiteral("^Dossiera_\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2}(_[A-Za-z0-9_]+)?\\.zip$"));
    // The glob narrows by prefix. The pattern then keeps only names shaped as fileNameFor makes
    // them, so for example "Dossiera_old.zip" is left out.
    QStringList names = QDir(folder).entryList({kPrefix + QStringLiteral("*.zip")}, QDir::Files, QDir::Name);
    names.removeIf([](const QString &name) { return !pattern.match(name).hasMatch(); });
    // The date and time come first in a fixed-width form that sorts as text, so reversing the
    // ascending list puts the newest first.
    std::reverse(names.begin(), names.end()); // the date in the name sorts them
    return names;
}

void keepNewest(const QString &folder, int keep, const QDateTime &now)
{
    const QDir dir(folder);
    const QStringList names = list(folder);
    // std::max(keep, 1) means even a keep of 0 or less leaves the newest backup. With keep 3 and
    // five backups, indexes 3 and 4, the two oldest, are removed.
    for (qsizetype i = std::max(keep, 1); i < names.size(); ++i)
        QFile::remove(dir.filePath(names[i]));
    // A backup stopped by a crash or a power cut leaves its staging file; one
    // older than a day is no other copy's backup under way.
    const QFileInfoList stale = dir.entryInfoList({kPrefix + QStringLiteral("*.zip") + kStaging + u'*'},
                                                  QDir::Files);
    for (const QFileInfo &file : stale) {
        if (file.lastModified().secsTo(now) > 24 * 3600)
            QFile::remove(file.filePath());
    }
}

} // namespace dossiera::Backup

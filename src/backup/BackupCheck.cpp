#include "backup/BackupCheck.h"

#include "backup/ArchiveContents.h"
#include "backup/ZipEntries.h"

#include <QHash>

namespace dossiera::BackupCheck {

namespace {

using ZipEntries::Handle;

std::optional<BackupManifest> readManifest(zip_t *archive, zip_int64_t index)
{
    QByteArray bytes;
    const int error = ZipEntries::stream(archive, zip_uint64_t(index), QByteArray(),
                                         [&](const char *data, qint64 size) {
                                             bytes.append(data, size);
                                             return bytes.size() < (64 << 20);
                                         });
    return error == ZIP_ER_OK ? BackupManifest::decode(bytes) : std::nullopt;
}

// The entries match the manifest one for one, sizes included, and every one
// is a file of the archives.
Status compareWithManifest(zip_t *archive, zip_int64_t manifestIndex, const BackupManifest &manifest,
                           bool &encrypted, qint64 &total)
{
    QHash<QString, qint64> listed;
    for (const BackupManifest::File &file : manifest.files) {
        if (!ArchiveContents::belongs(file.name))
            return Status::NotOurs;
        listed.insert(file.name, file.size);
    }
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count - 1 != listed.size())
        return Status::Damaged;
    for (zip_int64_t i = 0; i < count; ++i) {
        if (i == manifestIndex)
            continue;
        zip_stat_t stat;
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0)
            return Status::Damaged;
        const auto it = listed.constFind(ZipEntries::name(archive, zip_uint64_t(i)));
        if (it == listed.constEnd() || !(stat.valid & ZIP_STAT_SIZE) || qint64(stat.size) != *it)
            return Status::Damaged;
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
            encrypted = true;
        total += *it;
    }
    return Status::Sound;
}

Status statusOf(int zipError)
{
    switch (zipError) {
    case ZIP_ER_OK: return Status::Sound;
    case ZIP_ER_NOPASSWD: return Status::NeedsPassword;
    case ZIP_ER_WRONGPASSWD: return Status::WrongPassword;
    case ZIP_ER_CANCELLED: return Status::Cancelled;
    default: return Status::Damaged;
    }
}

} // namespace

Result check(const QString &path, const QString &password, Depth depth, const Backup::Progress &progress)
{
    Result result;
    int openError = ZIP_ER_OK;
    Handle archive(ZipEntries::openForReading(path, &openError));
    if (!archive) {
        result.status = openError == ZIP_ER_NOZIP ? Status::NotOurs : Status::Damaged;
        return result;
    }
    const zip_int64_t manifestIndex = zip_name_locate(archive.get(),
                                                      BackupManifest::entryName().toUtf8().constData(), 0);
    if (manifestIndex >= 0)
        result.manifest = readManifest(archive.get(), manifestIndex);
    if (!result.manifest) {
        result.status = Status::NotOurs;
        return result;
    }
    qint64 total = 0;
    result.status = compareWithManifest(archive.get(), manifestIndex, *result.manifest, result.encrypted, total);
    if (result.status != Status::Sound || depth == Depth::ManifestOnly)
        return result;
    if (result.encrypted && password.isEmpty()) {
        result.status = Status::NeedsPassword;
        return result;
    }
    const QByteArray secret = password.toUtf8();
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    qint64 done = 0;
    for (zip_int64_t i = 0; i < count && result.status == Status::Sound; ++i) {
        if (i == manifestIndex)
            continue;
        const int error = ZipEntries::stream(archive.get(), zip_uint64_t(i), secret,
                                             [&](const char *, qint64 size) {
                                                 done += size;
                                                 return !progress || progress(total ? double(done) / total : 1.0);
                                             });
        result.status = statusOf(error);
    }
    return result;
}

QString message(Status status)
{
    switch (status) {
    case Status::NotOurs:
        return QStringLiteral("Attenzione: il file scelto non è una copia di sicurezza di Dossiera.");
    case Status::NeedsPassword:
        return QStringLiteral("Attenzione: la copia di sicurezza è protetta da una password: "
                              "scriverla nella casella Password.");
    case Status::WrongPassword:
        return QStringLiteral("Attenzione: la password della copia di sicurezza non è corretta.");
    case Status::Damaged:
        return QStringLiteral("Attenzione: la copia di sicurezza è danneggiata o incompleta e non può "
                              "essere usata.");
    case Status::Sound:
    case Status::Cancelled:
        break;
    }
    return QString();
}

} // namespace dossiera::BackupCheck

/*
 * Verifies a backup zip in up to three steps. First, the manifest entry must exist and decode.
 * Second, the other entries must match it name for name and size for size, each being a path that
 * ArchiveContents::belongs accepts. Third, with Depth::EveryEntry, every entry is read to its end
 * on up to two threads, so that libzip checks each CRC or authentication code. Each step stops at
 * the first failure with a Status, and message turns that Status into the Italian text shown to
 * the user.
 */
#include "backup/BackupCheck.h"

#include "backup/ArchiveContents.h"
#include "backup/ZipEntries.h"

#include <QHash>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace dossiera::BackupCheck {

namespace {

using ZipEntries::Handle;

std::optional<BackupManifest> readManifest(zip_t *archive, zip_int64_t index)
{
    QByteArray bytes;
    const int error = ZipEntries::stream(archive, zip_uint64_t(index), QByteArray(),
                                         [&](const char *data, qint64 size) {
                                             bytes.append(data, size);
                                             // Returning false asks stream to stop, which caps the
                                             // manifest bytes kept at 64 << 20, that is 64 MiB.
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
    // The manifest itself is one of the entries, so a zip of 12 entries must list exactly 11
    // files.
    if (count - 1 != listed.size())
        return Status::Damaged;
    for (zip_int64_t i = 0; i < count; ++i) {
        if (i == manifestIndex)
            continue;
        zip_stat_t stat;
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0)
            return Status::Damaged;
        const auto it = listed.constFind(ZipEntries::name(archive, zip_uint64_t(i)));
        // An entry that is not listed, has no known size, or has a size other than the manifest's
        // makes the backup Damaged.
        if (it == listed.constEnd() || !(stat.valid & ZIP_STAT_SIZE) || qint64(stat.size) != *it)
            return Status::Damaged;
        // A single encrypted entry is enough to mark the whole backup encrypted.
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
            encrypted = true;
        // The listed sizes add up to the total that readEveryEntry uses as its progress
        // denominator.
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
    // Any other libzip error, a CRC mismatch included, counts as damage.
    default: return Status::Damaged;
    }
}

// Reads every entry but the manifest to its end, which checks its CRC (or
// its authentication code). The entries are shared between two threads,
// each with its own handle on the zip; progress is reported from the
// calling thread only.
Status readEveryEntry(const QString &path, const QByteArray &secret, zip_int64_t manifestIndex, qint64 total,
                      const Backup::Progress &progress)
{
    // next hands out entry indexes, and each worker takes the next unclaimed one, so every entry
    // is read once, by one thread.
    std::atomic<zip_int64_t> next{0};
    std::atomic<qint64> done{0};
    std::atomic<bool> stop{false};
    std::atomic<int> failure{int(Status::Sound)};
    std::atomic<int> running{0};
    const auto fail = [&](Status status) {
        int sound = int(Status::Sound);
        // The compare-exchange succeeds only while failure is still Sound, so only the first
        // failure is kept. stop is set whatever the outcome.
        failure.compare_exchange_strong(sound, int(status));
        stop = true;
    };
    const auto work = [&] {
        int openError = ZIP_ER_OK;
        Handle archive(ZipEntries::openForReading(path, &openError));
        const zip_int64_t count = archive ? zip_get_num_entries(archive.get(), 0) : 0;
        // A worker that cannot open the zip records Damaged and, with a count of 0, skips the
        // loop, but still decrements running.
        if (!archive)
            fail(Status::Damaged);
        for (zip_int64_t i = next++; i < count && !stop; i = next++) {
            if (i == manifestIndex)
                continue;
            const int error = ZipEntries::stream(archive.get(), zip_uint64_t(i), secret, [&](const char *, qint64 size) {
                done += size;
                return !stop;
            });
            // A cancelled stream caused by stop, set because of a failure elsewhere or a user
            // cancel, is not counted as a failure of its own.
            if (error != ZIP_ER_OK && !(error == ZIP_ER_CANCELLED && stop))
                fail(statusOf(error));
        }
        --running;
    };
    // At most two workers, and at least one even when hardware_concurrency reports 0.
    const int workers = std::clamp(int(std::thread::hardware_concurrency()), 1, 2);
    std::vector<std::thread> threads;
    running = workers;
    for (int w = 0; w < workers; ++w)
        threads.emplace_back(work);
    while (running > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Polled every 20 ms from this thread only. For example, 3 MB done of a 12 MB total
        // reports 0.25, and a total of 0 reports 1.0.
        if (progress && !stop && !progress(total ? double(done) / double(total) : 1.0))
            fail(Status::Cancelled);
    }
    for (std::thread &thread : threads)
        thread.join();
    return Status(failure.load());
}

} // namespace

Result check(const QString &path, const QString &password, Depth depth, const Backup::Progress &progress)
{
    Result result;
    int openError = ZIP_ER_OK;
    Handle archive(ZipEntries::openForReading(path, &openError));
    if (!archive) {
        // A file that is not a zip at all is NotOurs; any other open failure means a zip that
        // cannot be read.
        result.status = openError == ZIP_ER_NOZIP ? Status::NotOurs : Status::Damaged;
        return result;
    }
    const zip_int64_t manifestIndex = zip_name_locate(archive.get(),
                                                      BackupManifest::entryName().toUtf8().constData(), 0);
    if (manifestIndex >= 0)
        result.manifest = readManifest(archive.get(), manifestIndex);
    // A missing manifest, or one that does not decode, makes the file NotOurs.
    if (!result.manifest) {
        result.status = Status::NotOurs;
        return result;
    }
    qint64 total = 0;
    result.status = compareWithManifest(archive.get(), manifestIndex, *result.manifest, result.encrypted, total);
    if (result.status != Status::Sound || depth == Depth::ManifestOnly)
        return result;
    // Encrypted entries with no password give NeedsPassword before any entry is read.
    if (result.encrypted && password.isEmpty()) {
        result.status = Status::NeedsPassword;
        return result;
    }
    result.status = readEveryEntry(path, password.toUtf8(), manifestIndex, total, progress);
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

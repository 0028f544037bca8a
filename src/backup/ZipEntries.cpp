/*
 * Wraps libzip for reading: openForReading opens a zip with central-directory checks, stream
 * pushes one entry through a callback in fixed chunks, and name returns an entry's raw name as
 * UTF-8. The caller owns the returned zip_t, for instance through Handle, which discards it.
 */
#include "backup/ZipEntries.h"

#include <QFile>

namespace dossiera::ZipEntries {

zip_t *openForReading(const QString &path, int *error)
{
    // QFile::encodeName converts the path to the local 8-bit file-name encoding that libzip's char
    // path expects.
    return zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, error);
}

int stream(zip_t *archive, zip_uint64_t index, const QByteArray &password,
           const std::function<bool(const char *, qint64)> &sink)
{
    zip_file_t *file = zip_fopen_index_encrypted(archive, index, 0,
                                                 password.isEmpty() ? nullptr : password.constData());
    if (!file)
        return zip_error_code_zip(zip_get_error(archive));
    // 1 << 18 is 262144 bytes per read; the buffer is left uninitialized because zip_fread fills
    // it before any byte reaches the sink.
    QByteArray buffer(1 << 18, Qt::Uninitialized);
    int result = ZIP_ER_OK;
    for (;;) {
        const zip_int64_t n = zip_fread(file, buffer.data(), zip_uint64_t(buffer.size()));
        if (n < 0) {
            result = zip_error_code_zip(zip_file_get_error(file));
            // A failed read with no error recorded still reports ZIP_ER_READ, so a negative count
            // can never come back as ZIP_ER_OK.
            if (result == ZIP_ER_OK)
                result = ZIP_ER_READ;
            break;
        }
        if (n == 0)
            break;
        if (!sink(buffer.constData(), n)) {
            result = ZIP_ER_CANCELLED;
            break;
        }
    }
    // Reached after the end of the data, an error or a cancel alike, so the entry is always
    // closed.
    zip_fclose(file);
    return result;
}

QString name(zip_t *archive, zip_uint64_t index)
{
    const char *raw = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
    return raw ? QString::fromUtf8(raw) : QString();
}

} // namespace dossiera::ZipEntries

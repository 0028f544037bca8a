#pragma once
// Reading zip files through libzip: an owning handle and the streaming of one
// entry, shared by the backup's own check and the restore.

#include <QByteArray>
#include <QString>

#include <functional>

#include <zip.h>

namespace dossiera::ZipEntries {

class Handle {
public:
    explicit Handle(zip_t *archive = nullptr) : m_archive(archive) {}
    ~Handle() { if (m_archive) zip_discard(m_archive); }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    zip_t *get() const { return m_archive; }
    explicit operator bool() const { return m_archive != nullptr; }

private:
    zip_t *m_archive;
};

// Opens for reading with the consistency checks of the central directory;
// *error receives libzip's code when it fails.
zip_t *openForReading(const QString &path, int *error);

// Reads the whole entry, handing its bytes to sink piece by piece (sink
// returns false to stop). ZIP_ER_OK when every byte was read and checked;
// otherwise libzip's code (ZIP_ER_WRONGPASSWD, ZIP_ER_CRC, ...) or
// ZIP_ER_CANCELLED when the sink stopped.
int stream(zip_t *archive, zip_uint64_t index, const QByteArray &password,
           const std::function<bool(const char *bytes, qint64 size)> &sink);

// The entry's name as the program writes it (UTF-8).
QString name(zip_t *archive, zip_uint64_t index);

} // namespace dossiera::ZipEntries

#pragma once
// Replaces a file whole or not at all: the new contents go to a temporary
// file beside it, are made durable, and take the old file's place in one
// rename. Used for the settings files, the attached documents and the
// exported files; the record files are updated in place instead.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace dossiera {

// A replacement written piece by piece. Until commit() succeeds the old file
// is untouched; a replacement that is abandoned (or destroyed without a
// commit) leaves no temporary file behind and no file open.
class ReplacingFile {
public:
    explicit ReplacingFile(const QString &path);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile &) = delete;
    ReplacingFile &operator=(const ReplacingFile &) = delete;

    // Creates the temporary file, with the mode of the file it replaces;
    // false when it cannot be created, or when the file it replaces may not
    // be written (a read-only one included).
    bool open();
    // Appends bytes; false once any write has failed.
    bool write(QByteArrayView bytes);
    // Syncs, closes and renames over the old file; false (and the old file
    // untouched) when any step failed.
    bool commit();
    // Closes and removes the temporary file.
    void abandon();

private:
    QString m_path;
    QByteArray m_temporary;
    int m_fd = -1;
    qint64 m_written = 0;
    bool m_failed = false;
};

// False when the file could not be replaced; the old one is then untouched
// and errno tells why. A file that may not be written (a read-only one
// included) is not replaced. The new file keeps the old one's mode.
bool replaceFile(const QString &path, const QByteArray &contents);

// Copies source over target (which may exist) through a temporary file in
// target's folder. False when the source cannot be read or the copy cannot
// be completed (disk full, no write permission); an existing target is then
// untouched and no temporary file is left behind.
bool copyFile(const QString &source, const QString &target);

} // namespace dossiera

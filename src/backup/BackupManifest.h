#pragma once
// The entry that marks a backup as one of ours and says what it holds: the
// program's mark, the format, when it was taken, and every file with its
// size. It is written last, after every file has been read, and is never
// encrypted (the names and sizes it lists are in the zip's directory anyway),
// so a backup's date can be shown before its password is asked.
//
//   Dossiera copia di sicurezza
//   formato 1
//   data 2026-12-12T09:30:00
//   file 6744 Clienti.pro
//   file 120 Documenti_Allegati/contratto.pdf

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace dossiera {

struct BackupManifest {
    struct File {
        QString name;
        qint64 size = 0;
    };
    QDateTime taken;
    QList<File> files;

    // The entry's name inside the zip.
    static QString entryName();
    QByteArray encode() const;
    // Nothing unless the bytes are a whole manifest of a format this
    // program reads.
    static std::optional<BackupManifest> decode(const QByteArray &bytes);
};

} // namespace dossiera

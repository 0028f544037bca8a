#pragma once
// Backups of the archives' folder: one zip file, named with its date and
// time, holding every file of the archives (ArchiveContents.h). A record file
// is read while its write locks are held, so no record in the backup is torn
// however many copies are saving. The zip is written beside its final name,
// reopened and checked entry by entry (every CRC, or with a password every
// AES authentication code), made durable, and only then renamed to its name:
// a file with a backup's name is always a whole, verified backup, and a
// cancelled or failed backup leaves nothing behind.

#include "backup/BackupManifest.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace dossiera {

class HeldArchives;

namespace Backup {

// Called with the share of the work done, 0 to 1; returns false to cancel.
using Progress = std::function<bool(double done)>;

// Info-ZIP's default, and libzip's.
constexpr int kDefaultLevel = 6;

struct Options {
    QString folder;          // where the zip goes; created when missing
    QString password;        // empty: not encrypted; otherwise AES-256
    QDateTime taken;         // names the file and goes into its manifest
    QString label;           // added to the name ("prima_del_ripristino")
    Progress progress;       // may be empty
    int level = kDefaultLevel;
    // Record files already held by the caller are read through its handles
    // (a lock of this process's own would otherwise wait for itself).
    const HeldArchives *held = nullptr;
};

enum class Status { Done, Cancelled, Failed };

struct Result {
    Status status = Status::Failed;
    QString path;    // the backup, when done
    QString message; // Italian, when it failed
};

Result create(const Options &options);

// "Dossiera_2026-12-12_09-30-00.zip", with "_<label>" before ".zip".
QString fileNameFor(const QDateTime &taken, const QString &label = QString());
// The backups in a folder (files named as above), newest first.
QStringList list(const QString &folder);
// Removes all but the newest `keep` backups of the folder, and the leftovers
// of backups that stopped more than a day ago.
void keepNewest(const QString &folder, int keep, const QDateTime &now);

} // namespace Backup
} // namespace dossiera

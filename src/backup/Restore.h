#pragma once
// Puts the archives back as a backup holds them. The backup is checked first
// (ours and whole); every record file is then held so that no other copy is
// writing (a restore is refused, and nothing touched, while one is); the
// current state is backed up; every file of the backup is written to a
// temporary file beside its place, and only when all of them are written do
// they take their places, one rename each. Files of the archives that the
// backup does not hold are left where they are.

#include "backup/Backup.h"

#include <QString>

namespace dossiera::Restore {

enum class Status { Done, Refused, Cancelled, Failed };

struct Result {
    Status status = Status::Failed;
    QString message;      // Italian, unless done or cancelled
    QString safetyBackup; // the backup of the state before, once taken
};

// safety: where and how the current state is backed up first (its taken
// time, folder and password); its progress is also the restore's.
Result run(const QString &backupPath, const QString &password, const Backup::Options &safety);

// The label of the backup taken before a restore.
QString safetyLabel();

} // namespace dossiera::Restore

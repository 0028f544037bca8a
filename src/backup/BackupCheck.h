#pragma once
// Whether a zip file is a backup of this program and whole: its manifest is
// there and lists exactly the entries present, with their sizes, every name
// belongs to the archives, and every entry reads back with its CRC (or, when
// encrypted, its authentication code) right.

#include "backup/Backup.h"
#include "backup/BackupManifest.h"

#include <QString>

#include <optional>

namespace dossiera::BackupCheck {

enum class Status { Sound, NotOurs, Damaged, NeedsPassword, WrongPassword, Cancelled };

struct Result {
    Status status = Status::Damaged;
    std::optional<BackupManifest> manifest; // once the manifest was read
    bool encrypted = false;
};

enum class Depth { ManifestOnly, EveryEntry };

Result check(const QString &path, const QString &password, Depth depth = Depth::EveryEntry,
             const Backup::Progress &progress = {});

// The Italian message for a status other than Sound and Cancelled.
QString message(Status status);

} // namespace dossiera::BackupCheck

#pragma once
// The settings of the backups, kept in "Copie_di_sicurezza.ini" in the
// archives' folder so that every workstation of the office shares them:
// the folder of the automatic backups, how many to keep, whether they are
// taken at the program's closing, their password, and the day of the last
// one. The password stays in the office with the archives; it is what
// protects the backups that leave it.

#include "backup/Backup.h"

#include <QDate>
#include <QString>

namespace dossiera {

struct BackupSettings {
    QString folder; // absolute
    int keep = 10;
    bool automatic = true;
    QString password;
    QDate lastAutomatic;

    static QString fileName();
    // A "Copie_di_sicurezza" folder inside the archives' folder.
    static QString defaultFolder();
    static BackupSettings load();
    // False when the file could not be written.
    bool save() const;

    // Automatic backups are on and none was taken today.
    bool due(const QDate &today) const;
};

namespace ScheduledBackup {

// A backup into the settings' folder (or `folder` when given) with their
// password, then only the newest `keep` are kept there. When automatic,
// the day is recorded once it is done.
Backup::Result run(const QDateTime &now, const QString &folder = QString(), bool automatic = false,
                   const Backup::Progress &progress = {});

} // namespace ScheduledBackup

} // namespace dossiera

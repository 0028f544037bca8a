/*
 * Keeps the backup settings in an INI file in the archives' folder and runs a backup with them.
 * ScheduledBackup::run reads the settings afresh from that file, so only saved values count. It
 * prunes old copies and records the day only after a backup is done.
 */
#include "backup/BackupSettings.h"

#include "storage/AppPaths.h"

#include <QSettings>

namespace dossiera {

namespace {
const QString kFolder = QStringLiteral("Copie/Cartella");
const QString kKeep = QStringLiteral("Copie/DaConservare");
const QString kAutomatic = QStringLiteral("Copie/AllaChiusura");
const QString kPassword = QStringLiteral("Copie/Password");
const QString kLast = QStringLiteral("Copie/UltimaAutomatica");
} // namespace

QString BackupSettings::fileName()
{
    return QStringLiteral("Copie_di_sicurezza.ini");
}

QString BackupSettings::defaultFolder()
{
    return AppPaths::file(QStringLiteral("Copie_di_sicurezza"));
}

BackupSettings BackupSettings::load()
{
    const QSettings file(AppPaths::file(fileName()), QSettings::IniFormat);
    BackupSettings settings;
    settings.folder = file.value(kFolder).toString();
    // The folder is stored empty while it equals the default (see save). So an empty or missing
    // value means the default folder inside the current archives' folder.
    if (settings.folder.isEmpty())
        settings.folder = defaultFolder();
    // A missing value gives 10, a stored 0 becomes 1 and 5000 becomes 1000. This is the same range
    // as the dialog's spin box.
    settings.keep = std::clamp(file.value(kKeep, 10).toInt(), 1, 1000);
    settings.automatic = file.value(kAutomatic, true).toBool();
    // The password is kept as Base64 of its UTF-8 bytes, and save writes the same encoding, so the
    // two must change together.
    settings.password = QString::fromUtf8(QByteArray::fromBase64(file.value(kPassword).toByteArray()));
    // A missing or unreadable date is invalid and never equals today, so due() is then true
    // whenever automatic backups are on.
    settings.lastAutomatic = QDate::fromString(file.value(kLast).toString(), Qt::ISODate);
    return settings;
}

bool BackupSettings::save() const
{
    QSettings file(AppPaths::file(fileName()), QSettings::IniFormat);
    file.setValue(kFolder, folder == defaultFolder() ? QString() : folder);
    file.setValue(kKeep, keep);
    file.setValue(kAutomatic, automatic);
    file.setValue(kPassword, QString::fromLatin1(password.toUtf8().toBase64()));
    file.setValue(kLast, lastAutomatic.toString(Qt::ISODate));
    file.sync();
    return file.status() == QSettings::NoError;
}

bool BackupSettings::due(const QDate &today) const
{
    return automatic && lastAutomatic != today;
}

namespace ScheduledBackup {

Backup::Result run(const QDateTime &now, const QString &folder, bool automatic, const Backup::Progress &progress)
{
    BackupSettings settings = BackupSettings::load();
    Backup::Options options;
    options.folder = folder.isEmpty() ? settings.folder : folder;
    options.password = settings.password;
    options.taken = now;
    options.progress = progress;
    const Backup::Result result = Backup::create(options);
    if (result.status != Backup::Status::Done)
        return result;
    // Pruning runs only after a backup is done, so a failed or cancelled one never removes older
    // copies.
    Backup::keepNewest(options.folder, settings.keep, now);
    if (automatic) {
        // The day is recorded from the backup's own time, the same clock due() is later compared
        // with.
        settings.lastAutomatic = now.date();
        settings.save();
    }
    return result;
}

} // namespace ScheduledBackup

} // namespace dossiera

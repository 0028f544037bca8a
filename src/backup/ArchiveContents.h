#pragma once
// What belongs to the archives in the archives' folder, and so to a backup:
// the record files (clients, cases, one file per year of the diary), the
// password file, the attached documents and the case folders. Everything
// else there (the program, exported sheets, the backups themselves) is left
// out, and a restore writes nothing outside this set.

#include <QList>
#include <QString>
#include <QStringList>

namespace dossiera::ArchiveContents {

struct Item {
    QString name;       // relative to the archives' folder, '/' between folders
    int recordSize = 0; // R of a record file, 0 for any other file
};

// R for a record file's name ("Clienti.pro", "Pratiche.pro", "2026.sca"),
// 0 for any other name.
int recordSizeOf(const QString &name);

// Whether a relative path names a file of the archives: one of the files
// above, or a file inside the attachments folder or a case folder. Paths
// with empty, "." or ".." parts, or starting with '/', never do.
bool belongs(const QString &relativePath);

// Every file of the archives present in `folder` (ending with '/'): record
// files first, then the other files, each group in name order.
QList<Item> list(const QString &folder);

// The record files present in `folder`, in name order.
QStringList recordFiles(const QString &folder);

} // namespace dossiera::ArchiveContents

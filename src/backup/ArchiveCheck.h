#pragma once
// The check of the archives: reads every record file of the archives'
// folder and reports, per file, its records, a stray tail (bytes that do not
// make a whole record), records with a length byte past its field, deadlines
// whose date does not parse (the imminence rule and the diary's order need
// it), and journals of rewrites left behind; and, for the folder, leftover
// lock and temporary files. The check itself changes nothing.
//
// The repair does only what is safe: it cuts a stray tail, after keeping its
// bytes aside in a file of their own, and only once a backup of the whole
// folder has been taken. A damaged length byte already reads as the field's
// capacity and a bad date is the user's to correct: both are only reported.

#include "backup/Backup.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace dossiera::ArchiveCheck {

struct FileReport {
    QString name;
    int recordSize = 0;
    qint64 records = 0;
    qint64 strayTail = 0;      // bytes past the last whole record
    QList<qint64> overlong;    // positions (1-based) with a length byte past its field
    QList<qint64> badDates;    // positions of deadlines whose date does not parse
    QList<int> journals;       // record indexes with a rewrite journal left behind
    bool unreadable = false;

    bool sound() const;
    QString text() const; // Italian, one paragraph
};

struct Report {
    QList<FileReport> files;
    QStringList leftovers; // lock and temporary files, by name
    bool sound() const;
    bool repairable() const; // some file has a stray tail
    QString text() const;    // Italian, one line per file
};

Report check();

struct RepairResult {
    bool done = false;
    QString message;       // Italian
    QStringList keptAside; // the files holding the cut bytes
};

// backup: where and how the backup before the repair is taken.
RepairResult repair(const Report &report, const Backup::Options &backup);

// The name of the file that keeps the stray tail cut from a record file.
QString asideName(const QString &recordFile, const QDateTime &when);

} // namespace dossiera::ArchiveCheck

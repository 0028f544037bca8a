#pragma once
// The record files of the archives' folder, each open with every write lock
// held: while this object lives no other copy can append or rewrite a record
// in them. A restore holds them all from its safety backup to its last
// rename.

#include "storage/ArchiveFile.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace dossiera {

class HeldArchives {
public:
    HeldArchives() = default;
    HeldArchives(const HeldArchives &) = delete;
    HeldArchives &operator=(const HeldArchives &) = delete;

    // Opens each named record file of the archives' folder (creating a
    // missing one empty) and takes its write locks without waiting. False,
    // with everything released and busy() naming the file, when another copy
    // is writing one of them. Throws ArchiveError.
    bool holdAll(const QStringList &names);
    void releaseAll();

    // The descriptor of a held file, -1 when that file is not held.
    int handleOf(const QString &name) const;
    QString busy() const { return m_busy; }

private:
    struct Held {
        QString name;
        std::unique_ptr<ArchiveFile> file;
        std::unique_ptr<ArchiveFile::WriteHold> hold;
    };
    std::vector<Held> m_held;
    QString m_busy;
};

} // namespace dossiera

/*
 * Opens and write-locks record files one by one. The first file that is busy or throws undoes
 * every hold taken so far, so the object ends up holding either all the named files or none.
 */
#include "backup/HeldArchives.h"

#include "backup/ArchiveContents.h"

namespace dossiera {

bool HeldArchives::holdAll(const QStringList &names)
{
    // Starting from nothing lets holdAll be called again without keeping files from an earlier
    // call.
    releaseAll();
    m_busy.clear();
    try {
        for (const QString &name : names) {
            auto file = std::make_unique<ArchiveFile>(name, ArchiveContents::recordSizeOf(name));
            file->OpenOrCreate();
            auto hold = file->holdWrites(ArchiveFile::HoldWait::NonBlocking);
            if (!hold) {
                releaseAll();
                m_busy = name;
                return false;
            }
            m_held.push_back({name, std::move(file), std::move(hold)});
        }
    } catch (const ArchiveError &) {
        releaseAll();
        throw;
    }
    return true;
}

void HeldArchives::releaseAll()
{
    // Locks go before their files close.
    for (Held &held : m_held)
        held.hold.reset();
    m_held.clear();
}

int HeldArchives::handleOf(const QString &name) const
{
    for (const Held &held : m_held) {
        if (held.name == name)
            return held.file->handle();
    }
    return -1;
}

} // namespace dossiera

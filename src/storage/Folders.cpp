#include "storage/Folders.h"

#include "storage/SysCalls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>

namespace dossiera {

bool makeFolder(const QString &path)
{
    const QString folder = QDir::cleanPath(QDir(path).absolutePath());
    // The missing folders, outermost first.
    QStringList missing;
    for (QString at = folder; !QFileInfo::exists(at);) {
        missing.prepend(at);
        const QString parent = QFileInfo(at).path();
        if (parent == at)
            break;
        at = parent;
    }
    SysCalls &sys = SysCalls::current();
    for (const QString &each : std::as_const(missing)) {
        // Another copy of the program may create it at the same moment.
        if (sys.mkdir(QFile::encodeName(each).constData(), 0777) != 0
            && !(errno == EEXIST && QFileInfo(each).isDir()))
            return false;
    }
    return QFileInfo(folder).isDir();
}

} // namespace dossiera

#include "storage/AppPaths.h"

#include <QCoreApplication>
#include <QDir>

namespace dossiera::AppPaths {

namespace {
QString g_override;
}

QString dataDir()
{
    QString folder = g_override.isEmpty() ? QCoreApplication::applicationDirPath() : g_override;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString file(const QString &name)
{
    return dataDir() + name;
}

void setDataDir(const QString &folder)
{
    g_override = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

} // namespace dossiera::AppPaths

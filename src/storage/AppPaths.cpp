/*
 * Resolves the archives' folder and the program's data folder. Each takes a run-time override when
 * one is set, else falls back on a rule based on the executable's folder, and comes back ending in
 * '/'.
 */
#include "storage/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace dossiera::AppPaths {

namespace {

QString g_dataDir;
QString g_programDataDir;

QString withSlash(QString folder)
{
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

} // namespace

QString dataDir()
{
    return withSlash(g_dataDir.isEmpty() ? programDir() : g_dataDir);
}

QString file(const QString &name)
{
    return dataDir() + name;
}

void setDataDir(const QString &folder)
{
    // A relative folder is resolved against the current directory at the time of this call.
    g_dataDir = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

QString programDir()
{
    return QCoreApplication::applicationDirPath();
}

QString installedDataDir()
{
    const QDir bin(programDir());
    if (bin.dirName() != u"bin")
        return {};
    // A program in /opt/x/bin yields /opt/x/share/dossiera, returned only when that folder exists.
    const QString share = QDir::cleanPath(bin.absoluteFilePath(QStringLiteral("../share/dossiera")));
    return QFileInfo(share).isDir() ? share : QString();
}

QString programDataDir()
{
    if (!g_programDataDir.isEmpty())
        return withSlash(g_programDataDir);
    const QString installed = installedDataDir();
    return withSlash(installed.isEmpty() ? programDir() : installed);
}

QString programFile(const QString &name)
{
    return programDataDir() + name;
}

void setProgramDataDir(const QString &folder)
{
    g_programDataDir = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

QString ownOrProgramFile(const QString &name)
{
    const QString own = file(name);
    // A folder with that name fails isFile, so the program's copy is used instead.
    return QFileInfo(own).isFile() ? own : programFile(name);
}

} // namespace dossiera::AppPaths

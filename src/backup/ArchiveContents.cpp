/*
 * Decides by name which files of the archives' folder belong to the archives, and lists them.
 * recordSizeOf recognises the record files and gives their record size. The password file and
 * everything under the attachments folder or a case folder are included with size 0. belongs
 * applies the same rules to a relative path taken from elsewhere, after first rejecting absolute,
 * backslashed or dotted paths, so a path that passes can only land inside the set that list
 * produces.
 */
#include "backup/ArchiveContents.h"

#include "cases/SchedaPratica.h"
#include "clients/SchedaCliente.h"
#include "diary/SchedaScadenza.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>

#include <algorithm>

namespace dossiera::ArchiveContents {

namespace {

const QString kAttachments = QStringLiteral("Documenti_Allegati");
// The password file of the login (kept by the application shell, which this
// folder may not include).
const QString kPasswordFile = QStringLiteral("unins000.dll");

bool isYearFile(const QString &name)
{
    // Only digits may come before ".sca": "2026.sca" matches, while "2026a.sca" and a bare ".sca"
    // do not.
    static const QRegularExpression pattern(QStringLiteral("^[0-9]+\\.sca$"));
    return pattern.match(name).hasMatch();
}

bool isCaseFolder(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^Pratica_[0-9]+$"));
    return pattern.match(name).hasMatch();
}

bool isArchiveFolder(const QString &name)
{
    return name == kAttachments || isCaseFolder(name);
}

// Every file under folder/top, by name relative to folder; symbolic links
// are not followed (a link could lead out of the archives).
void addFolder(const QString &folder, const QString &top, QList<Item> &items)
{
    // The folder is expected to end with '/', since top is appended directly. QDir::Hidden keeps
    // dot-files inside attachment and case folders in the list.
    QDirIterator it(folder + top, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    const QDir base(folder);
    while (it.hasNext())
        items.append({base.relativeFilePath(it.next()), 0});
}

} // namespace

int recordSizeOf(const QString &name)
{
    if (name == SchedaCliente::fileName())
        return SchedaCliente::kSize;
    if (name == SchedaPratica::fileName())
        return SchedaPratica::kSize;
    if (isYearFile(name))
        return SchedaScadenza::Size;
    return 0;
}

bool belongs(const QString &relativePath)
{
    // A backslash is refused outright rather than read as a separator, so a path such as
    // "Pratica_1\\..\\x" cannot get past the part check below.
    if (relativePath.startsWith(u'/') || relativePath.contains(u'\\'))
        return false;
    const QStringList parts = relativePath.split(u'/');
    for (const QString &part : parts) {
        if (part.isEmpty() || part == u"." || part == u"..")
            return false;
    }
    // A path of one part must be a record file or the password file. A deeper path only needs its
    // first folder to be an archive folder, whatever lies below it.
    if (parts.size() == 1)
        return recordSizeOf(parts[0]) > 0 || parts[0] == kPasswordFile;
    return isArchiveFolder(parts[0]);
}

QStringList recordFiles(const QString &folder)
{
    QStringList names;
    // A record file reached through a symbolic link is not listed.
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QString &name : files) {
        if (recordSizeOf(name) > 0)
            names << name;
    }
    return names;
}

QList<Item> list(const QString &folder)
{
    QList<Item> items;
    for (const QString &name : recordFiles(folder))
        items.append({name, recordSizeOf(name)});
    QList<Item> others;
    if (QFileInfo(folder + kPasswordFile).isFile())
        others.append({kPasswordFile, 0});
    const QStringList folders = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                                                       QDir::Name);
    for (const QString &name : folders) {
        if (isArchiveFolder(name))
            addFolder(folder, name, others);
    }
    // Record files already come in name order from recordFiles. Files found inside folders come in
    // the iterator's order, so only this group needs sorting.
    std::sort(others.begin(), others.end(), [](const Item &a, const Item &b) { return a.name < b.name; });
    return items + others;
}

} // namespace dossiera::ArchiveContents

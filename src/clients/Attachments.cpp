#include "clients/Attachments.h"

#include "storage/AppPaths.h"
#include "storage/FileReplace.h"
#include "storage/Folders.h"
#include "storage/Text.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace dossiera::Attachments {

namespace {

// C0, DEL and C1 control characters: they make no sense in a file name and
// some file systems and shells refuse them.
bool holdsControlCharacter(const QString &name)
{
    for (QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

// The same file under two names (also through a link or another mount).
bool sameFile(const QString &a, const QString &b)
{
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0
           && ::stat(QFile::encodeName(b).constData(), &second) == 0
           && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

} // namespace

QString folder()
{
    return AppPaths::file(QStringLiteral("Documenti_Allegati/"));
}

NameCheck checkName(const QString &name)
{
    const QString bare = Text::trimmed(name);
    if (bare.isEmpty())
        return NameCheck::Empty;
    // Only a separator or the two names of folders ("." and "..") lead out
    // of the folder; two dots inside a name ("Fattura..2023.pdf") do not.
    if (bare.contains(u'/') || bare.contains(u'\\') || bare == u"." || bare == u".."
        || holdsControlCharacter(bare))
        return NameCheck::NotBare;
    const QByteArray stored = Text::toAnsi(bare);
    if (Text::fromAnsi(stored) != bare)
        return NameCheck::NotInCodePage;
    if (stored.size() > kFieldCapacity)
        return NameCheck::TooLong;
    return NameCheck::Valid;
}

QString pathOf(const QString &name)
{
    return folder() + Text::trimmed(name);
}

Outcome attach(const QString &source, const std::function<bool()> &confirmOverwrite)
{
    using Kind = Outcome::Kind;
    Outcome outcome;
    outcome.name = Text::trimmed(QFileInfo(source).fileName());
    outcome.check = checkName(outcome.name);
    if (outcome.check != NameCheck::Valid) {
        outcome.kind = Kind::BadName;
        return outcome;
    }
    const QString target = pathOf(outcome.name);
    if (sameFile(source, target))
        outcome.kind = Kind::AlreadyInFolder; // copying it over itself would empty it
    else if (!QFileInfo(source).isFile())
        outcome.kind = Kind::CopyFailed; // gone since it was chosen: no question first
    else if (!makeFolder(folder()))
        outcome.kind = Kind::FolderFailed;
    else if (QFileInfo::exists(target) && !confirmOverwrite())
        outcome.kind = Kind::KeptExisting;
    else
        outcome.kind = copyFile(source, target) ? Kind::Copied : Kind::CopyFailed;
    return outcome;
}

} // namespace dossiera::Attachments

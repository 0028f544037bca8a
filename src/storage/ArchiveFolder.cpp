/*
 * Implements the start-up folder rule. probe() tests a folder by actually creating a scratch file
 * in it. isInstalled() and decide() turn that result, the command line and the remembered choice
 * into a source in a fixed order of precedence. problemText() and unusableMessage() build the
 * Italian warnings for a folder that cannot be used.
 */
#include "storage/ArchiveFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace dossiera::ArchiveFolder {

FolderState probe(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return FolderState::Missing;
    // Permission bits do not tell: root writes anywhere but on a read-only
    // mount, and a network share may refuse what the bits allow.
    QTemporaryFile scratch(QDir(folder).filePath(QStringLiteral(".dossiera-prova-XXXXXX")));
    // QTemporaryFile removes the scratch file when it goes out of scope. A folder that exists but
    // refuses the file counts as ReadOnly.
    return scratch.open() ? FolderState::Usable : FolderState::ReadOnly;
}

Decision decide(const Situation &situation)
{
    // The command line wins over everything. A program that is not installed uses its own folder
    // even when a folder is remembered. For example, installed with a remembered folder and no
    // --cartella gives Remembered.
    if (!situation.commandLineFolder.isEmpty())
        return {Source::CommandLine, situation.commandLineFolder};
    if (!situation.installed)
        return {Source::ProgramFolder, situation.programDir};
    if (!situation.rememberedFolder.isEmpty())
        return {Source::Remembered, situation.rememberedFolder};
    return {Source::FirstStart, QString()};
}

bool isInstalled(bool installedLayout, FolderState programFolder)
{
    // A Missing or ReadOnly program folder makes the program count as installed, so decide() never
    // picks an own folder it cannot write.
    return installedLayout || programFolder != FolderState::Usable;
}

QString suggestedFolder(const QString &documentsFolder)
{
    return QDir(documentsFolder).filePath(QStringLiteral("Dossiera"));
}

QString problemText(const QString &folder, FolderState state)
{
    const QString shown = QDir::toNativeSeparators(folder);
    const QString problem =
        state == FolderState::Missing
            ? QStringLiteral("Attenzione: la cartella degli archivi\n\r\n\r%1\n\r\n\rnon esiste o non è "
                             "raggiungibile (il disco di rete potrebbe non essere collegato).")
            : QStringLiteral("Attenzione: nella cartella degli archivi\n\r\n\r%1\n\r\n\rnon si può "
                             "scrivere.");
    return problem.arg(shown);
}

QString unusableMessage(const QString &folder, FolderState state)
{
    return problemText(folder, state)
           + QStringLiteral("\n\r\n\rScegliere un'altra cartella? Con No il programma si chiude.");
}

} // namespace dossiera::ArchiveFolder

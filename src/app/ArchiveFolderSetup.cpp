/*
 * Chooses the archives' folder for the run and keeps it usable. establish and settle both turn the
 * environment and any --cartella folder into an ArchiveFolder::Situation, let
 * ArchiveFolder::decide pick a folder, and check it with the environment's probe. establish may
 * ask the user through folder dialogs and confirmations, while settle never asks. establish stores
 * the environment and whether the program is installed in file-level state. change needs that
 * state, and reset clears it. Every accepted folder goes to AppPaths, and when it comes through
 * use(), the first-access password file is also copied there.
 */
#include "app/ArchiveFolderSetup.h"

#include "app/PasswordStore.h"
#include "platform/Platform.h"
#include "storage/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <optional>

namespace dossiera::ArchiveFolderSetup {

namespace {

using ArchiveFolder::FolderState;

// Empty until establish() runs, so change() refuses to act before start-up has settled a folder.
std::optional<Environment> g_environment;
bool g_choosable = false;

QString caption()
{
    return QStringLiteral("Scegliere la cartella degli archivi di Dossiera");
}

// The nearest folder that exists on the way up from `folder`: the dialog opens
// there instead of making a missing folder (an unmounted share) on the spot.
QString nearestExisting(const QString &folder)
{
    QString path = QDir::cleanPath(QDir(folder).absolutePath());
    // Climbs one parent at a time. If "/mnt/share/archivi" and "/mnt/share" are both missing, it
    // stops at "/mnt". At the root, path() returns the same path, and the home folder is used
    // instead.
    while (!QFileInfo(path).isDir()) {
        const QString up = QFileInfo(path).path();
        if (up == path)
            return QDir::homePath();
        path = up;
    }
    return path;
}

// A folder without a password file gets the first-access one that comes with
// the program, so that the first login works there too.
void placeFirstPasswordFile()
{
    const QString name = PasswordStore::fileName();
    const QString target = AppPaths::file(name);
    const QString source = AppPaths::programFile(name);
    // The copy is skipped when the archives' folder is the program's own data folder, because
    // source and target would then be the same file.
    if (QFileInfo::exists(target) || QDir(AppPaths::dataDir()) == QDir(AppPaths::programDataDir()))
        return;
    // The copied file may keep the source's read-only permissions. Adding owner write lets a later
    // password change rewrite it.
    if (QFile::copy(source, target)) // fails harmlessly when another copy placed it first
        QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
}

void use(const QString &folder)
{
    AppPaths::setDataDir(folder);
    placeFirstPasswordFile();
}

} // namespace

Environment system(QSettings &settings)
{
    Environment environment;
    environment.programDir = AppPaths::programDir();
    environment.installedLayout = !AppPaths::installedDataDir().isEmpty();
    environment.documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    environment.probe = &ArchiveFolder::probe;
    environment.settings = &settings;
    return environment;
}

QString settingsKey()
{
    return QStringLiteral("archivi/cartella");
}

namespace {

ArchiveFolder::Situation situationOf(const Environment &environment, const QString &commandLineFolder)
{
    ArchiveFolder::Situation situation;
    situation.programDir = environment.programDir;
    // The installed check combines the installed layout with the probe of the program's own
    // folder.
    situation.installed = ArchiveFolder::isInstalled(environment.installedLayout,
                                                     environment.probe(environment.programDir));
    situation.commandLineFolder = commandLineFolder;
    situation.rememberedFolder = environment.settings->value(settingsKey()).toString();
    return situation;
}

} // namespace

bool settle(const Environment &environment, const QString &commandLineFolder, QString *problem)
{
    const ArchiveFolder::Decision decision = ArchiveFolder::decide(situationOf(environment, commandLineFolder));
    if (decision.folder.isEmpty()) {
        *problem = QStringLiteral("Attenzione: la cartella degli archivi non è ancora stata scelta: "
                                  "avviare Dossiera una volta per sceglierla, oppure indicarla con "
                                  "--cartella.");
        return false;
    }
    const FolderState state = environment.probe(decision.folder);
    if (state != FolderState::Usable) {
        *problem = ArchiveFolder::problemText(decision.folder, state);
        return false;
    }
    // Unlike establish(), settle() does not place the first-access password file.
    AppPaths::setDataDir(QDir(decision.folder).absolutePath());
    return true;
}

bool establish(const Environment &environment, const QString &commandLineFolder)
{
    g_environment = environment;
    const ArchiveFolder::Situation situation = situationOf(environment, commandLineFolder);
    // Only an installed program lets the office choose, and change() relies on this value.
    g_choosable = situation.installed;

    const ArchiveFolder::Decision decision = ArchiveFolder::decide(situation);
    // A folder picked in the dialog becomes the office's choice, except in
    // a run that was given its folder with --cartella.
    const bool rememberPicked = decision.source != ArchiveFolder::Source::CommandLine;
    QString folder = decision.folder;
    QString suggestion = ArchiveFolder::suggestedFolder(environment.documentsFolder);
    bool picked = false;
    // Each pass either takes the decided or picked folder or opens the dialog. It leaves only with
    // a usable folder, or returns false when the user declines a confirmation. Nothing is written
    // to settings before that point.
    for (;;) {
        if (folder.isEmpty()) {
            folder = Platform::folderDialogs().existingFolder(nullptr, caption(), suggestion);
            if (folder.isEmpty()) {
                if (!Platform::messages().confirm(
                        nullptr, QStringLiteral("Attenzione: Dossiera ha bisogno di una cartella per i "
                                                "suoi archivi.\n\r\n\rSceglierla ora? Con No il "
                                                "programma si chiude.")))
                    return false;
                // After Yes, the dialog opens again with the same suggestion.
                continue;
            }
            picked = true;
        }
        const FolderState state = environment.probe(folder);
        if (state == FolderState::Usable)
            break;
        if (!Platform::messages().confirm(nullptr, ArchiveFolder::unusableMessage(folder, state)))
            return false;
        // The next dialog starts at the nearest existing parent of the rejected folder, and
        // clearing `folder` forces the dialog on the next pass.
        suggestion = nearestExisting(folder);
        folder.clear();
    }
    folder = QDir(folder).absolutePath();
    // A folder that came from settings or the command line is not written back; only one the user
    // picked in the dialog is.
    if (picked && rememberPicked)
        environment.settings->setValue(settingsKey(), folder);
    use(folder);
    return true;
}

bool choosable()
{
    return g_choosable;
}

bool change(QWidget *parent)
{
    // No environment or not installed means there is no choice to change, and the caller sees
    // "nothing changed".
    if (!g_environment || !g_choosable)
        return false;
    const QString current = QDir(AppPaths::dataDir()).absolutePath();
    const QString chosen = Platform::folderDialogs().existingFolder(parent, caption(), current);
    if (chosen.isEmpty())
        return false;
    const FolderState state = g_environment->probe(chosen);
    // A rejected folder leaves AppPaths and settings untouched, and the warning names the folder
    // still in use.
    if (state != FolderState::Usable) {
        Platform::messages().warning(parent, ArchiveFolder::problemText(chosen, state)
                                                 + QStringLiteral("\n\r\n\rGli archivi restano nella "
                                                                  "cartella\n\r\n\r%1")
                                                       .arg(QDir::toNativeSeparators(current)));
        return false;
    }
    const QString folder = QDir(chosen).absolutePath();
    // A change is always remembered, even in a run started with --cartella.
    g_environment->settings->setValue(settingsKey(), folder);
    use(folder);
    Platform::messages().information(
        parent, QStringLiteral("Gli archivi di Dossiera sono ora nella cartella\n\r\n\r%1")
                    .arg(QDir::toNativeSeparators(folder)));
    return true;
}

void reset()
{
    g_environment.reset();
    g_choosable = false;
}

} // namespace dossiera::ArchiveFolderSetup

/*
 * Turns the command-line arguments into one of two windowless tools and its exit status. run looks
 * for the backup switch first, then the check switch, and hands off to a local helper. The helper
 * calls the core, writes one line to out or err and returns 0 or 1. When neither switch follows
 * the program name, run returns nullopt.
 */
#include "backup/ToolsCommands.h"

#include "backup/ArchiveCheck.h"
#include "backup/BackupSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <cstdio>
#include <cstring>

namespace dossiera::ToolsCommands {

namespace {

const QString kBackup = QStringLiteral("--copia-di-sicurezza");
const QString kCheck = QStringLiteral("--verifica");

int backup(const QString &folder, const QDateTime &now, QTextStream &out, QTextStream &err)
{
    const Backup::Result result = ScheduledBackup::run(now, folder);
    if (result.status == Backup::Status::Done) {
        out << "Copia di sicurezza eseguita: " << QDir::toNativeSeparators(result.path) << '\n';
        return 0;
    }
    // The core's message may hold "\n\r" pairs; each becomes a single newline before it is printed
    // on the error stream.
    err << QString(result.message).replace(QStringLiteral("\n\r"), QStringLiteral("\n")) << '\n';
    return 1;
}

int check(QTextStream &out, QTextStream &err)
{
    const ArchiveCheck::Report report = ArchiveCheck::check();
    out << report.text() << '\n';
    if (report.sound())
        return 0;
    err << "Attenzione: la verifica degli archivi ha trovato dei problemi." << '\n';
    return 1;
}

} // namespace

std::optional<int> run(const QStringList &arguments, const QDateTime &now, QTextStream &out, QTextStream &err)
{
    const qsizetype at = arguments.indexOf(kBackup);
    // at > 0 skips index 0, which is the program itself, and -1, which means absent. The folder is
    // the next argument only if it exists and doesn't start with '-'. So "--copia-di-sicurezza
    // --verifica" passes an empty folder and runs only the backup.
    if (at > 0) {
        const QString folder = at + 1 < arguments.size() && !arguments[at + 1].startsWith(u'-')
                                   ? arguments[at + 1]
                                   : QString();
        return backup(folder, now, out, err);
    }
    // Reached only without the backup switch: when both switches are given, the check never runs.
    if (arguments.indexOf(kCheck) > 0)
        return check(out, err);
    return std::nullopt;
}

} // namespace dossiera::ToolsCommands

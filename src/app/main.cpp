#include "app/AccessDialogLayout.h"
#include "app/ArchiveFolderSetup.h"
#include "app/CommandLine.h"
#include "app/Screens.h"
#include "app/Startup.h"
#include "backup/TfrmStrumenti.h"
#include "backup/ToolsCommands.h"
#include "platform/Platform.h"
#include "DossieraVersion.h"

#include <QApplication>
#include <QIcon>
#include <QSettings>
#include <QTextStream>

#include <cstdio>

namespace {

QStringList rawArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Help, version or a mistake in the options: said on the terminal.
int answer(const dossiera::CommandLine::Result &result)
{
    std::FILE *out = result.action == dossiera::CommandLine::Result::Action::Error ? stderr : stdout;
    std::fputs(result.text.toLocal8Bit().constData(), out);
    return result.exitCode();
}

void nameTheApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Dossiera"));
    QCoreApplication::setApplicationName(QStringLiteral("Dossiera"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(dossiera::kVersion));
}

// A backup or a check with no window, for a scheduled job: the archives'
// folder follows the same rule as a run with windows, but nothing is asked.
int runTool(int argc, char *argv[], const dossiera::CommandLine::Options &options)
{
    using dossiera::CommandLine::Options;
    QCoreApplication app(argc, argv);
    nameTheApplication();
    QTextStream out(stdout);
    QTextStream err(stderr);
    QSettings settings;
    QString problem;
    if (!dossiera::ArchiveFolderSetup::settle(dossiera::ArchiveFolderSetup::system(settings),
                                              options.archiveFolder, &problem)) {
        err << problem.replace(QStringLiteral("\n\r"), QStringLiteral("\n")) << '\n';
        return 1;
    }
    QStringList arguments{QCoreApplication::arguments().value(0)};
    if (options.tool == Options::Tool::Backup)
        arguments << QStringLiteral("--copia-di-sicurezza") << options.backupFolder;
    else
        arguments << QStringLiteral("--verifica");
    const QDateTime now(dossiera::Platform::clock().today(), dossiera::Platform::clock().now());
    return dossiera::ToolsCommands::run(arguments, now, out, err).value_or(1);
}

} // namespace

int main(int argc, char *argv[])
{
    using dossiera::CommandLine::Result;
    // --help and --version answer without a display.
    const Result early = dossiera::CommandLine::parse(rawArguments(argc, argv));
    if (early.action == Result::Action::Help || early.action == Result::Action::Version)
        return answer(early);
    if (early.action == Result::Action::Run && early.options.tool != dossiera::CommandLine::Options::Tool::None)
        return runTool(argc, argv, early.options);

    QApplication app(argc, argv);
    nameTheApplication();
    QApplication::setWindowIcon(QIcon(dossiera::AccessDialogLayout::programLogo(128)));
    // The program decides itself when it ends (start menu or login closed).
    QApplication::setQuitOnLastWindowClosed(false);
    // Italian formats and standard dialogs from the first window on.
    dossiera::Startup::prepareProcess();

    // Qt has taken its own options (-platform, -style, ...) out by now.
    const Result command = dossiera::CommandLine::parse(QCoreApplication::arguments());
    if (command.action != Result::Action::Run)
        return answer(command);

    QSettings settings;
    if (!dossiera::ArchiveFolderSetup::establish(dossiera::ArchiveFolderSetup::system(settings),
                                                 command.options.archiveFolder))
        return 0; // the user closed the program rather than choose a folder

    dossiera::Screens::createAll();
    QWidget *login = dossiera::Screens::find(QStringLiteral("frmPassword"));
    dossiera::Startup::exitWhenShownIfAsked(login);
    login->show();
    const int code = app.exec();
    dossiera::TfrmStrumenti::backupAtClose(); // at most once a day, as set on the tools screen
    dossiera::Screens::destroyAll();
    return code;
}

#include "app/ArchiveFolderSetup.h"
#include "app/CommandLine.h"
#include "app/Screens.h"
#include "app/Startup.h"
#include "DossieraVersion.h"

#include <QApplication>
#include <QIcon>
#include <QSettings>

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

} // namespace

int main(int argc, char *argv[])
{
    using dossiera::CommandLine::Result;
    // --help and --version answer without a display.
    const Result early = dossiera::CommandLine::parse(rawArguments(argc, argv));
    if (early.action == Result::Action::Help || early.action == Result::Action::Version)
        return answer(early);

    QApplication app(argc, argv);
    nameTheApplication();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/dossiera.svg")));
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
    dossiera::Screens::find(QStringLiteral("frmPassword"))->show();
    const int code = app.exec();
    dossiera::Screens::destroyAll();
    return code;
}

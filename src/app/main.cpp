#include "app/AccessDialogLayout.h"
#include "app/Screens.h"
#include "app/Startup.h"
#include "backup/TfrmStrumenti.h"
#include "backup/ToolsCommands.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = dossiera::ToolsCommands::run(argc, argv))
        return *status; // a tool ran from the command line, with no window
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dossiera"));
    QApplication::setWindowIcon(QIcon(dossiera::AccessDialogLayout::programLogo(128)));
    // The program decides itself when it ends (start menu or login closed).
    QApplication::setQuitOnLastWindowClosed(false);
    // Italian formats and standard dialogs from the first window on.
    dossiera::Startup::prepareProcess();

    dossiera::Screens::createAll();
    QWidget *login = dossiera::Screens::find(QStringLiteral("frmPassword"));
    dossiera::Startup::exitWhenShownIfAsked(login);
    login->show();
    const int code = app.exec();
    dossiera::TfrmStrumenti::backupAtClose(); // at most once a day, as set on the tools screen
    dossiera::Screens::destroyAll();
    return code;
}

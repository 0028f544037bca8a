#include "app/AccessDialogLayout.h"
#include "app/Screens.h"
#include "app/Startup.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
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
    dossiera::Screens::destroyAll();
    return code;
}

#include "app/Screens.h"

#include "ui/ScreenBase.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmCambiaPassword.h"
#include "app/TfrmInfo.h"
#include "app/TfrmPassword.h"
#include "cases/TfrmCartella.h"
#include "app/TfrmSplash.h"
#include "cases/TfrmDettagli.h"
#include "cases/TfrmPratica.h"
#include "cases/TfrmTrovaPratica.h"
#include "cases/TfrmUrgenti.h"
#include "checks/TfrmCarta.h"
#include "checks/TfrmCodFisc.h"
#include "checks/TfrmIban.h"
#include "checks/TfrmPartitaIva.h"
#include "clients/TfrmAllegaCartella.h"
#include "clients/TfrmClienti.h"
#include "clients/TfrmRicontatta.h"
#include "clients/TfrmTrovaClienti.h"
#include "diary/TfrmExpGiornaliere.h"
#include "diary/TfrmExpImminenti.h"
#include "diary/TfrmExpMensili.h"
#include "diary/TfrmScadenzario.h"
#include "diary/TfrmConfermati.h"
#include "diary/TfrmDaConfermare.h"
#include "diary/TfrmNonConfermati.h"
#include "diary/TfrmTrovaScadenzario.h"
#include "clients/TfrmExpClienti.h"
#include "cases/TfrmExpPratiche.h"
#include "diary/TfrmExpScadenzario.h"
#include "ui/TfrmGuida.h"

#include <QCoreApplication>
#include <QPointer>

#include <functional>
#include <vector>

namespace dossiera {

namespace {

std::vector<QPointer<QWidget>> g_screens;
int g_terminations = 0;

template <typename T>
std::function<QWidget *()> make()
{
    return [] { return new T; };
}

// The start-up order.
std::vector<std::function<QWidget *()>> factories()
{
    return {
        make<TfrmPassword>(),
        make<TfrmAvvio>(),
        make<TfrmAllegaCartella>(),
        make<TfrmCambiaPassword>(),
        make<TfrmCarta>(),
        make<TfrmCodFisc>(),
        make<TfrmGuida>(),
        make<TfrmIban>(),
        make<TfrmInfo>(),
        make<TfrmPartitaIva>(),
        make<TfrmSplash>(),
        make<TfrmExpClienti>(),
        make<TfrmRicontatta>(),
        make<TfrmClienti>(),
        make<TfrmTrovaClienti>(),
        make<TfrmPratica>(),
        make<TfrmTrovaPratica>(),
        make<TfrmUrgenti>(),
        make<TfrmExpPratiche>(),
        make<TfrmDettagli>(),
        make<TfrmScadenzario>(),
        make<TfrmExpImminenti>(),
        make<TfrmExpGiornaliere>(),
        make<TfrmExpMensili>(),
        make<TfrmExpScadenzario>(),
        make<TfrmConfermati>(),
        make<TfrmNonConfermati>(),
        make<TfrmTrovaScadenzario>(),
        make<TfrmDaConfermare>(),
        make<TfrmCartella>(),
    };
}

} // namespace

void Screens::createAll()
{
    destroyAll();
    ArchiveWindow::setHandBack([] { showStartMenu(); });
    for (const auto &create : factories())
        g_screens.emplace_back(create());
}

void Screens::destroyAll()
{
    // Later screens may refer to earlier ones: destroy in reverse order.
    for (auto it = g_screens.rbegin(); it != g_screens.rend(); ++it)
        delete it->data();
    g_screens.clear();
}

bool Screens::created()
{
    return !g_screens.empty();
}

QWidget *Screens::find(const QString &objectName)
{
    for (const auto &screen : g_screens) {
        if (screen && screen->objectName() == objectName)
            return screen;
    }
    return nullptr;
}

QStringList Screens::order()
{
    QStringList names;
    for (const auto &screen : g_screens)
        names << (screen ? screen->objectName() : QString());
    return names;
}

void Screens::showStartMenu()
{
    if (auto *menu = qobject_cast<TfrmAvvio *>(find(QStringLiteral("frmAvvio"))))
        menu->open();
}

void Screens::terminate()
{
    ++g_terminations;
    QCoreApplication::quit();
}

int Screens::terminations()
{
    return g_terminations;
}

} // namespace dossiera

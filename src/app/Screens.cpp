/*
 * Keeps a registry of the program's long-lived screens as a list of slots, each with a name, a
 * factory and a guarded pointer to the instance once built. createAll() fills the list in the
 * fixed order and builds only the first screen; find() and get() build any other screen lazily
 * through screenAt(), and destroyAll() deletes whatever was built, last first. A counter records
 * the calls to terminate() for tests.
 */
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
#include "storage/Formats.h"

#include <QCoreApplication>
#include <QPointer>

#include <functional>
#include <vector>

namespace dossiera {

namespace {

// One long-lived screen: its object name, how to build it, and the instance
// once built.
struct Slot {
    const char *name;
    std::function<QWidget *()> make;
    QPointer<QWidget> screen;
    // Set before the factory runs and never reset, so each slot is built at most once per
    // createAll().
    bool built = false;
};

std::vector<Slot> g_slots; // empty while the screens do not exist
bool g_destroying = false;  // nothing is built while the screens go
int g_terminations = 0;

template <typename T>
Slot slot(const char *name)
{
    // The screen is made with its default constructor; the registry decides when it is deleted.
    return {name, [] { return new T; }, {}, false};
}

// The fixed order of the screens.
std::vector<Slot> screenSlots()
{
    std::vector<Slot> all;
    all.reserve(30);
    all.push_back(slot<TfrmPassword>("frmPassword"));
    all.push_back(slot<TfrmAvvio>("frmAvvio"));
    all.push_back(slot<TfrmAllegaCartella>("frmAllegaCartella"));
    all.push_back(slot<TfrmCambiaPassword>("frmCambiaPassword"));
    all.push_back(slot<TfrmCarta>("frmCarta"));
    all.push_back(slot<TfrmCodFisc>("frmCodFisc"));
    all.push_back(slot<TfrmGuida>("frmGuida"));
    all.push_back(slot<TfrmIban>("frmIban"));
    all.push_back(slot<TfrmInfo>("frmInfo"));
    all.push_back(slot<TfrmPartitaIva>("frmPartitaIva"));
    all.push_back(slot<TfrmSplash>("frmSplash"));
    all.push_back(slot<TfrmExpClienti>("frmExpClienti"));
    all.push_back(slot<TfrmRicontatta>("frmRicontatta"));
    all.push_back(slot<TfrmClienti>("frmClienti"));
    all.push_back(slot<TfrmTrovaClienti>("frmTrovaClienti"));
    all.push_back(slot<TfrmPratica>("frmPratica"));
    all.push_back(slot<TfrmTrovaPratica>("frmTrovaPratica"));
    all.push_back(slot<TfrmUrgenti>("frmUrgenti"));
    all.push_back(slot<TfrmExpPratiche>("frmExpPratiche"));
    all.push_back(slot<TfrmDettagli>("frmDettagli"));
    all.push_back(slot<TfrmScadenzario>("frmScadenzario"));
    all.push_back(slot<TfrmExpImminenti>("frmExpImminenti"));
    all.push_back(slot<TfrmExpGiornaliere>("frmExpGiornaliere"));
    all.push_back(slot<TfrmExpMensili>("frmExpMensili"));
    all.push_back(slot<TfrmExpScadenzario>("frmExpScadenzario"));
    all.push_back(slot<TfrmConfermati>("frmConfermati"));
    all.push_back(slot<TfrmNonConfermati>("frmNonConfermati"));
    all.push_back(slot<TfrmTrovaScadenzario>("frmTrovaScadenzario"));
    all.push_back(slot<TfrmDaConfermare>("frmDaConfermare"));
    all.push_back(slot<TfrmCartella>("frmCartella"));
    return all;
}

// The screen of slot i, built on first need. A screen destroyed from outside
// is not built again: like any other pointer to it, the registry then
// answers null.
QWidget *screenAt(std::size_t i)
{
    // built is set first, so a request for the same screen made while it is being built gets null
    // instead of a second instance.
    if (!g_slots[i].built && !g_destroying) {
        g_slots[i].built = true;
        QWidget *screen = g_slots[i].make();
        // Debug builds check that the screen carries the slot's name, since find() looks screens
        // up by that name.
        Q_ASSERT_X(screen->objectName() == QLatin1StringView(g_slots[i].name), "Screens",
                   "a screen's object name differs from its place in the order");
        g_slots[i].screen = screen; // by index: building may have asked for others
    }
    return g_slots[i].screen;
}

} // namespace

void Screens::createAll()
{
    // A second call starts from scratch: every screen built before is deleted first.
    destroyAll();
    // The formats hold from start-up, whichever screen is built first.
    Formats::applyProcessFormats();
    ArchiveWindow::setHandBack([] { showStartMenu(); });
    g_slots = screenSlots();
    // Only slot 0, frmPassword, is built now.
    screenAt(0); // the main window
}

void Screens::destroyAll()
{
    // Later screens may refer to earlier ones: destroy in reverse order.
    g_destroying = true;
    for (auto it = g_slots.rbegin(); it != g_slots.rend(); ++it)
        delete it->screen.data();
    // Leaves created() false and find() answering null until createAll() runs again.
    g_slots.clear();
    // g_destroying is on while the destructors run, so a destructor that calls find() cannot build
    // a new screen.
    g_destroying = false;
}

bool Screens::created()
{
    return !g_slots.empty();
}

QWidget *Screens::find(const QString &objectName)
{
    for (std::size_t i = 0; i < g_slots.size(); ++i) {
        // A linear search over the slot names; the first call for a name builds its screen.
        if (objectName == QLatin1StringView(g_slots[i].name))
            return screenAt(i);
    }
    return nullptr;
}

QStringList Screens::order()
{
    QStringList names;
    for (const Slot &s : g_slots)
        names << QString::fromLatin1(s.name);
    return names;
}

QStringList Screens::built()
{
    QStringList names;
    for (const Slot &s : g_slots) {
        // built stays true after a screen is destroyed from outside, so such a screen is still
        // listed.
        if (s.built)
            names << QString::fromLatin1(s.name);
    }
    return names;
}

void Screens::showStartMenu()
{
    // Does nothing when the screens do not exist or frmAvvio is not a TfrmAvvio.
    if (auto *menu = qobject_cast<TfrmAvvio *>(find(QStringLiteral("frmAvvio"))))
        menu->open();
}

void Screens::terminate()
{
    ++g_terminations;
    // quit() takes effect once control returns to the event loop; the counter is raised even when
    // no loop is running.
    QCoreApplication::quit();
}

int Screens::terminations()
{
    return g_terminations;
}

} // namespace dossiera

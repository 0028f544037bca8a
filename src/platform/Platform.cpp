/*
 * Keeps, for each platform service, the object tests installed or else a Qt default created on
 * first use. Each accessor checks the installed pointer first, so installing null brings the
 * default back. The alert sound has its own pair of pointers instead of a Slot.
 */
#include "platform/Platform.h"

#include "platform/QtPlatform.h"

namespace dossiera {

namespace {

// The defaults are created on first use, after QApplication exists.
template <typename Service, typename Default>
struct Slot {
    Service *installed = nullptr;
    Service &get()
    {
        if (installed)
            return *installed;
        // One static per Slot instantiation, built the first time get() runs with nothing
        // installed and destroyed at program exit.
        static Default fallback;
        return fallback;
    }
};

Slot<Messages, QtMessages> g_messages;
Slot<Shell, QtShell> g_shell;
Slot<FileDialogs, QtFileDialogs> g_fileDialogs;
Slot<FolderDialogs, QtFolderDialogs> g_folderDialogs;
Slot<Clock, SystemClock> g_clock;
Slot<PrintDialogs, QtPrintDialogs> g_printDialogs;

// The player must not outlive QApplication, so it is not a function static.
AlertSound *g_sound = nullptr;
QtAlertSound *g_defaultSound = nullptr;

} // namespace

Messages &Platform::messages() { return g_messages.get(); }
Shell &Platform::shell() { return g_shell.get(); }
FileDialogs &Platform::fileDialogs() { return g_fileDialogs.get(); }
FolderDialogs &Platform::folderDialogs() { return g_folderDialogs.get(); }
Clock &Platform::clock() { return g_clock.get(); }
PrintDialogs &Platform::printDialogs() { return g_printDialogs.get(); }

AlertSound &Platform::sound()
{
    if (g_sound)
        return *g_sound;
    // Created once; a fake installed and later removed with null leaves this default to be reused
    // by the next call.
    if (!g_defaultSound)
        g_defaultSound = new QtAlertSound; // parented to the application object
    return *g_defaultSound;
}

void Platform::install(Messages *m) { g_messages.installed = m; }
void Platform::install(Shell *s) { g_shell.installed = s; }
void Platform::install(FileDialogs *f) { g_fileDialogs.installed = f; }
void Platform::install(FolderDialogs *f) { g_folderDialogs.installed = f; }
void Platform::install(Clock *c) { g_clock.installed = c; }
void Platform::install(AlertSound *a) { g_sound = a; }
void Platform::install(PrintDialogs *p) { g_printDialogs.installed = p; }

} // namespace dossiera

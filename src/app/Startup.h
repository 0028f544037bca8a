#pragma once
// What the process sets up before its first window: the Italian locale with
// the program's formats, and Qt's own Italian texts for the standard buttons
// and dialogs ("Annulla", "Sì", "Stampa", ...).

class QWidget;

namespace dossiera::Startup {

// Needs the application object. Safe to call more than once. False when
// Qt's Italian texts could not be loaded (the dialogs then speak English).
bool prepareProcess();

// For measuring the start-up (bench/bench_startup): when the environment
// holds DOSSIERA_EXIT_WHEN_SHOWN=1, the program writes "shown" on its
// standard output as soon as `window` has been painted for the first time,
// and then ends. Without the variable this does nothing.
void exitWhenShownIfAsked(QWidget *window);

} // namespace dossiera::Startup

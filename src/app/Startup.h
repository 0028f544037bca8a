#pragma once
// What the process sets up before its first window: the Italian locale with
// the program's formats, and Qt's own Italian texts for the standard buttons
// and dialogs ("Annulla", "Sì", "Stampa", ...).

#include <QStringList>

class QTranslator;
class QWidget;

namespace dossiera::Startup {

// Where Qt's Italian texts (qtbase_it.qm) are looked for, in order: Qt's own
// translations folder (the system's, made for its Qt), then the copy that
// travels with the program (next to the executable, or in the installed
// program's data folder).
QStringList qtTranslationFolders();

// Loads qtbase_it.qm into `translator` from the first of `folders` that has
// it; false when none has.
bool loadQtTranslations(QTranslator &translator, const QStringList &folders);

// Needs the application object. Safe to call more than once. False when
// Qt's Italian texts could not be loaded: the process then says so on its
// error output, naming the folders it looked in, and the standard dialogs
// speak English.
bool prepareProcess();

// For measuring the start-up (bench/bench_startup): when the environment
// holds DOSSIERA_EXIT_WHEN_SHOWN=1, the program writes "shown" on its
// standard output as soon as `window` has been painted for the first time,
// and then ends. Without the variable this does nothing.
void exitWhenShownIfAsked(QWidget *window);

} // namespace dossiera::Startup

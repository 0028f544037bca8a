#pragma once
// What the process sets up before its first window: the Italian locale with
// the program's formats, and Qt's own Italian texts for the standard buttons
// and dialogs ("Annulla", "Sì", "Stampa", ...).

namespace dossiera::Startup {

// Needs the application object. Safe to call more than once. False when
// Qt's Italian texts could not be loaded (the dialogs then speak English).
bool prepareProcess();

} // namespace dossiera::Startup

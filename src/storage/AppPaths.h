#pragma once
// Where the program keeps its files. Two folders:
// - the archives' folder (cartella degli archivi): every file the program
//   writes or the office owns (record files, year files, password file,
//   attachments, case folders, exports). Chosen at start-up by the rule in
//   storage/ArchiveFolder; tests point it at a temporary folder.
// - the program's data folder: the read-only files that come with the
//   program (manual, alert sound, the first-access password file, Qt's
//   Italian texts). share/dossiera beside the executable's bin/ when the
//   program is installed, the executable's own folder otherwise.

#include <QString>

namespace dossiera::AppPaths {

// The archives' folder, ending with '/'. Until one is set, the folder of the
// executable.
QString dataDir();
// dataDir() + name.
QString file(const QString &name);
// Sets the archives' folder (an empty text restores the executable's folder).
void setDataDir(const QString &folder);

// The folder of the executable, without a trailing '/'.
QString programDir();
// The installed layout's data folder, "<prefix>/share/dossiera" for a program
// in "<prefix>/bin"; empty when the program does not run from one.
QString installedDataDir();
// The program's read-only files, ending with '/': the installed layout's
// folder when there is one, the executable's folder otherwise.
QString programDataDir();
// programDataDir() + name.
QString programFile(const QString &name);
// Overrides programDataDir() (an empty text restores the rule above).
void setProgramDataDir(const QString &folder);

// A read-only file the office may replace with its own: the copy in the
// archives' folder when there is one, the program's otherwise.
QString ownOrProgramFile(const QString &name);

} // namespace dossiera::AppPaths

#pragma once
// Puts the archives' folder rule (storage/ArchiveFolder) in force: at
// start-up it asks the folder at the first start of an installed program,
// refuses a folder that cannot be used and offers to choose another or to
// close, remembers the office's choice, and later lets the start menu change
// it. The first-access password file is placed in a folder that has none.

#include "storage/ArchiveFolder.h"

#include <QString>

class QSettings;
class QWidget;

namespace dossiera::ArchiveFolderSetup {

struct Environment {
    QString programDir;
    bool installedLayout = false;   // the program runs from bin/ beside share/dossiera
    QString documentsFolder;
    ArchiveFolder::FolderProbe probe;
    QSettings *settings = nullptr;  // where the office's choice is remembered
};

// The running program's environment; `settings` must outlive its use.
Environment system(QSettings &settings);

// The settings key that holds the chosen folder.
QString settingsKey();

// Sets AppPaths' archives' folder for this run. False when the user chose to
// close the program instead (nothing has been written then).
bool establish(const Environment &environment, const QString &commandLineFolder);

// The same rule for a run with no window (the command-line tools): nothing
// is asked; false with the reason in `problem` when no usable folder is
// known.
bool settle(const Environment &environment, const QString &commandLineFolder, QString *problem);

// Whether the office chooses the folder (an installed program): the start
// menu offers its command only then.
bool choosable();

// The start menu's command: the user picks another folder, which is checked,
// remembered and used from now on. False when nothing changed.
bool change(QWidget *parent);

// Forgets the environment given to establish() (tests).
void reset();

} // namespace dossiera::ArchiveFolderSetup

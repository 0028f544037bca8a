#pragma once
// The rule that decides the archives' folder (cartella degli archivi) at
// start-up:
// - a folder given with --cartella, for that run only;
// - a program that runs from a folder it can write and that is not an
//   installed layout (portable use, a copied folder, the build folder): its
//   own folder, as always;
// - an installed program: the folder the office chose, remembered between
//   runs; at the first start none is known yet and the user is asked.
// A chosen folder that is missing or cannot be written is never replaced by
// another one silently: the office's records would split between two places.

#include <QString>

#include <functional>

namespace dossiera::ArchiveFolder {

enum class FolderState { Usable, Missing, ReadOnly };
// Tells whether a folder exists and a file can be created in it.
using FolderProbe = std::function<FolderState(const QString &folder)>;
// The real probe: the folder exists and a scratch file can be created and
// removed there (so a read-only mount is caught also for root).
FolderState probe(const QString &folder);

struct Situation {
    QString programDir;
    bool installed = false;      // installed layout, or a program folder that cannot be written
    QString commandLineFolder;   // --cartella, empty when not given
    QString rememberedFolder;    // the office's choice, empty when none yet
};

enum class Source { CommandLine, ProgramFolder, Remembered, FirstStart };

struct Decision {
    Source source;
    QString folder; // empty for FirstStart
};

Decision decide(const Situation &situation);

// Whether the program counts as installed: it runs from an installed layout
// (its data folder under share/), or it cannot write its own folder.
bool isInstalled(bool installedLayout, FolderState programFolder);

// The folder offered at the first start: "Dossiera" in the documents folder.
QString suggestedFolder(const QString &documentsFolder);

// What is wrong with a folder that cannot be used, naming it.
QString problemText(const QString &folder, FolderState state);
// The message for a chosen folder that cannot be used, naming it and asking
// whether to choose another one (No closes the program).
QString unusableMessage(const QString &folder, FolderState state);

} // namespace dossiera::ArchiveFolder

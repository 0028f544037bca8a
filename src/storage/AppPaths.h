#pragma once
// Where the program keeps its files: the folder of the executable. Tests
// point it at a temporary folder.

#include <QString>

namespace dossiera::AppPaths {

// The data folder, ending with '/'.
QString dataDir();
// dataDir() + name.
QString file(const QString &name);
// Overrides the data folder (an empty text restores the executable's folder).
void setDataDir(const QString &folder);

} // namespace dossiera::AppPaths

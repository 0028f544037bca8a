#pragma once
// Folders next to the executable that the program creates on demand (the
// attachments folder, the case folders).

#include <QString>

namespace dossiera {

// Creates the folder with any missing parent. True when the folder exists
// afterwards (an existing folder and its contents are left alone); false
// when it cannot be created, for example in a read-only program folder or
// where a file of that name is in the way.
bool makeFolder(const QString &path);

} // namespace dossiera

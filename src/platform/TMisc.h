#pragma once
// Hands a file, folder, web address or mailto: link to the desktop's open
// operation; false when the desktop could not open it (most callers do not
// look).

#include <QString>

namespace dossiera {

class TMisc {
public:
    static bool Open(const QString &sCommand);
};

} // namespace dossiera

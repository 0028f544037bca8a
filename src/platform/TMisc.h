#pragma once
// Hands a file, folder, web address or mailto: link to the desktop's open
// operation. Whether it succeeded is not looked at.

#include <QString>

namespace dossiera {

class TMisc {
public:
    static void Open(const QString &sCommand);
};

} // namespace dossiera

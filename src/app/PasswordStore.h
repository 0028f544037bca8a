#pragma once
// The password file "unins000.dll" next to the executable: an INI text with
// the scrambled password as key "Valore" of section "Accesso".

#include <QString>

namespace dossiera {

class PasswordStore {
public:
    static QString fileName();
    // The stored value; a missing file, section or key gives the empty text.
    static QString read();
    // The same, from the bytes of a password file.
    static QString valueIn(const QByteArray &fileBytes);
    // Writes the value, creating the file, section or key when missing, and
    // keeping the rest of the file. The file is replaced whole or not at all,
    // keeping its mode; false when it cannot be written (a read-only file
    // included), and the file is then left as it is.
    static bool write(const QString &value);
};

} // namespace dossiera

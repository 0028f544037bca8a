#include "app/LoginRules.h"

#include "app/Crypt.h"
#include "app/PasswordStore.h"
#include "storage/Text.h"

namespace dossiera::LoginRules {

QString normalised(const QString &typed)
{
    // The scrambling keeps one byte per character: take the code-page byte of
    // each character, so that a password with, say, "€" still matches after
    // it has been stored.
    return QString::fromLatin1(Text::toAnsi(Text::trimmed(Text::upperAZ(typed))));
}

std::optional<QString> storedPassword()
{
    const std::optional<QString> decoded = CryptDecode(PasswordStore::read());
    if (!decoded)
        return std::nullopt;
    return Text::trimmed(*decoded);
}

} // namespace dossiera::LoginRules

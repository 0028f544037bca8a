#pragma once
// How a typed password is compared with the stored one: letter case a-z and
// blanks at the ends never matter.

#include <QString>

#include <optional>

namespace dossiera::LoginRules {

// The typed password in the form it is stored and compared in.
QString normalised(const QString &typed);

// The current password read from the password file (empty when there is
// none); nothing when the stored value is damaged.
std::optional<QString> storedPassword();

} // namespace dossiera::LoginRules

#pragma once
// Scrambling of the stored password: each character becomes two upper-case
// hexadecimal digits, XOR-ed with a running 16-bit key.

#include <QString>

#include <optional>

namespace dossiera {

QString CryptEncode(const QString &plain);
// Nothing when the text holds a character that is not a hexadecimal digit.
// A last odd digit is ignored.
std::optional<QString> CryptDecode(const QString &hex);

} // namespace dossiera

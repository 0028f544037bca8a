#pragma once
// Text helpers shared by the whole program: the Windows-1252 code page of the
// record files and spreadsheets, letter case changes that touch only a-z, and
// the trimming rule of stored fields.

#include <QByteArray>
#include <QString>

#include <optional>

namespace dossiera::Text {

// Windows-1252 bytes of the text. A character the code page cannot hold is
// stored as its closest plain letter (its canonical decomposition without
// combining marks, so ā becomes a), or '?' where there is none.
QByteArray toAnsi(const QString &text);
// The Windows-1252 bytes of the text, or nothing when one of its characters
// has no byte of its own in the code page (no best fit).
std::optional<QByteArray> toAnsiExact(const QString &text);
QString fromAnsi(const QByteArray &bytes);
// The Windows-1252 byte of one UTF-16 unit, or -1 when the code page has none.
int ansiByte(char16_t c);
QString fromAnsi(const char *data, qsizetype size);

// Upper- and lower-casing that change only the letters a to z.
QString upperAZ(const QString &text);
QString lowerAZ(const QString &text);
QByteArray lowerAZ(const QByteArray &bytes);

// Removes blanks and control characters (codes up to 32) at both ends.
QString trimmed(const QString &text);

} // namespace dossiera::Text

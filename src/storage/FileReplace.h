#pragma once
// Replaces a small file whole or not at all: the new contents go to a
// temporary file beside it, are made durable, and take the old file's place
// in one rename. Used for the settings files; the record files are updated
// in place instead.

#include <QByteArray>
#include <QString>

namespace dossiera {

// False when the file could not be replaced; the old one is then untouched.
bool replaceFile(const QString &path, const QByteArray &contents);

} // namespace dossiera

#pragma once
// Replaces a file whole or not at all: the new contents go to a temporary
// file beside it, are made durable, and take the old file's place in one
// rename. Used for the settings files and the attached documents; the record
// files are updated in place instead.

#include <QByteArray>
#include <QString>

namespace dossiera {

// False when the file could not be replaced; the old one is then untouched.
bool replaceFile(const QString &path, const QByteArray &contents);

// Copies source over target (which may exist) through a temporary file in
// target's folder. False when the source cannot be read or the copy cannot
// be completed (disk full, no write permission); an existing target is then
// untouched and no temporary file is left behind.
bool copyFile(const QString &source, const QString &target);

} // namespace dossiera

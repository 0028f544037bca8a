#pragma once
// How a text handed to the shell becomes an address: the caller's enclosing
// double quotes are removed, a path becomes a file URL (a relative one taken
// from the program's folder, never from the current directory), and the
// fields of a mailto: link are percent-encoded. Nothing ever goes through a
// command interpreter.

#include <QString>
#include <QUrl>

namespace dossiera::ShellTarget {

// `baseFolder` is the folder a relative path is taken from.
QUrl toUrl(const QString &command, const QString &baseFolder);

} // namespace dossiera::ShellTarget

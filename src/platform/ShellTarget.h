#pragma once
// How a text handed to the shell becomes an address: the caller's enclosing
// double quotes are removed, a path becomes a file URL, and the subject and
// body of a mailto: link are percent-encoded. Nothing ever goes through a
// command interpreter.

#include <QString>
#include <QUrl>

namespace dossiera::ShellTarget {

QUrl toUrl(const QString &command);

} // namespace dossiera::ShellTarget

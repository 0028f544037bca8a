#pragma once
// The tools from the command line, for a scheduled job with no window:
//
//   dossiera --copia-di-sicurezza [CARTELLA]   a backup into CARTELLA (or the
//                                              folder of the automatic ones),
//                                              keeping the newest as set
//   dossiera --verifica                        the check of the archives
//
// Exit status 0 on success (for the check: every file sound), 1 otherwise,
// with an Italian message on the error output.

#include <QDateTime>
#include <QStringList>

#include <optional>

class QTextStream;

namespace dossiera::ToolsCommands {

// Nothing when the arguments name no tool; otherwise the exit status.
// arguments[0] is the program; the archives' folder is already in force;
// `now` names a backup.
std::optional<int> run(const QStringList &arguments, const QDateTime &now, QTextStream &out, QTextStream &err);

} // namespace dossiera::ToolsCommands

#pragma once
// The folder of a stored case: "Pratica_" followed by the case's position in
// "Pratiche.pro", next to the executable, so that copying the program's
// folder backs up every case folder too. Records are never deleted or moved,
// so a case keeps its folder for ever; nothing about it is stored in the
// record.

#include <QString>

namespace dossiera::CaseFolder {

// The folder of the case whose position label reads `position` (trimmed,
// a whole number from 1 up, written without leading zeros). Empty when the
// text is no position.
QString path(const QString &position);

} // namespace dossiera::CaseFolder

#pragma once
// The help topic of an archive export screen: every archive's export works
// the same way, only the title and what is exported differ.

#include "ui/HelpTopic.h"

namespace dossiera::ExportHelp {

// records: what the file receives ("tutte le pratiche in archivio").
HelpTopic exportTopic(const QString &title, const QString &records);

} // namespace dossiera::ExportHelp

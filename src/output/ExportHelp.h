#pragma once
// The help topics of the three archive export screens.

#include "ui/HelpTopic.h"

namespace dossiera::ExportHelp {

HelpTopic clientsTopic();
HelpTopic casesTopic();
HelpTopic diaryTopic();

} // namespace dossiera::ExportHelp

#pragma once
// The help topic of the tools screen: backups, restore and the check.

#include "ui/HelpTopic.h"

namespace dossiera::ToolsHelp {

HelpTopic topic();

} // namespace dossiera::ToolsHelp

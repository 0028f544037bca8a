#pragma once
// The help topic of the client registry window.

#include "ui/HelpTopic.h"

namespace dossiera::ClientHelp {

HelpTopic topic();

} // namespace dossiera::ClientHelp

#pragma once
// The help topic of the client registry window.

#include "ui/HelpTopic.h"

namespace dossiera::ClientHelp {

HelpTopic topic();
// The help of the archive's export screen.
HelpTopic exportTopic();

} // namespace dossiera::ClientHelp

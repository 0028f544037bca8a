#pragma once
// The help topic of the case archive window.

#include "ui/HelpTopic.h"

namespace dossiera::CaseHelp {

HelpTopic topic();
// The help of the archive's export screen.
HelpTopic exportTopic();

} // namespace dossiera::CaseHelp

#pragma once
// The help topic of the case archive window.

#include "ui/HelpTopic.h"

namespace dossiera::CaseHelp {

HelpTopic topic();

} // namespace dossiera::CaseHelp

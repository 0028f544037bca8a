#pragma once
// The general help topic of the start menu: the whole program at a glance.

#include "ui/HelpTopic.h"

namespace dossiera::GeneralHelp {

HelpTopic topic();

} // namespace dossiera::GeneralHelp

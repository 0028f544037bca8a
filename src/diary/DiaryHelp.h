#pragma once
// The help topics of the diary: the diary window, and the imminent, daily
// and monthly lists (one topic for the three).

#include "ui/HelpTopic.h"

namespace dossiera::DiaryHelp {

HelpTopic topic();
HelpTopic listsTopic();
// The help of the archive's export screen.
HelpTopic exportTopic();

} // namespace dossiera::DiaryHelp

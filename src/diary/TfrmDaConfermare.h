#pragma once
// The appointments still to be confirmed.

#include "diary/FlaggedDeadlinesDialog.h"

namespace dossiera {

class TfrmDaConfermare : public FlaggedDeadlinesDialog {
    Q_OBJECT
public:
    explicit TfrmDaConfermare(QWidget *owner = nullptr);
};

} // namespace dossiera

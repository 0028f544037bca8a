#pragma once
// The payments still to make (the flag "Pagamento effettuato" unticked), whether due or not.

#include "diary/FlaggedDeadlinesDialog.h"

namespace dossiera {

class TfrmConfermati : public FlaggedDeadlinesDialog {
    Q_OBJECT
public:
    explicit TfrmConfermati(QWidget *owner = nullptr);
};

} // namespace dossiera

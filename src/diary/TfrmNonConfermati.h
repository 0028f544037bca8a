#pragma once
// The payments made (the flag "Pagamento effettuato" ticked).

#include "diary/FlaggedDeadlinesDialog.h"

namespace dossiera {

class TfrmNonConfermati : public FlaggedDeadlinesDialog {
    Q_OBJECT
public:
    explicit TfrmNonConfermati(QWidget *owner = nullptr);
};

} // namespace dossiera

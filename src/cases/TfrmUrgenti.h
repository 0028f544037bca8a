#pragma once
// The urgent cases: every case whose urgent flag is set, one summary row
// each, sorted by the row. A double click puts the case on the case window.

#include "ui/RecordListDialog.h"

namespace dossiera {

class TfrmUrgenti : public RecordListDialog {
    Q_OBJECT
public:
    explicit TfrmUrgenti(QWidget *owner = nullptr);

protected:
    void firstShown() override;
};

} // namespace dossiera

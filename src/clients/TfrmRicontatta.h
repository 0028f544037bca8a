#pragma once
// The clients to recontact: every client whose "Da ricontattare" flag is
// set, with the pending matters of each, in file order. A double click puts
// the client on the client window.

#include "ui/RecordListDialog.h"

namespace dossiera {

class TfrmRicontatta : public RecordListDialog {
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget *owner = nullptr);

protected:
    void firstShown() override;
};

} // namespace dossiera

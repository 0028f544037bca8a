#pragma once
// The deadlines of the day selected in the diary's calendar, in
// chronological order.

#include "diary/DeadlineListDialog.h"

namespace dossiera {

class TfrmExpGiornaliere : public DeadlineListDialog {
    Q_OBJECT
public:
    explicit TfrmExpGiornaliere(QWidget *parent = nullptr);

protected:
    DeadlineList::Result collect() const override;
};

} // namespace dossiera

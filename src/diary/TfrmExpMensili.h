#pragma once
// The deadlines of the month selected in the diary's calendar, in
// chronological order.

#include "diary/DeadlineListDialog.h"

namespace dossiera {

class TfrmExpMensili : public DeadlineListDialog {
    Q_OBJECT
public:
    explicit TfrmExpMensili(QWidget *parent = nullptr);

protected:
    DeadlineList::Result collect() const override;
};

} // namespace dossiera

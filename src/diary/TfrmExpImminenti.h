#pragma once
// The deadlines of the current year that are imminent today, in
// chronological order.

#include "diary/DeadlineListDialog.h"

namespace dossiera {

class TfrmExpImminenti : public DeadlineListDialog {
    Q_OBJECT
public:
    explicit TfrmExpImminenti(QWidget *parent = nullptr);

protected:
    DeadlineList::Result collect() const override;
};

} // namespace dossiera

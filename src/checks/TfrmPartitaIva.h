#pragma once

#include "checks/CheckDialog.h"

namespace dossiera {

// The VAT number check (frmPartitaIva): tells whether a partita IVA carries
// the right check digit and, when it does, names the VAT office that issued it.
class TfrmPartitaIva : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget *parent = nullptr);

protected:
    void check() override;
};

} // namespace dossiera

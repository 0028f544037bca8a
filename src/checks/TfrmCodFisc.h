#pragma once

#include "checks/CheckDialog.h"

namespace dossiera {

// The tax code check (frmCodFisc): tells whether a codice fiscale carries
// the right check character.
class TfrmCodFisc : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget *parent = nullptr);

protected:
    void check() override;
};

} // namespace dossiera

#pragma once

#include "checks/CheckDialog.h"

namespace dossiera {

// The IBAN check (frmIban): the ISO 13616 remainder of an IBAN of 27
// characters.
class TfrmIban : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmIban(QWidget *parent = nullptr);

protected:
    void check() override;
};

} // namespace dossiera

#pragma once

#include "checks/CheckDialog.h"

namespace dossiera {

// The credit card check (frmCarta): the Luhn checksum of a card number and
// the card type named by its first digits.
class TfrmCarta : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget *parent = nullptr);

protected:
    void check() override;
};

} // namespace dossiera

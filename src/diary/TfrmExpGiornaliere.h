#pragma once

#include "app/ScreenBase.h"

namespace dossiera {

class TfrmExpGiornaliere : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmExpGiornaliere(QWidget *parent = nullptr);
};

} // namespace dossiera

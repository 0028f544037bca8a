#pragma once

#include "app/ScreenBase.h"

namespace dossiera {

class TfrmCarta : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget *parent = nullptr);
};

} // namespace dossiera

#pragma once

#include "app/ScreenBase.h"

namespace dossiera {

class TfrmCodFisc : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget *parent = nullptr);
};

} // namespace dossiera

#pragma once

#include "app/ScreenBase.h"

namespace dossiera {

class TfrmPartitaIva : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget *parent = nullptr);
};

} // namespace dossiera

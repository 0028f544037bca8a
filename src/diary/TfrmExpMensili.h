#pragma once

#include "app/ScreenBase.h"

namespace dossiera {

class TfrmExpMensili : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmExpMensili(QWidget *parent = nullptr);
};

} // namespace dossiera

#pragma once

#include "app/ScreenBase.h"

namespace dossiera {

class TfrmPassword : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget *parent = nullptr);
};

} // namespace dossiera

#pragma once

#include "app/ScreenBase.h"

namespace dossiera {

class TfrmCambiaPassword : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget *parent = nullptr);
};

} // namespace dossiera

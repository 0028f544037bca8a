#pragma once

#include "app/ScreenBase.h"

namespace dossiera {

class TfrmDettagli : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmDettagli(QWidget *parent = nullptr);
};

} // namespace dossiera

#pragma once

#include "app/ScreenBase.h"

namespace dossiera {

class TfrmIban : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmIban(QWidget *parent = nullptr);
};

} // namespace dossiera

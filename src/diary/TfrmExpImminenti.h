#pragma once

#include "app/ScreenBase.h"

namespace dossiera {

class TfrmExpImminenti : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmExpImminenti(QWidget *parent = nullptr);
};

} // namespace dossiera

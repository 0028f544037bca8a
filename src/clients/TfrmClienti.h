#pragma once

#include "app/ScreenBase.h"

namespace dossiera {

class TfrmClienti : public ArchiveWindow {
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget *parent = nullptr);
};

} // namespace dossiera

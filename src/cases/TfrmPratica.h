#pragma once

#include "app/ScreenBase.h"

namespace dossiera {

class TfrmPratica : public ArchiveWindow {
    Q_OBJECT
public:
    explicit TfrmPratica(QWidget *parent = nullptr);
};

} // namespace dossiera

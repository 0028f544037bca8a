#pragma once

#include "app/ScreenBase.h"

namespace dossiera {

class TfrmScadenzario : public ArchiveWindow {
    Q_OBJECT
public:
    explicit TfrmScadenzario(QWidget *parent = nullptr);
};

} // namespace dossiera

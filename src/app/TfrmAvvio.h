#pragma once

#include "app/ScreenBase.h"

namespace dossiera {

class TfrmAvvio : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget *parent = nullptr);
    void open() { showMaximized(); }
};

} // namespace dossiera

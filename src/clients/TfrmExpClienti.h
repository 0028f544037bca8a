#pragma once
// The client archive in a grid, one record per row, written to "Clienti.xls".

#include "output/ArchiveExportDialog.h"

namespace dossiera {

class TfrmExpClienti : public ArchiveExportDialog {
    Q_OBJECT
public:
    explicit TfrmExpClienti(QWidget *parent = nullptr);

protected:
    QString archiveFileName() const override;
};

} // namespace dossiera

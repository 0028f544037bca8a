#pragma once
// The case archive in a grid, one record per row, written to "Pratiche.xls".

#include "output/ArchiveExportDialog.h"

namespace dossiera {

class TfrmExpPratiche : public ArchiveExportDialog {
    Q_OBJECT
public:
    explicit TfrmExpPratiche(QWidget *parent = nullptr);

protected:
    QString archiveFileName() const override;
};

} // namespace dossiera

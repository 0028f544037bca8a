#pragma once
// What the three archive export screens have in common: the whole archive
// read into the grid when the dialog is shown (file order, numbered from 1),
// some columns open to typing, and the export of the grid to the archive's
// spreadsheet file. Nothing is ever written back to the archive.

#include "ui/GridDialog.h"
#include "output/ArchiveGrids.h"
#include "output/Spreadsheet.h"

namespace dossiera {

class TextGridModel;

class ArchiveExportDialog : public GridDialog {
    Q_OBJECT
public:
    TextGridModel *model() const { return m_model; }

    void cmdEsportaClick();

protected:
    ArchiveExportDialog(QWidget *owner, const QString &objectName, const QString &caption,
                        const ArchiveGrids::Definition &definition, const Spreadsheet::Sheet &sheet);

    // The archive, a name inside the data folder; empty when there is none.
    virtual QString archiveFileName() const = 0;

    void showEvent(QShowEvent *event) override;

private:
    const ArchiveGrids::Definition &m_definition;
    const Spreadsheet::Sheet &m_sheet;
    TextGridModel *m_model = nullptr;
    bool m_filled = false;
};

} // namespace dossiera

/*
 * Shows an archive as an editable text grid and exports that grid to a spreadsheet. The definition
 * and sheet are held by reference, so they must outlive the dialog. The first programmatic show
 * loads the archive named by the subclass into the model. The export button first commits any open
 * cell editor, then passes the grid rows to ExportProcedure.
 */
#include "output/ArchiveExportDialog.h"

#include "output/ExportProcedure.h"
#include "output/TextGridModel.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QShowEvent>
#include <QTableView>
#include <QToolButton>

namespace dossiera {

namespace {
constexpr int kNumberWidth = 44;
constexpr int kColumnWidth = 130;
}

ArchiveExportDialog::ArchiveExportDialog(QWidget *owner, const QString &objectName, const QString &caption,
                                         const ArchiveGrids::Definition &definition,
                                         const Spreadsheet::Sheet &sheet)
    : GridDialog(owner, objectName, caption), m_definition(definition), m_sheet(sheet)
{
    m_model = new TextGridModel(definition, this);
    // One width per definition column plus a leading column, narrowed next; three columns give
    // {44, 130, 130, 130}.
    QList<int> widths(int(definition.columns.size()) + 1, kColumnWidth);
    widths[0] = kNumberWidth;
    setGridModel(m_model, widths);
    grid()->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed);
    connect(exportButton(), &QToolButton::clicked, this, &ArchiveExportDialog::cmdEsportaClick);
}

void ArchiveExportDialog::showEvent(QShowEvent *event)
{
    GridDialog::showEvent(event);
    // Spontaneous shows come from the window system, for example restoring a minimised window, and
    // m_filled is set before loading. Together these mean a reshow never reloads the archive over
    // typed cells, and a missing archive is not retried.
    if (m_filled || event->spontaneous())
        return;
    m_filled = true;
    const QString fileName = archiveFileName();
    if (!fileName.isEmpty())
        m_model->setGrid(ArchiveGrids::load(fileName, m_definition));
}

void ArchiveExportDialog::cmdEsportaClick()
{
    // A cell still being typed into counts as typed.
    QWidget *editor = QApplication::focusWidget();
    // Only a widget inside the grid, not the grid itself, counts as a cell editor. commitData
    // writes its text into the model before closeEditor removes it.
    if (editor && editor != grid() && grid()->isAncestorOf(editor)) {
        emit grid()->itemDelegate()->commitData(editor);
        emit grid()->itemDelegate()->closeEditor(editor);
    }
    const TextGrid &rows = m_model->grid();
    ExportProcedure::run(this, m_sheet, rows.rowCount(), Spreadsheet::rowsOf(rows));
}

} // namespace dossiera

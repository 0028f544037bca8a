#include "diary/DeadlineListDialog.h"

#include "diary/DeadlineTableModel.h"
#include "diary/DiaryHelp.h"
#include "diary/TfrmScadenzario.h"
#include "output/ExportProcedure.h"
#include "platform/Platform.h"

#include <QShowEvent>
#include <QToolButton>

namespace dossiera {

namespace {

// Column widths in pixels, chosen for the usual length of each column.
const QList<int> kWidths = {
    44, 96, 118, 190, 140, 160, 240, 120, 100, 96, 96, 130, 170, 240, 170, 110, 140, 170, 150, 220, 110,
};

} // namespace

DeadlineListDialog::DeadlineListDialog(QWidget *owner, const QString &objectName,
                                       const QString &caption, const Spreadsheet::Sheet &sheet)
    : GridDialog(owner, objectName, caption), m_sheet(sheet)
{
    m_model = new DeadlineTableModel(this);
    setGridModel(m_model, kWidths);
    connect(exportButton(), &QToolButton::clicked, this, &DeadlineListDialog::cmdEsportaClick);
    setHelpTopic(DiaryHelp::listsTopic());
}

QDate DeadlineListDialog::calendarDate() const
{
    if (m_calendarDate.isValid())
        return m_calendarDate;
    if (auto *diary = qobject_cast<TfrmScadenzario *>(parentWidget()))
        return diary->calendarDate();
    return Platform::clock().today();
}

void DeadlineListDialog::showEvent(QShowEvent *event)
{
    GridDialog::showEvent(event);
    if (!m_filled && !event->spontaneous()) {
        m_filled = true;
        fill();
    }
}

void DeadlineListDialog::fill()
{
    DeadlineList::Result result = collect();
    if (result.replaced)
        m_model->setRows(std::move(result.rows));
}

void DeadlineListDialog::cmdEsportaClick()
{
    // Every row the grid holds, also the empty rows of a grid that found no
    // record: the file shows what the screen showed.
    const std::vector<DeadlineList::Row> &rows = m_model->rows();
    ExportProcedure::run(this, m_sheet, int(rows.size()),
                         Spreadsheet::rowsOf(rows, DeadlineList::colData, DeadlineList::colCodice));
}

} // namespace dossiera

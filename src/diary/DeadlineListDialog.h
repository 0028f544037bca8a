#pragma once
// What the imminent, daily and monthly deadline lists have in common: the
// 21-column grid, the export, help and exit pictures with their hints, the
// filling of the grid when the dialog is first shown, and the export of the
// grid to the list's spreadsheet file.

#include "ui/GridDialog.h"
#include "diary/DeadlineList.h"
#include "output/Spreadsheet.h"

#include <QDate>

namespace dossiera {

class DeadlineTableModel;

class DeadlineListDialog : public GridDialog {
    Q_OBJECT
public:
    DeadlineTableModel *model() const { return m_model; }

    // The date of the calendar of the diary screen: the day or month the
    // daily and monthly lists show. The calendar of the long-lived diary
    // screen unless a date was set here.
    void setCalendarDate(const QDate &date) { m_calendarDate = date; }
    QDate calendarDate() const;

    // Writes the grid's rows, columns 1 to 20, to the list's spreadsheet.
    void cmdEsportaClick();

protected:
    DeadlineListDialog(QWidget *owner, const QString &objectName, const QString &caption,
                       const Spreadsheet::Sheet &sheet);

    // Reads the year file of this list.
    virtual DeadlineList::Result collect() const = 0;

    void showEvent(QShowEvent *event) override;

private:
    void fill();

    DeadlineTableModel *m_model = nullptr;
    const Spreadsheet::Sheet &m_sheet;
    QDate m_calendarDate;
    bool m_filled = false;
};

} // namespace dossiera

#pragma once
// What the imminent, daily and monthly deadline lists have in common: the
// 21-column grid, the export, help and exit pictures with their hints, and
// the filling of the grid when the dialog is first shown.

#include "ui/ScreenBase.h"
#include "diary/DeadlineList.h"

#include <QDate>

class QLabel;
class QTableView;
class QToolButton;

namespace dossiera {

class DeadlineTableModel;

class DeadlineListDialog : public FixedDialog {
    Q_OBJECT
public:
    QTableView *grid() const { return m_grid; }
    DeadlineTableModel *model() const { return m_model; }

    // The date of the calendar of the diary screen: the day or month the
    // daily and monthly lists show. The calendar of the long-lived diary
    // screen unless a date was set here.
    void setCalendarDate(const QDate &date) { m_calendarDate = date; }
    QDate calendarDate() const;

protected:
    DeadlineListDialog(QWidget *owner, const QString &objectName, const QString &caption);

    // Reads the year file of this list.
    virtual DeadlineList::Result collect() const = 0;

    void showEvent(QShowEvent *event) override;

private:
    void fill();

    QTableView *m_grid = nullptr;
    DeadlineTableModel *m_model = nullptr;
    QLabel *m_info = nullptr;
    QDate m_calendarDate;
    bool m_filled = false;
};

} // namespace dossiera

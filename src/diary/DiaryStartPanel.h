#pragma once
// The diary's start panel ("panAvvio"): the year to open, the calendar with
// the day and month lists, and the imminent-deadline alert with its banners,
// its sound and the list behind OK. Dialogs and messages belong to the diary
// window.

#include <QDate>
#include <QString>
#include <QWidget>

class QCalendarWidget;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dossiera {

class DiaryStartPanel : public QWidget {
    Q_OBJECT
public:
    explicit DiaryStartPanel(QWidget *window);

    // Each showing of the window: this year in the year box, the focus on it,
    // and the alert run again.
    void prepare();
    // The alert stops sounding.
    void silence();

    // The date selected in the calendar: the day and month of the lists.
    QDate calendarDate() const;
    // The full path of the open year's file, kept in lblFile.
    void showYearFile(const QString &path);

signals:
    void yearChosen(const QString &year); // four digits, after Apri
    void helpRequested();                 // imgGuida
    void closeRequested();                // imgEsci

private:
    QHBoxLayout *titleRow();
    QWidget *yearCard();
    QWidget *calendarCard();
    QWidget *alertCard();

    void runAlert();
    void btnApriClick();
    void btnOKClick();
    void btnGiornoClick();
    void btnMeseClick();

    QLineEdit *m_anno = nullptr;
    QCalendarWidget *m_calendar = nullptr;
    QWidget *m_presenti = nullptr;
    QWidget *m_assenti = nullptr;
    QPushButton *m_ok = nullptr;
    QLabel *m_file = nullptr;
};

} // namespace dossiera

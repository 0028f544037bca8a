#pragma once
// What every list and search screen shares: the list of rows `lstRecords`
// (a fixed-pitch font, one item size, scrolling sideways for long rows), find
// in list (`txtTrova`, `btnTrova` and their instructions), the count label,
// `btnStampa` and `btnChiudi`, and the pick: a double click, or Enter on the
// selected row, reads the row's own record from the file by its position and
// hands it to the window that opened the screen, then closes the screen.

#include "storage/ListFinder.h"
#include "storage/RecordSearch.h"
#include "ui/ScreenBase.h"

#include <QString>
#include <QStringList>

class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace dossiera {

class RowListModel;

class RecordListDialog : public FixedDialog {
    Q_OBJECT
public:
    // The list's lines, in the order shown.
    QStringList listedLines() const;
    const RowList &rows() const;
    QListView *list() const { return m_list; }

    // "Trova": selects the next row containing the text of txtTrova.
    void btnTrovaClick();
    // A double click on the list or Enter on it: picks the selected row.
    void lstRecordsDoubleClick();

protected:
    enum class Pick { Show, Import, Nothing };

    // A word-wrapped instruction line of the screen.
    static QLabel *instruction(QWidget *parent, const char *objectName, const char *text);

    // countText holds %1 for the number of rows ("Il presente riepilogo
    // contiene %1 schede."); empty for a screen without a count label.
    RecordListDialog(QWidget *owner, const QString &objectName, const QString &caption,
                     const RecordLayout &layout, const QString &countText = {});

    // Makes the list panel the whole screen (the list screens without filters).
    void layOutListOnly();
    // panContainer, for the subclass to place.
    QFrame *listPanel() const { return m_panel; }
    QLineEdit *findBox() const { return m_find; }

    // Replaces the rows by those the query lists and remembers the file for
    // the pick. A failure shows the access message and keeps the rows read
    // before it. True when the whole archive was read.
    bool fill(const ListQuery &query);
    // What a pick does with the record (the caller's mark decides).
    virtual Pick pickMode() const { return Pick::Show; }

    // Runs when the screen is first shown, after the find key was forgotten
    // and txtTrova cleared: the list screens fill their list here.
    virtual void firstShown() {}

    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void buildListPanel(const QString &countText);
    int selectedRow() const;
    void selectRow(int row);

    const RecordLayout &m_layout;
    QString m_countText;
    QString m_fileName;
    int m_recordSize = 0;
    ListFinder m_finder;
    RowListModel *m_model = nullptr;
    QFrame *m_panel = nullptr;
    QListView *m_list = nullptr;
    QLineEdit *m_find = nullptr;
    QLabel *m_count = nullptr;
    bool m_shown = false;
};

} // namespace dossiera

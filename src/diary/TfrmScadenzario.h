#pragma once
// The diary of deadlines and appointments: a start panel (year prompt,
// calendar with the day and month lists, the imminent-deadline alert) and an
// editor that shows and edits one deadline of the open year's file at a time.
// The window holds the two panels and switches between them; lists and
// searches hand their pick to it.

#include "ui/RecordReceiver.h"
#include "ui/ScreenBase.h"

#include <QDate>
#include <QHash>
#include <QString>

namespace dossiera {

class DeadlineEditor;
class DiaryStartPanel;

class TfrmScadenzario : public ArchiveWindow, public RecordReceiver {
    Q_OBJECT
public:
    explicit TfrmScadenzario(QWidget *parent = nullptr);
    ~TfrmScadenzario() override;

    // The date selected in the calendar: the day and month of the lists.
    QDate calendarDate() const;
    // The open year's file, as a name inside the data folder ("2026.sca");
    // empty before a year is opened. lblFile holds its full path.
    QString yearFileName() const;

    // Shows a stored record of the open year's file in the editor, as
    // navigation does (lists and searches call this after a double click).
    void showRecord(const Record &record, int position) override;
    // Writes case fields (by record field name: Oggetto, Tipologia, ...,
    // CodFisc) into their boxes; nothing else of the editor changes.
    void importCaseFields(const QHash<QString, QString> &fields);
    // A case picked in the case search: its subject, type, protocol, opening
    // and closing dates, state, consultant, client, contact and tax code.
    void importRecord(const Record &caseRecord) override;

protected:
    void showEvent(QShowEvent *event) override;
    void beforeHandBack() override;

private:
    void showStartPanel();
    void openYear(const QString &year);
    void showHelp(); // cmdGuida and imgGuida

    DiaryStartPanel *m_start = nullptr;
    DeadlineEditor *m_editor = nullptr;
};

} // namespace dossiera

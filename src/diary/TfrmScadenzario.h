#pragma once
// The diary of deadlines and appointments: a start panel (year prompt,
// calendar with the day and month lists, the imminent-deadline alert) and an
// editor that shows and edits one deadline of the open year's file at a time.

#include "ui/ScreenBase.h"
#include "storage/RecordLayout.h"
#include "ui/RecordReceiver.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>

#include <memory>

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace dossiera {

class RecordForm;
class RecordNavigator;

class TfrmScadenzario : public ArchiveWindow, public RecordReceiver {
    Q_OBJECT
public:
    explicit TfrmScadenzario(QWidget *parent = nullptr);
    ~TfrmScadenzario() override;

    // The date selected in the calendar: the day and month of the lists.
    QDate calendarDate() const;
    // The open year's file, as a name inside the data folder ("2026.sca");
    // empty before a year is opened. lblFile holds its full path.
    QString yearFileName() const { return m_yearFile; }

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
    void buildStartPanel();
    void buildEditor();
    void setUpEntryRules();
    QWidget *commandBar();

    void showStartPanel();
    void runAlert();

    void btnApriClick();
    void btnOKClick();
    void btnGiornoClick();
    void btnMeseClick();
    void btnCodFiscClick();
    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdDuplicaClick();
    void cmdTrovaClick();
    void cmdImportaClick();
    void cmdDaEffettuareClick();
    void cmdEffettuateClick();
    void cmdDaConfermareClick();
    void cmdEsportaClick();
    void showHelp(); // cmdGuida and imgGuida
    void clearEditor();
    void resetComboSelections();
    bool failCheck(const QString &message, QWidget *focus, bool plain = false);

    QLineEdit *edit(const QString &name) const;

    // Start panel.
    QWidget *m_start = nullptr;
    QLineEdit *m_anno = nullptr;
    QCalendarWidget *m_calendar = nullptr;
    QWidget *m_presenti = nullptr;
    QWidget *m_assenti = nullptr;
    QPushButton *m_ok = nullptr;
    QLabel *m_file = nullptr;

    // Editor.
    QWidget *m_editor = nullptr;
    QLabel *m_info = nullptr;
    QLabel *m_position = nullptr;
    QLabel *m_lblAnno = nullptr;
    QLabel *m_lblData = nullptr;
    QLabel *m_lblOra = nullptr;
    QComboBox *m_giorno = nullptr;
    QComboBox *m_mese = nullptr;
    QComboBox *m_ore = nullptr;
    QComboBox *m_minuti = nullptr;
    QCheckBox *m_daConfermare = nullptr;
    QCheckBox *m_effettuata = nullptr;

    QString m_yearFile;
    Record m_buffer;
    std::unique_ptr<RecordForm> m_form;
    std::unique_ptr<RecordNavigator> m_navigator;
};

} // namespace dossiera

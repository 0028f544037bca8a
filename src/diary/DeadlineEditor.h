#pragma once
// The diary's editor ("panContainer"): one deadline of the open year's file
// at a time, with its command bar, navigation in file order, the checks
// before saving, duplication, the import of a case, and the lists, searches
// and exports of the year. Dialogs and messages belong to the diary window.

#include "storage/RecordLayout.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace dossiera {

class RecordForm;
class RecordNavigator;

class DeadlineEditor : public QWidget {
    Q_OBJECT
public:
    explicit DeadlineEditor(QWidget *window);
    ~DeadlineEditor() override;

    // Opens a year ("2026"): its file becomes the one edited, and the editor
    // is empty, ready for a new deadline.
    void openYear(const QString &year);
    // The open year's file, as a name inside the data folder ("2026.sca");
    // empty before a year is opened.
    QString yearFileName() const { return m_yearFile; }

    void showRecord(const Record &record, int position);
    void importCaseFields(const QHash<QString, QString> &fields);
    void importRecord(const Record &caseRecord);

signals:
    void helpRequested();  // cmdGuida
    void closeRequested(); // cmdEsci

private:
    void build();
    QWidget *commandBar();
    void setUpEntryRules();
    void connectCommands();

    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdDuplicaClick();
    void cmdTrovaClick();
    void cmdImportaClick();
    void cmdDaEffettuareClick();
    void cmdEffettuateClick();
    void cmdDaConfermareClick();
    void cmdEsportaClick();
    void btnCodFiscClick();
    void clearEditor();
    void resetComboSelections();
    bool failCheck(const QString &message, QWidget *focus, bool plain = false);

    QLineEdit *edit(const QString &name) const;

    QWidget *m_window; // the diary window: parent of dialogs and messages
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

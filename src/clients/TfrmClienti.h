#pragma once
// The client registry window: one client at a time, typed in, saved into
// "Clienti.pro", paged through, duplicated for a relative at the same
// address, with the check dialogs for the tax code, VAT number, credit card
// and IBAN, and the mail program opened on the client's address.

#include "clients/AttachmentHolder.h"
#include "ui/ScreenBase.h"
#include "storage/RecordLayout.h"
#include "ui/RecordReceiver.h"

#include <QByteArray>
#include <QList>

#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QShowEvent;
class QToolButton;

namespace dossiera {

class RecordForm;
class RecordNavigator;

class TfrmClienti : public ArchiveWindow, public AttachmentHolder, public RecordReceiver {
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget *parent = nullptr);
    ~TfrmClienti() override;

    // Shows a stored client picked elsewhere (client search, recontact list)
    // with its 1-based position in the archive.
    void showRecord(const Record &record, int position) override;

    // The attachment slots (lblFile01..lblDesc03), for the attachments dialog.
    AttachmentSlots attachmentSlots() const override;
    void setAttachmentSlots(const AttachmentSlots &values) override;


    // The command handlers, named after their buttons.
    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdDuplicaClick();
    void cmdFileClick();
    void cmdTrovaClick();
    void cmdRicontattaClick();
    void btnEmailClick();
    void btnCodFiscClick();
    void btnPartitaIvaClick();
    void btnCartaClick();
    void btnIbanClick();
    void cmdEsportaClick();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildCommands();
    QWidget *buildPersonal();
    QWidget *buildResidence();
    QWidget *buildContacts();
    QWidget *buildTaxAndPayment();
    QWidget *buildProfile();

    QLineEdit *newEdit(const QString &objectName);
    QComboBox *newProvince(const QString &objectName);
    // A check button beside a box.
    QToolButton *newCheckButton(const QString &objectName, const QString &picture,
                                const QString &hint);
    // The label above the box (with its highlight) and an optional button
    // beside the box, at row/column of the grid.
    void place(QGridLayout *grid, int row, int column, const QString &label, QWidget *box,
               int columnSpan = 1, QWidget *beside = nullptr);
    QLineEdit *box(const char *objectName) const;
    // Widths of the boxes made for a few characters, after a font change.
    void fitNarrowBoxes();

    QWidget *m_body = nullptr;   // the five sections
    double m_basePointSize = 0;  // the font size at 1366x768
    double m_bodyPointSize = 0;  // the font size in force
    int m_rowSpacing = 0;        // the room between rows in force
    QLabel *m_info = nullptr;
    QLabel *m_position = nullptr;
    QCheckBox *m_ricontatta = nullptr;
    QComboBox *m_provNasc = nullptr;
    QComboBox *m_provRes = nullptr;
    QList<QLineEdit *> m_edits;      // every edit box, in the order of the Enter ring
    QList<QWidget *> m_ring;         // the Enter ring (edit boxes and the two combos)
    QList<QLabel *> m_attachments;   // lblFile01..03, lblDesc01..03

    Record m_buffer;
    std::unique_ptr<RecordForm> m_form;
    std::unique_ptr<RecordNavigator> m_navigator;
};

} // namespace dossiera

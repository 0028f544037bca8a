#pragma once
// The case archive window: one case of "Pratiche.pro" at a time, with new,
// save, first/previous/next/last, and the doors to the case's document list
// and to the other screens of the case archive.
//
// The window holds the whole record, also what it does not display: the 32
// document lines and the three attachment slots live in hidden labels
// (lblDoc01..lblDoc32, lblFile01..lblFile03, lblDesc01..lblDesc03). The
// dialogs that edit them hand their result back through the methods below;
// nothing reaches the file before the user presses Salva.

#include "clients/AttachmentHolder.h"
#include "ui/ScreenBase.h"
#include "storage/RecordLayout.h"
#include "ui/RecordReceiver.h"

#include <QStringList>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace dossiera {

class RecordForm;
class RecordNavigator;

class TfrmPratica : public ArchiveWindow, public AttachmentHolder, public RecordReceiver {
    Q_OBJECT
public:
    explicit TfrmPratica(QWidget *parent = nullptr);
    ~TfrmPratica() override;

    // The 32 lines of the document list (lblDoc01..lblDoc32), trimmed.
    QStringList documentLines() const;
    // Writes the lines back into lblDoc01..lblDoc32, trimmed; missing lines
    // become empty. The screen's state does not change.
    void setDocumentLines(const QStringList &lines);

    // The attachment slots (lblFile01..lblDesc03), for the attachments dialog.
    AttachmentSlots attachmentSlots() const override;
    void setAttachmentSlots(const AttachmentSlots &values) override;

    // Puts a stored case on the screen (the case search and the urgent list
    // do this on a double click): every control, and the position label.
    void showRecord(const Record &record, int position) override;
    // A client picked in the client search: its name, contact, address, tax
    // code and VAT number go into the case's client boxes; nothing else of
    // the screen changes, the position neither.
    void importRecord(const Record &client) override;

    // The screen's actions, one per command.
    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdAllegaClick();
    void cmdCartellaClick();
    void cmdTrovaClick();
    void cmdUrgenteClick();
    void impClienteClick();
    void impAperturaClick();
    void impChiusuraClick();
    void btnElencoClick();
    void btnCodFiscClick();
    void btnPartitaIvaClick();
    void cmdExcelClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void clearScreen();

    Record m_buffer;
    std::unique_ptr<RecordForm> m_form;
    std::unique_ptr<RecordNavigator> m_navigator;

    QLabel *m_info = nullptr;
    QLabel *m_position = nullptr;
    QLineEdit *m_oggetto = nullptr;
    QLineEdit *m_protocollo = nullptr;
    QLineEdit *m_apertura = nullptr;
    QLineEdit *m_chiusura = nullptr;
    QLineEdit *m_cliente = nullptr;
    QLineEdit *m_codFisc = nullptr;
    QLineEdit *m_partitaIva = nullptr;
    QComboBox *m_stato = nullptr;
    QComboBox *m_provRes = nullptr;
    QCheckBox *m_urgente = nullptr;
    QList<QLabel *> m_docLines;
    QList<QLabel *> m_attachments; // lblFile01..03, lblDesc01..03
};

} // namespace dossiera

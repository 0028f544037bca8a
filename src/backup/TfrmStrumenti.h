#pragma once
// The tools screen, opened from the start menu: the backup settings and a
// backup now, the restore from a chosen backup, and the check of the
// archives with its repair. The work is done by the core (Backup, Restore,
// ArchiveCheck); this screen reads its boxes, shows progress with Annulla,
// and reports through the platform's messages.

#include "backup/Backup.h"
#include "ui/ScreenBase.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace dossiera {

class TfrmStrumenti : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmStrumenti(QWidget *owner = nullptr);

    // Creates the screen owned by `owner`, shows it modally, destroys it.
    static void showModal(QWidget *owner);

    // The automatic backup at the program's closing, when one is due today.
    static void backupAtClose();

public slots:
    void btnScegliCartellaClick();
    void btnSalvaImpostazioniClick();
    void btnCopiaClick();
    void btnRipristinaClick();
    void btnVerificaClick();
    void btnRiparaClick();
    void btnGuidaClick();

private:
    QWidget *backupBox();
    QWidget *restoreBox();
    QWidget *checkBox();
    void loadSettings();
    // Options of a backup taken now with the boxes' folder and password.
    Backup::Options backupOptions() const;

    QLineEdit *m_txtCartella;
    QSpinBox *m_txtConserva;
    QCheckBox *m_chkAutomatica;
    QLineEdit *m_txtPassword;
    QLineEdit *m_txtPasswordRipristino;
    QPlainTextEdit *m_txtEsito;
    QPushButton *m_btnRipara;
};

} // namespace dossiera

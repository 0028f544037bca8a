#pragma once
// The login window, the program's main window: the password typed here is
// compared with the scrambled one in the password file.

#include "ui/ScreenBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace dossiera {

class TfrmPassword : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget *parent = nullptr);

    // Called by the password change window when it closes.
    void returnFromPasswordChange();

public slots:
    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateOK();

    QLineEdit *txtPassword;
    QPushButton *cmdOK;
    QPushButton *cmdEsci;
    QPushButton *btnCambiaPassword;
    QLabel *lblMemory;
};

} // namespace dossiera

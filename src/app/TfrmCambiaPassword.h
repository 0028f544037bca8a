/*
 * Declares the password change dialog; its constructor builds and wires the three boxes, both
 * buttons and the hidden lblMemory label.
 */
#pragma once
// Replaces the program's password: the old one, then the new one twice.

#include "ui/ScreenBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace dossiera {

class TfrmCambiaPassword : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget *parent = nullptr);

public slots:
    void cmdOKClick();
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateOK();
    bool changePassword();

    QLineEdit *txtPasswordOld;
    QLineEdit *txtPasswordNew;
    QLineEdit *txtConferma;
    QPushButton *cmdOK;
    QPushButton *cmdEsci;
    // Hidden label that holds the stored password, then the encoded new one, while changePassword
    // runs.
    QLabel *lblMemory;
};

} // namespace dossiera

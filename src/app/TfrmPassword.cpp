/*
 * The login dialog: the typed password, normalised by LoginRules, is compared with the stored one,
 * and a match opens the start menu and hides this window. OK is enabled only while the normalised
 * text is non-empty, and Enter in the box acts as OK. The change password button swaps this window
 * for the frmCambiaPassword dialog, which calls returnFromPasswordChange when it closes. Closing
 * this window, by its exit button, by Escape or by the title bar, ends the program through
 * Screens::terminate.
 */
#include "app/TfrmPassword.h"

#include "app/AccessDialogLayout.h"
#include "ui/ArchiveKit.h"
#include "app/LoginRules.h"
#include "app/Screens.h"
#include "app/TfrmCambiaPassword.h"
#include "platform/Platform.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dossiera {

using AccessDialogLayout::button;

TfrmPassword::TfrmPassword(QWidget *parent)
    : FixedDialog(parent)
{
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral(" Dossiera - Accesso al programma"));
    setModal(false);

    auto *lblRigo05 = new QLabel(QStringLiteral("Immetti la password e premi OK."), this);
    lblRigo05->setObjectName(QStringLiteral("lblRigo05"));
    txtPassword = AccessDialogLayout::passwordBox(this, QStringLiteral("txtPassword"));
    // The filter handles Enter and key releases in this box; see eventFilter.
    txtPassword->installEventFilter(this);
    ArchiveKit::labelBox(lblRigo05, txtPassword);
    lblMemory = ArchiveKit::hiddenLabel(this, QStringLiteral("lblMemory"));

    cmdOK = button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdOK->setEnabled(false);
    cmdEsci = button(this, QStringLiteral("cmdEsci"), QStringLiteral("Esci"));
    btnCambiaPassword = button(this, QStringLiteral("btnCambiaPassword"), QStringLiteral("Cambia password"));

    auto *fields = new QVBoxLayout;
    fields->addWidget(lblRigo05);
    fields->addLayout(ArchiveKit::highlighted(txtPassword));
    fields->addStretch();
    AccessDialogLayout::arrange(this, fields, {btnCambiaPassword}, {cmdOK, cmdEsci});

    connect(txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::updateOK);
    connect(cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
    fixSize();
}

void TfrmPassword::updateOK()
{
    // Uses the same normalisation as the comparison in cmdOKClick, so OK is enabled only for text
    // that would be compared.
    cmdOK->setEnabled(!LoginRules::normalised(txtPassword->text()).isEmpty());
}

bool TfrmPassword::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtPassword && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Returning true swallows Enter, so with nothing typed it does nothing at all.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (!LoginRules::normalised(txtPassword->text()).isEmpty())
                cmdOKClick();
            return true;
        }
    }
    if (watched == txtPassword && event->type() == QEvent::KeyRelease)
        updateOK();
    return FixedDialog::eventFilter(watched, event);
}

void TfrmPassword::showEvent(QShowEvent *event)
{
    FixedDialog::showEvent(event);
    txtPassword->setFocus(Qt::OtherFocusReason);
}

void TfrmPassword::cmdOKClick()
{
    // The stored password is read on every attempt, so a change made in the change dialog applies
    // at the next login.
    const std::optional<QString> stored = LoginRules::storedPassword();
    if (!stored) {
        Platform::messages().plain(this, QStringLiteral(
            "Attenzione: si è verificato un errore durante la procedura di lettura della password. "
            "Si consiglia di reinstallare il software."));
        return;
    }
    lblMemory->setText(*stored);
    // A wrong password clears the box and leaves the window open for another try.
    if (*stored != LoginRules::normalised(txtPassword->text())) {
        Platform::messages().plain(this, QStringLiteral("Attenzione: password errata."));
        txtPassword->clear();
        txtPassword->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The window is hidden rather than closed, because closing it ends the program.
    Screens::showStartMenu();
    hide();
}

void TfrmPassword::cmdEsciClick()
{
    close();
}

void TfrmPassword::btnCambiaPasswordClick()
{
    // If no change dialog is registered, nothing happens and the login window stays shown.
    if (auto *change = Screens::get<TfrmCambiaPassword>(QStringLiteral("frmCambiaPassword"))) {
        change->show();
        hide();
    }
}

void TfrmPassword::returnFromPasswordChange()
{
    // Anything typed before the change is discarded, so the user logs in again with the current
    // password.
    txtPassword->clear();
    lblMemory->clear();
    show();
    activateWindow();
    txtPassword->setFocus(Qt::OtherFocusReason);
}

void TfrmPassword::reject()
{
    close(); // Escape ends the program like the exit button
}

void TfrmPassword::closeEvent(QCloseEvent *event)
{
    // Because main turns off quitting when the last window closes, this is the point at which the
    // windowed program ends.
    event->accept();
    Screens::terminate();
}

} // namespace dossiera

/*
 * A non-modal dialog that takes the current password and a new one typed twice, and stores the new
 * one in scrambled form through PasswordStore. Every text change, and every key release in a box,
 * decides again whether OK is enabled. Each time the dialog is shown, all three boxes are cleared.
 * On OK, the stored password from LoginRules is compared with the normalised old entry, then the
 * two new entries are compared after trimming, and only then is the normalised new value encoded
 * and written. Closing only hides the dialog and hands control back to the login window registered
 * as frmPassword.
 */
#include "app/TfrmCambiaPassword.h"

#include "app/AccessDialogLayout.h"
#include "ui/ArchiveKit.h"
#include "app/Crypt.h"
#include "ui/KeyRules.h"
#include "app/LoginRules.h"
#include "app/PasswordStore.h"
#include "app/Screens.h"
#include "app/TfrmPassword.h"
#include "platform/Platform.h"
#include "storage/Text.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dossiera {

namespace {

// Shared by both failure paths: the stored password could not be read, or the new one could not be
// written.
const QString kChangeError = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");

} // namespace

TfrmCambiaPassword::TfrmCambiaPassword(QWidget *parent)
    : FixedDialog(parent)
{
    setObjectName(QStringLiteral("frmCambiaPassword"));
    setWindowTitle(QStringLiteral(" Cambia password"));
    setModal(false);

    txtPasswordOld = AccessDialogLayout::passwordBox(this, QStringLiteral("txtPasswordOld"));
    txtPasswordNew = AccessDialogLayout::passwordBox(this, QStringLiteral("txtPasswordNew"));
    txtConferma = AccessDialogLayout::passwordBox(this, QStringLiteral("txtConferma"));
    lblMemory = ArchiveKit::hiddenLabel(this, QStringLiteral("lblMemory"));

    cmdOK = AccessDialogLayout::button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    // Starts disabled; updateOK enables it once all three boxes hold non-blank text.
    cmdOK->setEnabled(false);
    cmdEsci = AccessDialogLayout::button(this, QStringLiteral("cmdEsci"), QStringLiteral("Chiudi"));

    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    const QList<QPair<QString, QLineEdit *>> rows = {
        {QStringLiteral("Vecchia password:"), txtPasswordOld},
        {QStringLiteral("Nuova password:"), txtPasswordNew},
        {QStringLiteral("Conferma nuova password:"), txtConferma},
    };
    for (int i = 0; i < rows.size(); ++i) {
        auto *label = new QLabel(rows[i].first, this);
        ArchiveKit::labelBox(label, rows[i].second);
        grid->addWidget(label, i, 0, Qt::AlignRight | Qt::AlignVCenter);
        grid->addLayout(ArchiveKit::highlighted(rows[i].second), i, 1);
        // The filter catches key releases in each box, so OK's state follows the keyboard as well
        // as textChanged.
        rows[i].second->installEventFilter(this);
        connect(rows[i].second, &QLineEdit::textChanged, this, &TfrmCambiaPassword::updateOK);
    }
    KeyRules::enterRing({txtPasswordOld, txtPasswordNew, txtConferma});

    AccessDialogLayout::arrange(this, grid, {}, {cmdOK, cmdEsci});

    connect(cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::close);
    fixSize();
}

void TfrmCambiaPassword::updateOK()
{
    // Blank means empty after Text::trimmed, so a box holding only spaces keeps OK disabled.
    const bool all = !Text::trimmed(txtPasswordOld->text()).isEmpty()
        && !Text::trimmed(txtPasswordNew->text()).isEmpty()
        && !Text::trimmed(txtConferma->text()).isEmpty();
    cmdOK->setEnabled(all);
}

bool TfrmCambiaPassword::eventFilter(QObject *watched, QEvent *event)
{
    // The base class result is returned, so the key event still reaches the box.
    if (event->type() == QEvent::KeyRelease)
        updateOK();
    return FixedDialog::eventFilter(watched, event);
}

void TfrmCambiaPassword::showEvent(QShowEvent *event)
{
    FixedDialog::showEvent(event);
    // Clearing on every show means a reopened dialog never keeps what was typed the last time.
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    lblMemory->clear();
    txtPasswordOld->setFocus(Qt::OtherFocusReason);
}

void TfrmCambiaPassword::cmdOKClick()
{
    // On failure, changePassword has already shown its message and cleared the boxes concerned, so
    // the dialog stays open for another try.
    if (changePassword()) {
        Platform::messages().plain(this, QStringLiteral("Modifica della password completata con successo."));
        close();
    }
}

bool TfrmCambiaPassword::changePassword()
{
    // An empty optional means the stored password could not be read, and nothing is changed.
    const std::optional<QString> current = LoginRules::storedPassword();
    if (!current) {
        Platform::messages().plain(this, kChangeError);
        return false;
    }
    // The hidden label holds the stored value during the comparison, and afterwards the encoded
    // new value that gets written.
    lblMemory->setText(*current);
    // The old entry is normalised exactly as at login before it is compared with the stored value.
    if (*current != LoginRules::normalised(txtPasswordOld->text())) {
        Platform::messages().plain(this, QStringLiteral("Attenzione: vecchia password errata."));
        txtPasswordOld->clear();
        txtPasswordOld->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The two new entries only have to match after trimming, while the value actually stored is
    // the normalised one.
    if (Text::trimmed(txtPasswordNew->text()) != Text::trimmed(txtConferma->text())) {
        Platform::messages().plain(this, QStringLiteral(
            "Attenzione: la nuova password non è stata confermata correttamente. "
            "E' necessario reinserire entrambi i valori."));
        txtPasswordNew->clear();
        txtConferma->clear();
        txtPasswordNew->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // What gets stored is the encoded form of the normalised new password, with surrounding
    // whitespace trimmed.
    lblMemory->setText(CryptEncode(LoginRules::normalised(txtPasswordNew->text())).trimmed());
    if (!PasswordStore::write(lblMemory->text())) {
        Platform::messages().plain(this, kChangeError);
        return false;
    }
    return true;
}

// Escape also goes through close, so closeEvent runs and the login window comes back.
void TfrmCambiaPassword::reject()
{
    close();
}

void TfrmCambiaPassword::closeEvent(QCloseEvent *event)
{
    // The event is accepted but the dialog is only hidden, so the same instance serves the next
    // change; the login window is then cleared, shown and focused.
    event->accept();
    hide();
    if (auto *login = Screens::get<TfrmPassword>(QStringLiteral("frmPassword")))
        login->returnFromPasswordChange();
}

} // namespace dossiera

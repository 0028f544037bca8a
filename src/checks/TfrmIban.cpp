#include "checks/TfrmIban.h"

#include "ui/KeyRules.h"
#include "checks/Checks.h"
#include "storage/Text.h"

#include <QLineEdit>

namespace dossiera {

TfrmIban::TfrmIban(QWidget *parent)
    : CheckDialog(parent, {"frmIban", " Controllo IBAN",
                           "Immettere l'IBAN e premere il pulsante di controllo.", "txtIban", 27})
{
    // Any character may be typed; it is upper-cased, and blanks at both ends
    // are removed at once.
    KeyRules::upperCaseTyping(box());
    KeyRules::trimWhileTyping(box());
}

void TfrmIban::check()
{
    // Inner blanks count towards the 27 characters.
    const QString iban = Text::trimmed(text());
    if (iban.size() != 27) {
        tryAgain(QStringLiteral(
            "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."));
        return;
    }
    if (IbanValido(iban))
        verdict(true, QStringLiteral("L'IBAN digitato è VALIDO."));
    else
        verdict(false, QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!"));
}

} // namespace dossiera

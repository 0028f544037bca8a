#include "checks/TfrmCodFisc.h"

#include "ui/KeyRules.h"
#include "checks/Checks.h"
#include "storage/Text.h"

#include <QLineEdit>

namespace dossiera {

TfrmCodFisc::TfrmCodFisc(QWidget *parent)
    : CheckDialog(parent, {"frmCodFisc", " Controllo codice fiscale",
                           "Immettere il codice fiscale e premere il pulsante di controllo.",
                           "txtCodFisc", 16})
{
    // What is typed is upper-cased and loses its blanks at both ends at once.
    KeyRules::upperCaseTyping(box());
    KeyRules::trimWhileTyping(box());
}

void TfrmCodFisc::check()
{
    // Inner blanks and those of a pre-filled text count: such a code is wrong.
    const QString code = Text::upperAZ(text());
    if (code.size() != 16) {
        tryAgain(QStringLiteral(
            "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."));
        return;
    }
    if (CodFiscValido(code))
        verdict(true, QStringLiteral("Il codice fiscale digitato è VALIDO."));
    else
        verdict(false, QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."));
}

} // namespace dossiera

#pragma once
// Opening the check dialogs from a record screen, one call per button. Each
// opening makes a fresh dialog owned by the caller, puts the caller's text
// into it (blanks at both ends removed), shows it modally and destroys it
// when it closes. The dialogs hand nothing back: the caller's fields are
// never changed.

#include <QString>

class QWidget;

namespace dossiera::CheckDialogs {

// The tax code buttons (btnCodFisc of the client, case and diary screens): a
// text made of digits only is a company's tax code, which is its VAT number,
// and goes to the VAT number check; any other text, an empty one included,
// goes to the tax code check.
void taxCode(QWidget *caller, const QString &text);

// The VAT number buttons (btnPartitaIva of the client and case screens).
void vatNumber(QWidget *caller, const QString &text);

// The credit card button of the client screen (btnCarta).
void creditCard(QWidget *caller, const QString &text);

// The IBAN button of the client screen (btnIban).
void iban(QWidget *caller, const QString &text);

} // namespace dossiera::CheckDialogs

/*
 * Checks a VAT number in the check dialog, with typing limited to digits. check() asks for exactly
 * 11 characters, then for the checksum, and only then looks up the issuing office. A wrong length
 * asks the user to try again and gives no verdict. A wrong checksum gives a negative verdict that
 * names no office.
 */
#include "checks/TfrmPartitaIva.h"

#include "ui/KeyRules.h"
#include "checks/Checks.h"
#include "storage/Text.h"

#include <QLineEdit>

namespace dossiera {

TfrmPartitaIva::TfrmPartitaIva(QWidget *parent)
    : CheckDialog(parent, {"frmPartitaIva", " Controllo partita IVA",
                           "Immettere il numero di partita IVA e premere il pulsante di controllo.",
                           "txtPartitaIva", 11})
{
    KeyRules::digitsOnly(box());
}

void TfrmPartitaIva::check()
{
    // Typing gives digits only; a caller's text may still hold anything.
    const QString number = Text::upperAZ(text());
    if (number.size() != 11) {
        tryAgain(QStringLiteral(
            "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."));
        return;
    }
    // The checksum is reached only with exactly 11 characters, so PartitaIvaValida never sees
    // another length from here.
    if (!PartitaIvaValida(number)) {
        verdict(false, QStringLiteral(
            "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
            "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha "
            "rilasciato."));
        return;
    }
    // Digits 8 to 10 name the office.
    const QString office = UfficioIva(number.mid(7, 3));
    // mid(7, 3) starts at the eighth digit: for 12345678901 the office code looked up is "890".
    // The office text is joined into the message as UfficioIva returns it.
    verdict(true, QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                 "E' stato rilasciato dall'Ufficio IVA del Comune di ")
                      + office + QStringLiteral("."));
}

} // namespace dossiera

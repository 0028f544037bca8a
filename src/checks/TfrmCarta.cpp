#include "checks/TfrmCarta.h"

#include "ui/KeyRules.h"
#include "checks/Checks.h"
#include "storage/Text.h"

#include <QLineEdit>

namespace dossiera {

namespace {

// The type of a card whose number starts with 3, by its first two
// characters as written; empty when they match no known group.
QString typeOfThree(const QString &number)
{
    const QString start = number.left(2);
    const auto among = [&start](std::initializer_list<const char *> prefixes) {
        for (const char *prefix : prefixes) {
            if (start == QLatin1String(prefix))
                return true;
        }
        return false;
    };
    if (among({"30", "36", "38"}))
        return QStringLiteral("Diner's Club / Carte Blanche");
    if (among({"34", "37"}))
        return QStringLiteral("American Express");
    if (among({"31", "33", "35"}))
        return QStringLiteral("JCB");
    return {};
}

} // namespace

TfrmCarta::TfrmCarta(QWidget *parent)
    : CheckDialog(parent, {"frmCarta", " Controllo carta di credito",
                           "Immettere il numero di carta di credito e premere il pulsante di "
                           "controllo.",
                           "txtNumero", 30})
{
    // The check skips the blanks of a pasted number; the verdict shows them.
    KeyRules::cardNumber(box());
}

void TfrmCarta::check()
{
    const QString number = Text::trimmed(text());
    if (number.isEmpty()) {
        tryAgain(QStringLiteral("Attenzione: immettere il numero di carta di credito prima di "
                                "premere il pulsante di controllo."));
        return;
    }

    const QString valid = QStringLiteral("Il numero di carta di credito ") + number
                          + QStringLiteral(" risulta valido.\r\n\r\n");
    QString type;
    switch (TipoCarta(number)) {
    case 1:
        type = typeOfThree(number);
        if (type.isEmpty()) {
            // The checksum is right but the first two characters name no
            // known card: say so rather than close without a word.
            verdict(true, valid + QStringLiteral(
                                      "Il tipo di carta di credito non è stato riconosciuto."));
            return;
        }
        break;
    case 2:
        type = QStringLiteral("Visa");
        break;
    case 3:
        type = QStringLiteral("MasterCard");
        break;
    case 4:
        type = QStringLiteral("Discover");
        break;
    default: // a wrong checksum, no digit, or a first digit no card uses
        verdict(false, QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                                      "Non è quindi possibile fornire informazioni relative al "
                                      "tipo di carta di credito."));
        return;
    }
    verdict(true, valid + QStringLiteral("La carta di credito è del tipo ") + type
                      + QStringLiteral("."));
}

} // namespace dossiera

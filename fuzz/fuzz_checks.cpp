// Any text through the four checks: tax code, VAT number and office, credit
// card, IBAN. They answer within their ranges and never read past the text.

#include "FuzzInput.h"
#include "checks/Checks.h"

using namespace dossiera;
using namespace dossiera::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(bytesOf(data, size));

    if (CodFiscValido(text))
        require(text.size() == 16, "a valid tax code has 16 characters");
    if (PartitaIvaValida(text))
        require(text.size() == 11, "a valid VAT number has 11 digits");
    UfficioIva(text.left(3));
    UfficioIva(text);
    const int card = TipoCarta(text);
    require(card >= -2 && card <= 7, "card type within -2 to 7");
    const int rest = IbanResto97(text);
    require(rest >= 0 && rest < 97, "IBAN remainder below 97");
    IbanValido(text);
    LettereInNumeri(text);
    CodFiscNumerico(text);
    return 0;
}

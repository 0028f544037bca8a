// Typed or stored text through the date and amount parsers. A date that
// parses is one the program writes back the same; a normalised amount is
// digits, a comma and at least two decimals, and normalising it again
// changes nothing.

#include "FuzzInput.h"
#include "diary/DiaryRules.h"
#include "storage/Formats.h"

#include <QRegularExpression>

using namespace dossiera;
using namespace dossiera::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(bytesOf(data, size));

    const QDate strict = DiaryRules::parseDate(text);
    if (strict.isValid())
        require(Formats::date(strict) == text, "a parsed date is written back as it was");
    const QDate loose = Formats::parseDate(text);
    if (strict.isValid())
        require(loose == strict, "both date parsers agree on dd/mm/yyyy");
    if (loose.isValid()) {
        static const QRegularExpression written(QStringLiteral("^[0-9]{1,2}/[0-9]{1,2}/[0-9]{4}$"));
        require(written.match(text.trimmed()).hasMatch(), "a date is written with the digits 0 to 9");
    }

    static const QRegularExpression amountShape(QStringLiteral("^(0|[1-9][0-9]*),[0-9]{2,4}$"));
    const QString amount = DiaryRules::normaliseAmount(text);
    require(amountShape.match(amount).hasMatch(), "an amount is digits, a comma and 2 to 4 decimals");
    require(DiaryRules::normaliseAmount(amount) == amount, "normalising twice changes nothing");
    return 0;
}

#include "checks/Checks.h"

#include "storage/Text.h"

#include <array>

namespace dossiera {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isUpperLetter(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

// Values of the characters of a tax code at an odd position (1st, 3rd, ...):
// a digit counts as the letter in the same place of the alphabet (0 as A).
int oddValue(QChar c)
{
    static constexpr std::array<int, 26> letters = {
        1, 0, 5, 7, 9, 13, 15, 17, 19, 21, // A-J (and 0-9)
        2, 4, 18, 20, 11, 3, 6, 8, 12, 14, // K-T
        16, 10, 22, 25, 24, 23,             // U-Z
    };
    if (isDigit(c))
        return letters[c.unicode() - u'0'];
    return letters[c.unicode() - u'A'];
}

// At an even position a digit counts its own value and a letter its place in
// the alphabet counted from 0.
int evenValue(QChar c)
{
    if (isDigit(c))
        return c.unicode() - u'0';
    return c.unicode() - u'A';
}

struct Office {
    const char *code;
    const char *town;
};

// The VAT offices by the three-digit code found in digits 8 to 10 of a VAT
// number. 120 and 121 are later codes of Bologna 2 and Napoli 2.
constexpr Office kOffices[] = {
    {"001", "Torino"},          {"002", "Vercelli"},           {"003", "Novara"},
    {"004", "Cuneo"},           {"005", "Asti"},               {"006", "Alessandria"},
    {"007", "Aosta"},           {"008", "Imperia"},            {"009", "Savona"},
    {"010", "Genova 1"},        {"011", "La Spezia"},          {"012", "Varese"},
    {"013", "Como"},            {"014", "Sondrio"},            {"015", "Milano 1"},
    {"016", "Bergamo"},         {"017", "Brescia 1"},          {"018", "Pavia"},
    {"019", "Cremona"},         {"020", "Mantova"},            {"021", "Bolzano"},
    {"022", "Trento"},          {"023", "Verona"},             {"024", "Vicenza"},
    {"025", "Belluno"},         {"026", "Treviso"},            {"027", "Venezia"},
    {"028", "Padova"},          {"029", "Rovigo"},             {"030", "Udine"},
    {"031", "Gorizia"},         {"032", "Trieste"},            {"033", "Piacenza"},
    {"034", "Parma"},           {"035", "Reggio Emilia"},      {"036", "Modena"},
    {"037", "Bologna 1"},       {"038", "Ferrara"},            {"039", "Ravenna"},
    {"040", "Forlì"},           {"041", "Pesaro"},             {"042", "Ancona"},
    {"043", "Macerata"},        {"044", "Ascoli Piceno"},      {"045", "Massa Carrara"},
    {"046", "Lucca"},           {"047", "Pistoia"},            {"048", "Firenze 1"},
    {"049", "Livorno"},         {"050", "Pisa"},               {"051", "Arezzo"},
    {"052", "Siena"},           {"053", "Grosseto"},           {"054", "Perugia"},
    {"055", "Terni"},           {"056", "Viterbo"},            {"057", "Rieti"},
    {"058", "Roma 1"},          {"059", "Latina"},             {"060", "Frosinone"},
    {"061", "Caserta"},         {"062", "Benevento"},          {"063", "Napoli 1"},
    {"064", "Avellino"},        {"065", "Salerno"},            {"066", "Aquila"},
    {"067", "Teramo"},          {"068", "Pescara"},            {"069", "Chieti"},
    {"070", "Campobasso"},      {"071", "Foggia"},             {"072", "Bari"},
    {"073", "Taranto"},         {"074", "Brindisi"},           {"075", "Lecce"},
    {"076", "Potenza"},         {"077", "Matera"},             {"078", "Cosenza"},
    {"079", "Catanzaro"},       {"080", "Reggio Calabria"},    {"081", "Trapani"},
    {"082", "Palermo"},         {"083", "Messina"},            {"084", "Agrigento"},
    {"085", "Caltanissetta"},   {"086", "Enna"},               {"087", "Catania"},
    {"088", "Ragusa"},          {"089", "Siracusa"},           {"090", "Sassari"},
    {"091", "Nuoro"},           {"092", "Cagliari"},           {"093", "Pordenone"},
    {"094", "Isernia"},         {"095", "Oristano"},           {"096", "Monza (Milano 2)"},
    {"097", "Prato (Firenze 2)"}, {"098", "Brescia 2"},        {"099", "Chiavari (Genova 2)"},
    {"100", "Roma 2"},          {"101", "Bologna 2"},          {"102", "Napoli 2"},
    {"120", "Bologna 2"},       {"121", "Napoli 2"},
};

} // namespace

bool CodFiscValido(const QString &code)
{
    if (code.size() != 16)
        return false;
    const QString upper = Text::upperAZ(code);
    for (QChar c : upper) {
        if (!isDigit(c) && !isUpperLetter(c))
            return false;
    }
    int sum = 0;
    for (int i = 0; i < 15; ++i) {
        // i counts from 0, so an even i is an odd position of the code.
        sum += (i % 2 == 0) ? oddValue(upper.at(i)) : evenValue(upper.at(i));
    }
    return upper.at(15) == QChar(u'A' + sum % 26);
}

bool PartitaIvaValida(const QString &number)
{
    if (number.size() != 11)
        return false;
    for (QChar c : number) {
        if (!isDigit(c))
            return false;
    }
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        const int digit = number.at(i).unicode() - u'0';
        if (i % 2 == 0) {
            sum += digit;
        } else {
            const int doubled = 2 * digit;
            sum += doubled / 10 + doubled % 10;
        }
    }
    const int check = (sum % 10 == 0) ? 0 : 10 - sum % 10;
    return number.at(10).unicode() - u'0' == check;
}

QString UfficioIva(const QString &officeCode)
{
    for (const Office &office : kOffices) {
        if (officeCode == QLatin1String(office.code))
            return QString::fromUtf8(office.town);
    }
    return {};
}

int TipoCarta(const QString &number)
{
    QString digits;
    for (QChar c : number.left(20)) {
        if (isDigit(c))
            digits.append(c);
    }
    if (digits.isEmpty())
        return 0;

    // Luhn: from the digit left of the check digit leftwards, every other
    // digit is doubled (starting with that one).
    const qsizetype length = digits.size();
    int sum = 0;
    bool doubled = true;
    for (qsizetype i = length - 2; i >= 0; --i) {
        int value = digits.at(i).unicode() - u'0';
        if (doubled) {
            value *= 2;
            if (value > 9)
                value -= 9;
        }
        sum += value;
        doubled = !doubled;
    }
    const int check = (sum % 10 == 0) ? 0 : 10 - sum % 10;
    if (digits.at(length - 1).unicode() - u'0' != check)
        return 0;
    return (digits.at(0).unicode() - u'0') - 2;
}

bool IbanValido(const QString &iban)
{
    QString packed;
    packed.reserve(iban.size());
    for (QChar c : iban) {
        if (c.unicode() > 32)
            packed.append(c);
    }
    return IbanResto97(packed) == 1;
}

int IbanResto97(const QString &text)
{
    QString iban = Text::upperAZ(text);
    // "IBAN" can only be a prefix written before the code: a real IBAN has
    // digits in its 3rd and 4th places, so it never starts with those letters,
    // while its other characters may spell them.
    if (iban.startsWith(QLatin1String("IBAN")))
        iban.remove(0, 4);
    iban = iban.mid(4) + iban.left(4);
    const QString digits = LettereInNumeri(iban);

    // Piecewise remainder: the carry (the remainder so far, one or two
    // digits) followed by as many new digits as make nine at most.
    const qsizetype length = digits.size();
    qsizetype position = 0;
    qsizetype pieceSize = 9;
    QString carry;
    int remainder = 0;
    while (position < length) {
        if (pieceSize > length)
            pieceSize = length;
        carry += digits.mid(position, pieceSize);
        int value = 0;
        for (QChar c : carry) {
            if (!isDigit(c))
                return 0;
            value = value * 10 + (c.unicode() - u'0');
        }
        remainder = value % 97;
        position += pieceSize;
        carry = QString::number(remainder);
        pieceSize = 9 - carry.size();
    }
    return remainder;
}

QString LettereInNumeri(const QString &text)
{
    QString out;
    out.reserve(text.size() * 2);
    for (QChar c : text) {
        if (isUpperLetter(c))
            out += QString::number(c.unicode() - 55);
        else
            out.append(c);
    }
    return out;
}

bool CodFiscNumerico(const QString &text)
{
    const QString code = Text::trimmed(text);
    if (code.isEmpty())
        return false;
    for (QChar c : code) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

} // namespace dossiera

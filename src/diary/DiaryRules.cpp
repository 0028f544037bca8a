/*
 * Implements the diary's shared rules on dates, notice windows, chronological keys and amounts.
 * The record overloads read their fields through SchedaScadenza::text and then apply the plain
 * rules. countImminent scans a whole year file with these rules and stops at the first record
 * whose date or notice does not read. normaliseAmount works on digit strings, so no floating-point
 * rounding enters its result.
 */
#include "diary/DiaryRules.h"

#include "diary/SchedaScadenza.h"
#include "storage/ArchiveFile.h"
#include "storage/Text.h"

namespace dossiera::DiaryRules {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Callers pass only checked digits, at most four of them, so the value cannot overflow.
int digitsValue(QStringView text)
{
    int value = 0;
    for (QChar c : text)
        value = value * 10 + (c.unicode() - u'0');
    return value;
}

// Adds one to a string of decimal digits.
QString incremented(QString digits)
{
    // Carries from the last digit leftwards, so "0999" becomes "1000". When every digit is 9 a new
    // leading 1 is added, so "99" becomes "100".
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = u'0';
    }
    return QStringLiteral("1") + digits;
}

} // namespace

QDate parseDate(const QString &text)
{
    // dd/mm/yyyy, nothing more and nothing less.
    if (text.size() != 10 || text[2] != u'/' || text[5] != u'/')
        return {};
    // Every position except the two slashes must be a digit, so signs and spaces are refused
    // before QDate sees the numbers.
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (!isDigit(text[i]))
            return {};
    }
    const QStringView view(text);
    // QDate rejects days that do not exist, month 0 or 13, and the year 0.
    return QDate(digitsValue(view.mid(6, 4)), digitsValue(view.mid(3, 2)), digitsValue(view.mid(0, 2)));
}

bool isImminent(const QDate &deadline, int notice, const QDate &today)
{
    // With notice 3 and a deadline on 10 March, the deadline is imminent from 7 to 10 March
    // inclusive. A negative notice makes the window empty.
    return deadline.addDays(-qint64(notice)) <= today && today <= deadline;
}

std::optional<bool> isImminent(const char *record, const QDate &today)
{
    const QDate deadline = parseDate(SchedaScadenza::text(record, SchedaScadenza::Data));
    if (!deadline.isValid())
        return std::nullopt;
    bool ok = false;
    const int notice = SchedaScadenza::text(record, SchedaScadenza::Avviso).toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return isImminent(deadline, notice, today);
}

std::optional<int> countImminent(const QString &fileName, const QDate &today)
{
    ArchiveFile file(fileName, SchedaScadenza::Size);
    int count = 0;
    bool damaged = false;
    // Any ArchiveError from opening, scanning or closing gives nothing, as does a damaged record.
    try {
        file.OpenOrCreate();
        file.scan([&](int, const char *record) {
            const std::optional<bool> imminent = isImminent(record, today);
            if (!imminent) {
                damaged = true;
                // Returning false stops the scan at the damaged record, and the count so far is
                // discarded.
                return false;
            }
            if (*imminent)
                ++count;
            return true;
        });
        file.Close();
    } catch (const ArchiveError &) {
        return std::nullopt;
    }
    if (damaged)
        return std::nullopt;
    return count;
}

QString chronologicalKey(const QString &data, const QString &giorno, const QString &oreApp,
                         const QString &minutiApp)
{
    // Characters 4 and 5 of "dd/mm/yyyy" are the month. The day comes from Giorno, not from Data.
    return data.mid(3, 2) + giorno + oreApp + minutiApp;
}

QString chronologicalKey(const char *record)
{
    using S = SchedaScadenza;
    return chronologicalKey(S::text(record, S::Data), S::text(record, S::Giorno),
                            S::text(record, S::OreApp), S::text(record, S::MinutiApp));
}

bool chronologicallyBefore(const QString &keyA, const QString &keyB)
{
    return QString::compare(keyA, keyB, Qt::CaseInsensitive) < 0;
}

QString normaliseAmount(const QString &text)
{
    static const QString zero = QStringLiteral("0,00");
    const QString t = Text::trimmed(text);
    if (t.isEmpty())
        return zero;

    // Digits, at most one comma, at least one digit.
    const qsizetype comma = t.indexOf(u',');
    QString whole = comma < 0 ? t : t.left(comma);
    QString fraction = comma < 0 ? QString() : t.mid(comma + 1);
    bool anyDigit = false;
    for (const QString *part : {&whole, &fraction}) {
        for (QChar c : *part) {
            if (!isDigit(c))
                return zero; // a second comma or any other character
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return zero;

    // Round half up to four decimals on the digits themselves.
    constexpr int kDecimals = 4;
    // Only the fifth decimal decides the rounding: "12,34567" keeps "3456" and rounds up, because
    // its fifth decimal is 7.
    const bool roundUp = fraction.size() > kDecimals && fraction[kDecimals] >= u'5';
    fraction = fraction.left(kDecimals).leftJustified(kDecimals, u'0');
    if (roundUp) {
        // Rounding up adds one to whole and fraction as a single digit string, so a carry can
        // reach the whole part. For example, "9,99995" gives "100000", which splits into "10" and
        // "0000" and is printed "10,00".
        const QString digits = incremented(whole + fraction);
        whole = digits.left(digits.size() - kDecimals);
        fraction = digits.right(kDecimals);
    }

    // Shortest form: no leading zeros, no trailing zeros.
    qsizetype lead = 0;
    // The loop stops before the last character, so "000" keeps a single "0". An empty whole part,
    // as in ",5", becomes "0" below, giving "0,50".
    while (lead < whole.size() - 1 && whole[lead] == u'0')
        ++lead;
    whole = whole.mid(lead);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    while (!fraction.isEmpty() && fraction.back() == u'0')
        fraction.chop(1);

    if (fraction.isEmpty())
        return whole + QStringLiteral(",00");
    if (fraction.size() == 1)
        return whole + u',' + fraction + u'0';
    return whole + u',' + fraction;
}

} // namespace dossiera::DiaryRules

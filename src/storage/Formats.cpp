/*
 * Fixes the program's date and time text to dd/mm/yyyy and hh:mm, and makes the process locale
 * Italian without thousands separators.
 */
#include "storage/Formats.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTime>

namespace dossiera::Formats {

QString date(const QDate &value)
{
    if (!value.isValid())
        return {};
    return QStringLiteral("%1/%2/%3")
        .arg(value.day(), 2, 10, QLatin1Char('0'))
        .arg(value.month(), 2, 10, QLatin1Char('0'))
        .arg(value.year(), 4, 10, QLatin1Char('0')); // kDateFormat, also for years before 1000
}

QDate parseDate(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return {};
    // The pattern checks only the shape. QDate rejects a day that does not exist, so "31/02/2024"
    // gives an invalid date.
    return QDate(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
}

QString time(const QTime &value)
{
    return value.isValid() ? value.toString(QStringLiteral("hh:mm")) : QString();
}

void applyProcessFormats()
{
    QLocale locale(QLocale::Italian, QLocale::Italy);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(locale);
}

} // namespace dossiera::Formats

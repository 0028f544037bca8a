#pragma once
// The program's date and number formats, the same whatever the system's
// regional settings: dates "dd/mm/yyyy", decimal separator ",", no thousands
// separator.

#include <QDate>
#include <QString>

namespace dossiera::Formats {

inline constexpr QChar kDecimalSeparator = u',';

// "dd/mm/yyyy".
QString date(const QDate &date);
// A "dd/mm/yyyy" text (one- or two-digit day and month, four-digit year)
// naming a day that exists; an invalid date otherwise.
QDate parseDate(const QString &text);
// "hh:mm".
QString time(const QTime &time);

// Makes the process's default locale Italian with the short date format
// "dd/MM/yyyy", the decimal separator "," and no thousands separator.
void applyProcessFormats();

} // namespace dossiera::Formats

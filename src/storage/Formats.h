#pragma once
// The program's date and number formats, the same whatever the system's
// regional settings: dates "dd/mm/yyyy", decimal separator ",", no thousands
// separator.

#include <QDate>
#include <QString>

namespace dossiera::Formats {

inline constexpr QChar kDecimalSeparator = u',';
// The display format of every date the program shows or reads, also for a
// widget that shows a date (Qt's Italian short format has a two-digit year).
inline constexpr char kDateFormat[] = "dd/MM/yyyy";

// "dd/mm/yyyy".
QString date(const QDate &date);
// A "dd/mm/yyyy" text (one- or two-digit day and month, four-digit year)
// naming a day that exists; an invalid date otherwise.
QDate parseDate(const QString &text);
// "hh:mm".
QString time(const QTime &time);

// Makes the process's default locale Italian (month and day names, decimal
// separator ",") without thousands separator, whatever the system's regional
// settings. Dates go through date()/parseDate() or kDateFormat, never through
// the locale's short format.
void applyProcessFormats();

} // namespace dossiera::Formats

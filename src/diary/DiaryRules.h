#pragma once
// The rules of the diary that several screens share: dates, the notice window
// of a deadline ("imminent"), the chronological key and order of deadline
// lists, and the amount normalisation of the diary's amount box.

#include <QDate>
#include <QString>

#include <optional>

namespace dossiera::DiaryRules {

// A date written exactly "dd/mm/yyyy" (two-digit day and month, four-digit
// year) that names an existing calendar day; an invalid date otherwise.
QDate parseDate(const QString &text);

// A deadline on `deadline` with `notice` days of notice is imminent on `today`
// from notice days before the deadline up to and including its day.
bool isImminent(const QDate &deadline, int notice, const QDate &today);

// The same rule on a stored record (1328 bytes): reads its Data and Avviso.
// Nothing when the date does not parse or the notice is not an integer: a
// damaged record, which ends the scan that meets it.
std::optional<bool> isImminent(const char *record, const QDate &today);

// Counts the records of a year file that are imminent on `today`, in file
// order. Nothing when the scan fails (a damaged record or an I/O failure).
// A missing file is created empty.
std::optional<int> countImminent(const QString &fileName, const QDate &today);

// The 8-digit sort key of a deadline: month digits of Data (characters 4 and
// 5), then Giorno, OreApp and MinutiApp, each trimmed. 5 March 09:30 gives
// "03050930".
QString chronologicalKey(const QString &data, const QString &giorno, const QString &oreApp,
                         const QString &minutiApp);
QString chronologicalKey(const char *record);
// Ascending key order, letter case ignored.
bool chronologicallyBefore(const QString &keyA, const QString &keyB);

// The amount box's text once the user leaves it: empty -> "0,00"; a decimal
// number with a comma rounded half up to four decimals in its shortest form,
// then with at least two decimals; anything unreadable -> "0,00". Exact
// decimal arithmetic on the digits.
QString normaliseAmount(const QString &text);

} // namespace dossiera::DiaryRules

#pragma once
// A year of the diary as a calendar file, "Scadenze_e_Appuntamenti.ics": one
// event per deadline at its day and time, half an hour long, with its alarm
// the deadline's notice days before. Each event's UID is made of the year and
// the record's position, so importing the file again updates the events
// instead of doubling them.

#include "output/ICalendar.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace dossiera::DiaryCalendar {

// The event of the deadline stored in record (1328 bytes) at 1-based
// position of the year's file; none when its date does not exist or its time
// is not a valid time.
std::optional<ICalendar::Event> event(const char *record, int year, int position);

// The calendar of some deadlines, counting those left out.
class Writer {
public:
    // stamp: the time of the export (DTSTAMP), local time.
    explicit Writer(const QDateTime &stamp) : m_calendar(stamp) {}

    // Adds the deadline; returns whether it was added (see event()).
    bool add(const char *record, int year, int position);

    // The whole calendar.
    QByteArray finish() const { return m_calendar.finish(); }

    int events() const { return m_calendar.events(); }
    int leftOut() const { return m_leftOut; }

private:
    ICalendar::Writer m_calendar;
    int m_leftOut = 0;
};

struct YearCalendar {
    bool read = false; // false when the year file could not be read
    QByteArray bytes;
    int events = 0;
    int leftOut = 0;
};

// Every deadline of a year file (a name inside the data folder, "2026.sca").
YearCalendar fromYearFile(const QString &yearFileName, const QDateTime &stamp);

} // namespace dossiera::DiaryCalendar

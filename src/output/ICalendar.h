#pragma once
// The diary as an iCalendar file (RFC 5545), for calendar programs and
// phones: one event per deadline at its day and time, half an hour long,
// with its alarm the deadline's notice days before. Each event's UID is made
// of the year and the record's position, so importing the file again updates
// the events instead of doubling them. UTF-8, lines ending in CRLF and folded
// at 75 octets.

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringView>

namespace dossiera::ICalendar {

// A TEXT value: backslash, semicolon and comma escaped, line breaks as \n.
QByteArray escapeText(QStringView text);
// One content line with its CRLF, folded into lines of at most 75 octets
// (continuations start with a blank) without splitting a UTF-8 character.
QByteArray foldedLine(QByteArrayView line);

class Writer {
public:
    // stamp: the time of the export (DTSTAMP), local time.
    explicit Writer(const QDateTime &stamp);

    // Adds the deadline stored in record (1328 bytes) at 1-based position of
    // the year's file. A record whose date does not exist or whose time is
    // not a valid time is left out (and counted); returns whether it was added.
    bool add(const char *record, int year, int position);

    // The whole calendar.
    QByteArray finish() const;

    int events() const { return m_events; }
    int leftOut() const { return m_leftOut; }

private:
    void line(const QByteArray &text);

    QByteArray m_stamp;
    QByteArray m_body;
    int m_events = 0;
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

} // namespace dossiera::ICalendar

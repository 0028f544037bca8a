#pragma once
// An iCalendar file (RFC 5545) for calendar programs and phones, written
// from plain events: each at a day and time of Europe/Rome, with a stable UID
// (importing the file again updates the events instead of doubling them) and
// an optional alarm some days before. UTF-8, lines ending in CRLF and folded
// at 75 octets. What an event says is the caller's business.

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

namespace dossiera::ICalendar {

// A TEXT value: backslash, semicolon and comma escaped, line breaks as \n.
QByteArray escapeText(QStringView text);
// One content line with its CRLF, folded into lines of at most 75 octets
// (continuations start with a blank) without splitting a UTF-8 character.
QByteArray foldedLine(QByteArrayView line);

// One event, as plain values.
struct Event {
    QByteArray uid;           // unique and the same at every export
    QDate date;               // local time in Europe/Rome
    QTime time;
    int minutes = 30;         // how long it lasts
    QString summary;
    QString description;      // empty: none
    bool tentative = false;   // STATUS:TENTATIVE, otherwise CONFIRMED
    QString category;         // empty: none
    std::optional<int> alarmDaysBefore; // none: no alarm
    QString alarmText;
};

class Writer {
public:
    // stamp: the time of the export (DTSTAMP), local time.
    explicit Writer(const QDateTime &stamp);

    void add(const Event &event);

    // The whole calendar.
    QByteArray finish() const;

    int events() const { return m_events; }

private:
    void line(const QByteArray &text);

    QByteArray m_stamp;
    QByteArray m_body;
    int m_events = 0;
};

} // namespace dossiera::ICalendar

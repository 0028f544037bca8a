/*
 * Produces iCalendar text: escapeText makes an escaped UTF-8 TEXT value, foldedLine ends and folds
 * each content line, and Writer collects events. Writer::add buffers each event's lines in m_body
 * with the one DTSTAMP computed at construction; finish puts the fixed header, with the time zone
 * every DTSTART refers to, before them and the closing line after. finish leaves the writer
 * unchanged, so more events can follow.
 */
#include "output/ICalendar.h"

namespace dossiera::ICalendar {

namespace {

// Octets per physical line, not counting CRLF; a continuation's leading blank is among them.
constexpr int kFoldAt = 75;

// Europe/Rome since 1996: summer time from the last Sunday of March to the
// last Sunday of October.
constexpr const char *kHead[] = {
    "BEGIN:VCALENDAR",
    "VERSION:2.0",
    "PRODID:-//Studio Dossiera Software//Dossiera 1.0//IT",
    "CALSCALE:GREGORIAN",
    "METHOD:PUBLISH",
    "BEGIN:VTIMEZONE",
    "TZID:Europe/Rome",
    "BEGIN:DAYLIGHT",
    "TZOFFSETFROM:+0100",
    "TZOFFSETTO:+0200",
    "TZNAME:CEST",
    "DTSTART:19700329T020000",
    "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU",
    "END:DAYLIGHT",
    "BEGIN:STANDARD",
    "TZOFFSETFROM:+0200",
    "TZOFFSETTO:+0100",
    "TZNAME:CET",
    "DTSTART:19701025T030000",
    "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU",
    "END:STANDARD",
    "END:VTIMEZONE",
};

bool isUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

QByteArray escapeText(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\' || c == u';' || c == u',') {
            out += u'\\';
            out += c;
        } else if (c == u'\r') {
            out += QStringLiteral("\\n");
            // Example: "a,b\r\nc" becomes a\,b\nc with one break, while a lone CR or LF also gives
            // one.
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i; // CRLF is one break
        } else if (c == u'\n') {
            out += QStringLiteral("\\n");
        } else if (c.unicode() < 0x20 && c != u'\t') {
            continue; // control characters are not allowed in a value
        } else {
            out += c;
        }
    }
    return out.toUtf8();
}

QByteArray foldedLine(QByteArrayView line)
{
    QByteArray out;
    out.reserve(line.size() + line.size() / 40 * 3 + 2);
    qsizetype at = 0;
    int room = kFoldAt;
    while (line.size() - at > room) {
        qsizetype cut = at + room;
        // Steps back off continuation bytes so the cut falls before the lead byte of a multibyte
        // character, which then starts the next line.
        while (cut > at && isUtf8Continuation(line.at(cut)))
            --cut;
        out.append(line.data() + at, cut - at);
        out += "\r\n ";
        at = cut;
        // Example: a 100-octet ASCII line gives 75 octets, then a blank and the remaining 25.
        room = kFoldAt - 1; // the blank that starts a continuation counts
    }
    out.append(line.data() + at, line.size() - at);
    out += "\r\n";
    return out;
}

Writer::Writer(const QDateTime &stamp)
    : m_stamp(stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1())
{
}

void Writer::line(const QByteArray &text)
{
    m_body += foldedLine(text);
}

void Writer::add(const Event &event)
{
    ++m_events;
    line("BEGIN:VEVENT");
    line("UID:" + event.uid);
    line("DTSTAMP:" + m_stamp);
    // Local date and time with TZID and no Z, resolved through the VTIMEZONE of the header.
    line("DTSTART;TZID=Europe/Rome:"
         + QDateTime(event.date, event.time).toString(QStringLiteral("yyyyMMdd'T'HHmmss")).toLatin1());
    line("DURATION:PT" + QByteArray::number(event.minutes) + 'M');
    line("SUMMARY:" + escapeText(event.summary));
    const QByteArray details = escapeText(event.description);
    if (!details.isEmpty())
        line("DESCRIPTION:" + details);
    line(event.tentative ? "STATUS:TENTATIVE" : "STATUS:CONFIRMED");
    if (!event.category.isEmpty())
        line("CATEGORIES:" + escapeText(event.category));
    // Tests presence, not value: zero days still gives an alarm, TRIGGER:-P0D, at the event's
    // start.
    if (event.alarmDaysBefore) {
        line("BEGIN:VALARM");
        line("ACTION:DISPLAY");
        line("TRIGGER:-P" + QByteArray::number(*event.alarmDaysBefore) + 'D');
        line("DESCRIPTION:" + escapeText(event.alarmText));
        line("END:VALARM");
    }
    line("END:VEVENT");
}

QByteArray Writer::finish() const
{
    QByteArray out;
    for (const char *text : kHead)
        out += foldedLine(text);
    out += m_body;
    out += foldedLine("END:VCALENDAR");
    return out;
}

} // namespace dossiera::ICalendar

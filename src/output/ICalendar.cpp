#include "output/ICalendar.h"

#include "diary/DiaryRules.h"
#include "diary/SchedaScadenza.h"
#include "storage/ArchiveFile.h"
#include "storage/RecordLayout.h"

#include <QFileInfo>
#include <QTime>

namespace dossiera::ICalendar {

namespace {

using S = SchedaScadenza;

constexpr int kFoldAt = 75;
constexpr char kDomain[] = "@scadenzario.dossiera.it";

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

bool allDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// "hh:mm" naming a time of day; an invalid time otherwise.
QTime parseTime(const QString &text)
{
    if (text.size() != 5 || text.at(2) != u':' || !allDigits(QStringView(text).left(2))
        || !allDigits(QStringView(text).mid(3)))
        return {};
    return QTime(text.left(2).toInt(), text.mid(3).toInt());
}

QString field(const char *record, S::Field f)
{
    return S::text(record, f);
}

QByteArray summary(const char *record)
{
    QStringList parts;
    for (S::Field f : {S::Dettagli, S::Cliente}) {
        const QString text = field(record, f);
        if (!text.isEmpty())
            parts << text;
    }
    return escapeText(parts.join(QStringLiteral(" – ")));
}

QByteArray description(const char *record)
{
    struct Part {
        S::Field field;
        const char *label;
    };
    static const Part parts[] = {
        {S::Oggetto, "Pratica: "},          {S::Tipologia, "Tipologia: "},
        {S::Protocollo, "Protocollo n.: "}, {S::Officina, "Modalità di pagamento: "},
        {S::Costo, "Importo: € "},          {S::Contatto, "Estremi ricevuta: "},
        {S::Note, "Note: "},
    };
    QStringList lines;
    for (const Part &part : parts) {
        const QString text = field(record, part.field);
        // The diary writes "0,00" for a deadline without an amount.
        if (text.isEmpty() || (part.field == S::Costo && text == u"0,00"))
            continue;
        lines << QString::fromUtf8(part.label) + text;
    }
    return escapeText(lines.join(u'\n'));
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
        while (cut > at && isUtf8Continuation(line.at(cut)))
            --cut;
        out.append(line.data() + at, cut - at);
        out += "\r\n ";
        at = cut;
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

bool Writer::add(const char *record, int year, int position)
{
    const QDate date = DiaryRules::parseDate(field(record, S::Data));
    const QTime time = parseTime(field(record, S::Ora));
    if (!date.isValid() || !time.isValid()) {
        ++m_leftOut;
        return false;
    }
    ++m_events;
    line("BEGIN:VEVENT");
    line("UID:scadenza-" + QByteArray::number(year) + '-' + QByteArray::number(position) + kDomain);
    line("DTSTAMP:" + m_stamp);
    line("DTSTART;TZID=Europe/Rome:"
         + QDateTime(date, time).toString(QStringLiteral("yyyyMMdd'T'HHmmss")).toLatin1());
    line("DURATION:PT30M");
    line("SUMMARY:" + summary(record));
    const QByteArray details = description(record);
    if (!details.isEmpty())
        line("DESCRIPTION:" + details);
    const std::optional<bool> toConfirm = dossiera::Field::loadFlag(record + S::layout().offset(S::DaConfermare));
    line(toConfirm.value_or(false) ? "STATUS:TENTATIVE" : "STATUS:CONFIRMED");
    const std::optional<bool> paid = dossiera::Field::loadFlag(record + S::layout().offset(S::Effettuata));
    if (paid)
        line(*paid ? "CATEGORIES:Pagato" : "CATEGORIES:Da pagare");
    const QString notice = field(record, S::Avviso);
    if (allDigits(notice)) {
        line("BEGIN:VALARM");
        line("ACTION:DISPLAY");
        line("TRIGGER:-P" + QByteArray::number(notice.toInt()) + 'D');
        line("DESCRIPTION:" + escapeText(field(record, S::Dettagli).isEmpty() ? QStringLiteral("Scadenza")
                                                                               : field(record, S::Dettagli)));
        line("END:VALARM");
    }
    line("END:VEVENT");
    return true;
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

YearCalendar fromYearFile(const QString &yearFileName, const QDateTime &stamp)
{
    YearCalendar calendar;
    const int year = QFileInfo(yearFileName).completeBaseName().toInt();
    Writer writer(stamp);
    try {
        ArchiveFile file(yearFileName, S::Size);
        file.OpenOrCreate();
        file.scan([&](int index, const char *record) {
            writer.add(record, year, index + 1);
            return true;
        });
        file.Close();
    } catch (const ArchiveError &) {
        return calendar;
    }
    calendar.read = true;
    calendar.bytes = writer.finish();
    calendar.events = writer.events();
    calendar.leftOut = writer.leftOut();
    return calendar;
}

} // namespace dossiera::ICalendar

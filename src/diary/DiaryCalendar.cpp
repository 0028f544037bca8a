/*
 * Turns the deadlines of a year file into calendar events. event skips a record whose date or time
 * does not parse, and fills the summary, description, tentative flag, category and alarm from the
 * other fields. Writer adds events one by one and counts the records left out. fromYearFile runs a
 * whole year file through a Writer in file order and reports the calendar bytes, the counts, and
 * whether the file was read.
 */
#include "diary/DiaryCalendar.h"

#include "diary/DiaryRules.h"
#include "diary/SchedaScadenza.h"
#include "storage/ArchiveFile.h"
#include "storage/RecordLayout.h"

#include <QFileInfo>
#include <QStringList>
#include <QTime>

namespace dossiera::DiaryCalendar {

namespace {

using S = SchedaScadenza;

constexpr char kDomain[] = "@scadenzario.dossiera.it";

bool allDigits(QStringView text)
{
    // Empty text does not count as all digits, so an empty field fails the time and notice checks.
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
    // Requires exactly two digits, a colon and two digits. QTime then rejects values out of range:
    // "25:10" gives an invalid time, while "09:30" gives a valid one.
    if (text.size() != 5 || text.at(2) != u':' || !allDigits(QStringView(text).left(2))
        || !allDigits(QStringView(text).mid(3)))
        return {};
    return QTime(text.left(2).toInt(), text.mid(3).toInt());
}

QString field(const char *record, S::Field f)
{
    return S::text(record, f);
}

QString summary(const char *record)
{
    QStringList parts;
    // The cause comes first, then the client, joined by a dash. An empty field is skipped so no
    // dash is left hanging, and two empty fields give an empty summary.
    for (S::Field f : {S::Dettagli, S::Cliente}) {
        const QString text = field(record, f);
        if (!text.isEmpty())
            parts << text;
    }
    return parts.join(QStringLiteral(" – "));
}

QString description(const char *record)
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
    return lines.join(u'\n');
}

} // namespace

std::optional<ICalendar::Event> event(const char *record, int year, int position)
{
    ICalendar::Event event;
    event.date = DiaryRules::parseDate(field(record, S::Data));
    event.time = parseTime(field(record, S::Ora));
    if (!event.date.isValid() || !event.time.isValid())
        return std::nullopt;
    // The uid is built from the year and the 1-based file position, so it stays the same only
    // while the record keeps its place in the file.
    event.uid = "scadenza-" + QByteArray::number(year) + '-' + QByteArray::number(position) + kDomain;
    event.summary = summary(record);
    event.description = description(record);
    // An unreadable confirmation flag counts as not tentative, while an unreadable payment flag
    // leaves the category unset.
    const std::optional<bool> toConfirm = dossiera::Field::loadFlag(record + S::layout().offset(S::DaConfermare));
    event.tentative = toConfirm.value_or(false);
    const std::optional<bool> paid = dossiera::Field::loadFlag(record + S::layout().offset(S::Effettuata));
    if (paid)
        event.category = *paid ? QStringLiteral("Pagato") : QStringLiteral("Da pagare");
    const QString notice = field(record, S::Avviso);
    // The notice becomes an alarm only when the field is all digits: "7" gives an alarm seven days
    // before, and an empty or non-numeric field gives none.
    if (allDigits(notice)) {
        event.alarmDaysBefore = notice.toInt();
        const QString reason = field(record, S::Dettagli);
        event.alarmText = reason.isEmpty() ? QStringLiteral("Scadenza") : reason;
    }
    return event;
}

bool Writer::add(const char *record, int year, int position)
{
    const std::optional<ICalendar::Event> deadline = event(record, year, position);
    if (!deadline) {
        ++m_leftOut;
        return false;
    }
    m_calendar.add(*deadline);
    return true;
}

YearCalendar fromYearFile(const QString &yearFileName, const QDateTime &stamp)
{
    YearCalendar calendar;
    // The year comes from the file's base name, so "2026.sca" gives 2026, and a non-numeric name
    // gives 0.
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
        // On an archive error the calendar comes back with read false and no bytes, and any events
        // added so far are dropped.
        return calendar;
    }
    calendar.read = true;
    calendar.bytes = writer.finish();
    calendar.events = writer.events();
    calendar.leftOut = writer.leftOut();
    return calendar;
}

} // namespace dossiera::DiaryCalendar

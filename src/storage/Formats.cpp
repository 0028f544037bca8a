#include "storage/Formats.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <private/qlocale_p.h>

namespace dossiera::Formats {

QString date(const QDate &value)
{
    if (!value.isValid())
        return {};
    return QStringLiteral("%1/%2/%3")
        .arg(value.day(), 2, 10, QLatin1Char('0'))
        .arg(value.month(), 2, 10, QLatin1Char('0'))
        .arg(value.year(), 4, 10, QLatin1Char('0'));
}

QDate parseDate(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return {};
    return QDate(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
}

QString time(const QTime &value)
{
    return value.isValid() ? value.toString(QStringLiteral("hh:mm")) : QString();
}

namespace {

// The locale the process runs in: Italian, whatever the system's regional
// settings, but with a four-digit year in the short date format (Italian
// data says "dd/MM/yy"), so that no date is ever shown or read with two.
// Qt lets only the system locale change its formats, so this one stands in
// for it; everything it does not answer comes from the Italian data.
class ProcessLocale : public QSystemLocale {
public:
    QVariant query(QueryType type, QVariant) const override
    {
        switch (type) {
        case LanguageId:
            return uint(QLocale::Italian);
        case TerritoryId:
            return uint(QLocale::Italy);
        case ScriptId:
            return uint(QLocale::LatinScript);
        case DecimalPoint:
            return QString(kDecimalSeparator);
        case DateFormatShort:
            return QStringLiteral("dd/MM/yyyy");
        case DateTimeFormatShort:
            return QStringLiteral("dd/MM/yyyy HH:mm");
        default:
            return {}; // taken from the Italian data, never from the system's settings
        }
    }
    QLocale fallbackLocale() const override { return QLocale(QLocale::Italian, QLocale::Italy); }
};

} // namespace

void applyProcessFormats()
{
    static ProcessLocale processLocale; // stands in for the system's locale from now on
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(locale);
}

} // namespace dossiera::Formats

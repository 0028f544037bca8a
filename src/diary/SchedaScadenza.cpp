/*
 * Describes the deadline record. It holds a static field layout built once, a reader for one field
 * of a raw record, the naming of the year files, and the Italian month names with conversions
 * between name and number in both directions.
 */
#include "diary/SchedaScadenza.h"

#include "storage/Text.h"

namespace dossiera {

const RecordLayout &SchedaScadenza::layout()
{
    // Entries must follow the order of enum Field, because the enum values are used as indexes
    // into this layout; the last two entries are the flags.
    static const RecordLayout layout{
        {"Giorno", 2},
        {"Mese", 10},
        {"Anno", 4},
        {"Data", 10},
        {"OreApp", 2},
        {"MinutiApp", 2},
        {"Ora", 5},
        {"Avviso", 3},
        {"Cliente", 50},
        {"CodFisc", 16},
        {"Recapito", 50},
        {"Oggetto", 250},
        {"Tipologia", 50},
        {"Protocollo", 30},
        {"Apertura", 10},
        {"Chiusura", 10},
        {"Stato", 30},
        {"Consulente", 50},
        {"Dettagli", 250},
        {"Officina", 150},
        {"Costo", 15},
        {"Contatto", 50},
        {"Note", 250},
        {"DaConfermare", 2, FieldSpec::Kind::Flag},
        {"Effettuata", 2, FieldSpec::Kind::Flag},
    };
    return layout;
}

QString SchedaScadenza::text(const char *record, Field field)
{
    const RecordLayout &l = layout();
    // The field starts at its layout offset from the start of the record and is read over its
    // capacity.
    return dossiera::Field::load(record + l.offset(field), l.capacity(field));
}

QString SchedaScadenza::yearFileName(const QString &year)
{
    return year + QStringLiteral(".sca");
}

QString SchedaScadenza::yearFileName(int year)
{
    // Pads to four digits: 2026 gives "2026.sca" and 26 gives "0026.sca".
    return yearFileName(QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0')));
}

const QStringList &SchedaScadenza::monthNames()
{
    static const QStringList names{
        QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
        QStringLiteral("Aprile"),  QStringLiteral("Maggio"),   QStringLiteral("Giugno"),
        QStringLiteral("Luglio"),  QStringLiteral("Agosto"),   QStringLiteral("Settembre"),
        QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre"),
    };
    return names;
}

QString SchedaScadenza::monthName(int month)
{
    // Month 3 gives names[2], "Marzo"; 0 or 13 gives an empty string.
    return month >= 1 && month <= 12 ? monthNames().at(month - 1) : QString();
}

int SchedaScadenza::monthNumber(const QString &name)
{
    // Both sides go through Text::lowerAZ before comparing, so "  Marzo " and "marzo" both return
    // 3.
    const QString wanted = Text::lowerAZ(Text::trimmed(name));
    const QStringList &names = monthNames();
    for (int i = 0; i < names.size(); ++i) {
        if (Text::lowerAZ(names.at(i)) == wanted)
            return i + 1;
    }
    return 0;
}

} // namespace dossiera

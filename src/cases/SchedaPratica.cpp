#include "cases/SchedaPratica.h"

#include "storage/Text.h"

namespace dossiera::SchedaPratica {

namespace {

constexpr FieldSpec::Kind kFlag = FieldSpec::Kind::Flag;

// Padded with blanks and cut to exactly `width` characters.
QString column(const QString &text, int width)
{
    return Text::trimmed(text).leftJustified(width, u' ', true);
}

} // namespace

const RecordLayout &layout()
{
    static const RecordLayout scheda{
        {"Oggetto", 250},
        {"Tipologia", 50},
        {"Protocollo", 30},
        {"Apertura", 10},
        {"Chiusura", 10},
        {"Stato", 30},
        {"Documenti", 250},
        {"Uffici", 250},
        {"Consulente", 50},
        {"Cliente", 50},
        {"Recapito", 50},
        {"IndirizzoRes", 50},
        {"ComuneRes", 50},
        {"ProvRes", 2},
        {"CapRes", 5},
        {"CodFisc", 16},
        {"PartitaIva", 11},
        {"Saldati", 250},
        {"Sospesi", 250},
        {"Note", 250},
        {"Urgente", 2, kFlag},
        {"Doc01", 50}, {"Doc02", 50}, {"Doc03", 50}, {"Doc04", 50},
        {"Doc05", 50}, {"Doc06", 50}, {"Doc07", 50}, {"Doc08", 50},
        {"Doc09", 50}, {"Doc10", 50}, {"Doc11", 50}, {"Doc12", 50},
        {"Doc13", 50}, {"Doc14", 50}, {"Doc15", 50}, {"Doc16", 50},
        {"Doc17", 50}, {"Doc18", 50}, {"Doc19", 50}, {"Doc20", 50},
        {"Doc21", 50}, {"Doc22", 50}, {"Doc23", 50}, {"Doc24", 50},
        {"Doc25", 50}, {"Doc26", 50}, {"Doc27", 50}, {"Doc28", 50},
        {"Doc29", 50}, {"Doc30", 50}, {"Doc31", 50}, {"Doc32", 50},
        {"File01", 250},
        {"File02", 250},
        {"File03", 250},
        {"Desc01", 250},
        {"Desc02", 250},
        {"Desc03", 250},
    };
    Q_ASSERT(scheda.size() == kSize);
    return scheda;
}

const QString &fileName()
{
    static const QString name = QStringLiteral("Pratiche.pro");
    return name;
}

QString documentField(int line)
{
    return QStringLiteral("Doc%1").arg(line, 2, 10, QLatin1Char('0'));
}

const QStringList &suggestedStates()
{
    static const QStringList states{
        QStringLiteral("Aperta"),
        QStringLiteral("In lavorazione"),
        QStringLiteral("Sospesa"),
        QStringLiteral("Non saldata"),
        QStringLiteral("Chiusa e saldata"),
    };
    return states;
}

QString summaryRow(const Record &record)
{
    return column(record.text(u"Oggetto"), 42)
        + QStringLiteral("  Prot. ") + column(record.text(u"Protocollo"), 16)
        + QStringLiteral("  Data: ") + column(record.text(u"Apertura"), 10)
        + QStringLiteral("  ") + column(record.text(u"Cliente"), 28)
        + QStringLiteral("  Tel. ") + column(record.text(u"Recapito"), 14)
        + QStringLiteral("  ") + Text::trimmed(record.text(u"Stato"));
}

} // namespace dossiera::SchedaPratica

/*
 * Defines the case record: its field layout, the file name, the names of the document-line fields,
 * the states offered on screen and the one-line summary. layout builds the field table once and
 * checks its size against kSize. summaryRowBytes takes its field indexes from that table on first
 * use and writes fixed-width columns. summaryRow runs the same builder over a Record's bytes, so
 * the row shown in a list and the row used to find a case are built alike.
 */
#include "cases/SchedaPratica.h"

#include "storage/RowList.h"

namespace dossiera::SchedaPratica {

namespace {

constexpr FieldSpec::Kind kFlag = FieldSpec::Kind::Flag;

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
    // The capacities listed add up to 5016, which is 59 less than kSize; 59 is also the number of
    // fields. Adding a field or changing a capacity therefore needs kSize changed as well, or this
    // assertion fails in debug builds.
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
    return RowList::textOf(summaryRowBytes, record.bytes().constData());
}

void summaryRowBytes(const char *record, QByteArray &out)
{
    // These statics are initialised on the first call only, so the field indexes are looked up
    // once and reused for every record.
    static const RecordLayout &l = layout();
    static const int oggetto = l.indexOf(u"Oggetto"), protocollo = l.indexOf(u"Protocollo"),
                     apertura = l.indexOf(u"Apertura"), cliente = l.indexOf(u"Cliente"),
                     recapito = l.indexOf(u"Recapito"), stato = l.indexOf(u"Stato");
    // Each column is read at the field's own offset and capacity and given a display width. For
    // example, the 250-character Oggetto takes 42 columns and the 10-character Apertura takes its
    // full 10.
    auto column = [&](int field, int width) {
        RowBytes::column(out, record + l.offset(field), l.capacity(field), width);
    };
    column(oggetto, 42);
    RowBytes::literal(out, "  Prot. ");
    column(protocollo, 16);
    RowBytes::literal(out, "  Data: ");
    column(apertura, 10);
    RowBytes::literal(out, "  ");
    column(cliente, 28);
    RowBytes::literal(out, "  Tel. ");
    column(recapito, 14);
    RowBytes::literal(out, "  ");
    // Stato comes last and is written whole, without a width, since no column follows it that
    // would need to line up.
    RowBytes::whole(out, record + l.offset(stato), l.capacity(stato));
}

} // namespace dossiera::SchedaPratica

// The case record "Pratiche.pro": where every field lands, the flag bytes and
// the one-line summary of the case lists.

#include "FlagRows.h"
#include "cases/SchedaPratica.h"

#include <QtTest>

using namespace dossiera;

namespace {

struct Expected {
    QString name;
    int offset;
    int capacity;
};

// The record as the office's files have it, written out field by field.
QList<Expected> expectedFields()
{
    QList<Expected> fields = {
        {"Oggetto", 0, 250},       {"Tipologia", 251, 50},    {"Protocollo", 302, 30},
        {"Apertura", 333, 10},     {"Chiusura", 344, 10},     {"Stato", 355, 30},
        {"Documenti", 386, 250},   {"Uffici", 637, 250},      {"Consulente", 888, 50},
        {"Cliente", 939, 50},      {"Recapito", 990, 50},     {"IndirizzoRes", 1041, 50},
        {"ComuneRes", 1092, 50},   {"ProvRes", 1143, 2},      {"CapRes", 1146, 5},
        {"CodFisc", 1152, 16},     {"PartitaIva", 1169, 11},  {"Saldati", 1181, 250},
        {"Sospesi", 1432, 250},    {"Note", 1683, 250},       {"Urgente", 1934, 2},
    };
    for (int k = 1; k <= 32; ++k)
        fields.append({QStringLiteral("Doc%1").arg(k, 2, 10, QLatin1Char('0')), 1937 + 51 * (k - 1), 50});
    fields.append({"File01", 3569, 250});
    fields.append({"File02", 3820, 250});
    fields.append({"File03", 4071, 250});
    fields.append({"Desc01", 4322, 250});
    fields.append({"Desc02", 4573, 250});
    fields.append({"Desc03", 4824, 250});
    return fields;
}

// A text of its own for each field, as long as the field allows (a field of
// two characters gets two letters, the others their number and then filler).
QString distinctText(int index, int capacity)
{
    if (capacity == 2)
        return QString(QChar(u'A' + index % 26)) + QChar(u'a' + index / 26);
    const QString text = QStringLiteral("F%1").arg(index, 2, 10, QLatin1Char('0'));
    return (text + QStringLiteral("-àè").repeated(capacity)).left(capacity);
}

} // namespace

class SchedaPraticaTest : public QObject {
    Q_OBJECT
private slots:
    void fileNameAndSize();
    void fieldLandsAtItsOffset_data();
    void fieldLandsAtItsOffset();
    void urgentFlagBytes_data();
    void urgentFlagBytes();
    void summaryRow_data();
    void summaryRow();
};

void SchedaPraticaTest::fileNameAndSize()
{
    QCOMPARE(SchedaPratica::fileName(), QStringLiteral("Pratiche.pro"));
    QCOMPARE(SchedaPratica::layout().size(), 5075);
    QCOMPARE(SchedaPratica::layout().fieldCount(), 59);
    QCOMPARE(SchedaPratica::layout().fieldCount(), int(expectedFields().size()));
}

void SchedaPraticaTest::fieldLandsAtItsOffset_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("capacity");
    const QList<Expected> fields = expectedFields();
    for (int i = 0; i < fields.size(); ++i)
        QTest::newRow(qPrintable(fields[i].name)) << i << fields[i].name << fields[i].offset
                                                  << fields[i].capacity;
}

// Every field filled at once with a distinct text as long as its capacity:
// each must sit at its own offset with its length byte, so a shifted or
// mis-sized field shows up as a wrong byte here.
void SchedaPraticaTest::fieldLandsAtItsOffset()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(int, offset);
    QFETCH(int, capacity);

    const RecordLayout &layout = SchedaPratica::layout();
    QCOMPARE(layout.name(index), name);
    QCOMPARE(layout.offset(index), offset);
    QCOMPARE(layout.capacity(index), capacity);

    Record record(layout);
    for (int i = 0; i < layout.fieldCount(); ++i)
        record.setText(i, distinctText(i, layout.capacity(i)));
    const QByteArray bytes = record.bytes();
    QCOMPARE(bytes.size(), 5075);

    const QString text = distinctText(index, capacity);
    // Windows-1252: à is E0, è is E8, everything else here is ASCII.
    QByteArray expected;
    for (QChar c : text)
        expected.append(c == u'à' ? '\xE0' : c == u'è' ? '\xE8' : char(c.unicode()));
    QCOMPARE(int(quint8(bytes.at(offset))), capacity);
    QCOMPARE(bytes.mid(offset + 1, capacity), expected);
    QCOMPARE(record.text(name), text);
}

void SchedaPraticaTest::urgentFlagBytes_data()
{
    test::addFlagRows();
}

void SchedaPraticaTest::urgentFlagBytes()
{
    QFETCH(bool, yes);
    QFETCH(QByteArray, bytes);
    const bool urgent = yes;
    Record record(SchedaPratica::layout());
    record.setFlag(u"Urgente", urgent);
    QCOMPARE(record.bytes().mid(1934, 3), bytes);
    QCOMPARE(record.flag(u"Urgente"), std::optional<bool>(urgent));
    // Its neighbours are untouched.
    QCOMPARE(record.bytes().mid(1931, 3), QByteArray(3, '\0'));
    QCOMPARE(record.bytes().mid(1937, 3), QByteArray(3, '\0'));
}

void SchedaPraticaTest::summaryRow_data()
{
    QTest::addColumn<QStringList>("fields"); // Oggetto, Protocollo, Apertura, Cliente, Recapito, Stato
    QTest::addColumn<QString>("row");

    QTest::newRow("short texts padded")
        << QStringList{"Successione Rossi", "12/2024", "03/02/2024", "Rossi Mario", "0612345", "Aperta"}
        << QStringLiteral("Successione Rossi                           Prot. 12/2024           "
                          "Data: 03/02/2024  Rossi Mario                   Tel. 0612345         Aperta");
    QTest::newRow("long texts cut, state whole")
        << QStringList{"Pratica di successione con divisione ereditaria tra sei eredi",
                       "PROT-2024-000123-BIS", "03/02/2024",
                       "Immobiliare Lago di Garda S.r.l. unipersonale", "+39 045 1234567 int. 4",
                       "Chiusa e saldata"}
        << QStringLiteral("Pratica di successione con divisione eredi  Prot. PROT-2024-000123  "
                          "Data: 03/02/2024  Immobiliare Lago di Garda S.  Tel. +39 045 123456"
                          "  Chiusa e saldata");
    QTest::newRow("blanks around trimmed, empty fields")
        << QStringList{"  Voltura  ", "", "", "  Bianchi Anna ", "", ""}
        << QStringLiteral("Voltura                                     Prot.                   "
                          "Data:             Bianchi Anna                  Tel.                 ");
}

void SchedaPraticaTest::summaryRow()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, row);
    Record record(SchedaPratica::layout());
    const char *names[] = {"Oggetto", "Protocollo", "Apertura", "Cliente", "Recapito", "Stato"};
    for (int i = 0; i < 6; ++i)
        record.setText(QString::fromLatin1(names[i]), fields.at(i));
    // Fields outside the row change nothing.
    record.setText(u"Tipologia", QStringLiteral("Successioni"));
    QCOMPARE(SchedaPratica::summaryRow(record), row);
}

QTEST_APPLESS_MAIN(SchedaPraticaTest)
#include "tst_schedapratica.moc"

#pragma once
// The client record's fields as the office's files hold them, with a text of
// its own for each field: shared by the record and screen tests, which build
// their expected bytes from it by hand.

#include <QByteArray>
#include <QChar>
#include <QString>

namespace dossiera::test {

struct Row {
    const char *field;
    int offset;
    int capacity;
    const char *text; // a text of its own for each field, in UTF-8
};

// The record's bytes as the office's files hold them.
inline const Row kTable[] = {
    {"Cliente", 0, 50, "Rossi Mario"},
    {"DataNasc", 51, 30, "01/02/1960"},
    {"ComuneNasc", 82, 50, "Forlì"},
    {"ProvNasc", 133, 2, "FC"},
    {"Sesso", 136, 1, "M"},
    {"Recapito", 138, 50, "Studio di via Roma"},
    {"IndirizzoRes", 189, 50, "Via Garibaldi 12"},
    {"ProvRes", 240, 2, "BO"},
    {"ComuneRes", 243, 50, "Bologna"},
    {"CapRes", 294, 5, "40121"},
    {"Estremi", 300, 250, "Bonifico a 30 giorni"},
    {"TelCasa", 551, 30, "051 111111"},
    {"TelUff", 582, 30, "051 222222"},
    {"TelCel", 613, 30, "333 3333333"},
    {"Fax", 644, 30, "051 444444"},
    {"Email", 675, 50, "mario.rossi@example.it"},
    {"CodFisc", 726, 16, "RSSMRA60B01D704X"},
    {"Carta", 743, 30, "4111111111111111"},
    {"ScadeCarta", 774, 30, "12/2030"},
    {"PartitaIva", 805, 11, "01234567890"},
    {"Iban", 817, 27, "IT60X0542811101000000123456"},
    {"Documento", 845, 120, "C.I. AB1234567"},
    {"Occupazione", 966, 50, "Commerciante"},
    {"Civile", 1017, 50, "Coniugato"},
    {"Titoli", 1068, 120, "Ragioniere"},
    {"Prodotti", 1189, 120, "Contabilità"},
    {"Zona", 1310, 50, "Centro città"},
    {"Questioni", 1361, 250, "Rinnovo contratto"},
    {"Note", 1612, 250, "Preferisce essere chiamato al mattino"},
    {"Ricontatta", 1863, 2, "No"},
    {"File01", 1866, 250, "contratto.pdf"},
    {"File02", 2117, 250, "visura.pdf"},
    {"File03", 2368, 250, "documento.jpg"},
    {"Desc01", 2619, 250, "Contratto firmato"},
    {"Desc02", 2870, 250, "Visura camerale"},
    {"Desc03", 3121, 250, "Carta d'identità"},
};

// Windows-1252 bytes of the texts above: ASCII plus the few accented letters
// they use.
inline QByteArray ansi(const char *utf8)
{
    QByteArray out;
    const QString text = QString::fromUtf8(utf8);
    for (QChar c : text) {
        Q_ASSERT(c.unicode() < 0x100);
        out.append(char(c.unicode()));
    }
    return out;
}

inline QString controlOf(const Row &row)
{
    const QByteArray field(row.field);
    if (field == "Ricontatta")
        return QStringLiteral("chkRicontatta");
    if (field.startsWith("File") || field.startsWith("Desc"))
        return QStringLiteral("lbl") + QString::fromLatin1(field);
    return QStringLiteral("txt") + QString::fromLatin1(field);
}

// A client record written byte by byte: each field of the table with its
// text (the flag "Sì" or "No" as its fixed bytes), zeros elsewhere.
inline QByteArray handRecord(const QString &cliente = {}, bool withEveryField = true,
                             bool ricontatta = false)
{
    QByteArray bytes(3372, '\0');
    for (const Row &row : kTable) {
        QByteArray text = withEveryField ? ansi(row.text) : QByteArray();
        if (QByteArray(row.field) == "Cliente" && !cliente.isNull())
            text = ansi(cliente.toUtf8().constData());
        if (QByteArray(row.field) == "Ricontatta")
            text = ricontatta ? QByteArray("S\xEC") : QByteArray("No");
        bytes[row.offset] = char(text.size());
        bytes.replace(row.offset + 1, text.size(), text);
    }
    return bytes;
}

} // namespace dossiera::test

#pragma once
// Deadline records written byte by byte, the way a year file holds them, so
// that the tests do not depend on the layout they check: 1328 bytes a record,
// each text a length byte and its Windows-1252 bytes at a fixed offset.

#include "FlagRows.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringConverter>

namespace dossiera::test::DeadlineFile {

inline constexpr int kSize = 1328;

inline constexpr int kGiorno = 0;
inline constexpr int kMese = 3;
inline constexpr int kAnno = 14;
inline constexpr int kData = 19;
inline constexpr int kOreApp = 30;
inline constexpr int kMinutiApp = 33;
inline constexpr int kOra = 36;
inline constexpr int kAvviso = 42;
inline constexpr int kCliente = 46;
inline constexpr int kCodFisc = 97;
inline constexpr int kRecapito = 114;
inline constexpr int kOggetto = 165;
inline constexpr int kTipologia = 416;
inline constexpr int kProtocollo = 467;
inline constexpr int kApertura = 498;
inline constexpr int kChiusura = 509;
inline constexpr int kStato = 520;
inline constexpr int kConsulente = 551;
inline constexpr int kDettagli = 602;
inline constexpr int kOfficina = 853;
inline constexpr int kCosto = 1004;
inline constexpr int kContatto = 1020;
inline constexpr int kNote = 1071;
inline constexpr int kDaConfermare = 1322;
inline constexpr int kEffettuata = 1325;

inline const QByteArray &kYes = kStoredYes;
inline const QByteArray &kNo = kStoredNo;

inline QByteArray ansi(const QString &text)
{
    QStringEncoder encoder("windows-1252");
    return encoder.encode(text);
}

inline QString fromAnsi(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

// The text stored at offset (its length byte first).
inline QString textAt(const QByteArray &record, int offset)
{
    const int length = static_cast<unsigned char>(record.at(offset));
    return fromAnsi(record.mid(offset + 1, length));
}

class Hand {
public:
    Hand &put(int offset, const QString &text)
    {
        const QByteArray bytes = ansi(text);
        m_bytes[offset] = char(bytes.size());
        m_bytes.replace(offset + 1, bytes.size(), bytes);
        return *this;
    }
    Hand &flag(int offset, bool yes)
    {
        m_bytes.replace(offset, 3, yes ? kYes : kNo);
        return *this;
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes = QByteArray(kSize, '\0');
};

// A deadline as the diary writes it: day "dd", month name, year "yyyy",
// the date composed from them with the month's number, time "hh:mm".
inline Hand deadline(const QString &day, const QString &month, int monthNumber, const QString &year,
                     const QString &hh, const QString &mm, const QString &notice,
                     const QString &client = QStringLiteral("Rossi Mario"))
{
    Hand h;
    h.put(kGiorno, day)
        .put(kMese, month)
        .put(kAnno, year)
        .put(kData, day + u'/' + QStringLiteral("%1").arg(monthNumber, 2, 10, QLatin1Char('0')) + u'/' + year)
        .put(kOreApp, hh)
        .put(kMinutiApp, mm)
        .put(kOra, hh + u':' + mm)
        .put(kAvviso, notice)
        .put(kCliente, client)
        .put(kOggetto, QStringLiteral("Dichiarazione dei redditi"))
        .put(kDettagli, QStringLiteral("Versamento F24"))
        .put(kCosto, QStringLiteral("0,00"))
        .flag(kDaConfermare, false)
        .flag(kEffettuata, false);
    return h;
}

inline bool writeFile(const QString &path, const QList<QByteArray> &records)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const QByteArray &r : records) {
        if (f.write(r) != r.size())
            return false;
    }
    return true;
}

inline QList<QByteArray> readFile(const QString &path)
{
    QFile f(path);
    QList<QByteArray> records;
    if (!f.open(QIODevice::ReadOnly))
        return records;
    const QByteArray all = f.readAll();
    for (qsizetype at = 0; at + kSize <= all.size(); at += kSize)
        records << all.mid(at, kSize);
    return records;
}

} // namespace dossiera::test::DeadlineFile

#pragma once
// Case records written byte by byte, the way the office's files hold them,
// so that the tests do not depend on the layout they check. Offsets are those
// of "Pratiche.pro" (5075 bytes a record).

#include "FlagRows.h"

#include <QByteArray>
#include <QString>

namespace dossiera::test::CaseFile {

inline constexpr int kSize = 5075;

inline constexpr int kOggetto = 0;
inline constexpr int kTipologia = 251;
inline constexpr int kProtocollo = 302;
inline constexpr int kApertura = 333;
inline constexpr int kChiusura = 344;
inline constexpr int kStato = 355;
inline constexpr int kDocumenti = 386;
inline constexpr int kUffici = 637;
inline constexpr int kConsulente = 888;
inline constexpr int kCliente = 939;
inline constexpr int kRecapito = 990;
inline constexpr int kIndirizzoRes = 1041;
inline constexpr int kComuneRes = 1092;
inline constexpr int kProvRes = 1143;
inline constexpr int kCapRes = 1146;
inline constexpr int kCodFisc = 1152;
inline constexpr int kPartitaIva = 1169;
inline constexpr int kSaldati = 1181;
inline constexpr int kSospesi = 1432;
inline constexpr int kNote = 1683;
inline constexpr int kUrgente = 1934;
inline constexpr int kFile01 = 3569;
inline constexpr int kDesc01 = 4322;
// Line k of the document list (1 to 32).
inline constexpr int doc(int k) { return 1937 + 51 * (k - 1); }
// Attachment slot k (1 to 3).
inline constexpr int file(int k) { return kFile01 + 251 * (k - 1); }
inline constexpr int desc(int k) { return kDesc01 + 251 * (k - 1); }

inline const QByteArray &kYes = kStoredYes;
inline const QByteArray &kNo = kStoredNo;

// One record: a length byte and the bytes of each text put at its offset.
class Hand {
public:
    Hand &put(int offset, const QByteArray &text)
    {
        m_bytes[offset] = char(text.size());
        m_bytes.replace(offset + 1, text.size(), text);
        return *this;
    }
    // Raw bytes (a flag's three bytes, length byte included).
    Hand &raw(int offset, const QByteArray &bytes)
    {
        m_bytes.replace(offset, bytes.size(), bytes);
        return *this;
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes = QByteArray(kSize, '\0');
};

// The text of the field at offset in a file's bytes (record index 0-based).
inline QByteArray fieldAt(const QByteArray &file, int record, int offset)
{
    const int base = record * kSize + offset;
    return file.mid(base + 1, quint8(file.at(base)));
}

} // namespace dossiera::test::CaseFile

/*
 * Turns each character into two hexadecimal digits with a running 16-bit key, and reverses it.
 * Both directions start from the same key and advance it from the scrambled byte, so decoding
 * rebuilds the key sequence that encoding used.
 */
#include "app/Crypt.h"

#include <cstdint>

namespace dossiera {

namespace {

constexpr std::uint16_t kStartKey = 5293;
constexpr std::uint16_t kMultiplier = 31427;
constexpr std::uint16_t kAddend = 33851;

std::uint16_t nextKey(std::uint16_t key, std::uint8_t scrambled)
{
    // The arithmetic runs in 32 bits, and the cast keeps only the low 16 bits, so the result is
    // taken modulo 65536.
    return std::uint16_t((std::uint32_t(scrambled) + key) * kMultiplier + kAddend);
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

} // namespace

QString CryptEncode(const QString &plain)
{
    static const char digits[] = "0123456789ABCDEF";
    QString out;
    out.reserve(plain.size() * 2);
    std::uint16_t key = kStartKey;
    for (QChar c : plain) {
        // Only the low 8 bits of the character are kept, so characters above 255 do not come back
        // unchanged. For example, 'A' (0x41) with the start key's high byte 20 (0x14) gives 0x55,
        // written "55".
        const auto x = std::uint8_t((c.unicode() & 0xFF) ^ (key >> 8));
        out.append(QLatin1Char(digits[x >> 4])).append(QLatin1Char(digits[x & 0xF]));
        key = nextKey(key, x);
    }
    return out;
}

std::optional<QString> CryptDecode(const QString &hex)
{
    QString out;
    std::uint16_t key = kStartKey;
    // Digits are read in pairs. An empty text gives an empty result rather than nothing, and a
    // last odd digit is skipped by the loop condition.
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2) {
        const int high = hexValue(hex.at(i));
        const int low = hexValue(hex.at(i + 1));
        if (high < 0 || low < 0)
            return std::nullopt;
        const auto x = std::uint8_t(high * 16 + low);
        out.append(QChar(char16_t(x ^ (key >> 8))));
        // The key advances from the scrambled byte x, not the decoded character, matching
        // CryptEncode.
        key = nextKey(key, x);
    }
    return out;
}

} // namespace dossiera

/*
 * Converts between UTF-16 text and Windows-1252 bytes: codes below 0x80 and from 0xA0 to 0xFF are
 * the same in both, and 0x80 to 0x9F go through the table. ansiByte is the reverse lookup that
 * toAnsi (falling back to a decomposed base letter or '?') and toAnsiExact (giving nothing) are
 * built on, while fromAnsi reads bytes through the table. The rest changes case only for a-z and
 * trims blanks and controls.
 */
#include "storage/Text.h"


#include <array>

namespace dossiera::Text {

namespace {

// Windows-1252 bytes 0x80..0x9F; 0 marks the five unassigned bytes.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

int ansiByte(char16_t c)
{
    // These two ranges have the same value in both encodings.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < int(kHighControls.size()); ++i) {
        if (kHighControls[i] == c && c != 0)
            return 0x80 + i;
    }
    // The five unassigned bytes decode to the C1 controls of the same value.
    if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D)
        return c;
    return -1;
}

namespace {

char bestFit(QStringView character)
{
    // Canonical decomposition without its combining marks: ā -> a, ő -> o.
    const QString decomposed = character.toString().normalized(QString::NormalizationForm_D);
    for (QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_SpacingCombining
            || c.category() == QChar::Mark_Enclosing)
            continue;
        const int byte = ansiByte(c.unicode());
        // Only a character that actually decomposes gets a fit: "ş" becomes 's', while a letter
        // with no decomposition (size 1) falls through to '?'.
        if (byte >= 0 && decomposed.size() > 1)
            return char(byte);
        // Only the first base character is tried.
        break;
    }
    return '?';
}

} // namespace

QByteArray toAnsi(const QString &text)
{
    QByteArray out;
    // At most one byte per UTF-16 unit, since a surrogate pair also yields a single byte.
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const int byte = ansiByte(c.unicode());
        if (byte >= 0) {
            out.append(char(byte));
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.append('?'); // a character outside the basic plane: no fit
            // Skips the low half so the pair yields one '?' and not two.
            ++i;
        } else {
            out.append(bestFit(QStringView(text).mid(i, 1)));
        }
    }
    return out;
}

std::optional<QByteArray> toAnsiExact(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    // A surrogate has no byte, so any character outside the basic plane gives nothing.
    for (QChar c : text) {
        const int byte = ansiByte(c.unicode());
        if (byte < 0)
            return std::nullopt;
        out.append(char(byte));
    }
    return out;
}

QString fromAnsi(const char *data, qsizetype size)
{
    QString out;
    out.reserve(size);
    for (qsizetype i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        // An unassigned byte, marked 0 in the table, falls to the branch below like any other
        // byte.
        if (byte >= 0x80 && byte < 0xA0 && kHighControls[byte - 0x80] != 0)
            out.append(QChar(kHighControls[byte - 0x80]));
        else
            out.append(QChar(char16_t(byte)));
    }
    return out;
}

QString fromAnsi(const QByteArray &bytes)
{
    return fromAnsi(bytes.constData(), bytes.size());
}

QString upperAZ(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        // Only the ASCII letters change; accented letters keep their case.
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    }
    return out;
}

QString lowerAZ(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return out;
}

QByteArray lowerAZ(const QByteArray &bytes)
{
    QByteArray out = bytes;
    // Bytes from 0x80 up are never in A-Z here, whether char is signed or not, and stay as they
    // are.
    for (char &c : out) {
        if (c >= 'A' && c <= 'Z')
            c = char(c + 32);
    }
    return out;
}

QString trimmed(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start).unicode() <= 32)
        ++start;
    while (end > start && text.at(end - 1).unicode() <= 32)
        --end;
    return text.mid(start, end - start);
}

} // namespace dossiera::Text

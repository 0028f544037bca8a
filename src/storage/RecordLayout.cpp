/*
 * Lays out records as consecutive length-prefixed fields and converts between QString and those
 * bytes. The constructor walks the field list once, giving each field its offset and adding its
 * capacity plus a length byte to the record size. Record holds a zeroed buffer of that size,
 * resolves names through indexOf and hands each field's slice to the Field functions.
 */
#include "storage/RecordLayout.h"

#include "storage/Text.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace dossiera {

namespace {
constexpr unsigned char kYes[] = {0x02, 0x53, 0xEC}; // "Sì"
constexpr unsigned char kNo[] = {0x02, 0x4E, 0x6F};  // "No"
constexpr int kMaxCharacters = 255;
} // namespace

RecordLayout::RecordLayout(std::initializer_list<FieldSpec> fields)
    : m_fields(fields)
{
    m_offsets.reserve(m_fields.size());
    for (const FieldSpec &f : m_fields) {
        // The length byte cannot count past 255, hence the upper bound.
        Q_ASSERT(f.capacity >= 1 && f.capacity <= 255);
        m_offsets.push_back(m_size);
        // Capacities 10 and 2 give offsets 0 and 11 and a record size of 14.
        m_size += f.capacity + 1;
    }
}

int RecordLayout::indexOf(QStringView name) const
{
    // The comparison is linear, exact and case-sensitive; if a name repeats, the first one wins.
    for (int i = 0; i < fieldCount(); ++i) {
        if (name == QLatin1StringView(m_fields[size_t(i)].name))
            return i;
    }
    return -1;
}

namespace Field {

void store(char *field, int capacity, const QString &text)
{
    // Characters are cut before conversion and bytes after it: 300 characters stored into a
    // capacity-40 field keep 255 characters, then at most 40 bytes.
    const QByteArray bytes = Text::toAnsi(text.left(kMaxCharacters));
    const int length = std::min<int>(capacity, int(bytes.size()));
    field[0] = char(length);
    std::memcpy(field + 1, bytes.constData(), size_t(length));
    std::memset(field + 1 + length, 0, size_t(capacity - length));
}

QString load(const char *field, int capacity)
{
    // Read as unsigned so that a length byte of 200 means 200, not a negative number.
    const int length = std::min(capacity, int(static_cast<unsigned char>(field[0])));
    return Text::trimmed(Text::fromAnsi(field + 1, length));
}

void storeFlag(char *field, bool value)
{
    // Fills all three bytes of a capacity-2 field, length byte included.
    std::memcpy(field, value ? kYes : kNo, 3);
}

std::optional<bool> loadFlag(const char *field, int capacity)
{
    const QString text = load(field, capacity);
    if (text == QStringLiteral("Sì"))
        return true;
    if (text == QStringLiteral("No"))
        return false;
    return std::nullopt;
}

} // namespace Field

Record::Record(const RecordLayout &layout)
    : m_layout(&layout), m_bytes(layout.size(), '\0')
{
}

Record::Record(const RecordLayout &layout, const QByteArray &bytes)
    : Record(layout)
{
    setBytes(bytes);
}

void Record::setBytes(const QByteArray &bytes)
{
    // Zeroing first means a shorter input leaves the tail empty; a longer input is cut to the
    // layout size.
    m_bytes.fill('\0');
    std::memcpy(m_bytes.data(), bytes.constData(), size_t(std::min(bytes.size(), m_bytes.size())));
}

int Record::require(QStringView name) const
{
    const int index = m_layout->indexOf(name);
    Q_ASSERT_X(index >= 0, "Record", "unknown field");
    return index;
}

QString Record::text(int index) const
{
    return Field::load(m_bytes.constData() + m_layout->offset(index), m_layout->capacity(index));
}

QString Record::text(QStringView name) const { return text(require(name)); }

void Record::setText(int index, const QString &value)
{
    Field::store(m_bytes.data() + m_layout->offset(index), m_layout->capacity(index), value);
}

void Record::setText(QStringView name, const QString &value) { setText(require(name), value); }

std::optional<bool> Record::flag(int index) const
{
    return Field::loadFlag(m_bytes.constData() + m_layout->offset(index), m_layout->capacity(index));
}

std::optional<bool> Record::flag(QStringView name) const { return flag(require(name)); }

void Record::setFlag(int index, bool value)
{
    Field::storeFlag(m_bytes.data() + m_layout->offset(index), value);
}

void Record::setFlag(QStringView name, bool value) { setFlag(require(name), value); }

} // namespace dossiera

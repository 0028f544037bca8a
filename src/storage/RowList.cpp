#include "storage/RowList.h"

#include "storage/Text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>

namespace dossiera {

namespace RowBytes {

const unsigned char *foldTable()
{
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[size_t(i)] = (i >= 'A' && i <= 'Z') ? (unsigned char)(i + 32) : (unsigned char)(i);
        return t;
    }();
    return table.data();
}

namespace {

// The loaded text of a field: its bytes without blanks and control
// characters at either end.
QByteArrayView trimmedField(const char *field, int capacity)
{
    const int length = std::min(capacity, int(static_cast<unsigned char>(field[0])));
    const auto *text = reinterpret_cast<const unsigned char *>(field + 1);
    int begin = 0;
    int end = length;
    while (begin < end && text[begin] <= 32)
        ++begin;
    while (end > begin && text[end - 1] <= 32)
        --end;
    return QByteArrayView(field + 1 + begin, end - begin);
}

} // namespace

void column(QByteArray &out, const char *field, int capacity, int width)
{
    const QByteArrayView text = trimmedField(field, capacity);
    const qsizetype taken = std::min<qsizetype>(text.size(), width);
    out.append(text.data(), taken);
    out.append(width - taken, ' ');
}

void whole(QByteArray &out, const char *field, int capacity)
{
    out.append(trimmedField(field, capacity));
}

} // namespace RowBytes

QString RowList::text(int row) const
{
    const QByteArrayView b = bytes(row);
    return Text::fromAnsi(b.data(), b.size());
}

QByteArrayView RowList::bytes(int row) const
{
    const qsizetype from = start(row);
    return QByteArrayView(m_text.constData() + from, qsizetype(m_ends[size_t(row)]) - from);
}

QStringList RowList::texts() const
{
    QStringList out;
    out.reserve(size());
    for (int i = 0; i < size(); ++i)
        out << text(i);
    return out;
}

void RowList::append(int position, Builder build, const char *record)
{
    build(record, m_text);
    m_ends.push_back(std::uint32_t(m_text.size()));
    m_positions.push_back(position);
}

void RowList::append(int position, QByteArrayView text)
{
    m_text.append(text);
    m_ends.push_back(std::uint32_t(m_text.size()));
    m_positions.push_back(position);
}

void RowList::appendAll(RowList &&other)
{
    if (isEmpty()) {
        *this = std::move(other);
        return;
    }
    const std::uint32_t base = std::uint32_t(m_text.size());
    m_text.append(other.m_text);
    m_ends.reserve(m_ends.size() + other.m_ends.size());
    for (std::uint32_t end : other.m_ends)
        m_ends.push_back(base + end);
    m_positions.insert(m_positions.end(), other.m_positions.begin(), other.m_positions.end());
    other.clear();
}

void RowList::clear()
{
    m_text.clear();
    m_ends.clear();
    m_positions.clear();
}

void RowList::dropUnfinished()
{
    m_text.truncate(m_ends.empty() ? 0 : qsizetype(m_ends.back()));
}

void RowList::dropFrom(int position)
{
    while (!m_positions.empty() && m_positions.back() >= position) {
        m_positions.pop_back();
        m_ends.pop_back();
    }
    dropUnfinished();
}

void RowList::sortByText()
{
    const unsigned char *fold = RowBytes::foldTable();
    // The first eight folded bytes as one number settle most comparisons.
    struct Key {
        std::uint64_t prefix;
        std::uint32_t row;
    };
    std::vector<Key> keys(m_positions.size());
    for (int i = 0; i < size(); ++i) {
        const QByteArrayView b = bytes(i);
        std::uint64_t prefix = 0;
        for (int k = 0; k < 8; ++k) {
            // A shorter row sorts first: missing bytes count as below any byte.
            prefix <<= 8;
            if (k < b.size())
                prefix |= fold[static_cast<unsigned char>(b[k])];
        }
        keys[size_t(i)] = {prefix, std::uint32_t(i)};
    }
    auto less = [&](const Key &a, const Key &b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        const QByteArrayView x = bytes(int(a.row));
        const QByteArrayView y = bytes(int(b.row));
        const qsizetype n = std::min(x.size(), y.size());
        for (qsizetype k = 0; k < n; ++k) {
            const unsigned char cx = fold[static_cast<unsigned char>(x[k])];
            const unsigned char cy = fold[static_cast<unsigned char>(y[k])];
            if (cx != cy)
                return cx < cy;
        }
        return x.size() < y.size();
    };
    std::sort(keys.begin(), keys.end(), less);

    RowList sorted;
    sorted.m_text.reserve(m_text.size());
    sorted.m_ends.reserve(m_ends.size());
    sorted.m_positions.reserve(m_positions.size());
    for (const Key &k : keys)
        sorted.append(position(int(k.row)), bytes(int(k.row)));
    *this = std::move(sorted);
}

void RowList::squeeze()
{
    m_text.squeeze();
    m_ends.shrink_to_fit();
    m_positions.shrink_to_fit();
}

qsizetype RowList::memoryBytes() const
{
    return qsizetype(sizeof(*this)) + m_text.capacity()
        + qsizetype(m_ends.capacity() * sizeof(std::uint32_t))
        + qsizetype(m_positions.capacity() * sizeof(std::int32_t));
}

QString RowList::textOf(Builder build, const char *record)
{
    QByteArray out;
    build(record, out);
    return Text::fromAnsi(out);
}

} // namespace dossiera

#include "storage/RowList.h"

#include "storage/Text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>
#include <thread>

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
    // Rows are compared on a folded copy of their bytes, so that one memcmp
    // settles what the first bytes, taken as numbers, leave equal.
    const unsigned char *fold = RowBytes::foldTable();
    QByteArray folded(m_text.size(), Qt::Uninitialized);
    auto *f = reinterpret_cast<unsigned char *>(folded.data());
    const auto *t = reinterpret_cast<const unsigned char *>(m_text.constData());
    for (qsizetype i = 0; i < m_text.size(); ++i)
        f[i] = fold[t[i]];

    // The first sixteen folded bytes as two numbers settle most comparisons;
    // missing bytes count as below any byte.
    constexpr int kPrefix = 16;
    struct Key {
        std::uint64_t high;
        std::uint64_t low;
        std::uint32_t row;
    };
    std::vector<Key> keys(m_positions.size());
    for (int i = 0; i < size(); ++i) {
        const qsizetype from = start(i);
        const qsizetype length = qsizetype(m_ends[size_t(i)]) - from;
        std::uint64_t part[2] = {0, 0};
        for (int k = 0; k < kPrefix; ++k)
            part[k / 8] = (part[k / 8] << 8) | (k < length ? f[from + k] : 0u);
        keys[size_t(i)] = {part[0], part[1], std::uint32_t(i)};
    }
    auto less = [&](const Key &a, const Key &b) {
        if (a.high != b.high)
            return a.high < b.high;
        if (a.low != b.low)
            return a.low < b.low;
        const qsizetype fa = start(int(a.row)), fb = start(int(b.row));
        const qsizetype la = qsizetype(m_ends[a.row]) - fa, lb = qsizetype(m_ends[b.row]) - fb;
        const qsizetype n = std::min(la, lb);
        if (n > kPrefix) {
            const int c = std::memcmp(f + fa + kPrefix, f + fb + kPrefix, size_t(n - kPrefix));
            if (c != 0)
                return c < 0;
        }
        return la < lb;
    };
    // Each half on its own core, then one merge.
    const auto middle = keys.begin() + std::ptrdiff_t(keys.size() / 2);
    if (keys.size() >= 8192) {
        std::thread first([&] { std::sort(keys.begin(), middle, less); });
        std::sort(middle, keys.end(), less);
        first.join();
        std::inplace_merge(keys.begin(), middle, keys.end(), less);
    } else {
        std::sort(keys.begin(), keys.end(), less);
    }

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

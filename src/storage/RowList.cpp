/*
 * Keeps the rows of a list as one byte block plus, per row, the offset where its text ends and the
 * record position it came from, so row i spans from the previous end (or 0) to its own end.
 * Builders write straight into the block through the RowBytes helpers and append() then records
 * the new end. sortByText makes a 16-byte case-folded key per row, sorts the keys (in two halves
 * on two threads from 8192 rows on, then merged), orders tied keys on deeper bytes, and finally
 * copies every row's bytes once into a new list in the final order.
 */
#include "storage/RowList.h"

#include "storage/Text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>
#include <thread>

namespace dossiera {

namespace RowBytes {

// Built once, on first call; only A-Z change, so bytes from 0x80 up, accented letters included,
// keep their own value and sort by code.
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

QByteArrayView trimmed(const char *field, int capacity)
{
    // The first byte is the stored length, capped at the capacity: with capacity 30 a length byte
    // of 200 reads 30 bytes. The text begins after the length byte.
    const int length = std::min(capacity, int(static_cast<unsigned char>(field[0])));
    const auto *text = reinterpret_cast<const unsigned char *>(field + 1);
    int begin = 0;
    int end = length;
    // Codes up to 32 are blanks and controls; an all-blank field leaves begin equal to end and
    // gives an empty view.
    while (begin < end && text[begin] <= 32)
        ++begin;
    while (end > begin && text[end - 1] <= 32)
        --end;
    return QByteArrayView(field + 1 + begin, end - begin);
}

void column(QByteArray &out, const char *field, int capacity, int width)
{
    const QByteArrayView text = trimmed(field, capacity);
    // Trimmed "Rossi" in width 8 gives five bytes and three blanks; in width 3 it gives "Ros" and
    // no blanks.
    const qsizetype taken = std::min<qsizetype>(text.size(), width);
    out.append(text.data(), taken);
    out.append(width - taken, ' ');
}

void whole(QByteArray &out, const char *field, int capacity)
{
    out.append(trimmed(field, capacity));
}

} // namespace RowBytes

QString RowList::text(int row) const
{
    // Decoded with the Windows-1252 mapping of Text::fromAnsi, one character per byte.
    const QByteArrayView b = bytes(row);
    return Text::fromAnsi(b.data(), b.size());
}

QByteArrayView RowList::bytes(int row) const
{
    const qsizetype from = start(row);
    // A view into the block, valid only until the block next grows or is replaced.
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
    // The builder appends to the shared block itself; the end pushed next is what marks where its
    // row stops.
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
    // An empty list simply takes the other's storage, with no copy and no offset shift.
    if (isEmpty()) {
        *this = std::move(other);
        return;
    }
    // The other's ends count from its own block, so each is shifted by this block's length: with
    // 100 bytes here, ends 5 and 12 become 105 and 112.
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
    // Bytes a builder wrote past the last recorded end belong to no row; cutting the block back to
    // that end, or to nothing, removes them while the row vectors stay as they are.
    m_text.truncate(m_ends.empty() ? 0 : qsizetype(m_ends.back()));
}

void RowList::dropFrom(int position)
{
    // Relies on positions rising towards the end: with positions 3, 5, 8, 9, dropFrom(8) pops 9
    // and 8 and stops at 5.
    while (!m_positions.empty() && m_positions.back() >= position) {
        m_positions.pop_back();
        m_ends.pop_back();
    }
    dropUnfinished();
}

namespace {

// A row in the sort: sixteen of its folded bytes from some depth on, as two
// numbers (missing bytes count as below any byte), with its length and index.
struct SortKey {
    // Bytes from depth to depth+7, the first in the top bits, so comparing the numbers compares
    // the bytes in order.
    std::uint64_t high;
    std::uint64_t low;
    std::uint32_t row;
    std::uint32_t length;
};

// Sixteen bytes fill exactly the two 64-bit halves of a key.
constexpr int kKeyBytes = 16;

// Row index and length take no part, so keys that tie here are left to settleTies.
bool keyLess(const SortKey &a, const SortKey &b)
{
    return a.high != b.high ? a.high < b.high : a.low < b.low;
}

bool keyEqual(const SortKey &a, const SortKey &b)
{
    return a.high == b.high && a.low == b.low;
}

// Rows are ordered on their first sixteen bytes; the rows that tie are
// ordered again on their next sixteen, and so on, so that every comparison
// stays within the key array instead of reaching into the row texts.
class TextSorter {
public:
    TextSorter(const char *text, const std::uint32_t *ends) : m_text(text), m_ends(ends) {}

    void fill(SortKey &key, std::uint32_t row, int depth) const
    {
        const std::uint32_t from = row == 0 ? 0 : m_ends[row - 1];
        const std::uint32_t length = m_ends[row] - from;
        key.row = row;
        key.length = length;
        refill(key, depth);
    }

    void refill(SortKey &key, int depth) const
    {
        const unsigned char *fold = RowBytes::foldTable();
        const auto *t = reinterpret_cast<const unsigned char *>(m_text)
            + (key.row == 0 ? 0 : m_ends[key.row - 1]) + depth;
        // The bytes the row still has from this depth, between 0 and 16: a 20-byte row at depth 16
        // has 4, the other 12 key bytes stay 0.
        const int present = std::clamp(int(key.length) - depth, 0, kKeyBytes);
        std::uint64_t part[2] = {0, 0};
        for (int k = 0; k < kKeyBytes; ++k)
            part[k / 8] = (part[k / 8] << 8) | (k < present ? fold[t[k]] : 0u);
        key.high = part[0];
        key.low = part[1];
    }

    // Orders the rows of each run of equal keys in [begin, end), which is
    // already ordered on the keys taken at `depth`.
    void settleTies(SortKey *begin, SortKey *end, int depth) const
    {
        // Each run of equal keys is handled once; a run of one row is already in place.
        for (SortKey *run = begin; run != end;) {
            SortKey *runEnd = run + 1;
            while (runEnd != end && keyEqual(*runEnd, *run))
                ++runEnd;
            if (runEnd - run > 1)
                settleRun(run, runEnd, depth);
            run = runEnd;
        }
    }

private:
    void settleRun(SortKey *begin, SortKey *end, int depth) const
    {
        // Rows that end within these bytes equal the others' start: the
        // shorter first.
        const std::uint32_t next = std::uint32_t(depth + kKeyBytes);
        // Rows ending within this key have no bytes left to compare, so within the tie they come
        // first, shorter before longer; only the longer rows are keyed again 16 bytes further on.
        SortKey *longer = std::partition(begin, end, [next](const SortKey &k) { return k.length <= next; });
        std::sort(begin, longer, [](const SortKey &a, const SortKey &b) { return a.length < b.length; });
        // With fewer than two longer rows there is nothing left to order.
        if (end - longer < 2)
            return;
        for (SortKey *k = longer; k != end; ++k)
            refill(*k, int(next));
        std::sort(longer, end, keyLess);
        // The new ties are settled at the next depth, recursing until rows differ or run out of
        // bytes.
        settleTies(longer, end, int(next));
    }

    const char *m_text;
    const std::uint32_t *m_ends;
};

// Runs first(0, half) and second(half, n) on two cores when n is large.
template<typename Work>
void onBothCores(std::size_t n, std::size_t half, const Work &work)
{
    // Below 8192 rows a thread costs more than it saves, so all the work runs here.
    if (n < 8192) {
        work(0, n);
        return;
    }
    // The thread captures by reference; joining before return keeps work and its captures alive
    // while it runs.
    std::thread first([&] { work(0, half); });
    work(half, n);
    first.join();
}

} // namespace

void RowList::sortByText()
{
    const std::size_t n = m_positions.size();
    const TextSorter sorter(m_text.constData(), m_ends.data());
    // One key per row, filled at depth 0 with the row's index and length.
    std::vector<SortKey> keys(n);
    onBothCores(n, n / 2, [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            sorter.fill(keys[i], std::uint32_t(i), 0);
        std::sort(keys.begin() + std::ptrdiff_t(from), keys.begin() + std::ptrdiff_t(to), keyLess);
    });
    // Only when two halves were sorted separately is a merge needed; the threshold matches
    // onBothCores.
    if (n >= 8192)
        std::inplace_merge(keys.begin(), keys.begin() + std::ptrdiff_t(n / 2), keys.end(), keyLess);

    // The ties, split between the cores at the start of a run.
    std::size_t half = n / 2;
    // The split moves forward past equal keys so no run of ties is shared by both threads; with n
    // of 0 or 1 it stays put, and if it reaches n the second part is empty.
    while (half > 0 && half < n && keyEqual(keys[half - 1], keys[half]))
        ++half;
    onBothCores(n, half, [&](std::size_t from, std::size_t to) {
        sorter.settleTies(keys.data() + from, keys.data() + to, 0);
    });

    // The rows copied once into their order, each core a half.
    RowList sorted;
    // The sorted block has the same size, since every row is copied exactly once.
    sorted.m_text.resize(m_text.size());
    sorted.m_ends.resize(n);
    sorted.m_positions.resize(n);
    std::uint32_t end = 0;
    // The ends are recomputed by adding the lengths in the new order, and each position follows
    // its row.
    for (std::size_t i = 0; i < n; ++i) {
        end += keys[i].length;
        sorted.m_ends[i] = end;
        sorted.m_positions[i] = m_positions[keys[i].row];
    }
    char *out = sorted.m_text.data();
    onBothCores(n, n / 2, [&](std::size_t from, std::size_t to) {
        // Each row lands in its own range of the new block, already fixed by the ends above, so
        // the two threads never write the same bytes.
        for (std::size_t i = from; i < to; ++i)
            std::memcpy(out + sorted.start(int(i)), m_text.constData() + start(int(keys[i].row)), keys[i].length);
    });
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
    // Counts reserved capacity, not used size, plus the object's own fixed size.
    return qsizetype(sizeof(*this)) + m_text.capacity()
        + qsizetype(m_ends.capacity() * sizeof(std::uint32_t))
        + qsizetype(m_positions.capacity() * sizeof(std::int32_t));
}

// Builds one row in a throwaway block and decodes it, with no RowList involved.
QString RowList::textOf(Builder build, const char *record)
{
    QByteArray out;
    build(record, out);
    return Text::fromAnsi(out);
}

} // namespace dossiera

#include "output/TextGrid.h"

#include "storage/Text.h"

#include <algorithm>
#include <limits>

namespace dossiera {

namespace {
constexpr qsizetype kMaxRowBytes = std::numeric_limits<quint16>::max();
}

TextGrid::TextGrid(int columns) : m_columns(columns) {}

void TextGrid::addCell(QByteArrayView ansi)
{
    addCell(ansi, {});
}

void TextGrid::addCell(QByteArrayView first, QByteArrayView second)
{
    const qsizetype rowStart = m_rowStart.back();
    const bool joined = !second.isNull();
    // A record is a few kilobytes; a longer row cannot come from one.
    const qsizetype room = kMaxRowBytes - (m_bytes.size() - rowStart);
    const qsizetype wanted = first.size() + (joined ? 1 + second.size() : 0);
    if (wanted <= room) {
        m_bytes.append(first.data(), first.size());
        if (joined) {
            m_bytes.append(' ');
            m_bytes.append(second.data(), second.size());
        }
    }
    m_cellEnd.push_back(quint16(m_bytes.size() - rowStart));
}

void TextGrid::endRow()
{
    m_rowStart.push_back(m_bytes.size());
}

void TextGrid::dropPartialRow()
{
    m_bytes.truncate(m_rowStart.back());
    m_cellEnd.resize(size_t(rowCount()) * size_t(m_columns));
}

void TextGrid::reserve(int rows, qsizetype bytes)
{
    m_bytes.reserve(bytes);
    m_rowStart.reserve(size_t(rows) + 1);
    m_cellEnd.reserve(size_t(rows) * size_t(m_columns));
}

QByteArrayView TextGrid::storedCell(int row, int column) const
{
    const size_t cell = size_t(row) * size_t(m_columns) + size_t(column);
    const qsizetype start = m_rowStart[size_t(row)] + (column > 0 ? m_cellEnd[cell - 1] : 0);
    const qsizetype end = m_rowStart[size_t(row)] + m_cellEnd[cell];
    return QByteArrayView(m_bytes.constData() + start, end - start);
}

const QString *TextGrid::editedText(int row, int column) const
{
    if (m_edited.isEmpty())
        return nullptr;
    const auto it = m_edited.constFind(key(row, column));
    return it == m_edited.constEnd() ? nullptr : &it.value();
}

QString TextGrid::text(int row, int column) const
{
    if (const QString *edited = editedText(row, column))
        return *edited;
    const QByteArrayView stored = storedCell(row, column);
    return Text::fromAnsi(stored.data(), stored.size());
}

void TextGrid::setText(int row, int column, const QString &text)
{
    m_edited.insert(key(row, column), text);
}

} // namespace dossiera

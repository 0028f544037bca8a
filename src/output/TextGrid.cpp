/*
 * Stores the grid's rows in one byte array with two offset vectors. m_rowStart gives each row's
 * start in m_bytes and m_cellEnd each cell's end from that start, so a cell is the span between
 * the previous cell's end and its own. Edits live in a hash keyed by cell index and take
 * precedence in text().
 */
#include "output/TextGrid.h"

#include "storage/Text.h"

namespace dossiera {

TextGrid::TextGrid(int columns) : m_columns(columns) {}

void TextGrid::appendRow(QByteArrayView cells, const quint16 *cellEnds)
{
    m_bytes.append(cells.data(), cells.size());
    // cellEnds must hold columnCount() offsets, each one measured from the row's start and the
    // last one at cells.size().
    m_cellEnd.insert(m_cellEnd.end(), cellEnds, cellEnds + m_columns);
    m_rowStart.push_back(m_bytes.size());
    // Rows count as records only while no empty row comes before them. After appendEmptyRows, any
    // row appended later is not numbered.
    if (m_recordRows == rowCount() - 1)
        m_recordRows = rowCount();
}

void TextGrid::appendEmptyRows(int count)
{
    for (int row = 0; row < count; ++row) {
        m_cellEnd.insert(m_cellEnd.end(), size_t(m_columns), quint16(0));
        m_rowStart.push_back(m_bytes.size());
    }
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
    // Column 0 starts at the row's start; each later column starts where the previous cell ended.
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

QByteArrayView TextGrid::storedRow(int row) const
{
    const qsizetype start = m_rowStart[size_t(row)];
    return QByteArrayView(m_bytes.constData() + start, m_rowStart[size_t(row) + 1] - start);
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

/*
 * Presents a RowList as a flat, read-only list model. setRows replaces the rows inside a model
 * reset and computes one item size shared by all rows. data() returns that same size as every
 * row's size hint.
 */
#include "ui/RowListModel.h"

#include <QFontMetrics>

#include <algorithm>

namespace dossiera {

RowListModel::RowListModel(const QFont &font, QObject *parent)
    : QAbstractListModel(parent), m_font(font)
{
}

void RowListModel::setRows(RowList rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    // A fixed-pitch font: the longest row in bytes is the widest.
    qsizetype longest = 0;
    for (int i = 0; i < m_rows.size(); ++i)
        longest = std::max(longest, m_rows.bytes(i).size());
    const QFontMetrics metrics(m_font);
    // The width is (longest + 2) advances of 'M', and the height is one line plus 2 pixels. A
    // longest row of 30 bytes therefore gives 32 'M' widths.
    m_itemSize = QSize(int(longest + 2) * metrics.horizontalAdvance(QLatin1Char('M')),
                       metrics.height() + 2);
    endResetModel();
}

int RowListModel::rowCount(const QModelIndex &parent) const
{
    // Only the invisible root has children, so the model stays a flat list.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant RowListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return m_rows.text(index.row());
    case Qt::SizeHintRole:
        return m_itemSize;
    default:
        return {};
    }
}

} // namespace dossiera

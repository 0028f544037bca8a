/*
 * Presents the rows collected by DeadlineList to a view as a flat, read-only table. setRows swaps
 * the whole vector inside a model reset, so views reload everything instead of tracking single row
 * changes.
 */
#include "diary/DeadlineTableModel.h"

namespace dossiera {

// Starts with InitialRows rows of ColumnCount empty texts, so an unfilled grid shows blank rows
// and exporting it writes them.
DeadlineTableModel::DeadlineTableModel(QObject *parent)
    : QAbstractTableModel(parent),
      m_rows(InitialRows, DeadlineList::Row(DeadlineList::ColumnCount))
{
}

void DeadlineTableModel::setRows(std::vector<DeadlineList::Row> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int DeadlineTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int DeadlineTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : DeadlineList::ColumnCount;
}

QVariant DeadlineTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        const DeadlineList::Row &row = m_rows[size_t(index.row())];
        // A row shorter than ColumnCount shows empty cells past its end instead of reading out of
        // range.
        return index.column() < row.size() ? row.at(index.column()) : QString();
    }
    // Only the amount column, colCosto, is right-aligned.
    if (role == Qt::TextAlignmentRole && index.column() == DeadlineList::colCosto)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant DeadlineTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < DeadlineList::ColumnCount)
        return DeadlineList::headers().at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags DeadlineTableModel::flags(const QModelIndex &index) const
{
    // Nothing typed into the grid would ever reach the year file: read-only.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace dossiera

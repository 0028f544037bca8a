/*
 * Presents a TextGrid to Qt views with one extra leading column, so view column c reads grid
 * column c - 1. Headers and editability come from the column definitions. These are held by
 * reference and must outlive the model. setGrid swaps in a whole grid inside a model reset.
 */
#include "output/TextGridModel.h"

namespace dossiera {

TextGridModel::TextGridModel(const ArchiveGrids::Definition &definition, QObject *parent)
    : QAbstractTableModel(parent), m_definition(definition), m_grid(int(definition.columns.size()))
{
    // The new grid has no record rows, so none of these rows shows a number.
    m_grid.appendEmptyRows(InitialRows);
}

void TextGridModel::setGrid(TextGrid grid)
{
    beginResetModel();
    m_grid = std::move(grid);
    endResetModel();
}

int TextGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_grid.rowCount();
}

int TextGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_grid.columnCount() + 1;
}

QVariant TextGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // Record rows are numbered from 1; the empty rows after them show an empty text.
    if (index.column() == 0)
        return index.row() < m_grid.recordRows() ? QString::number(index.row() + 1) : QString();
    return m_grid.text(index.row(), index.column() - 1);
}

bool TextGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // flags() turns away invalid indices, column 0 and non-editable columns, so only editable
    // cells reach setText. Any accepted edit makes hasEdits() true, which switches the export to
    // its per-cell path.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    m_grid.setText(index.row(), index.column() - 1, value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

QVariant TextGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == 0)
        return QStringLiteral("N.");
    // The definition holds each header as UTF-8 bytes.
    return QString::fromUtf8(m_definition.columns[size_t(section - 1)].header);
}

Qt::ItemFlags TextGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() > 0 && m_definition.columns[size_t(index.column() - 1)].editable)
        flags |= Qt::ItemIsEditable;
    return flags;
}

} // namespace dossiera

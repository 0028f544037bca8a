#pragma once
// The grid model of the archive export screens: column 0 numbers the rows,
// the other columns show a TextGrid. Cells of the editable columns accept
// typing; what is typed changes the export, never the archive. A new model
// holds 10 empty rows, as an empty grid does before it is filled; only the
// rows that hold a record carry a number.

#include "output/ArchiveGrids.h"
#include "output/TextGrid.h"

#include <QAbstractTableModel>

namespace dossiera {

class TextGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int InitialRows = TextGrid::EmptyRows;

    TextGridModel(const ArchiveGrids::Definition &definition, QObject *parent = nullptr);

    void setGrid(TextGrid grid);
    const TextGrid &grid() const { return m_grid; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    const ArchiveGrids::Definition &m_definition;
    TextGrid m_grid;
};

} // namespace dossiera

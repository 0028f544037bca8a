#pragma once
// The grid model of the deadline lists: 21 read-only text columns over the
// rows gathered by DeadlineList. A new model holds 10 empty rows, as an
// empty grid does before it is filled.

#include "diary/DeadlineList.h"

#include <QAbstractTableModel>

#include <vector>

namespace dossiera {

class DeadlineTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int InitialRows = 10;

    explicit DeadlineTableModel(QObject *parent = nullptr);

    void setRows(std::vector<DeadlineList::Row> rows);
    const std::vector<DeadlineList::Row> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    std::vector<DeadlineList::Row> m_rows;
};

} // namespace dossiera

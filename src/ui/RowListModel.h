#pragma once
// The model of a list screen's rows: one text per row, read-only, over the
// compact rows of the search engine. Every item has the same size (the view
// asks the first one), wide enough for the longest row.

#include "storage/RowList.h"

#include <QAbstractListModel>
#include <QFont>
#include <QSize>

namespace dossiera {

class RowListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit RowListModel(const QFont &font, QObject *parent = nullptr);

    void setRows(RowList rows);
    void clear() { setRows(RowList()); }
    const RowList &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    RowList m_rows;
    QFont m_font;
    QSize m_itemSize;
};

} // namespace dossiera

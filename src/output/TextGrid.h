#pragma once
// The texts of an export grid, kept compact so that a whole archive fits:
// each row's cells are the Windows-1252 bytes read from the record file,
// back to back, and a cell the user edits keeps its new text beside them.
// Editing changes only what is shown and exported, never the archive.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <vector>

namespace dossiera {

class TextGrid {
public:
    explicit TextGrid(int columns = 0);

    int columnCount() const { return m_columns; }
    int rowCount() const { return int(m_rowStart.size()) - 1; }

    // Adds a row: call addCell once per column, then endRow.
    void addCell(QByteArrayView ansi);
    // A cell of two parts joined by a blank.
    void addCell(QByteArrayView first, QByteArrayView second);
    void endRow();
    // Drops the cells added since the last endRow.
    void dropPartialRow();
    void reserve(int rows, qsizetype bytes);

    // The cell as read from the archive.
    QByteArrayView storedCell(int row, int column) const;
    // The user's text for the cell, or null when it was not edited.
    const QString *editedText(int row, int column) const;
    // What the cell shows.
    QString text(int row, int column) const;
    void setText(int row, int column, const QString &text);

private:
    qint64 key(int row, int column) const { return qint64(row) * m_columns + column; }

    int m_columns;
    QByteArray m_bytes;
    std::vector<qsizetype> m_rowStart{0}; // rowCount() + 1 entries
    std::vector<quint16> m_cellEnd;       // per cell, from its row's start
    QHash<qint64, QString> m_edited;
};

} // namespace dossiera

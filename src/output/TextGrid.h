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
    // The empty rows of a grid that holds no record.
    static constexpr int EmptyRows = 10;

    explicit TextGrid(int columns = 0);

    int columnCount() const { return m_columns; }
    int rowCount() const { return int(m_rowStart.size()) - 1; }
    // The first rows, those that hold a record and are numbered on screen;
    // the rows after them are empty.
    int recordRows() const { return m_recordRows; }

    // Adds a row: its cells' bytes back to back, and where each cell ends
    // (columnCount() offsets from the row's start, at most 65,535).
    void appendRow(QByteArrayView cells, const quint16 *cellEnds);
    // Adds rows of empty cells after the record rows.
    void appendEmptyRows(int count);
    void reserve(int rows, qsizetype bytes);

    // The cell as read from the archive.
    QByteArrayView storedCell(int row, int column) const;
    // All the stored cells of the row, back to back.
    QByteArrayView storedRow(int row) const;
    bool hasEdits() const { return !m_edited.isEmpty(); }
    // The user's text for the cell, or null when it was not edited.
    const QString *editedText(int row, int column) const;
    // What the cell shows.
    QString text(int row, int column) const;
    void setText(int row, int column, const QString &text);

private:
    qint64 key(int row, int column) const { return qint64(row) * m_columns + column; }

    int m_columns;
    int m_recordRows = 0;
    QByteArray m_bytes;
    std::vector<qsizetype> m_rowStart{0}; // rowCount() + 1 entries
    std::vector<quint16> m_cellEnd;       // per cell, from its row's start
    QHash<qint64, QString> m_edited;
};

} // namespace dossiera

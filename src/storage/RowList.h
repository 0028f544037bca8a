#pragma once
// The rows of a list or search screen, kept compactly: every row's text as
// Windows-1252 bytes (one byte per character) in one block, each row with the
// 1-based position of the record it was built from, so that a pick reads
// exactly that record again.
//
// Row builders append a record's row to the block with the helpers of
// RowBytes; a row is decoded to text only when a view shows it.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace dossiera {

class RowList {
public:
    // Appends the row of a stored record (its bytes) built by `build`.
    using Builder = void (*)(const char *record, QByteArray &out);

    int size() const { return int(m_positions.size()); }
    bool isEmpty() const { return m_positions.empty(); }
    QString text(int row) const;
    QByteArrayView bytes(int row) const;
    int position(int row) const { return m_positions[size_t(row)]; }
    QStringList texts() const;

    void append(int position, Builder build, const char *record);
    void append(int position, QByteArrayView text);
    // Moves the rows of `other` after these.
    void appendAll(RowList &&other);
    void clear();
    // Drops a row left half-built by a scan that was cut short.
    void dropUnfinished();
    // Drops the rows at the end whose record is at `position` or later (rows
    // still in file order).
    void dropFrom(int position);

    // Ascending order of the whole row text, letters A-Z without regard to
    // their case, every other character by its code in the code page; equal
    // rows in any order.
    void sortByText();

    // Frees the room reserved for growth.
    void squeeze();
    // The memory the rows hold, in bytes.
    qsizetype memoryBytes() const;

    // The text of one record's row, for a single record.
    static QString textOf(Builder build, const char *record);

private:
    qsizetype start(int row) const { return row == 0 ? 0 : qsizetype(m_ends[size_t(row) - 1]); }

    QByteArray m_text;
    std::vector<std::uint32_t> m_ends;
    std::vector<std::int32_t> m_positions;
};

// The pieces of a row, written straight from a record's bytes. A field is
// taken as loading gives it: its stored length (a damaged length byte counts
// as the capacity), blanks and control characters removed at both ends.
namespace RowBytes {

// A stored text field's loaded text: its bytes without blanks and control
// characters at either end (a length byte past the capacity reads as the
// capacity).
QByteArrayView trimmed(const char *field, int capacity);
// The field padded with blanks and cut to exactly `width` characters.
void column(QByteArray &out, const char *field, int capacity, int width);
// The whole field.
void whole(QByteArray &out, const char *field, int capacity);
// A fixed text of the row, already in the code page.
inline void literal(QByteArray &out, const char *text) { out.append(text); }

// A-Z folded to a-z, every other byte unchanged.
const unsigned char *foldTable();

} // namespace RowBytes

} // namespace dossiera

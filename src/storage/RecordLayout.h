#pragma once
// A record layout: the ordered list of text fields of one kind of record,
// each with its capacity. Offsets and the record size follow from the list.
//
// A text field of capacity N takes N+1 bytes: a length byte, then the text in
// Windows-1252. A flag is a field of capacity 2 holding "Sì" or "No".

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <optional>
#include <vector>

namespace dossiera {

struct FieldSpec {
    enum class Kind { Text, Flag };
    const char *name;
    int capacity;
    Kind kind = Kind::Text;
};

class RecordLayout {
public:
    RecordLayout(std::initializer_list<FieldSpec> fields);

    int size() const { return m_size; }
    int fieldCount() const { return int(m_fields.size()); }
    const FieldSpec &field(int index) const { return m_fields[size_t(index)]; }
    QString name(int index) const { return QString::fromLatin1(field(index).name); }
    int offset(int index) const { return m_offsets[size_t(index)]; }
    int capacity(int index) const { return field(index).capacity; }
    bool isFlag(int index) const { return field(index).kind == FieldSpec::Kind::Flag; }
    // Index of the named field, or -1.
    int indexOf(QStringView name) const;

private:
    std::vector<FieldSpec> m_fields;
    std::vector<int> m_offsets;
    int m_size = 0;
};

// Field conversion on a record's bytes.
namespace Field {

// Stores the text (at most its first 255 characters, converted to
// Windows-1252 and cut to the capacity in bytes). The bytes after the text
// are zeroed so that nothing of an earlier record survives in them.
void store(char *field, int capacity, const QString &text);
// The stored text, trimmed. A damaged length byte above the capacity reads
// as the capacity.
QString load(const char *field, int capacity);
void storeFlag(char *field, bool value);
// true for "Sì", false for "No", nothing for any other content.
std::optional<bool> loadFlag(const char *field, int capacity = 2);

} // namespace Field

// One record in memory: the record buffer of a screen or a scan.
class Record {
public:
    explicit Record(const RecordLayout &layout);
    Record(const RecordLayout &layout, const QByteArray &bytes);

    const RecordLayout &layout() const { return *m_layout; }
    const QByteArray &bytes() const { return m_bytes; }
    // Replaces the whole buffer; shorter input is padded with zeros.
    void setBytes(const QByteArray &bytes);

    QString text(int index) const;
    QString text(QStringView name) const;
    void setText(int index, const QString &text);
    void setText(QStringView name, const QString &text);
    std::optional<bool> flag(int index) const;
    std::optional<bool> flag(QStringView name) const;
    void setFlag(int index, bool value);
    void setFlag(QStringView name, bool value);

private:
    int require(QStringView name) const;

    const RecordLayout *m_layout;
    QByteArray m_bytes;
};

} // namespace dossiera

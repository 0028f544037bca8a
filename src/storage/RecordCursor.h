#pragma once
// The record cursor of the archive screens: First, Previous, Next, Last and
// Save over one record file, driven by the text of the screen's position label
// (empty for a record not stored yet, otherwise its 1-based position).
//
// Each step opens the file, does its work and closes it again, and tells the
// screen what to do: which record to show, what the position label becomes,
// and which message to give.

#include "storage/ArchiveFile.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace dossiera {

class RecordCursor {
public:
    enum class Message { None, EmptyArchive, AccessFailure, Updated, Appended };

    struct Step {
        std::optional<QByteArray> record;   // the record to show
        std::optional<QString> position;    // the new text of the position label
        Message message = Message::None;
    };

    RecordCursor(const QString &fileName, int recordSize);

    Step first(const QString &position) const;
    Step previous(const QString &position) const;
    Step next(const QString &position) const;
    Step last(const QString &position) const;
    // Rewrites the record at the position, or appends it when the position
    // names no stored record (empty, "0" or not a number), so that a label
    // left behind by a failed step never blocks saving. record must be
    // exactly one record long.
    Step save(const QString &position, const QByteArray &record) const;

    // The 0-based index of the stored record a position label names; none
    // when the label names no stored record: empty (a new record), "0" (left
    // by a failed Next) or not a number.
    static std::optional<int> storedIndex(const QString &position);
    static bool isStored(const QString &position) { return storedIndex(position).has_value(); }

    static const QString &emptyArchiveText();
    static const QString &accessFailureText();
    static const QString &updatedText();

private:
    QString m_fileName;
    int m_recordSize;
};

} // namespace dossiera

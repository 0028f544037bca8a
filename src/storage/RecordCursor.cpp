/*
 * Turns each cursor button into one short file session. run() opens the archive, lets the step's
 * lambda seek, read or write, turns any ArchiveError into the access-failure message with no
 * record to show, and then closes the file. Each lambda works out which 0-based index to show from
 * the trimmed position label, and showAt sets the new label from the file position after the read.
 * save() uses storedIndex to choose between rewriting in place and appending.
 */
#include "storage/RecordCursor.h"

#include "storage/Text.h"

namespace dossiera {

namespace {

using Step = RecordCursor::Step;
using Message = RecordCursor::Message;

// The position label as a number; anything else is an access failure.
int parsePosition(const QString &position)
{
    bool ok = false;
    const int value = position.toInt(&ok);
    // A label that is not a whole number, such as "abc", throws here and so ends the step as an
    // access failure through run().
    if (!ok)
        throw ArchiveError(EINVAL);
    return value;
}

// Fills a copy of the step and replaces the caller's step only on success, so when Seek or Read
// throws, run() keeps the label a lambda set earlier.
Step showAt(ArchiveFile &file, int index, Step step = {})
{
    file.Seek(index);
    step.record = file.Read();
    step.position = QString::number(file.Position());
    return step;
}

// Runs one step with the file open; any failure becomes the access message,
// keeping what the step had already decided about the position label.
template <typename Body>
Step run(const QString &fileName, int recordSize, Body body)
{
    ArchiveFile file(fileName, recordSize);
    Step step;
    try {
        file.OpenOrCreate();
        body(file, step);
    } catch (const ArchiveError &) {
        // The label the lambda set before the throw is kept, and next() relies on that.
        step.record.reset();
        step.message = Message::AccessFailure;
    }
    file.Close();
    return step;
}

} // namespace

std::optional<int> RecordCursor::storedIndex(const QString &position)
{
    // Label "5" gives index 4; "0", "-2", "" and "x" give none.
    bool ok = false;
    const int value = Text::trimmed(position).toInt(&ok);
    if (!ok || value < 1)
        return std::nullopt;
    return value - 1;
}

RecordCursor::RecordCursor(const QString &fileName, int recordSize)
    : m_fileName(fileName), m_recordSize(recordSize)
{
}

const QString &RecordCursor::emptyArchiveText()
{
    static const QString text = QStringLiteral("L'archivio non contiene nessuna scheda.");
    return text;
}

const QString &RecordCursor::accessFailureText()
{
    static const QString text = QStringLiteral(
        "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
        "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
    return text;
}

const QString &RecordCursor::updatedText()
{
    static const QString text =
        QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    return text;
}

Step RecordCursor::first(const QString &) const
{
    return run(m_fileName, m_recordSize, [](ArchiveFile &file, Step &step) {
        if (file.Count() == 0) {
            step.message = Message::EmptyArchive;
            return;
        }
        step = showAt(file, 0);
    });
}

Step RecordCursor::previous(const QString &position) const
{
    const QString p = Text::trimmed(position);
    return run(m_fileName, m_recordSize, [&p](ArchiveFile &file, Step &step) {
        // The first record has nothing before it, so the step comes back empty and the screen
        // stays as it is, even for an empty archive.
        if (p == u"1")
            return;
        if (file.Count() == 0) {
            step.message = Message::EmptyArchive;
            return;
        }
        // 0: a record not stored yet (empty, or "0" left by a failed Next),
        // from which the one before is the first.
        const int current = p.isEmpty() ? 0 : parsePosition(p);
        // Label "3" is index 2, so the record before it is index 1; from 0 the first record, index
        // 0, is shown.
        const int target = current == 0 ? 0 : current - 2;
        step = showAt(file, target);
    });
}

Step RecordCursor::next(const QString &position) const
{
    const QString p = Text::trimmed(position);
    return run(m_fileName, m_recordSize, [&p](ArchiveFile &file, Step &step) {
        int current = 0;
        // Set before anything can fail, so a failed step leaves "0", which still names no stored
        // record.
        if (p.isEmpty())
            step.position = QStringLiteral("0");
        else
            current = parsePosition(p);
        if (file.Count() == 0) {
            step.position = QString();
            step.message = Message::EmptyArchive;
            return;
        }
        // On the last record the label equals the count, so nothing changes there; with label "3"
        // of 5 records, index 3 (the fourth record) is shown.
        if (current >= file.Count())
            return;
        step = showAt(file, current, step);
    });
}

Step RecordCursor::last(const QString &) const
{
    return run(m_fileName, m_recordSize, [](ArchiveFile &file, Step &step) {
        const int count = file.Count();
        if (count == 0) {
            step.message = Message::EmptyArchive;
            return;
        }
        step = showAt(file, count - 1);
    });
}

Step RecordCursor::save(const QString &position, const QByteArray &record) const
{
    const QString p = Text::trimmed(position);
    return run(m_fileName, m_recordSize, [&p, &record](ArchiveFile &file, Step &step) {
        if (const std::optional<int> index = storedIndex(p)) {
            file.Seek(*index);
            file.Write(record);
            step.position = QString::number(file.Position());
            step.message = Message::Updated;
            return;
        }
        // One is added to what Append returns to form the label, the same shift that storedIndex
        // undoes.
        step.position = QString::number(file.Append(record) + 1);
        step.message = Message::Appended;
    });
}

} // namespace dossiera

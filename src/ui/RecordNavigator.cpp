/*
 * Drives an archive screen's navigation and save buttons through a RecordCursor over the screen's
 * file. Each button asks the cursor for a step, passing the current text of the position label,
 * and apply() carries that step out on the screen. A step may bring record bytes, which replace
 * the shared buffer before the form shows them. It may also bring a new position text and a
 * message, which is given through the platform's messages.
 */
#include "ui/RecordNavigator.h"

#include "platform/Platform.h"

#include <QLabel>

namespace dossiera {

// m_cursor is built from buffer, so buffer must already have its layout when the navigator is
// made.
RecordNavigator::RecordNavigator(QWidget *screen, QLabel *position, const QString &fileName,
                                 const RecordForm &form, Record &buffer)
    : m_screen(screen),
      m_position(position),
      m_cursor(fileName, buffer.layout().size()),
      m_form(form),
      m_buffer(buffer)
{
}

void RecordNavigator::first() { apply(m_cursor.first(m_position->text())); }
void RecordNavigator::previous() { apply(m_cursor.previous(m_position->text())); }
void RecordNavigator::next() { apply(m_cursor.next(m_position->text())); }
void RecordNavigator::last() { apply(m_cursor.last(m_position->text())); }

bool RecordNavigator::save(const QString &appendedMessage, const QString &updatedMessage)
{
    // The form must fill the buffer before the cursor reads its bytes. In the other order the
    // stored record would lag behind the controls.
    m_form.fill(m_buffer);
    return apply(m_cursor.save(m_position->text(), m_buffer.bytes()), appendedMessage,
                 updatedMessage);
}

bool RecordNavigator::apply(const RecordCursor::Step &step, const QString &appended,
                            const QString &updated)
{
    // The buffer is set before the form shows it. The hook runs only after the label has its new
    // position, so a hook that reads the label sees the position of the record just shown.
    if (step.record) {
        m_buffer.setBytes(*step.record);
        m_form.show(m_buffer);
    }
    if (step.position)
        m_position->setText(*step.position);
    if (step.record && m_afterShow)
        m_afterShow();

    Messages &messages = Platform::messages();
    switch (step.message) {
    case RecordCursor::Message::None:
        break;
    case RecordCursor::Message::EmptyArchive:
        messages.information(m_screen, RecordCursor::emptyArchiveText());
        break;
    case RecordCursor::Message::AccessFailure:
        messages.error(m_screen, RecordCursor::accessFailureText());
        // An access failure ends with false straight away. None and EmptyArchive also end with
        // false, through the return below.
        return false;
    case RecordCursor::Message::Updated:
        messages.information(m_screen, updated);
        break;
    case RecordCursor::Message::Appended:
        messages.information(m_screen, appended);
        break;
    }
    // Only a write counts as success. Navigation drops the result; save passes it on to say the
    // record was stored.
    return step.message == RecordCursor::Message::Updated
        || step.message == RecordCursor::Message::Appended;
}

} // namespace dossiera

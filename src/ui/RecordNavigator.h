#pragma once
// The navigation and save buttons of an archive screen: runs the record
// cursor over the screen's file, shows the record it reads, keeps the
// position label, and gives the cursor's messages through the platform.

#include "storage/RecordCursor.h"
#include "ui/RecordForm.h"

#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace dossiera {

class RecordNavigator {
public:
    // buffer is the screen's record buffer: reads fill it whole, saves store
    // the screen's controls into it and write it whole.
    RecordNavigator(QWidget *screen, QLabel *position, const QString &fileName,
                    const RecordForm &form, Record &buffer);

    void first();
    void previous();
    void next();
    void last();
    // Stores the record (append when the position label is empty, else
    // rewrite) and gives appendedMessage or updatedMessage. True when written.
    bool save(const QString &appendedMessage,
              const QString &updatedMessage = RecordCursor::updatedText());

    // Runs after a record has been shown (for screens that refresh captions).
    void setAfterShow(std::function<void()> hook) { m_afterShow = std::move(hook); }

private:
    bool apply(const RecordCursor::Step &step, const QString &appended = {},
               const QString &updated = {});

    QWidget *m_screen;
    QLabel *m_position;
    RecordCursor m_cursor;
    const RecordForm &m_form;
    Record &m_buffer;
    std::function<void()> m_afterShow;
};

} // namespace dossiera

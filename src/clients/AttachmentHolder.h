#pragma once
// What the attachments dialog needs of the archive window that opens it (the
// client window, the case window): the record's three slots as the window
// holds them, and a method that takes the edited slots back. The dialog knows
// no archive window.

#include "clients/Attachments.h"

#include <QList>

class QLabel;

namespace dossiera {

class AttachmentHolder {
public:
    // The slots of the record on the window, trimmed.
    virtual AttachmentSlots attachmentSlots() const = 0;
    // Takes the slots back; they reach the file at the window's next save.
    virtual void setAttachmentSlots(const AttachmentSlots &values) = 0;

protected:
    ~AttachmentHolder() = default;
};

// The six hidden labels of a window, lblFile01..lblFile03 then
// lblDesc01..lblDesc03, read and written trimmed.
AttachmentSlots attachmentSlotsOf(const QList<QLabel *> &labels);
void setAttachmentLabels(const QList<QLabel *> &labels, const AttachmentSlots &values);

} // namespace dossiera

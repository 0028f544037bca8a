/*
 * Moves a record's attachment slots between AttachmentSlots and a window's six hidden labels,
 * trimming every value in both directions.
 */
#include "clients/AttachmentHolder.h"

#include "storage/Text.h"

#include <QLabel>

namespace dossiera {

AttachmentSlots attachmentSlotsOf(const QList<QLabel *> &labels)
{
    // File labels come first, then description labels: slot i uses indexes i and kSlots + i, so
    // the second slot (i = 1) uses labels 1 and 4.
    Q_ASSERT(labels.size() == 2 * Attachments::kSlots);
    AttachmentSlots values;
    for (int i = 0; i < Attachments::kSlots; ++i) {
        values.files[i] = Text::trimmed(labels.at(i)->text());
        values.descriptions[i] = Text::trimmed(labels.at(Attachments::kSlots + i)->text());
    }
    return values;
}

void setAttachmentLabels(const QList<QLabel *> &labels, const AttachmentSlots &values)
{
    Q_ASSERT(labels.size() == 2 * Attachments::kSlots);
    for (int i = 0; i < Attachments::kSlots; ++i) {
        labels.at(i)->setText(Text::trimmed(values.files[i]));
        labels.at(Attachments::kSlots + i)->setText(Text::trimmed(values.descriptions[i]));
    }
}

} // namespace dossiera

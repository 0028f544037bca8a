#pragma once
// The attachments dialog " Allega file": edits the three attachment slots of
// the record shown on the client or the case window. "Sfoglia..." copies a
// chosen file into the attachments folder at once; "Apri" opens a slot's
// file; the red picture empties a slot's name; "Applica e chiudi" hands the
// six values back to the window, which stores them at its next save.
//
// A slot is filled only once its file is in the folder, so that no failure
// leaves it naming a missing or half-copied file.

#include "clients/Attachments.h"
#include "ui/ScreenBase.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dossiera {

class AttachmentHolder;

class TfrmAllegaCartella : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget *parent = nullptr);

    // Marks the caller in lblMemory ("clienti", "pratica"), fills the boxes
    // with the holder's slots and remembers the holder for "Applica e chiudi".
    void editFor(const QString &caller, AttachmentHolder *holder);

    // The slots as the dialog shows them, trimmed.
    AttachmentSlots shownSlots() const;

    // The handlers; slot is 1 to 3.
    void btnSfogliaClick(int slot);
    void btnApriClick(int slot);
    void imgCancellaClick(int slot);
    void btnApplicaClick();
    void btnAnnullaClick();

private:
    struct SlotControls {
        QLineEdit *file = nullptr;
        QLineEdit *description = nullptr;
        QPushButton *open = nullptr;
    };
    QWidget *buildSlot(int slot);
    SlotControls &controls(int slot) { return m_slots.at(size_t(slot - 1)); }

    std::array<SlotControls, Attachments::kSlots> m_slots;
    QLabel *m_memory = nullptr;
    AttachmentHolder *m_holder = nullptr;
};

} // namespace dossiera

#pragma once
// The case folder dialog " Gestione cartella abbinata alla scheda corrente":
// "Apri cartella" creates the folder of the stored case shown on the case
// window ("Pratica_" + its position, next to the executable) when it does
// not exist yet, and opens it in the file manager; "Chiudi" creates nothing.

#include "ui/ScreenBase.h"

class QLabel;

namespace dossiera {

class TfrmCartella : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmCartella(QWidget *parent = nullptr);

    // The position of the stored case (the case window's lblPosizione),
    // kept trimmed in lblMemory.
    void setCasePosition(const QString &position);

    void btnApriCartellaClick();
    void btnChiudiClick();

private:
    QLabel *m_memory = nullptr;
};

} // namespace dossiera

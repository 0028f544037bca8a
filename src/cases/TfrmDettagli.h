#pragma once
// The detailed document list of a case: 32 lines of at most 50 characters,
// edited for the case on the case screen. The dialog never touches the file:
// "Applica e chiudi" hands the lines back to the case screen, which stores
// them with the case at its next save.

#include "ui/ScreenBase.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class QLineEdit;

namespace dossiera {

class TfrmPratica;

class TfrmDettagli : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmDettagli(QWidget *parent = nullptr);

    // Fills the lines from the case screen's list, trimmed, and remembers
    // the screen that "Applica e chiudi" writes back into.
    void editFor(TfrmPratica *caseScreen);

    // The 32 lines as typed.
    QStringList lines() const;

    void btnChiudiClick();
    void btnAnnullaClick();

private:
    QList<QLineEdit *> m_lines;
    QPointer<TfrmPratica> m_caseScreen;
};

} // namespace dossiera

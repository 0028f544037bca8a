#pragma once
// What the four check dialogs (tax code, VAT number, credit card, IBAN) have
// in common: the banner, the prompt, one large edit box in a frame, the
// buttons "Controlla" and "Chiudi", the focus on the box when shown, and the
// two ways a check ends (a warning that keeps the dialog open for a
// correction, or a verdict that closes it).

#include "ui/ScreenBase.h"

class QLineEdit;
class QPushButton;

namespace dossiera {

class CheckDialog : public FixedDialog {
    Q_OBJECT
public:
    // Puts the caller's text into the box. A text longer than the box takes
    // is kept whole, so that the check can tell it is too long; typing into
    // it is blocked until it has been shortened to the box's length.
    void setText(const QString &text);
    QString text() const;

protected:
    struct Layout {
        const char *objectName;  // frmCodFisc, ...
        const char *caption;     // window title (UTF-8)
        const char *prompt;      // lblTitolo (UTF-8)
        const char *boxName;     // txtCodFisc, ...
        int maxLength;           // characters that can be typed into the box
    };
    CheckDialog(QWidget *parent, const Layout &layout);

    QLineEdit *box() const { return m_box; }
    QPushButton *checkButton() const { return m_check; }

    // btnControlla: reads the box and ends with tryAgain() or verdict().
    virtual void check() = 0;

    // A warning that keeps the dialog open, the focus back in the box.
    void tryAgain(const QString &warning);
    // The outcome of the check: an information box when good, a warning
    // box otherwise; then the dialog closes.
    void verdict(bool good, const QString &message);

    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *m_box = nullptr;
    QPushButton *m_check = nullptr;
    int m_maxLength = 0;
};

} // namespace dossiera

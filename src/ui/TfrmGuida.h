#pragma once
// The help screen: one topic (title and text) with a link to the full manual
// "Guida.pdf" next to the executable. Every screen with a help button opens a
// fresh one on its own topic through showTopic().

#include "ui/HelpTopic.h"
#include "ui/ScreenBase.h"

class QLabel;
class QPlainTextEdit;

namespace dossiera {

class LinkLabel;

class TfrmGuida : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget *owner = nullptr);

    // Creates a help screen owned by `owner`, shows `topic` in it modally and
    // destroys it when it closes.
    static void showTopic(QWidget *owner, const HelpTopic &topic);

    void setTopic(const HelpTopic &topic);

    // The manual's file name next to the executable.
    static QString manualName();

    // Opens the manual with the desktop's PDF viewer. A missing manual is
    // left to the viewer to say.
    void lnkWebClick();

private:
    QLabel *m_title = nullptr;
    QPlainTextEdit *m_text = nullptr;
    LinkLabel *m_manual = nullptr;
};

} // namespace dossiera

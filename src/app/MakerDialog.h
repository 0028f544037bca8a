#pragma once
// What the information and splash screens share: a picture on top, a few
// lines about the program, one link to the maker (with its picture beside
// it) and "Chiudi". Each opening is a fresh screen centred on its owner.

#include "ui/ScreenBase.h"

namespace dossiera {

class ClickablePicture;
class LinkLabel;

class MakerDialog : public FixedDialog {
    Q_OBJECT
public:
    struct Content {
        const char *objectName;
        QString caption;
        QWidget *logo;           // the picture on top (imgLogo)
        QStringList lines;       // short lines under the picture
        const char *pictureName; // the picture beside the link
        QString picture;         // its drawing
        QString link;            // the link's text (lnkWeb)
        QString linkHint;        // what following it does
    };

protected:
    MakerDialog(QWidget *owner, const Content &content);

    // What following the link does.
    virtual void follow() = 0;

    LinkLabel *link() const { return m_link; }

private:
    LinkLabel *m_link = nullptr;
};

} // namespace dossiera

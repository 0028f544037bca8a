#pragma once
// The information screen: the program, its maker, and a link that writes an
// e-mail to the maker asking for information.

#include "app/MakerDialog.h"

namespace dossiera {

class TfrmInfo : public MakerDialog {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget *owner = nullptr);

    // Opens a fresh information screen owned by `owner`, modally, and
    // destroys it when it closes.
    static void showModal(QWidget *owner);

    static QString makerAddress();
    // The link that opens a new message to the maker, with its subject and
    // first line, as handed to the desktop.
    static QString mailLink();

protected:
    void follow() override;
};

} // namespace dossiera

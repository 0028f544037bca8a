#pragma once
// The maker's screen: the brand and a link to the maker's web site.

#include "app/MakerDialog.h"

namespace dossiera {

class TfrmSplash : public MakerDialog {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *owner = nullptr);

    // Opens a fresh screen owned by `owner`, modally, and destroys it when it
    // closes.
    static void showModal(QWidget *owner);

protected:
    void follow() override;
};

} // namespace dossiera

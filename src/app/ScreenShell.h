#pragma once
// A dialog of the start-up set that has no content yet: it exists with its
// name and caption, so the start-up order and the captions hold.

#include "ui/ScreenBase.h"

namespace dossiera {

class ScreenShell : public FixedDialog {
    Q_OBJECT
public:
    ScreenShell(const QString &objectName, const QString &caption, QWidget *parent = nullptr);
};

} // namespace dossiera

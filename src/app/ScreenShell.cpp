/*
 * Gives a content-less dialog its object name and caption, at a fixed 400 by 200 size.
 */
#include "app/ScreenShell.h"

namespace dossiera {

ScreenShell::ScreenShell(const QString &objectName, const QString &caption, QWidget *parent)
    : FixedDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setFixedSize(400, 200);
}

} // namespace dossiera

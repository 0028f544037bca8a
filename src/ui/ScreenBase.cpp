/*
 * Implements the two window bases. ArchiveWindow opens maximised; on close it runs its own
 * tidy-up, then the shared hand-back callback, and is hidden but not destroyed. FixedDialog is
 * modal and centres itself again each time it is shown.
 */
#include "ui/ScreenBase.h"

#include "ui/ArchiveKit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace dossiera {

namespace {
// One callback shared by every archive window. While it is empty, closing a window only runs
// beforeHandBack.
std::function<void()> g_handBack;
}

void ArchiveWindow::setHandBack(std::function<void()> handBack)
{
    g_handBack = std::move(handBack);
}

ArchiveWindow::ArchiveWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    // Closing must not delete the window, so the same object can be opened again.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void showMaximizedOnScreen(QWidget *window)
{
    // Without a window manager "maximised" means nothing: fill the screen.
    if (QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->showMaximized();
}

void ArchiveWindow::open()
{
    showMaximizedOnScreen(this);
    raise();
    activateWindow();
}

void ArchiveWindow::showEvent(QShowEvent *event)
{
    // The command keys work from every box, those added since the last
    // showing included.
    ArchiveKit::passCommandKeys(this);
    QWidget::showEvent(event);
}

void ArchiveWindow::closeEvent(QCloseEvent *event)
{
    // The window's own tidy-up runs first, then the hand-back, as the header promises.
    beforeHandBack();
    if (g_handBack)
        g_handBack();
    event->accept(); // the window is hidden, not destroyed
}

FixedDialog::FixedDialog(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setModal(true);
}

void FixedDialog::fixSize()
{
    adjustSize();
    // The size never shrinks below the present one: expandedTo keeps the larger width and the
    // larger height of the hint and the current size.
    setFixedSize(sizeHint().expandedTo(size()));
}

void FixedDialog::showEvent(QShowEvent *event)
{
    QWidget *anchor = m_centredOnOwner ? parentWidget() : nullptr;
    const QRect area = anchor ? anchor->frameGeometry()
                              : (screen() ? screen()->availableGeometry()
                                          : QGuiApplication::primaryScreen()->availableGeometry());
    // Centres on the owner's frame when asked. Otherwise it centres on the available area of the
    // dialog's screen, or of the primary screen when it has none.
    move(area.center() - rect().center());
    QDialog::showEvent(event);
}

} // namespace dossiera

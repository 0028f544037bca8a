#pragma once
// Shows a window as the active one, as a user sees it, so that focus and
// key presses behave as in the program.

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace dossiera::test {

// An empty size keeps the window's own size.
inline bool showActive(QWidget *window, QSize size = QSize())
{
    if (size.isValid())
        window->resize(size);
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

} // namespace dossiera::test

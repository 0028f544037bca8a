#pragma once
// Driving a list or search screen that a button of an archive window opens
// modally: act on it once it is up (it is closed afterwards if the test left
// it open), type filters, search, find and double-click rows as a user does.

#include "ModalHelper.h"
#include "ui/RecordListDialog.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace dossiera::test {

// Clicks `button` of `window` and runs act on the screen it opens. False when
// no list screen came up. Whatever act does (also when a check in it fails),
// the screen is closed before this returns, so a failure never leaves a modal
// screen waiting.
inline bool onListScreen(QWidget *window, const char *button,
                         const std::function<void(RecordListDialog *)> &act)
{
    auto *opener = window->findChild<QAbstractButton *>(QLatin1StringView(button));
    if (!opener)
        return false;
    bool ran = false;
    whenModal([&](QWidget *modal) {
        auto *screen = qobject_cast<RecordListDialog *>(modal);
        QApplication::setActiveWindow(modal);
        if (screen && QTest::qWaitForWindowActive(modal)) {
            ran = true;
            act(screen);
        }
        if (!modal->isVisible())
            return;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    });
    QTest::mouseClick(opener, Qt::LeftButton);
    return ran;
}

template <typename T = QWidget>
T *child(QWidget *screen, const char *name)
{
    return screen->findChild<T *>(QLatin1StringView(name));
}

inline void typeInto(QWidget *screen, const char *box, const QString &text)
{
    QLineEdit *edit = child<QLineEdit>(screen, box);
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

inline void clickButton(QWidget *screen, const char *button)
{
    QTest::mouseClick(child<QPushButton>(screen, button), Qt::LeftButton);
}

inline void doubleClickRow(RecordListDialog *screen, int row)
{
    QListView *view = screen->list();
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

inline int selectedRow(RecordListDialog *screen)
{
    const QModelIndexList rows = screen->list()->selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// The text of an edit box or an editable combo box of a window.
inline QString boxText(QWidget *screen, const char *box)
{
    if (auto *edit = child<QLineEdit>(screen, box))
        return edit->text();
    return child<QComboBox>(screen, box)->currentText();
}

inline QString labelText(QWidget *screen, const char *label)
{
    return child<QLabel>(screen, label)->text();
}

} // namespace dossiera::test

/*
 * An SVG widget that, when built clickable, turns a left-button release inside it, Space or Enter,
 * and a screen reader's press action into clicked(), and frames itself while it has the focus. A
 * picture built non-clickable passes mouse and key events to QSvgWidget unchanged and is announced
 * as a graphic.
 */
#include "ui/ClickablePicture.h"

#include "ui/AccessibleRole.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace dossiera {

ClickablePicture::ClickablePicture(const QString &objectName, const QString &svg, QWidget *parent,
                                   bool clickable)
    : QSvgWidget(svg, parent), m_clickable(clickable)
{
    setObjectName(objectName);
    // The widget is fixed to the SVG's own size, so layouts never scale the picture.
    setFixedSize(renderer()->defaultSize());
    // A screen reader sees a button it can press, or a drawing with nothing
    // to press.
    AccessibleRole::define(
        this, staticMetaObject,
        [](const QWidget *w) {
            const bool acts = static_cast<const ClickablePicture *>(w)->isClickable();
            return AccessibleRole::Shown{acts ? QAccessible::Button : QAccessible::Graphic, acts};
        },
        [](QWidget *w) { static_cast<ClickablePicture *>(w)->click(); });
    if (clickable) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
    }
}

void ClickablePicture::describe(const QString &name, const QString &description)
{
    setAccessibleName(name);
    setAccessibleDescription(description);
    setToolTip(description);
}

void ClickablePicture::click()
{
    if (m_clickable && isEnabled())
        emit clicked();
}

void ClickablePicture::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // The keypad flag is masked out, so keypad Enter counts. Ctrl+Space and other combinations go
    // to the base class.
    if (m_clickable && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
        && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        click();
        event->accept();
        return;
    }
    QSvgWidget::keyPressEvent(event);
}

void ClickablePicture::paintEvent(QPaintEvent *event)
{
    QSvgWidget::paintEvent(event);
    if (!hasFocus())
        return;
    // The picture with the focus is framed, so the user sees what Enter presses.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
    // The rectangle is pulled in so that the 2-pixel pen stays inside the widget.
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

void ClickablePicture::mousePressEvent(QMouseEvent *event)
{
    if (m_clickable && event->button() == Qt::LeftButton) {
        emit pressed();
        event->accept();
        return;
    }
    QSvgWidget::mousePressEvent(event);
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_clickable && event->button() == Qt::LeftButton) {
        emit released();
        // Releasing outside the picture emits released() but no clicked(), so dragging off cancels
        // the press.
        if (rect().contains(event->position().toPoint()))
            emit clicked();
        event->accept();
        return;
    }
    QSvgWidget::mouseReleaseEvent(event);
}

} // namespace dossiera

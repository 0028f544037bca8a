/*
 * Makes a QLabel behave like a hyperlink. The text colour, held in the palette's WindowText role,
 * changes to the pressed colour on a left press and back to the rest colour on release. follow()
 * is the single way to fire clicked: it is used by a release inside the label, Enter, Return or
 * Space, a linked ClickablePicture and the accessibility press action.
 */
#include "ui/LinkLabel.h"

#include "ui/AccessibleRole.h"
#include "ui/ClickablePicture.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace dossiera {

LinkLabel::LinkLabel(const QString &objectName, const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setObjectName(objectName);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(text);
    setColour(restColour());
    // The press action registered for assistive tools calls follow, just as a click does.
    AccessibleRole::define(
        this, staticMetaObject, [](const QWidget *) { return AccessibleRole::Shown{QAccessible::Link, true}; },
        [](QWidget *w) { static_cast<LinkLabel *>(w)->follow(); });
}

QColor LinkLabel::restColour()
{
    return QColor(0x00, 0x00, 0x80);
}

QColor LinkLabel::pressedColour()
{
    return QColor(0xFF, 0x80, 0x00);
}

QColor LinkLabel::colour() const
{
    return palette().color(QPalette::WindowText);
}

void LinkLabel::setColour(const QColor &colour)
{
    QPalette tinted = palette();
    tinted.setColor(QPalette::WindowText, colour);
    // colour() reads this same WindowText role, so it always returns the last colour set here.
    setPalette(tinted);
}

void LinkLabel::actAlso(ClickablePicture *picture)
{
    connect(picture, &ClickablePicture::pressed, this, [this] { setColour(pressedColour()); });
    connect(picture, &ClickablePicture::released, this, [this] { setColour(restColour()); });
    connect(picture, &ClickablePicture::clicked, this, &LinkLabel::follow);
}

void LinkLabel::follow()
{
    setColour(restColour());
    emit clicked();
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QLabel::mousePressEvent(event);
    setColour(pressedColour());
    // The left press is accepted and not passed to the base class, so it does not reach the
    // parent.
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QLabel::mouseReleaseEvent(event);
    setColour(restColour());
    event->accept();
    // Releasing outside the label restores the colour without following, which lets the user
    // cancel by dragging off.
    if (rect().contains(event->position().toPoint()))
        follow();
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        follow();
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

} // namespace dossiera

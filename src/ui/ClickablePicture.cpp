#include "ui/ClickablePicture.h"

#include <QMouseEvent>
#include <QSvgRenderer>

namespace dossiera {

ClickablePicture::ClickablePicture(const QString &objectName, const QString &svg, QWidget *parent,
                                   bool clickable)
    : QSvgWidget(svg, parent), m_clickable(clickable)
{
    setObjectName(objectName);
    setFixedSize(renderer()->defaultSize());
    if (clickable)
        setCursor(Qt::PointingHandCursor);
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
        if (rect().contains(event->position().toPoint()))
            emit clicked();
        event->accept();
        return;
    }
    QSvgWidget::mouseReleaseEvent(event);
}

} // namespace dossiera

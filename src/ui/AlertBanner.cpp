#include "ui/AlertBanner.h"

#include "ui/AccessibleRole.h"

#include <QAccessible>
#include <QShowEvent>

namespace dossiera {

AlertBanner::AlertBanner(const QString &objectName, const QString &svg, const QString &text,
                         QWidget *parent)
    : QSvgWidget(svg, parent)
{
    AccessibleRole::define(this, staticMetaObject,
                           [](const QWidget *) { return AccessibleRole::Shown{QAccessible::AlertMessage}; });
    setObjectName(objectName);
    setAccessibleName(text);
    setToolTip(text);
}

void AlertBanner::showEvent(QShowEvent *event)
{
    QSvgWidget::showEvent(event);
    // Once the screen has settled: a screen that shows its banners and then
    // swaps one for the other (the diary decides after it appears) gets only
    // the banner that stays announced.
    QMetaObject::invokeMethod(this, &AlertBanner::announce, Qt::QueuedConnection);
}

void AlertBanner::announce()
{
    if (!isVisible())
        return;
    // The bridge reports the banner showing; the alert event makes the
    // screen reader read it out rather than wait to be asked.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    emit announced();
}

} // namespace dossiera

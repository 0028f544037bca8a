/*
 * Keeps a table from class name to a role function and a press action; the first define installs a
 * factory with Qt's accessibility system. The factory builds a KitWidget for a widget whose class
 * name is in the table, taking its role and pressability once, when the interface is made.
 * KitWidget adds a press action, listed first, that runs the stored callback. define also drops
 * any interface Qt made earlier, so the next query goes through the factory.
 */
#include "ui/AccessibleRole.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QMetaObject>
#include <QWidget>

namespace dossiera::AccessibleRole {

namespace {

struct Definition {
    std::function<Shown(const QWidget *)> shown;
    std::function<void(QWidget *)> press;
};

QHash<QString, Definition> &definitions()
{
    // Filled by define and never emptied.
    static QHash<QString, Definition> byClass;
    return byClass;
}

class KitWidget : public QAccessibleWidget {
public:
    KitWidget(QWidget *widget, const Shown &shown, std::function<void(QWidget *)> press)
        : QAccessibleWidget(widget, shown.role), m_press(shown.pressable ? std::move(press) : nullptr)
    {
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (m_press)
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &actionName) override
    {
        // Other actions go to the base class; a press on a disabled widget does nothing.
        if (actionName != pressAction())
            QAccessibleWidget::doAction(actionName);
        else if (m_press && widget()->isEnabled())
            m_press(widget());
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        // Space is offered only when the widget can take keyboard focus.
        if (actionName == pressAction() && m_press && widget()->focusPolicy() != Qt::NoFocus)
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

private:
    std::function<void(QWidget *)> m_press;
};

QAccessibleInterface *kitWidget(const QString &className, QObject *object)
{
    const auto found = definitions().constFind(className);
    // A null answer leaves the widget to Qt's other factories.
    if (found == definitions().cend() || !object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    return new KitWidget(widget, found->shown(widget), found->press);
}

} // namespace

void define(QWidget *widget, const QMetaObject &type, std::function<Shown(const QWidget *)> shown,
            std::function<void(QWidget *)> press)
{
    // The table is empty only before the first definition, so the factory is installed once.
    if (definitions().isEmpty())
        QAccessible::installFactory(kitWidget);
    const QString className = QString::fromLatin1(type.className());
    // The first definition of a class is kept; later calls for it do not replace its functions.
    if (!definitions().contains(className))
        definitions().insert(className, Definition{std::move(shown), std::move(press)});
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget);
    // An interface already built by the factory is left alone.
    if (made && !dynamic_cast<KitWidget *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made)); // made again on demand
}

} // namespace dossiera::AccessibleRole

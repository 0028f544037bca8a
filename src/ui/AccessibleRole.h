#pragma once
// How the kit's own widgets are shown to screen readers where Qt cannot tell
// from their class: a painted picture that acts on a click is a button, a
// label that acts is a link, a banner is an alert. Without this the
// accessibility bridge shows them as nameless fillers or plain text that
// nothing can press. Each class says it once, from its constructor; the
// bridge then reads the role, and the press action (where there is one) does
// what a click does.

#include <QAccessible>

#include <functional>

class QMetaObject;
class QWidget;

namespace dossiera::AccessibleRole {

struct Shown {
    QAccessible::Role role;
    bool pressable = false;
};

// Called from the constructor of `widget`, a widget of the class `type`:
// `shown` tells, for one widget of the class, its role and whether it can be
// pressed; `press` acts as a click on it. The class is defined once; what Qt
// had already made of the widget while its base classes were built (a label
// announces its text at once) is replaced.
void define(QWidget *widget, const QMetaObject &type, std::function<Shown(const QWidget *)> shown,
            std::function<void(QWidget *)> press = {});

} // namespace dossiera::AccessibleRole

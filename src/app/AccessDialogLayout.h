#pragma once
// The shape shared by the login and password change windows: the logo on
// the left, the password boxes beside it, the buttons along the bottom.

#include <QList>
#include <QPixmap>

class QLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace dossiera::AccessDialogLayout {

// The program's logo, `side` pixels square at the given pixel ratio, drawn
// straight from its SVG (no icon plugin to load before the first window).
QPixmap programLogo(int side, qreal pixelRatio = 1.0);

// A button that Enter never presses.
QPushButton *button(QWidget *parent, const QString &objectName, const QString &text);
// A masked password box.
QLineEdit *passwordBox(QWidget *parent, const QString &objectName);
// Lays out the dialog; `leftButtons` sit at the left end of the bottom row,
// `rightButtons` at the right end.
void arrange(QWidget *dialog, QLayout *fields, const QList<QPushButton *> &leftButtons,
             const QList<QPushButton *> &rightButtons);

} // namespace dossiera::AccessDialogLayout

/*
 * Builds the pieces of the login and password change windows and fits them into one shape.
 * programLogo renders the square SVG into a pixmap, button and passwordBox make child widgets with
 * fixed settings, and arrange puts a logo label, the given fields and two groups of buttons into a
 * vertical layout that the dialog owns.
 */
#include "app/AccessDialogLayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace dossiera::AccessDialogLayout {

QPixmap programLogo(int side, qreal pixelRatio)
{
    // The pixmap has side × ratio physical pixels; with the ratio set, it still paints as `side`
    // logical pixels. For example, side 72 at ratio 2 gives 144×144.
    QPixmap logo(QSize(side, side) * pixelRatio);
    logo.setDevicePixelRatio(pixelRatio);
    // The fill leaves the area the SVG does not cover see-through instead of showing uninitialised
    // pixels.
    logo.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/icons/dossiera.svg"));
    QPainter painter(&logo);
    svg.render(&painter, QRectF(0, 0, side, side)); // the drawing is square
    return logo;
}

QPushButton *button(QWidget *parent, const QString &objectName, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(objectName);
    // Without auto-default, a focused button does not become the one Enter presses.
    b->setAutoDefault(false);
    b->setMinimumWidth(96);
    return b;
}

QLineEdit *passwordBox(QWidget *parent, const QString &objectName)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setEchoMode(QLineEdit::Password);
    box->setMinimumWidth(230);
    return box;
}

void arrange(QWidget *dialog, QLayout *fields, const QList<QPushButton *> &leftButtons,
             const QList<QPushButton *> &rightButtons)
{
    auto *imgLogo = new QLabel(dialog);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(programLogo(72, dialog->devicePixelRatioF()));
    imgLogo->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto *top = new QHBoxLayout;
    top->setSpacing(18);
    top->addWidget(imgLogo);
    // Stretch factor 1 gives the fields column all the spare width, so the logo keeps its own
    // size.
    top->addLayout(fields, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : leftButtons)
        buttons->addWidget(b);
    // The stretch between the two groups pushes `rightButtons` to the right edge, whatever the
    // dialog's width.
    buttons->addStretch();
    for (QPushButton *b : rightButtons)
        buttons->addWidget(b);
    // Giving the dialog as parent installs this layout on it, so the dialog owns the layouts and
    // labels made here.
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->addLayout(top);
    layout->addSpacing(10);
    layout->addLayout(buttons);
}

} // namespace dossiera::AccessDialogLayout

/*
 * Builds the shared layout of the maker screens from a Content value: the logo on top, centred
 * text lines, a row with the link and its picture, and a "Chiudi" button, then fixes the dialog's
 * size. Clicking the link calls the subclass's follow().
 */
#include "app/MakerDialog.h"

#include "ui/ClickablePicture.h"
#include "ui/LinkLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dossiera {

MakerDialog::MakerDialog(QWidget *owner, const Content &content)
    : FixedDialog(owner)
{
    setObjectName(QString::fromLatin1(content.objectName));
    setWindowTitle(content.caption);
    setCentredOnOwner(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(10);

    // The logo is reparented to the dialog, which then deletes it with itself.
    content.logo->setParent(this);
    content.logo->setObjectName(QStringLiteral("imgLogo"));
    layout->addWidget(content.logo, 0, Qt::AlignHCenter);

    for (const QString &line : content.lines) {
        auto *label = new QLabel(line, this);
        label->setAlignment(Qt::AlignHCenter);
        label->setStyleSheet(QStringLiteral("color: #1a365d;"));
        layout->addWidget(label);
    }
    layout->addSpacing(6);

    auto *picture = new ClickablePicture(QString::fromLatin1(content.pictureName), content.picture, this);
    picture->setFixedSize(32, 32);
    picture->describe(content.link, content.linkHint);
    m_link = new LinkLabel(QStringLiteral("lnkWeb"), content.link, this);
    m_link->actAlso(picture);
    // Only the link's clicked signal reaches follow(); the picture is tied to the link through
    // actAlso.
    connect(m_link, &LinkLabel::clicked, this, [this] { follow(); });

    auto *linkRow = new QHBoxLayout;
    linkRow->setSpacing(8);
    linkRow->addStretch(1);
    linkRow->addWidget(picture);
    linkRow->addWidget(m_link);
    linkRow->addStretch(1);
    layout->addLayout(linkRow);

    auto *btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    // Off, so the button does not become the dialog's default button when it takes the focus.
    btnChiudi->setAutoDefault(false);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::close);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnChiudi);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    // Called once every widget is in the layout.
    fixSize();
    btnChiudi->setFocus();
}

} // namespace dossiera

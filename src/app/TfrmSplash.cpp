/*
 * Builds the maker's dialog on MakerDialog with the title banner and the maker's details. Its link
 * is labelled with the host part of the maker's site, and following it opens the full site. As
 * with the information screen, showModal creates, runs and deletes a fresh instance.
 */
#include "app/TfrmSplash.h"

#include "app/TfrmAvvio.h"
#include "platform/TMisc.h"
#include "ui/ClickablePicture.h"

#include <QPointer>
#include <QUrl>

namespace dossiera {

namespace {

QWidget *brand()
{
    auto *picture = new ClickablePicture(QStringLiteral("imgLogo"), QStringLiteral(":/avvio/titolo.svg"),
                                         nullptr, false);
    picture->setFixedSize(456, 58); // the title banner at 60 %
    return picture;
}

QString siteName()
{
    // Only the host is shown: the scheme, path and query of the site address are left out of the
    // label.
    return QUrl(TfrmAvvio::makerSite()).host();
}

} // namespace

TfrmSplash::TfrmSplash(QWidget *owner)
    : MakerDialog(owner, {"frmSplash", QStringLiteral(" Dossiera - Studio Dossiera Software"), brand(),
                          {QStringLiteral("Studio Dossiera Software"),
                           QStringLiteral("Programmi per uffici e studi professionali."),
                           QStringLiteral("Visitate il nostro sito:")},
                          "imgWeb", QStringLiteral(":/app/web.svg"), siteName(),
                          QStringLiteral("Apre il sito del produttore nel browser.")})
{
}

void TfrmSplash::showModal(QWidget *owner)
{
    // The QPointer guards the delete in case the dialog was destroyed during exec.
    QPointer<TfrmSplash> screen = new TfrmSplash(owner);
    screen->exec();
    delete screen.data();
}

void TfrmSplash::follow()
{
    // Unlike the information screen's mail link, the address is passed without surrounding quotes.
    TMisc::Open(TfrmAvvio::makerSite());
}

} // namespace dossiera

/*
 * Builds the information dialog on MakerDialog with the program logo, the version line and the
 * maker's details, and its link starts an e-mail to the maker. showModal creates a fresh instance
 * each time, runs it modally and deletes it afterwards.
 */
#include "app/TfrmInfo.h"

#include "app/CommandLine.h"
#include "platform/TMisc.h"
#include "ui/ClickablePicture.h"

#include <QPointer>

namespace dossiera {

namespace {

QWidget *logo()
{
    auto *picture = new ClickablePicture(QStringLiteral("imgLogo"), QStringLiteral(":/icons/dossiera.svg"),
                                         nullptr, false);
    picture->setFixedSize(96, 96);
    return picture;
}

} // namespace

TfrmInfo::TfrmInfo(QWidget *owner)
    : MakerDialog(owner, {"frmInfo", QStringLiteral(" Informazioni su Dossiera"), logo(),
                          {CommandLine::versionLine(),
                           QStringLiteral("Clienti, pratiche, scadenze e appuntamenti per uffici e "
                                          "studi professionali."),
                           QStringLiteral("© Studio Dossiera Software - Tutti i diritti riservati."),
                           QStringLiteral("Per informazioni scrivete a:")},
                          "imgEmail", QStringLiteral(":/commands/email.svg"), makerAddress(),
                          QStringLiteral("Scrive un messaggio di posta per chiedere informazioni.")})
{
}

void TfrmInfo::showModal(QWidget *owner)
{
    // The QPointer becomes null if the dialog is destroyed during exec, for instance together with
    // its owner, so the delete below then acts on null.
    QPointer<TfrmInfo> screen = new TfrmInfo(owner);
    screen->exec();
    delete screen.data();
}

QString TfrmInfo::makerAddress()
{
    return QStringLiteral("info@dossiera.it");
}

QString TfrmInfo::mailLink()
{
    // The query has two parts, subject then body, joined with ? and &, and both are added here as
    // plain text.
    return QStringLiteral("mailto:") + makerAddress() + QStringLiteral("?subject=")
           + QStringLiteral("Software Dossiera") + QStringLiteral("&body=")
           + QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:");
}

// The whole link is wrapped in double quotes before it is handed to TMisc::Open.
void TfrmInfo::follow()
{
    // The platform layer encodes subject and body as a mail link needs.
    TMisc::Open(u'"' + mailLink() + u'"');
}

} // namespace dossiera

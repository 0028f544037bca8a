/*
 * Builds and runs the start menu, a top-level window with a painted gradient background: three
 * archive tiles in the middle, four corner icons, a link to the maker's site, a Tools command and
 * an archive-folder command that starts hidden. Each tile and icon is a ClickablePicture whose
 * clicked signal goes to a slot that opens another screen, a modal dialog or the site, or ends the
 * program. Archive screens are fetched through Screens, so they are built only when first opened;
 * open() is the way back to the menu and refreshes the folder command first.
 */
#include "app/TfrmAvvio.h"

#include "ui/ClickablePicture.h"
#include "storage/Formats.h"
#include "ui/ScreenBase.h"
#include "app/ArchiveFolderSetup.h"
#include "app/GeneralHelp.h"
#include "app/Screens.h"
#include "app/TfrmInfo.h"
#include "app/TfrmSplash.h"
#include "backup/TfrmStrumenti.h"
#include "ui/TfrmGuida.h"
#include "platform/TMisc.h"
#include "storage/AppPaths.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPushButton>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace dossiera {

namespace {

QString art(const char *name)
{
    // For example art("info") gives ":/avvio/info.svg", a file in the program's resources.
    return QStringLiteral(":/avvio/%1.svg").arg(QLatin1StringView(name));
}

} // namespace

TfrmAvvio::TfrmAvvio(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmAvvio"));
    setWindowTitle(QStringLiteral(" Dossiera"));
    Formats::applyProcessFormats();
    setMinimumSize(800, 600);

    auto *imgInfo = new ClickablePicture(QStringLiteral("imgInfo"), art("info"), this);
    auto *imgGuida = new ClickablePicture(QStringLiteral("imgGuida"), art("guida"), this);
    auto *imgCopyright = new ClickablePicture(QStringLiteral("imgCopyright"), art("copyright"), this);
    auto *imgEsci = new ClickablePicture(QStringLiteral("imgEsci"), art("esci"), this);
    imgInfo->describe(QStringLiteral("Informazioni"), QStringLiteral("Informazioni su Dossiera"));
    imgGuida->describe(QStringLiteral("Guida"), QStringLiteral("Guida all'utilizzo del software"));
    imgCopyright->describe(QStringLiteral("Dossiera"), QStringLiteral("Chi ha realizzato Dossiera"));
    imgEsci->describe(QStringLiteral("Esci"), QStringLiteral("Esci dal programma"));

    auto *imgTitolo = new ClickablePicture(QStringLiteral("imgTitolo"), art("titolo"), this, false);
    auto *imgSottotitolo = new ClickablePicture(QStringLiteral("imgSottotitolo"), art("sottotitolo"), this, false);
    auto *imgSito = new ClickablePicture(QStringLiteral("imgSito"), art("sito"), this);
    imgTitolo->setAccessibleName(QStringLiteral("Dossiera"));
    imgSottotitolo->setAccessibleName(QStringLiteral(
        "Il software per uffici e studi professionali che gestisce pratiche, scadenze e "
        "appuntamenti dei propri clienti."));
    imgSito->describe(QStringLiteral("Sito di Dossiera"), QStringLiteral("Apri il sito di Dossiera"));

    // Each tile is a large picture with a button picture below it; both run the same member
    // function and get the same name and description through describe().
    struct Tile {
        const char *picture, *pictureName, *button, *buttonName;
        void (TfrmAvvio::*action)();
        const char *name, *description;
    };
    const Tile tiles[] = {
        {"anagrafica", "imgAnagrafica", "btn_anagrafica", "btnAnagrafica", &TfrmAvvio::openClienti,
         "Anagrafica clienti", "Apri l'anagrafica dei Clienti"},
        {"pratiche", "imgBollettino", "btn_pratiche", "btnBollettino", &TfrmAvvio::openPratiche,
         "Archivio pratiche", "Apri l'archivio delle pratiche"},
        {"scadenze", "imgRiepilogo", "btn_scadenze", "btnRiepilogo", &TfrmAvvio::openScadenzario,
         "Scadenze e appuntamenti", "Apri lo scadenzario delle scadenze e degli appuntamenti"},
    };
    auto *tileRow = new QHBoxLayout;
    tileRow->setSpacing(40);
    tileRow->addStretch();
    for (const Tile &tile : tiles) {
        auto *picture = new ClickablePicture(QLatin1StringView(tile.pictureName), art(tile.picture), this);
        auto *button = new ClickablePicture(QLatin1StringView(tile.buttonName), art(tile.button), this);
        for (ClickablePicture *w : {picture, button})
            w->describe(QString::fromUtf8(tile.name), QString::fromUtf8(tile.description));
        picture->setFocusPolicy(Qt::NoFocus); // its button below takes the focus
        connect(picture, &ClickablePicture::clicked, this, tile.action);
        connect(button, &ClickablePicture::clicked, this, tile.action);
        auto *column = new QVBoxLayout;
        column->setSpacing(12);
        column->addWidget(picture, 0, Qt::AlignHCenter);
        column->addWidget(button, 0, Qt::AlignHCenter);
        tileRow->addLayout(column);
    }
    tileRow->addStretch();

    auto *panel = new QVBoxLayout;
    panel->setSpacing(18);
    panel->addWidget(imgTitolo, 0, Qt::AlignHCenter);
    panel->addWidget(imgSottotitolo, 0, Qt::AlignHCenter);
    panel->addSpacing(20);
    panel->addLayout(tileRow);

    // Three columns and four rows: corner icons in columns 0 and 2, the panel in the stretching
    // middle cell, the bottom strip in row 2 and the small commands in row 3.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->addWidget(imgInfo, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(imgGuida, 0, 2, Qt::AlignRight | Qt::AlignTop);
    grid->addLayout(panel, 1, 1, Qt::AlignCenter);
    grid->addWidget(imgCopyright, 2, 0, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(imgSito, 2, 1, Qt::AlignHCenter | Qt::AlignBottom);
    grid->addWidget(imgEsci, 2, 2, Qt::AlignRight | Qt::AlignBottom);
    // Hidden at first; showArchiveFolder() decides on each open() whether it appears.
    grid->addWidget(archiveFolderCommand(), 3, 2, Qt::AlignRight | Qt::AlignBottom);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);

    // Tab goes through the three archives first, then the corner icons.
    QWidget *previous = nullptr;
    for (const char *name : {"btnAnagrafica", "btnBollettino", "btnRiepilogo", "imgInfo", "imgGuida",
                             "imgCopyright", "imgSito", "imgEsci"}) {
        // Looks the widgets up by the object names given above, so a rename must be made in both
        // places.
        QWidget *next = findChild<QWidget *>(QLatin1StringView(name));
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }

    connect(imgInfo, &ClickablePicture::clicked, this, &TfrmAvvio::imgInfoClick);
    connect(imgGuida, &ClickablePicture::clicked, this, &TfrmAvvio::imgGuidaClick);
    // The platform's help key opens the same help as the Guida icon.
    new QShortcut(QKeySequence(QKeySequence::HelpContents), this, this, &TfrmAvvio::imgGuidaClick);
    connect(imgCopyright, &ClickablePicture::clicked, this, &TfrmAvvio::imgCopyrightClick);
    connect(imgSito, &ClickablePicture::clicked, this, &TfrmAvvio::imgSitoClick);
    connect(imgEsci, &ClickablePicture::clicked, this, &TfrmAvvio::imgEsciClick);
    // Added after the Tab chain above, so its place can follow imgEsci.
    addToolsCommand(grid);
}

void TfrmAvvio::addToolsCommand(QGridLayout *grid)
{
    // A small command under the menu, last in the Tab order: backups,
    // restore and the check of the archives.
    auto *btnStrumenti = new QPushButton(QStringLiteral("Strumenti"), this);
    btnStrumenti->setObjectName(QStringLiteral("btnStrumenti"));
    btnStrumenti->setAccessibleName(QStringLiteral("Strumenti"));
    btnStrumenti->setAccessibleDescription(QStringLiteral("Copie di sicurezza, ripristino e verifica degli archivi"));
    btnStrumenti->setToolTip(btnStrumenti->accessibleDescription());
    btnStrumenti->setFlat(true);
    grid->addWidget(btnStrumenti, 3, 1, Qt::AlignHCenter | Qt::AlignBottom);
    // Chained after imgEsci, the end of the order set in the constructor.
    setTabOrder(findChild<QWidget *>(QStringLiteral("imgEsci")), btnStrumenti);
    connect(btnStrumenti, &QPushButton::clicked, this, &TfrmAvvio::btnStrumentiClick);
}

// A small text command under the bottom strip, shown only where the office
// chooses the archives' folder (an installed program).
QWidget *TfrmAvvio::archiveFolderCommand()
{
    auto *button = new QPushButton(QStringLiteral("Cartella degli archivi…"), this);
    button->setObjectName(QStringLiteral("btnCartellaArchivi"));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setAccessibleDescription(QStringLiteral("Sceglie la cartella in cui Dossiera tiene gli archivi"));
    button->setVisible(false);
    connect(button, &QPushButton::clicked, this, &TfrmAvvio::btnCartellaArchiviClick);
    return button;
}

void TfrmAvvio::btnCartellaArchiviClick()
{
    // The command is refreshed only when change() reports success, updating both its visibility
    // and the folder shown in its tooltip.
    if (ArchiveFolderSetup::change(this))
        showArchiveFolder();
}

void TfrmAvvio::showArchiveFolder()
{
    if (auto *command = findChild<QWidget *>(QStringLiteral("btnCartellaArchivi"))) {
        // choosable() is asked on each refresh, so the command can appear or disappear between
        // openings.
        command->setVisible(ArchiveFolderSetup::choosable());
        command->setToolTip(QStringLiteral("Cartella degli archivi: ") + AppPaths::dataDir());
    }
}

QString TfrmAvvio::makerSite()
{
    return QStringLiteral("https://www.dossiera.it");
}

void TfrmAvvio::open()
{
    showArchiveFolder();
    showMaximizedOnScreen(this);
    // Brought to the front and activated, since the menu may be shown again after an archive
    // window hid it.
    raise();
    activateWindow();
    if (QWidget *first = findChild<QWidget *>(QStringLiteral("btnAnagrafica")))
        first->setFocus(Qt::OtherFocusReason); // Enter opens the clients, Tab moves on
}

void TfrmAvvio::openArchive(const QString &screen)
{
    // Screens::get builds the archive window the first time; the menu hides only when the window
    // exists and is an ArchiveWindow, so a failed lookup leaves the menu showing.
    if (auto *window = Screens::get<ArchiveWindow>(screen)) {
        window->open();
        hide();
    }
}

// The three tile actions differ only in the screen they open.
void TfrmAvvio::openClienti() { openArchive(QStringLiteral("frmClienti")); }
void TfrmAvvio::openPratiche() { openArchive(QStringLiteral("frmPratica")); }
void TfrmAvvio::openScadenzario() { openArchive(QStringLiteral("frmScadenzario")); }

void TfrmAvvio::imgInfoClick()
{
    TfrmInfo::showModal(this);
}

void TfrmAvvio::imgGuidaClick()
{
    TfrmGuida::showTopic(this, GeneralHelp::topic());
}

void TfrmAvvio::imgCopyrightClick()
{
    TfrmSplash::showModal(this);
}

void TfrmAvvio::imgSitoClick()
{
    TMisc::Open(makerSite());
}

void TfrmAvvio::imgEsciClick()
{
    // This icon and closing the window both end the program through Screens::terminate(), so
    // either is counted.
    Screens::terminate();
}

void TfrmAvvio::btnStrumentiClick()
{
    TfrmStrumenti::showModal(this);
}

void TfrmAvvio::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The gradient runs from the top edge to the bottom edge, steel blue to white, filling the
    // whole window on every paint.
    QLinearGradient gradient(rect().topLeft(), rect().bottomLeft());
    gradient.setColorAt(0.0, QColor(0x46, 0x82, 0xB4)); // steel blue
    gradient.setColorAt(1.0, Qt::white);
    painter.fillRect(rect(), gradient);
}

void TfrmAvvio::closeEvent(QCloseEvent *event)
{
    // The close is accepted and the whole program ends, not just this window.
    event->accept();
    Screens::terminate();
}

} // namespace dossiera

/*
 * Builds a fixed-size dialog of explanatory pictures with one button that opens the folder of the
 * stored case. The owner must call setCasePosition before exec. That call stores the trimmed
 * position in the hidden label m_memory, which is the only state btnApriCartellaClick reads. The
 * click resolves the path with CaseFolder::path, makes the folder with makeFolder and hands the
 * quoted path to TMisc::Open. Each failing step shows a warning and returns with the dialog still
 * open, so only a successful open accepts it; "Chiudi" rejects it without touching the disk.
 */
#include "cases/TfrmCartella.h"

#include "cases/CaseFolder.h"
#include "platform/Platform.h"
#include "platform/TMisc.h"
#include "storage/Folders.h"
#include "storage/Text.h"
#include "ui/ArchiveKit.h"
#include "ui/ClickablePicture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dossiera {

namespace {

// Shown when CaseFolder::path returns an empty path for the remembered position.
const QString kNotStored = QStringLiteral(
    "Attenzione: l'abbinamento di una cartella ad una pratica può avvenire soltanto dopo che la "
    "scheda è stata inserita in archivio.");
// Shown when makeFolder reports failure; the dialog stays open so the user can retry.
const QString kCannotCreate = QStringLiteral(
    "Attenzione: non è stato possibile creare la cartella della pratica.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
    "programma.");
// The %1 placeholder is filled with the resolved folder path, so the user can find the folder by
// hand.
const QString kCannotOpen = QStringLiteral(
    "Attenzione: il sistema non è riuscito ad aprire la cartella della pratica.\n\r\n\r"
    "La cartella si trova in: %1");

// The pictures say what the dialog is for; screen readers read the same.
const QString kInstructions = QStringLiteral(
    "Ad ogni pratica archiviata è abbinata una cartella in cui conservare qualsiasi file "
    "relativo alla pratica: documenti scansionati, lettere, fotografie, fogli di calcolo e così "
    "via. Premere il pulsante sottostante per aprire la cartella.");
// Used only as the accessible name of the last picture, the one below the open button.
const QString kBackup = QStringLiteral(
    "La cartella si trova all'interno della cartella in cui è installato il programma. Copiando "
    "la cartella di installazione su un disco esterno o su una chiavetta USB si salvano il "
    "programma e tutti i dati archiviati: schede, scadenze, file allegati e cartelle delle "
    "pratiche.");

ClickablePicture *picture(QWidget *parent, const QString &objectName, const QString &file,
                          const QString &text)
{
    auto *image = new ClickablePicture(objectName, QStringLiteral(":/cartella/%1.svg").arg(file),
                                       parent, false);
    image->setAccessibleName(text);
    return image;
}

} // namespace

// The layout runs top to bottom: title, instructions, folder picture, open button, backup picture,
// then a row with "Chiudi" pushed to the right by a stretch.
TfrmCartella::TfrmCartella(QWidget *parent)
    : FixedDialog(parent)
{
    setObjectName(QStringLiteral("frmCartella"));
    setWindowTitle(QStringLiteral(" Gestione cartella abbinata alla scheda corrente"));

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(12, 10, 12, 10);
    root->setSpacing(10);
    root->addWidget(picture(this, QStringLiteral("imgTitolo"), QStringLiteral("titolo"),
                            QStringLiteral("Gestione cartella abbinata alla scheda corrente")));
    root->addWidget(picture(this, QStringLiteral("imgIstruzioni"), QStringLiteral("istruzioni"),
                            kInstructions));
    root->addWidget(picture(this, QStringLiteral("imgCartella"), QStringLiteral("cartella"),
                            QStringLiteral("Cartella della pratica")),
                    0, Qt::AlignHCenter);
    QPushButton *btnApriCartella = ArchiveKit::pushButton(
        this, QStringLiteral("btnApriCartella"), QStringLiteral("cartella"), QStringLiteral("Apri cartella"));
    btnApriCartella->setMinimumWidth(160);
    root->addWidget(btnApriCartella, 0, Qt::AlignHCenter);
    root->addWidget(picture(this, QStringLiteral("imgCopia"), QStringLiteral("copia"), kBackup));

    auto *buttons = new QHBoxLayout;
    QPushButton *btnChiudi = ArchiveKit::pushButton(this, QStringLiteral("btnChiudi"),
                                                    QStringLiteral("esci"), QStringLiteral("Chiudi"));
    buttons->addStretch(1);
    buttons->addWidget(btnChiudi);
    root->addLayout(buttons);

    // Hidden label holding the case position; setCasePosition writes it and btnApriCartellaClick
    // reads it, so it must exist before either is called.
    m_memory = ArchiveKit::hiddenLabel(this, QStringLiteral("lblMemory"));

    connect(btnApriCartella, &QPushButton::clicked, this, &TfrmCartella::btnApriCartellaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmCartella::btnChiudiClick);
    // Called last, once every widget and layout is in place, so the fixed size covers the whole
    // content.
    fixSize();
}

void TfrmCartella::setCasePosition(const QString &position)
{
    // Trimming makes padded input resolve to the same folder, e.g. " 12 " is kept as "12".
    m_memory->setText(Text::trimmed(position));
}

void TfrmCartella::btnApriCartellaClick()
{
    // An empty path means the remembered position names no stored case; this also covers
    // setCasePosition never having been called, since the label then stays empty.
    const QString folder = CaseFolder::path(m_memory->text());
    if (folder.isEmpty()) {
        Platform::messages().warning(this, kNotStored);
        return;
    }
    // An existing folder and what it holds are left alone. On a failure the
    // dialog stays open, so the user can try again once the cause is gone.
    if (!makeFolder(folder)) {
        Platform::messages().warning(this, kCannotCreate);
        return;
    }
    // The path is wrapped in double quotes before it reaches TMisc::Open, e.g. C:\App\Pratica_12
    // is passed as "C:\App\Pratica_12".
    if (!TMisc::Open(u'"' + folder + u'"')) {
        Platform::messages().warning(this, kCannotOpen.arg(folder));
        return;
    }
    // Reached only when the folder exists and was opened.
    accept();
}

void TfrmCartella::btnChiudiClick()
{
    // Closes without creating or opening anything.
    reject();
}

} // namespace dossiera

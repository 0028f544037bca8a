/*
 * The attachments dialog shows three slots, each a read-only file name with clear, browse and open
 * controls plus an editable description. editFor loads a holder's slots into the boxes. Browsing
 * copies the chosen file into the attachments folder at once and shows its bare name. Apply hands
 * the shown, trimmed slots back to the holder and closes, while Cancel closes without touching the
 * holder. Nothing reaches the record file until the holder's window saves. The holder pointer is
 * kept from editFor until Apply, so that window must stay alive meanwhile.
 */
#include "clients/TfrmAllegaCartella.h"

#include "clients/AttachmentHolder.h"
#include "platform/Platform.h"
#include "platform/TMisc.h"
#include "storage/Text.h"
#include "ui/ArchiveKit.h"
#include "ui/ClickablePicture.h"
#include "ui/KeyRules.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dossiera {

namespace {

using Attachments::NameCheck;
using Kind = Attachments::Outcome::Kind;

const QString kDialogTitle = QStringLiteral("Selezionare il file da allegare:");
// Every file is offered; its name is checked only after it is chosen.
const QString kDialogFilter = QStringLiteral("Tutti i file (*.*)");

const QString kOverwrite = QStringLiteral(
    "Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome."
    "\r\n\r\nSi vuole sovrascrivere il file esistente?");
const QString kFolderFailed = QStringLiteral(
    "Attenzione: non è stato possibile creare la cartella dei documenti allegati.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
    "programma. Il file non è stato allegato.");
// %1 is filled with the trimmed bare name from the outcome, not with the chosen path.
const QString kCopyFailed = QStringLiteral(
    "Attenzione: non è stato possibile copiare il file \"%1\" nella cartella dei documenti "
    "allegati (file non leggibile, disco pieno o privilegi di scrittura insufficienti).\n\r\n\r"
    "Il file non è stato allegato; un file già presente con lo stesso nome è rimasto intatto.");
const QString kMissing = QStringLiteral(
    "Attenzione: il file \"%1\" non è presente nella cartella dei documenti allegati.");
const QString kCannotOpen = QStringLiteral(
    "Attenzione: il sistema non è riuscito ad aprire il file \"%1\".\n\r\n\r"
    "Accertarsi che sia installato un programma in grado di aprirlo.");

// Maps a failed name check to its message. Valid gives an empty string, which is never shown,
// because both callers ask only for checks that are not Valid.
QString nameProblem(NameCheck check)
{
    switch (check) {
    case NameCheck::Empty:
        return QStringLiteral("Attenzione: il nome del file allegato è vuoto.");
    case NameCheck::NotBare:
        return QStringLiteral(
            "Attenzione: il nome del file allegato non è valido.\n\r\n\r"
            "Il nome di un file allegato non può contenere barre (/ o \\), la sequenza \"..\" "
            "o caratteri di controllo.");
    case NameCheck::NotInCodePage:
        return QStringLiteral(
            "Attenzione: il nome del file contiene caratteri che l'archivio non può "
            "memorizzare.\n\r\n\rRinominare il file usando lettere, cifre e segni comuni e "
            "allegarlo di nuovo.");
    case NameCheck::TooLong:
        return QStringLiteral(
            "Attenzione: il nome del file è troppo lungo per l'archivio (al massimo 250 "
            "caratteri).\n\r\n\rRinominare il file e allegarlo di nuovo.");
    case NameCheck::Valid:
        break;
    }
    return {};
}

// Slot 2 gives "2°", used in the section and label titles.
QString ordinal(int slot)
{
    return QStringLiteral("%1°").arg(slot);
}

// Zero-padded to two digits: slot 3 gives "03", so the object names run txtFile01..txtFile03 and
// txtDesc01..txtDesc03.
QString two(int slot)
{
    return QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
}

} // namespace

// Stacks the three slot sections, then the Apply and Cancel buttons, which the stretch pushes to
// the right.
TfrmAllegaCartella::TfrmAllegaCartella(QWidget *parent)
    : FixedDialog(parent)
{
    setObjectName(QStringLiteral("frmAllegaCartella"));
    setWindowTitle(QStringLiteral(" Allega file"));

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(12, 10, 12, 10);
    root->setSpacing(8);
    for (int slot = 1; slot <= Attachments::kSlots; ++slot)
        root->addWidget(buildSlot(slot));

    auto *buttons = new QHBoxLayout;
    QPushButton *btnApplica = ArchiveKit::pushButton(this, QStringLiteral("btnApplica"),
                                                     QStringLiteral("salva"),
                                                     QStringLiteral("Applica e chiudi"));
    QPushButton *btnAnnulla = ArchiveKit::pushButton(this, QStringLiteral("btnAnnulla"),
                                                     QStringLiteral("esci"), QStringLiteral("Annulla"));
    buttons->addStretch(1);
    buttons->addWidget(btnApplica);
    buttons->addWidget(btnAnnulla);
    root->addLayout(buttons);

    // A hidden label that keeps the caller's name passed to editFor.
    m_memory = ArchiveKit::hiddenLabel(this, QStringLiteral("lblMemory"));

    // Only the three description boxes are given to KeyRules::enterRing. This must follow the slot
    // loop, because controls(n) holds widgets only after buildSlot has run.
    KeyRules::enterRing({controls(1).description, controls(2).description, controls(3).description});
    connect(btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmAllegaCartella::btnAnnullaClick);

    // Called last, once every widget and layout exists.
    fixSize();
}

// Lays out one slot in a grid: the name label on top, then the file box, clear picture, browse and
// open buttons in one row, and the description label and box below.
QWidget *TfrmAllegaCartella::buildSlot(int slot)
{
    const QString number = two(slot);
    QGroupBox *section = ArchiveKit::section(this, QStringLiteral("%1 file allegato").arg(ordinal(slot)));
    auto *grid = new QGridLayout(section);
    grid->setContentsMargins(10, 12, 10, 8);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);

    SlotControls &slotControls = controls(slot);
    auto *file = new QLineEdit(section);
    file->setObjectName(QStringLiteral("txtFile") + number);
    file->setReadOnly(true);
    // About 48 average characters wide, so typical names show in full.
    file->setMinimumWidth(file->fontMetrics().averageCharWidth() * 48);
    auto *fileLabel = new QLabel(QStringLiteral("Nome %1 file allegato:").arg(ordinal(slot)), section);
    ArchiveKit::labelBox(fileLabel, file);

    auto *clear = new ClickablePicture(QStringLiteral("imgCancella") + number,
                                       QStringLiteral(":/allegati/cancella.svg"), section);
    const QString clearText = QStringLiteral("Elimina il nome del %1 file allegato").arg(ordinal(slot));
    clear->setAccessibleName(clearText);
    clear->setToolTip(clearText + u'.');

    QPushButton *browse = ArchiveKit::pushButton(section, QStringLiteral("btnSfoglia") + number,
                                                 QStringLiteral("allega"), QStringLiteral("Sfoglia..."));
    QPushButton *open = ArchiveKit::pushButton(section, QStringLiteral("btnApri") + number,
                                               QStringLiteral("cartella"), QStringLiteral("Apri"));
    // Open starts disabled and is enabled by the textChanged connection below.
    open->setEnabled(false);

    auto *description = new QLineEdit(section);
    description->setObjectName(QStringLiteral("txtDesc") + number);
    // What the record can hold: a longer text would be cut at the next save.
    description->setMaxLength(Attachments::kFieldCapacity);
    auto *descriptionLabel =
        new QLabel(QStringLiteral("Descrizione %1 file allegato:").arg(ordinal(slot)), section);
    ArchiveKit::labelBox(descriptionLabel, description);

    grid->addWidget(fileLabel, 0, 0, 1, 4);
    grid->addWidget(file, 1, 0);
    grid->addWidget(clear, 1, 1);
    grid->addWidget(browse, 1, 2);
    grid->addWidget(open, 1, 3);
    grid->addWidget(descriptionLabel, 2, 0, 1, 4);
    grid->addWidget(description, 3, 0, 1, 4);
    grid->setColumnStretch(0, 1);

    // slotControls is a reference, so this stores the widgets in the dialog's entry for this slot.
    slotControls = {file, description, open};
    // A name of blanks keeps Open disabled. setText in editFor and in browsing also fires
    // textChanged, so loading or attaching sets the button too.
    connect(file, &QLineEdit::textChanged, open,
            [open](const QString &name) { open->setEnabled(!Text::trimmed(name).isEmpty()); });
    // slot is captured by value, so each button reports its own slot number, 1 to 3.
    connect(browse, &QPushButton::clicked, this, [this, slot] { btnSfogliaClick(slot); });
    connect(open, &QPushButton::clicked, this, [this, slot] { btnApriClick(slot); });
    connect(clear, &ClickablePicture::clicked, this, [this, slot] { imgCancellaClick(slot); });
    return section;
}

// A null holder leaves all six boxes empty, and Apply then only closes.
void TfrmAllegaCartella::editFor(const QString &caller, AttachmentHolder *holder)
{
    m_memory->setText(caller);
    m_holder = holder;
    const AttachmentSlots current = holder ? holder->attachmentSlots() : AttachmentSlots();
    for (int slot = 1; slot <= Attachments::kSlots; ++slot) {
        // slot is 1-based and the arrays are 0-based: slot 1 reads index 0.
        controls(slot).file->setText(Text::trimmed(current.files[size_t(slot - 1)]));
        controls(slot).description->setText(Text::trimmed(current.descriptions[size_t(slot - 1)]));
        // The cursor goes to the start so that a long name or description shows its beginning.
        controls(slot).file->setCursorPosition(0);
        controls(slot).description->setCursorPosition(0);
    }
}

// Index i of the result is slot i + 1; every value is trimmed, as in editFor.
AttachmentSlots TfrmAllegaCartella::shownSlots() const
{
    AttachmentSlots shown;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        shown.files[i] = Text::trimmed(m_slots[i].file->text());
        shown.descriptions[i] = Text::trimmed(m_slots[i].description->text());
    }
    return shown;
}

void TfrmAllegaCartella::btnSfogliaClick(int slot)
{
    const QString source = Platform::fileDialogs().openFileName(this, kDialogTitle, QDir::homePath(),
                                                                kDialogFilter);
    // An empty path means the dialog was cancelled.
    if (source.isEmpty())
        return; // cancelled: nothing changes
    // attach asks the question only when a file of that name is already in the folder. A "no"
    // gives KeptExisting, and the existing file stays.
    const Attachments::Outcome outcome = Attachments::attach(source, [this] {
        return Platform::messages().confirm(this, kOverwrite);
    });
    // Failures warn the user, and the three successful kinds pass silently.
    switch (outcome.kind) {
    case Kind::BadName:
        Platform::messages().warning(this, nameProblem(outcome.check));
        break;
    case Kind::FolderFailed:
        Platform::messages().warning(this, kFolderFailed);
        break;
    case Kind::CopyFailed:
        Platform::messages().warning(this, kCopyFailed.arg(outcome.name));
        break;
    case Kind::Copied:
    case Kind::KeptExisting:
    case Kind::AlreadyInFolder:
        break;
    }
    // On failure the slot keeps its old name. On success it shows the bare trimmed name, not the
    // chosen path. With KeptExisting that name is the folder's existing file, which may not be the
    // file just chosen.
    if (outcome.fillsSlot()) {
        controls(slot).file->setText(outcome.name);
        controls(slot).file->setCursorPosition(0);
    }
}

void TfrmAllegaCartella::btnApriClick(int slot)
{
    // The name may come from a record edited elsewhere: only a bare name
    // inside the attachments folder is ever opened.
    const QString name = Text::trimmed(controls(slot).file->text());
    const NameCheck check = Attachments::checkName(name);
    if (check != NameCheck::Valid) {
        Platform::messages().warning(this, nameProblem(check));
        return;
    }
    // pathOf is reached only with a Valid name, as it requires.
    const QString path = Attachments::pathOf(name);
    // A missing name, or one that names a folder, gets the kMissing warning.
    if (!QFileInfo(path).isFile()) {
        Platform::messages().warning(this, kMissing.arg(name));
        return;
    }
    // The path is passed wrapped in double quotes. If TMisc::Open returns false, the user is
    // warned that the system could not open the file.
    if (!TMisc::Open(u'"' + path + u'"'))
        Platform::messages().warning(this, kCannotOpen.arg(name));
}

// Clearing the box fires textChanged, which disables Open. The record changes only at Apply.
void TfrmAllegaCartella::imgCancellaClick(int slot)
{
    // Only the name: the description stays, and so does the file in the folder.
    controls(slot).file->clear();
}

// The holder takes the six shown values, trimmed. They reach the file only at that window's next
// save.
void TfrmAllegaCartella::btnApplicaClick()
{
    if (m_holder)
        m_holder->setAttachmentSlots(shownSlots());
    accept();
}

// The holder is not called, so edits and cleared names are dropped. Files already copied while
// browsing stay in the folder.
void TfrmAllegaCartella::btnAnnullaClick()
{
    reject();
}

} // namespace dossiera

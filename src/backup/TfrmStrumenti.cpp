/*
 * Builds the Tools dialog in three groups: backup settings with an immediate backup, restore from
 * a chosen zip, and checking and repairing the archives. Each handler calls the backup core
 * synchronously on this thread behind a ProgressWindow, whose callback keeps the window responsive
 * and carries Annulla back. The buttons take folder, count and password from the fields as typed,
 * saved or not, and an empty folder means the default one. backupAtClose instead reads only the
 * saved settings.
 */
#include "backup/TfrmStrumenti.h"

#include "backup/ArchiveCheck.h"
#include "backup/ArchiveContents.h"
#include "backup/BackupCheck.h"
#include "backup/BackupSettings.h"
#include "backup/Restore.h"
#include "backup/ToolsHelp.h"
#include "platform/Platform.h"
#include "storage/AppPaths.h"
#include "ui/TfrmGuida.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

namespace dossiera {

namespace {

QDateTime nowByTheClock()
{
    // Date and time both come from the platform clock, the same source that the recorded day of
    // automatic backups is compared with.
    return QDateTime(Platform::clock().today(), Platform::clock().now());
}

// A modal progress window with Annulla while the core works on this thread.
class ProgressWindow {
public:
    ProgressWindow(QWidget *owner, const QString &text)
        : m_dialog(text, QStringLiteral("Annulla"), 0, 1000, owner)
    {
        m_dialog.setObjectName(QStringLiteral("dlgAvanzamento"));
        m_dialog.setWindowTitle(QStringLiteral(" Dossiera"));
        m_dialog.setAccessibleName(text);
        m_dialog.setWindowModality(Qt::WindowModal);
        // With a minimum duration of 0 the window shows at once. Without auto close and auto reset
        // it stays up at its last value until the object goes out of scope.
        m_dialog.setMinimumDuration(0);
        m_dialog.setAutoClose(false);
        m_dialog.setAutoReset(false);
        m_dialog.setValue(0);
    }
    Backup::Progress callback()
    {
        // The core reports a fraction from 0 to 1, drawn on the 0..1000 range, so 0.625 shows as
        // 625. processEvents repaints the window and delivers a click on Annulla while the core
        // keeps this thread busy; returning false then asks the core to stop. The lambda captures
        // this, so it must not be called after the ProgressWindow is gone.
        return [this](double done) {
            m_dialog.setValue(int(done * 1000));
            QCoreApplication::processEvents();
            return !m_dialog.wasCanceled();
        };
    }

private:
    QProgressDialog m_dialog;
};

QPushButton *button(const char *name, const QString &text, const QString &description, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1StringView(name));
    // Screen readers get the text without the & that marks a keyboard shortcut, so "&Chiudi" would
    // read "Chiudi".
    b->setAccessibleName(QString(text).remove(u'&'));
    b->setAccessibleDescription(description);
    b->setToolTip(description);
    return b;
}

template <typename Box>
Box *named(Box *box, const char *name, const QString &accessible)
{
    box->setObjectName(QLatin1StringView(name));
    box->setAccessibleName(accessible);
    return box;
}

// Gives day/month/year and hours:minutes joined by "alle", as used in the restore messages.
QString dateText(const QDateTime &taken)
{
    return QStringLiteral("%1 alle %2").arg(taken.toString(QStringLiteral("dd/MM/yyyy")),
                                             taken.toString(QStringLiteral("HH:mm")));
}

} // namespace

TfrmStrumenti::TfrmStrumenti(QWidget *owner) : FixedDialog(owner)
{
    setObjectName(QStringLiteral("frmStrumenti"));
    setWindowTitle(QStringLiteral(" Strumenti"));
    setAccessibleName(QStringLiteral("Strumenti"));
    auto *layout = new QVBoxLayout(this);
    // The boxes create the fields that loadSettings fills, so they are built first. fixSize comes
    // last, once the layout is complete.
    layout->addWidget(backupBox());
    layout->addWidget(restoreBox());
    layout->addWidget(checkBox());
    auto *bottom = new QHBoxLayout;
    QPushButton *btnGuida = button("btnGuida", QStringLiteral("Guida"), QStringLiteral("Guida agli strumenti"), this);
    QPushButton *btnChiudi = button("btnChiudi", QStringLiteral("Chiudi"), QStringLiteral("Chiudi gli strumenti"), this);
    bottom->addWidget(btnGuida);
    bottom->addStretch();
    bottom->addWidget(btnChiudi);
    layout->addLayout(bottom);
    connect(btnGuida, &QPushButton::clicked, this, &TfrmStrumenti::btnGuidaClick);
    // The platform's help key opens the same help as the Guida button.
    new QShortcut(QKeySequence(QKeySequence::HelpContents), this, this, &TfrmStrumenti::btnGuidaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
    loadSettings();
    fixSize();
}

QWidget *TfrmStrumenti::backupBox()
{
    auto *box = new QGroupBox(QStringLiteral("Copia di sicurezza"), this);
    box->setObjectName(QStringLiteral("grpCopia"));
    auto *form = new QFormLayout(box);
    m_txtCartella = named(new QLineEdit(box), "txtCartella", QStringLiteral("Cartella delle copie automatiche"));
    m_txtCartella->setMinimumWidth(420);
    m_txtConserva = named(new QSpinBox(box), "txtConserva", QStringLiteral("Copie da conservare"));
    // This is the same 1 to 1000 range that BackupSettings::load clamps to, so a loaded value
    // always fits.
    m_txtConserva->setRange(1, 1000);
    m_chkAutomatica = named(new QCheckBox(QStringLiteral("Copia automatica alla chiusura del programma, una volta al giorno"), box),
                            "chkAutomatica", QStringLiteral("Copia automatica alla chiusura del programma"));
    m_txtPassword = named(new QLineEdit(box), "txtPassword", QStringLiteral("Password delle copie"));
    m_txtPassword->setEchoMode(QLineEdit::Password);
    auto *lblConsiglio = new QLabel(QStringLiteral("Si consiglia una cartella su un disco esterno o su un altro "
                                                   "computer della rete: una copia sullo stesso disco degli "
                                                   "archivi non li protegge da un guasto del disco."),
                                    box);
    lblConsiglio->setObjectName(QStringLiteral("lblConsiglio"));
    lblConsiglio->setWordWrap(true);
    QPushButton *btnScegli = button("btnScegliCartella", QStringLiteral("Scegli..."),
                                    QStringLiteral("Scegli la cartella delle copie di sicurezza"), box);
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(m_txtCartella, 1);
    folderRow->addWidget(btnScegli);
    form->addRow(QStringLiteral("Cartella delle copie:"), folderRow);
    connect(btnScegli, &QPushButton::clicked, this, &TfrmStrumenti::btnScegliCartellaClick);
    form->addRow(lblConsiglio);
    form->addRow(QStringLiteral("Copie da conservare:"), m_txtConserva);
    form->addRow(m_chkAutomatica);
    form->addRow(QStringLiteral("Password (facoltativa):"), m_txtPassword);
    auto *row = new QHBoxLayout;
    QPushButton *btnSalva = button("btnSalvaImpostazioni", QStringLiteral("Salva impostazioni"),
                                   QStringLiteral("Salva le impostazioni delle copie di sicurezza"), box);
    QPushButton *btnCopia = button("btnCopia", QStringLiteral("Esegui copia ora"),
                                   QStringLiteral("Esegui subito una copia di sicurezza degli archivi"), box);
    row->addWidget(btnSalva);
    row->addStretch();
    row->addWidget(btnCopia);
    form->addRow(row);
    connect(btnSalva, &QPushButton::clicked, this, &TfrmStrumenti::btnSalvaImpostazioniClick);
    connect(btnCopia, &QPushButton::clicked, this, &TfrmStrumenti::btnCopiaClick);
    return box;
}

QWidget *TfrmStrumenti::restoreBox()
{
    auto *box = new QGroupBox(QStringLiteral("Ripristina"), this);
    box->setObjectName(QStringLiteral("grpRipristina"));
    auto *form = new QFormLayout(box);
    m_txtPasswordRipristino = named(new QLineEdit(box), "txtPasswordRipristino",
                                    QStringLiteral("Password della copia da ripristinare"));
    m_txtPasswordRipristino->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Password della copia:"), m_txtPasswordRipristino);
    QPushButton *btnRipristina = button("btnRipristina", QStringLiteral("Ripristina da una copia..."),
                                        QStringLiteral("Sostituisci gli archivi con quelli di una copia di sicurezza"), box);
    form->addRow(btnRipristina);
    connect(btnRipristina, &QPushButton::clicked, this, &TfrmStrumenti::btnRipristinaClick);
    return box;
}

QWidget *TfrmStrumenti::checkBox()
{
    auto *box = new QGroupBox(QStringLiteral("Verifica archivi"), this);
    box->setObjectName(QStringLiteral("grpVerifica"));
    auto *column = new QVBoxLayout(box);
    m_txtEsito = named(new QPlainTextEdit(box), "txtEsito", QStringLiteral("Esito della verifica"));
    m_txtEsito->setReadOnly(true);
    m_txtEsito->setMinimumHeight(140);
    auto *row = new QHBoxLayout;
    QPushButton *btnVerifica = button("btnVerifica", QStringLiteral("Verifica archivi"),
                                      QStringLiteral("Controlla tutti gli archivi"), box);
    m_btnRipara = button("btnRipara", QStringLiteral("Ripara"),
                         QStringLiteral("Togli i byte in coda dopo una copia di sicurezza"), box);
    m_btnRipara->setEnabled(false);
    row->addWidget(btnVerifica);
    row->addStretch();
    row->addWidget(m_btnRipara);
    column->addWidget(m_txtEsito);
    column->addLayout(row);
    connect(btnVerifica, &QPushButton::clicked, this, &TfrmStrumenti::btnVerificaClick);
    connect(m_btnRipara, &QPushButton::clicked, this, &TfrmStrumenti::btnRiparaClick);
    return box;
}

void TfrmStrumenti::loadSettings()
{
    const BackupSettings settings = BackupSettings::load();
    // Paths are shown with the system's separators, and every reader of this field converts them
    // back with fromNativeSeparators.
    m_txtCartella->setText(QDir::toNativeSeparators(settings.folder));
    m_txtConserva->setValue(settings.keep);
    m_chkAutomatica->setChecked(settings.automatic);
    m_txtPassword->setText(settings.password);
}

Backup::Options TfrmStrumenti::backupOptions() const
{
    Backup::Options options;
    // An empty folder is left empty here, and each caller substitutes the default folder.
    options.folder = QDir::fromNativeSeparators(m_txtCartella->text().trimmed());
    options.password = m_txtPassword->text();
    // Each call takes a new time, so every backup carries the moment it was started.
    options.taken = nowByTheClock();
    return options;
}

void TfrmStrumenti::showModal(QWidget *owner)
{
    auto *screen = new TfrmStrumenti(owner);
    // The dialog frees itself once closed, so showModal does not use it after exec.
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->exec();
}

void TfrmStrumenti::btnScegliCartellaClick()
{
    const QString typed = QDir::fromNativeSeparators(m_txtCartella->text().trimmed());
    const QString folder = Platform::folderDialogs().existingFolder(
        this, QStringLiteral("Cartella delle copie di sicurezza"),
        typed.isEmpty() ? BackupSettings::defaultFolder() : typed);
    if (!folder.isEmpty())
        m_txtCartella->setText(QDir::toNativeSeparators(folder));
}

void TfrmStrumenti::btnSalvaImpostazioniClick()
{
    // Loading first keeps the values this form does not show, such as the day of the last
    // automatic backup.
    BackupSettings settings = BackupSettings::load();
    const QString folder = QDir::fromNativeSeparators(m_txtCartella->text().trimmed());
    // A relative path is made absolute against the current working directory, since the settings
    // keep an absolute folder.
    settings.folder = folder.isEmpty() ? BackupSettings::defaultFolder() : QDir(folder).absolutePath();
    settings.keep = m_txtConserva->value();
    settings.automatic = m_chkAutomatica->isChecked();
    settings.password = m_txtPassword->text();
    if (!settings.save()) {
        Platform::messages().error(this, QStringLiteral("Attenzione: non è stato possibile salvare le impostazioni "
                                                        "nella cartella degli archivi."));
        return;
    }
    // Reloading shows the values as stored, e.g. the default folder in place of an empty field.
    loadSettings();
    Platform::messages().information(this, QStringLiteral("Le impostazioni delle copie di sicurezza sono state salvate."));
}

void TfrmStrumenti::btnCopiaClick()
{
    Backup::Options options = backupOptions();
    if (options.folder.isEmpty())
        options.folder = BackupSettings::defaultFolder();
    ProgressWindow progress(this, QStringLiteral("Copia di sicurezza in corso..."));
    options.progress = progress.callback();
    const Backup::Result result = Backup::create(options);
    if (result.status == Backup::Status::Done) {
        // Pruning uses the number in the spin box even when it is unsaved, and happens only after
        // a backup that is done.
        Backup::keepNewest(options.folder, m_txtConserva->value(), options.taken);
        Platform::messages().information(this, QStringLiteral("La copia di sicurezza è stata eseguita e verificata:\n\r\n\r%1")
                                                   .arg(QDir::toNativeSeparators(result.path)));
    } else if (result.status == Backup::Status::Failed) {
        Platform::messages().error(this, result.message);
    }
}

void TfrmStrumenti::btnRipristinaClick()
{
    const QString zip = Platform::fileDialogs().openFileName(this, QStringLiteral("Scegli la copia di sicurezza"),
                                                             QDir::fromNativeSeparators(m_txtCartella->text()),
                                                             QStringLiteral("Copie di sicurezza (*.zip)"));
    if (zip.isEmpty())
        return;
    // A quick look without a password reads the backup's date and whether it is encrypted, for the
    // confirmation below. Every entry is checked later by Restore::run with the password.
    const BackupCheck::Result peek = BackupCheck::check(zip, QString(), BackupCheck::Depth::ManifestOnly);
    if (peek.status != BackupCheck::Status::Sound) {
        Platform::messages().warning(this, BackupCheck::message(peek.status));
        return;
    }
    const QString password = m_txtPasswordRipristino->text();
    // An encrypted backup with no password is stopped here, before any safety backup is taken.
    if (peek.encrypted && password.isEmpty()) {
        Platform::messages().warning(this, BackupCheck::message(BackupCheck::Status::NeedsPassword));
        return;
    }
    if (!Platform::messages().confirm(this, QStringLiteral("Ripristinare la copia di sicurezza del %1?\n\r\n\r"
                                                           "Gli archivi attuali saranno prima salvati in una nuova "
                                                           "copia di sicurezza e poi sostituiti da quelli della copia "
                                                           "scelta.")
                                                 .arg(dateText(peek.manifest->taken))))
        return;
    // The safety backup goes to the folder and password in the fields, using the default folder
    // when the field is empty.
    Backup::Options safety = backupOptions();
    if (safety.folder.isEmpty())
        safety.folder = BackupSettings::defaultFolder();
    ProgressWindow progress(this, QStringLiteral("Ripristino in corso..."));
    safety.progress = progress.callback();
    const Restore::Result result = Restore::run(zip, password, safety);
    switch (result.status) {
    case Restore::Status::Done:
        Platform::messages().information(this, QStringLiteral("Gli archivi sono stati ripristinati dalla copia del %1.\n\r\n\r"
                                                              "Lo stato precedente è nella copia %2.")
                                                   .arg(dateText(peek.manifest->taken),
                                                        QDir::toNativeSeparators(result.safetyBackup)));
        break;
    case Restore::Status::Refused:
        Platform::messages().warning(this, result.message);
        break;
    case Restore::Status::Failed:
        Platform::messages().error(this, result.message);
        break;
    case Restore::Status::Cancelled:
        Platform::messages().information(this, QStringLiteral("Il ripristino è stato annullato: gli archivi non sono stati modificati."));
        break;
    }
}

void TfrmStrumenti::btnVerificaClick()
{
    // Verifica only reports; Ripara is enabled only while the latest report says the archives can
    // be repaired.
    const ArchiveCheck::Report report = ArchiveCheck::check();
    m_txtEsito->setPlainText(report.text());
    m_btnRipara->setEnabled(report.repairable());
}

void TfrmStrumenti::btnRiparaClick()
{
    // The archives may have changed since Verifica, so a fresh check decides. If nothing can be
    // repaired, the display is just refreshed.
    const ArchiveCheck::Report report = ArchiveCheck::check();
    if (!report.repairable()) {
        btnVerificaClick();
        return;
    }
    if (!Platform::messages().confirm(this, QStringLiteral("Togliere i byte in coda agli archivi?\n\r\n\rPrima viene fatta una "
                                                           "copia di sicurezza e i byte tolti sono conservati in un file "
                                                           "accanto all'archivio.")))
        return;
    Backup::Options options = backupOptions();
    if (options.folder.isEmpty())
        options.folder = BackupSettings::defaultFolder();
    ProgressWindow progress(this, QStringLiteral("Copia di sicurezza prima della riparazione..."));
    options.progress = progress.callback();
    const ArchiveCheck::RepairResult result = ArchiveCheck::repair(report, options);
    if (result.done)
        Platform::messages().information(this, result.message);
    else
        Platform::messages().error(this, result.message);
    // Checking again shows the state the repair left and updates the Ripara button.
    btnVerificaClick();
}

void TfrmStrumenti::btnGuidaClick()
{
    TfrmGuida::showTopic(this, ToolsHelp::topic());
}

void TfrmStrumenti::backupAtClose()
{
    // The saved settings decide here, not the dialog's fields, so this runs whether or not the
    // dialog was ever opened.
    const QDateTime now = nowByTheClock();
    // A folder that holds no archive yet (a first start) has nothing to keep.
    if (!BackupSettings::load().due(now.date()) || ArchiveContents::list(AppPaths::dataDir()).isEmpty())
        return;
    // The window has no owner, so it shows on its own.
    ProgressWindow progress(nullptr, QStringLiteral("Copia di sicurezza automatica in corso..."));
    // With automatic set, the day is recorded only when the backup is done. A failed or cancelled
    // one leaves due() true, so the next closing tries again.
    const Backup::Result result = ScheduledBackup::run(now, QString(), true, progress.callback());
    // Only a failure is reported; a cancel shows nothing.
    if (result.status == Backup::Status::Failed)
        Platform::messages().warning(nullptr, result.message
                                                  + QStringLiteral("\n\r\n\rLa copia automatica sarà ritentata alla "
                                                                   "prossima chiusura del programma."));
}

} // namespace dossiera

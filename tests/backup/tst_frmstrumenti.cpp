// The tools screen driven by its controls: a backup now, a restore with its
// confirmation naming the date, a refused foreign file, the check and its
// repair; every control has an accessible name; the start menu opens it.

#include "BackupFixture.h"
#include "FakePlatform.h"
#include "ModalHelper.h"
#include "TempDataDir.h"
#include "app/TfrmAvvio.h"
#include "backup/ArchiveCheck.h"
#include "backup/Backup.h"
#include "backup/BackupSettings.h"
#include "backup/TfrmStrumenti.h"
#include "backup/ToolsHelp.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace dossiera;
using namespace dossiera::test;

// Each slot builds its own TempDataDir and FakePlatform before the screen. Locals are destroyed in
// reverse order, so the screen always goes before the fake platform and data folder it was built
// on. QtTest runs the slots in the order they are declared.
class FrmStrumentiTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlHasAnAccessibleName();
    void startMenuOffersTheTools();
    void backupNowThenRestore();
    void folderIsChosenInTheDialog();
    void foreignFileIsRefused();
    void checkAndRepair();
    void automaticBackupOncePerDay();
    void helpShowsTheToolsTopic();
};

// Counts the focusable kinds of controls among all descendants and asks each one for an accessible
// name. A failure prints the control's object name.
void FrmStrumentiTest::everyControlHasAnAccessibleName()
{
    TempDataDir dir;
    FakePlatform platform;
    TfrmStrumenti screen;
    int controls = 0;
    // findChildren searches recursively by default, so controls inside group boxes and layouts are
    // reached too.
    for (QWidget *w : screen.findChildren<QWidget *>()) {
        // Labels and other plain widgets are skipped. Only buttons (check boxes included, as
        // QAbstractButton), line edits, spin boxes and plain text edits are checked.
        if (!qobject_cast<QAbstractButton *>(w) && !qobject_cast<QLineEdit *>(w) && !qobject_cast<QSpinBox *>(w)
            && !qobject_cast<QPlainTextEdit *>(w))
            continue;
        if (qobject_cast<QLineEdit *>(w) && qobject_cast<QSpinBox *>(w->parentWidget()))
            continue; // the spin box's own editor
        ++controls;
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }
    // A lower bound is needed because a screen with no controls at all would pass the loop
    // untouched.
    QVERIFY(controls >= 10);
}

// The start menu is built alone, with no data folder or fake platform. Only its tools button is
// checked: the visible text and the accessible name must both be "Strumenti".
void FrmStrumentiTest::startMenuOffersTheTools()
{
    TfrmAvvio menu;
    auto *tools = menu.findChild<QPushButton *>(QStringLiteral("btnStrumenti"));
    QVERIFY(tools);
    QCOMPARE(tools->text(), QStringLiteral("Strumenti"));
    QCOMPARE(tools->accessibleName(), QStringLiteral("Strumenti"));
}

// "Scegli..." opens the folder dialog on the folder typed; a cancelled
// dialog keeps it.
void FrmStrumentiTest::folderIsChosenInTheDialog()
{
    TempDataDir dir;
    FakePlatform platform;
    TfrmStrumenti screen;
    auto *folder = screen.findChild<QLineEdit *>(QStringLiteral("txtCartella"));
    auto *choose = screen.findChild<QPushButton *>(QStringLiteral("btnScegliCartella"));
    QVERIFY(folder && choose);
    folder->setText(QStringLiteral("/media/chiavetta"));
    // One folder is queued for the fake dialog to return on the next click. The fake also records
    // the folder each dialog was opened on.
    platform.folderDialogs.queueFolder(QStringLiteral("/media/disco_esterno/Copie"));
    QTest::mouseClick(choose, Qt::LeftButton);
    // Exactly one suggestion has been recorded: the text typed in the box before the first click.
    QCOMPARE(platform.folderDialogs.suggested, QStringList{QStringLiteral("/media/chiavetta")});
    QCOMPARE(folder->text(), QStringLiteral("/media/disco_esterno/Copie"));
    QTest::mouseClick(choose, Qt::LeftButton); // nothing queued: cancelled
    // An empty queue makes the fake dialog return nothing, and the box keeps the folder picked
    // earlier.
    QCOMPARE(folder->text(), QStringLiteral("/media/disco_esterno/Copie"));
}

void FrmStrumentiTest::backupNowThenRestore()
{
    TempDataDir dir;
    FakePlatform platform;
    const Tree office = sampleOffice();
    writeTree(dir.path(), office);
    TfrmStrumenti screen;
    // The folder box starts from the default backup folder, shown with the platform's native
    // separators.
    QCOMPARE(screen.findChild<QLineEdit *>(QStringLiteral("txtCartella"))->text(),
             QDir::toNativeSeparators(BackupSettings::defaultFolder()));
    QTest::mouseClick(screen.findChild<QPushButton *>(QStringLiteral("btnCopia")), Qt::LeftButton);
    // The expected name relies on the fake clock starting on 12/12/2026 at 09:30. The name has the
    // form Dossiera_yyyy-MM-dd_HH-mm-ss.zip.
    const QString zip = BackupSettings::defaultFolder() + QStringLiteral("/Dossiera_2026-12-12_09-30-00.zip");
    // The message must name the new file in native form; if it does not, the failure prints the
    // message text.
    QVERIFY2(platform.messages.lastText().contains(QDir::toNativeSeparators(zip)), qPrintable(platform.messages.lastText()));
    QCOMPARE(platform.messages.lastKind(), Messages::Kind::Information);

    // Changing Clienti.pro after the backup gives the restore something to undo.
    writeTree(dir.path(), {{QStringLiteral("Clienti.pro"), "changed"}});
    // Moving the clock to 11:00 gives the safety copy taken before the restore its own name,
    // 11-00-00. Without it, that copy would collide with the 09-30-00 backup.
    platform.clock.time = QTime(11, 0);
    platform.fileDialogs.queueFileName(zip);
    // Queues the answer "Yes" for the confirmation the restore asks for.
    platform.messages.queueAnswer(true);
    QTest::mouseClick(screen.findChild<QPushButton *>(QStringLiteral("btnRipristina")), Qt::LeftButton);
    // Three messages in all: the information after the backup (index 0), the confirmation (1) and
    // the information after the restore (2).
    QCOMPARE(platform.messages.shown.size(), 3);
    QCOMPARE(platform.messages.shown[1].kind, Messages::Kind::Confirmation);
    QVERIFY2(platform.messages.shown[1].text.startsWith(
                 QStringLiteral("Ripristinare la copia di sicurezza del 12/12/2026 alle 09:30?")),
             qPrintable(platform.messages.shown[1].text));
    QCOMPARE(platform.messages.lastKind(), Messages::Kind::Information);
    // The restored data folder matches the sample office exactly, so the "changed" content is
    // gone.
    QCOMPARE(readTree(dir.path()), office);
    // The restore first saves the current data as a copy with the suffix _prima_del_ripristino,
    // stamped with the 11:00 clock.
    QVERIFY(QFile::exists(BackupSettings::defaultFolder()
                          + QStringLiteral("/Dossiera_2026-12-12_11-00-00_prima_del_ripristino.zip")));

    // Answering No restores nothing.
    writeTree(dir.path(), {{QStringLiteral("Clienti.pro"), "changed again"}});
    platform.fileDialogs.queueFileName(zip);
    platform.messages.queueAnswer(false);
    QTest::mouseClick(screen.findChild<QPushButton *>(QStringLiteral("btnRipristina")), Qt::LeftButton);
    // With "No" answered, Clienti.pro keeps the content written just before.
    QCOMPARE(dir.read(QStringLiteral("Clienti.pro")), QByteArray("changed again"));
}

void FrmStrumentiTest::foreignFileIsRefused()
{
    TempDataDir dir;
    FakePlatform platform;
    writeTree(dir.path(), sampleOffice());
    // The fake archive sits inside the data folder itself. Its text only begins with the two
    // letters that open a zip file.
    dir.write(QStringLiteral("altro.zip"), "PK not really");
    // The snapshot includes altro.zip, so the final comparison also proves the refused file itself
    // was not touched.
    const Tree before = readTree(dir.path());
    TfrmStrumenti screen;
    platform.fileDialogs.queueFileName(dir.file(QStringLiteral("altro.zip")));
    QTest::mouseClick(screen.findChild<QPushButton *>(QStringLiteral("btnRipristina")), Qt::LeftButton);
    // A single message, the warning, means the restore was refused before any confirmation was
    // asked.
    QCOMPARE(platform.messages.shown.size(), 1);
    QCOMPARE(platform.messages.lastKind(), Messages::Kind::Warning);
    QCOMPARE(platform.messages.lastText(),
             QStringLiteral("Attenzione: il file scelto non è una copia di sicurezza di Dossiera."));
    QCOMPARE(readTree(dir.path()), before);
}

void FrmStrumentiTest::checkAndRepair()
{
    TempDataDir dir;
    FakePlatform platform;
    // 3372 zero bytes followed by the four bytes "coda". The check must report those four as bytes
    // in the tail.
    dir.write(QStringLiteral("Clienti.pro"), QByteArray(3372, '\0') + "coda");
    TfrmStrumenti screen;
    auto *repair = screen.findChild<QPushButton *>(QStringLiteral("btnRipara"));
    // Repair stays disabled until a check has found something to repair.
    QVERIFY(!repair->isEnabled());
    QTest::mouseClick(screen.findChild<QPushButton *>(QStringLiteral("btnVerifica")), Qt::LeftButton);
    const QString shown = screen.findChild<QPlainTextEdit *>(QStringLiteral("txtEsito"))->toPlainText();
    QVERIFY2(shown.contains(QStringLiteral("4 byte in coda")), qPrintable(shown));
    QVERIFY(repair->isEnabled());

    platform.messages.queueAnswer(true);
    QTest::mouseClick(repair, Qt::LeftButton);
    QCOMPARE(platform.messages.lastKind(), Messages::Kind::Information);
    // Repair cuts the file back to the 3372 bytes before the tail.
    QCOMPARE(dir.read(QStringLiteral("Clienti.pro")), QByteArray(3372, '\0'));
    // The four cut bytes are kept in a file beside it. That file's name comes from
    // ArchiveCheck::asideName, given the original name and the fake clock's 12/12/2026 09:30.
    QCOMPARE(dir.read(ArchiveCheck::asideName(QStringLiteral("Clienti.pro"), QDateTime(QDate(2026, 12, 12), QTime(9, 30)))),
             QByteArray("coda"));
    // No backup existed before the repair, so the single backup in the default folder was made by
    // the repair itself.
    QCOMPARE(Backup::list(BackupSettings::defaultFolder()).size(), 1);
    // Once the repair is done, the button is disabled again.
    QVERIFY(!repair->isEnabled());
}

// backupAtClose is static, so no screen is built. Three calls, on two days, must give exactly two
// backups.
void FrmStrumentiTest::automaticBackupOncePerDay()
{
    TempDataDir dir;
    FakePlatform platform;
    writeTree(dir.path(), sampleOffice());
    TfrmStrumenti::backupAtClose();
    platform.clock.time = QTime(18, 0);
    // The clock moves to 18:00 on the same date. The second call finds today's automatic backup
    // already made and writes nothing.
    TfrmStrumenti::backupAtClose(); // the same day: none
    QCOMPARE(Backup::list(BackupSettings::defaultFolder()),
             QStringList{QStringLiteral("Dossiera_2026-12-12_09-30-00.zip")});
    // The next day the same call writes a second backup.
    platform.clock.date = platform.clock.date.addDays(1);
    TfrmStrumenti::backupAtClose();
    QCOMPARE(Backup::list(BackupSettings::defaultFolder()).size(), 2);
    // The date of the last automatic backup is stored in the backup settings, and it is this date
    // that the once-per-day rule is checked against.
    QCOMPARE(BackupSettings::load().lastAutomatic, platform.clock.date);
    // None of the three calls shows a message: the backup at close runs silently.
    QVERIFY(platform.messages.shown.isEmpty());
}

void FrmStrumentiTest::helpShowsTheToolsTopic()
{
    TempDataDir dir;
    FakePlatform platform;
    TfrmStrumenti screen;
    QString title, text;
    // The handler is set before the click, since the help dialog is modal and blocks the click
    // until it closes. The handler reads the title and the text, then closes the dialog with its
    // own button.
    whenModal([&](QWidget *dialog) {
        title = dialog->findChild<QLabel *>(QStringLiteral("lblTitolo"))->text();
        text = dialog->findChild<QPlainTextEdit *>(QStringLiteral("txtGuida"))->toPlainText();
        dialog->findChild<QAbstractButton *>(QStringLiteral("btnChiudi"))->click();
    });
    QTest::mouseClick(screen.findChild<QPushButton *>(QStringLiteral("btnGuida")), Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Copie di sicurezza, ripristino e verifica degli archivi."));
    // The text shown is the help topic's paragraphs joined by blank lines.
    QCOMPARE(text, ToolsHelp::topic().paragraphs.join(QStringLiteral("\n\n")));
    // The help must mention the command-line form of the backup.
    QVERIFY(text.contains(QStringLiteral("dossiera --copia-di-sicurezza")));
}

// QTEST_MAIN creates a full QApplication, which the widgets need.
QTEST_MAIN(FrmStrumentiTest)
#include "tst_frmstrumenti.moc"

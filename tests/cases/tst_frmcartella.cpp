// The case folder: its name from the case's position, and the dialog opened
// from the case window's "Cartella", which creates the folder on its first
// use and hands it to the fake shell; failures are reported and keep the
// dialog open.

#include "FailingSysCalls.h"
#include "ShowActive.h"
#include "cases/CaseFile.h"
#include "cases/CaseFolder.h"
#include "cases/TfrmCartella.h"
#include "cases/TfrmPratica.h"

#include "support/FakePlatform.h"
#include "support/ModalHelper.h"
#include "support/TempDataDir.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cerrno>
#include <functional>
#include <memory>

using namespace dossiera;
using namespace dossiera::test;
namespace CF = dossiera::test::CaseFile;

namespace {

// The warning expected when "Cartella" is pressed on a case that is not yet stored.
const QString kNotStored = QString::fromUtf8(
    "Attenzione: l'abbinamento di una cartella ad una pratica può avvenire soltanto dopo che la "
    "scheda è stata inserita in archivio.");

// Clicks the named widget at its center. A widget that is not found fails the test and names the
// widget.
void press(QWidget *parent, const char *name)
{
    auto *w = parent->findChild<QWidget *>(QLatin1StringView(name));
    QVERIFY2(w, name);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

} // namespace

// m_platform, m_data and m_screen are made in init and released in cleanup in reverse order, so
// the case window always goes first.
class FrmCartellaTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void folderNames_data();
    void folderNames();
    void dialogControls();
    void unsavedCaseHasNoFolder();
    void createdOnceOpenedTwice();
    void closeCreatesNothing();
    void failuresAreReported_data();
    void failuresAreReported();

private:
    // Opens the dialog with "Cartella" and runs `act` on it; a dialog left
    // open is closed. Returns whether a dialog came up and how it ended.
    bool openDialog(const std::function<void(QWidget *)> &act, bool *stayedOpen = nullptr)
    {
        bool opened = false;
        // The handler runs on the modal dialog. The 2000 passed with it sets how long to wait for
        // the dialog.
        whenModal([&](QWidget *dialog) {
            // Counts as opened only if the dialog that came up is the case folder dialog.
            opened = dialog->objectName() == u"frmCartella";
            act(dialog);
            // The state is read after the action, so stayedOpen tells whether the action itself
            // closed the dialog.
            if (stayedOpen)
                *stayedOpen = dialog->isVisible();
            // A dialog still visible is rejected so that the modal loop ends and the click on
            // "Cartella" returns.
            if (auto *d = qobject_cast<QDialog *>(dialog); d && d->isVisible())
                d->reject();
        }, 2000);
        press(m_screen.get(), "cmdCartella");
        return opened;
    }
    // Three stored cases, the last one on the screen.
    void showThirdCase()
    {
        // Three records with only the subject set, each 5075 bytes long. The last one becomes
        // position 3.
        QByteArray file;
        for (const char *subject : {"Successione", "Divisione", "Condominio"})
            file += CF::Hand().put(CF::kOggetto, subject).bytes();
        QVERIFY(m_data->write("Pratiche.pro", file));
        // Moving to the last record gives the window a stored case at position 3.
        press(m_screen.get(), "cmdUltimo");
        QCOMPARE(m_screen->findChild<QLabel *>("lblPosizione")->text(), QStringLiteral("3"));
    }
    // The folder of the case at position 3, as CaseFolder::path names it.
    QString folder() const { return m_data->path() + "/Pratica_3"; }

    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<TempDataDir> m_data;
    std::unique_ptr<TfrmPratica> m_screen;
};

void FrmCartellaTest::init()
{
    m_platform = std::make_unique<FakePlatform>();
    m_data = std::make_unique<TempDataDir>();
    m_screen = std::make_unique<TfrmPratica>();
    // The case window is shown active at a fixed size of 1366×768 before each test.
    QVERIFY(showActive(m_screen.get(), QSize(1366, 768)));
}

void FrmCartellaTest::cleanup()
{
    m_screen.reset();
    m_data.reset();
    m_platform.reset();
}

// Maps the position text to a folder name. Surrounding blanks and leading zeros are dropped.
// Blank, zero, negative, non-numeric and path-like texts give no folder, so "../1" can never lead
// outside the data folder.
void FrmCartellaTest::folderNames_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("folder"); // inside the program's folder; empty: none
    QTest::newRow("first case") << "1" << "Pratica_1";
    QTest::newRow("blanks around") << " 27 " << "Pratica_27";
    QTest::newRow("leading zero") << "007" << "Pratica_7";
    QTest::newRow("blank") << "" << "";
    QTest::newRow("zero") << "0" << "";
    QTest::newRow("negative") << "-1" << "";
    QTest::newRow("not a number") << "3a" << "";
    QTest::newRow("path") << "../1" << "";
}

void FrmCartellaTest::folderNames()
{
    QFETCH(QString, position);
    QFETCH(QString, folder);
    // An empty folder column expects an empty path. Otherwise the path must be that name inside
    // the data folder.
    QCOMPARE(CaseFolder::path(position), folder.isEmpty() ? QString() : m_data->file(folder));
}

void FrmCartellaTest::dialogControls()
{
    TfrmCartella dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("frmCartella"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral(" Gestione cartella abbinata alla scheda corrente"));
    QCOMPARE(dialog.findChild<QPushButton *>("btnApriCartella")->text(), QStringLiteral("Apri cartella"));
    QCOMPARE(dialog.findChild<QPushButton *>("btnChiudi")->text(), QStringLiteral("Chiudi"));
    // lblMemory is hidden. unsavedCaseHasNoFolder reads the case's position from it.
    QVERIFY(dialog.findChild<QLabel *>("lblMemory")->isHidden());
    // The pictures carry their message for screen readers too.
    for (const char *picture : {"imgTitolo", "imgIstruzioni", "imgCartella", "imgCopia"}) {
        auto *image = dialog.findChild<QWidget *>(QLatin1StringView(picture));
        QVERIFY2(image && !image->accessibleName().isEmpty(), picture);
    }
    QVERIFY(dialog.findChild<QWidget *>("imgCopia")->accessibleName().contains(u"USB"));
    // Equal minimum and maximum sizes fix the dialog's size. With no close button on the frame,
    // the dialog's own buttons are the only way out.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
}

void FrmCartellaTest::unsavedCaseHasNoFolder()
{
    // Should a dialog come up all the same, it is closed rather than left waiting.
    bool dialogShown = false;
    // The 200 ms wait and the 300 ms pause give a wrongly opened dialog time to appear and be
    // caught.
    whenModal([&](QWidget *dialog) {
        dialogShown = true;
        qobject_cast<QDialog *>(dialog)->reject();
    }, 200);
    press(m_screen.get(), "cmdCartella");
    QTest::qWait(300);
    QVERIFY(!dialogShown);
    QCOMPARE(m_platform->messages.texts(), QStringList{kNotStored});
    QCOMPARE(m_platform->messages.lastKind(), Messages::Kind::Warning);
    // No folder dialog was ever created under the case window.
    QVERIFY(m_screen->findChildren<TfrmCartella *>().isEmpty());

    // Once saved, the case reaches its folder.
    for (const char *box : {"txtOggetto", "txtProtocollo", "txtApertura", "txtCliente"})
        m_screen->findChild<QLineEdit *>(QLatin1StringView(box))->setText("1");
    // After saving with the four boxes filled, the case holds position 1.
    press(m_screen.get(), "cmdSalva");
    QString memory;
    QVERIFY(openDialog([&](QWidget *dialog) {
        memory = dialog->findChild<QLabel *>("lblMemory")->text();
        press(dialog, "btnApriCartella");
    }));
    // The dialog receives the case's position "1" through lblMemory, and its folder Pratica_1 is
    // created.
    QCOMPARE(memory, QStringLiteral("1"));
    QVERIFY(QFileInfo(m_data->file("Pratica_1")).isDir());
}

void FrmCartellaTest::createdOnceOpenedTwice()
{
    showThirdCase();
    bool stayedOpen = true;
    // The first opening creates the folder and closes the dialog.
    QVERIFY(openDialog([&](QWidget *dialog) { press(dialog, "btnApriCartella"); }, &stayedOpen));
    QVERIFY(!stayedOpen);
    QVERIFY(QFileInfo(folder()).isDir());
    // Only the case's own folder is made, never a Documenti_Allegati folder.
    QVERIFY(!QFileInfo::exists(m_data->file("Documenti_Allegati")));
    // The user keeps a scanned document there.
    QFile scan(folder() + "/scansione.pdf");
    QVERIFY(scan.open(QIODevice::WriteOnly) && scan.write("scansione") == 9);
    scan.close();

    QVERIFY(openDialog([&](QWidget *dialog) { press(dialog, "btnApriCartella"); }, &stayedOpen));
    QVERIFY(!stayedOpen);
    const QString quoted = u'"' + folder() + u'"';
    // The fake shell got the folder path in double quotes, once for each opening.
    QCOMPARE(m_platform->shell.opened, (QStringList{quoted, quoted}));
    // The second opening neither recreates nor empties the folder: the scan is still the only
    // file, with its content intact.
    QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{"scansione.pdf"});
    QVERIFY(scan.open(QIODevice::ReadOnly));
    QCOMPARE(scan.readAll(), QByteArray("scansione"));
    QVERIFY(m_platform->messages.shown.isEmpty());
}

void FrmCartellaTest::closeCreatesNothing()
{
    showThirdCase();
    // Closing with "Chiudi" neither creates the folder nor calls the shell.
    QVERIFY(openDialog([&](QWidget *dialog) { press(dialog, "btnChiudi"); }));
    QVERIFY(!QFileInfo::exists(folder()));
    QVERIFY(m_platform->shell.opened.isEmpty());
}

void FrmCartellaTest::failuresAreReported_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("message");
    // Each row gives a cause and a fragment of the expected warning: "creare" for a folder that
    // cannot be made, "aprire" for a folder that cannot be opened.
    QTest::newRow("read-only program folder") << "mkdir refused" << "creare la cartella";
    QTest::newRow("a file in the way") << "file in the way" << "creare la cartella";
    QTest::newRow("file manager missing") << "shell fails" << "aprire la cartella";
}

void FrmCartellaTest::failuresAreReported()
{
    QFETCH(QString, cause);
    QFETCH(QString, message);
    showThirdCase();
    if (cause == u"file in the way")
        QVERIFY(m_data->write("Pratica_3", "non una cartella"));
    // The fake shell fails to open anything only in the "shell fails" row.
    m_platform->shell.opens = cause != u"shell fails";
    FailingSysCalls calls;
    // The mkdir call is made to fail with EACCES.
    if (cause == u"mkdir refused")
        calls.failOn(FailingSysCalls::Call::Mkdir, 1, EACCES);

    bool stayedOpen = false;
    QVERIFY(openDialog([&](QWidget *dialog) { press(dialog, "btnApriCartella"); }, &stayedOpen));
    QVERIFY(stayedOpen); // the user can try again
    // Exactly one warning, beginning with "Attenzione: " and naming the failed step.
    QCOMPARE(m_platform->messages.shown.size(), 1);
    QCOMPARE(m_platform->messages.lastKind(), Messages::Kind::Warning);
    QVERIFY2(m_platform->messages.lastText().startsWith(u"Attenzione: ")
                 && m_platform->messages.lastText().contains(message),
             qPrintable(m_platform->messages.lastText()));
    if (cause == u"file in the way")
        QCOMPARE(m_data->read("Pratica_3"), QByteArray("non una cartella"));
    // If only the shell failed, the folder had already been created. In every other row, the shell
    // was never called.
    if (cause == u"shell fails")
        QVERIFY(QFileInfo(folder()).isDir());
    else
        QVERIFY(m_platform->shell.opened.isEmpty());
}

// QTEST_MAIN creates the QApplication that the dialogs and windows need.
QTEST_MAIN(FrmCartellaTest)
#include "tst_frmcartella.moc"

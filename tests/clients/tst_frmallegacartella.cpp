// The attachments dialog driven as a user drives it, from the client window's
// "Allegati" and the case window's "Allega": the fake file dialog chooses
// the file, the fake messages answer the overwrite question, the fake shell
// records what is opened; the files in the attachments folder and the
// records saved afterwards are checked byte by byte.

#include "FailingSysCalls.h"
#include "ShowActive.h"
#include "cases/CaseFile.h"
#include "cases/TfrmPratica.h"
#include "clients/TfrmAllegaCartella.h"
#include "clients/TfrmClienti.h"
#include "platform/QtPlatform.h"

#include "support/FakePlatform.h"
#include "support/ModalHelper.h"
#include "support/TempDataDir.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <functional>
#include <memory>

using namespace dossiera;
using namespace dossiera::test;
namespace CF = dossiera::test::CaseFile;

namespace {

// The exact overwrite question the dialog must show, with its CRLF pairs; both the confirmation
// checks and the failure checks compare against it whole.
const QString kOverwrite = QString::fromUtf8(
    "Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome."
    "\r\n\r\nSi vuole sovrascrivere il file esistente?");

// Offsets of the slots in a client record of "Clienti.pro" (3372 bytes).
constexpr int kClientSize = 3372;
// Slot k's file name is a 251-byte field (one length byte plus up to 250 characters) starting at
// 1866; slot 3 starts at 1866 + 502 = 2368 and ends at 2619, where the first description begins.
// The description fields follow the same step, so description 3 starts at 3121 and ends at 3372,
// the record's size.
int clientFile(int k) { return 1866 + 251 * (k - 1); }
int clientDesc(int k) { return 2619 + 251 * (k - 1); }

// Pads the slot number to two digits, so 3 gives "03", which builds object names such as
// "txtFile03" and "btnSfoglia03".
QString two(int k) { return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')); }

// True only when the file opened and every byte went out; an existing file is truncated first.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// An unreadable file yields the "<missing>" marker rather than an empty array, so it can never
// match an expected empty content.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Reads a length-prefixed field: the byte at `offset` is the length and the text follows it. The
// quint8 cast keeps lengths above 127 positive where char is signed; a field "\x0Avisura.pdf"
// gives the 10 bytes "visura.pdf".
QByteArray fieldAt(const QByteArray &file, int offset)
{
    return file.mid(offset + 1, quint8(file.at(offset)));
}

// Searches all descendants by object name; yields null when nothing matches, so callers that
// dereference directly assume the control exists.
template <typename T>
T *child(QWidget *parent, const QString &name)
{
    return parent->findChild<T *>(name);
}

QLineEdit *fileBox(QWidget *dialog, int k) { return child<QLineEdit>(dialog, "txtFile" + two(k)); }
QLineEdit *descBox(QWidget *dialog, int k) { return child<QLineEdit>(dialog, "txtDesc" + two(k)); }
QPushButton *openButton(QWidget *dialog, int k) { return child<QPushButton>(dialog, "btnApri" + two(k)); }

// Clicks the centre of the named control as a user would; a missing control fails with its name as
// the message.
void press(QWidget *parent, const QString &name)
{
    auto *w = child<QWidget>(parent, name);
    QVERIFY2(w, qPrintable(name));
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

} // namespace

// Each test slot gets a fresh fake platform, data folder and source folder from init, and its
// caller windows are created on first use and destroyed in cleanup.
class FrmAllegaCartellaTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test, so queued file names, answers and recorded messages never carry over
    // between rows.
    void init();
    // Tears down in reverse order of creation: the windows first, then the source and data
    // folders, then the fake platform.
    void cleanup();

    void dialogControls();
    void callerSlotsComeIn_data();
    void callerSlotsComeIn();
    void attachCopiesAtOnce();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void cancelledFileDialogChangesNothing();
    void folderOwnCopyJustFillsTheSlot();
    void emptyingASlotKeepsDescriptionAndFile();
    void applyReachesTheCallerAndTheFileOnSave_data();
    void applyReachesTheCallerAndTheFileOnSave();
    void failuresLeaveTheSlotAsItWas_data();
    void failuresLeaveTheSlotAsItWas();
    void openOnlyBareNamesInTheFolder_data();
    void openOnlyBareNamesInTheFolder();
    void realFileDialogOffersEveryFile();

private:
    // The client window ("clienti") or the case window ("pratica"), shown.
    QWidget *screen(const QString &caller)
    {
        // Each window is created and shown only once per test, so slot labels set before a call
        // are still there when the dialog opens and when results are read afterwards.
        if (caller == u"clienti") {
            if (!m_clients) {
                m_clients = std::make_unique<TfrmClienti>();
                showActive(m_clients.get(), QSize(1366, 768));
            }
            return m_clients.get();
        }
        if (!m_cases) {
            m_cases = std::make_unique<TfrmPratica>();
            showActive(m_cases.get(), QSize(1366, 768));
        }
        return m_cases.get();
    }
    QLabel *label(const QString &caller, const QString &name)
    {
        return child<QLabel>(screen(caller), name);
    }
    // Opens the dialog from the caller's command and runs `act` on it; a
    // dialog that `act` leaves open is cancelled. False when none came up.
    bool openDialog(const QString &caller, const std::function<void(QWidget *)> &act)
    {
        // The handler is registered before the press because the modal dialog runs inside the
        // click; `opened` is true only when the modal that came up is the attachments dialog.
        // Rejecting a still-visible dialog lets the click, and so this method, return.
        bool opened = false;
        whenModal([&](QWidget *dialog) {
            opened = dialog->objectName() == u"frmAllegaCartella";
            act(dialog);
            if (auto *d = qobject_cast<QDialog *>(dialog); d && d->isVisible())
                d->reject();
        });
        press(screen(caller), caller == u"clienti" ? QStringLiteral("cmdFile") : QStringLiteral("cmdAllega"));
        return opened;
    }
    // Writes the file under the temporary source folder and returns its full path, the way the
    // file dialog would report it.
    QString source(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_sources.filePath(name);
        writeFile(path, bytes);
        return path;
    }
    // The path inside the data folder's attachments folder; with an empty name it is the folder
    // itself.
    QString attached(const QString &name) const
    {
        return m_data->path() + "/Documenti_Allegati/" + name;
    }
    // Creates the attachments folder first, since a fresh data folder does not have one.
    void putInFolder(const QString &name, const QByteArray &bytes) const
    {
        QDir().mkpath(m_data->path() + "/Documenti_Allegati");
        QVERIFY(writeFile(attached(name), bytes));
    }

    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<TempDataDir> m_data;
    std::unique_ptr<QTemporaryDir> m_sourceDir;
    // Points at m_sourceDir's path; set in init once that folder exists.
    QDir m_sources;
    std::unique_ptr<TfrmClienti> m_clients;
    std::unique_ptr<TfrmPratica> m_cases;
};

void FrmAllegaCartellaTest::init()
{
    m_platform = std::make_unique<FakePlatform>();
    m_data = std::make_unique<TempDataDir>();
    m_sourceDir = std::make_unique<QTemporaryDir>();
    m_sources = QDir(m_sourceDir->path());
}

void FrmAllegaCartellaTest::cleanup()
{
    m_clients.reset();
    m_cases.reset();
    m_sourceDir.reset();
    m_data.reset();
    m_platform.reset();
}

// Builds the dialog directly, with no caller window, to check each of the three slots and the
// buttons as laid out.
void FrmAllegaCartellaTest::dialogControls()
{
    TfrmAllegaCartella dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("frmAllegaCartella"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral(" Allega file"));
    for (int k = 1; k <= 3; ++k) {
        QLineEdit *file = fileBox(&dialog, k);
        QVERIFY(file && file->isReadOnly());
        QCOMPARE(descBox(&dialog, k)->maxLength(), 250); // what the record holds
        QVERIFY(!openButton(&dialog, k)->isEnabled());
        QCOMPARE(openButton(&dialog, k)->text(), QStringLiteral("Apri"));
        QCOMPARE(child<QPushButton>(&dialog, "btnSfoglia" + two(k))->text(), QStringLiteral("Sfoglia..."));
        auto *clear = child<QWidget>(&dialog, "imgCancella" + two(k));
        QVERIFY(clear);
        QCOMPARE(clear->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!clear->accessibleName().isEmpty());
        QStringList captions;
        for (QLabel *caption : dialog.findChildren<QLabel *>()) {
            // Captions are found through their buddies, so each slot must have exactly one label
            // bound to its file box and one to its description box.
            if (caption->buddy() == file || caption->buddy() == descBox(&dialog, k))
                captions << caption->text();
        }
        QCOMPARE(captions, (QStringList{QString::fromUtf8("Nome %1° file allegato:").arg(k),
                                        QString::fromUtf8("Descrizione %1° file allegato:").arg(k)}));
    }
    QCOMPARE(child<QPushButton>(&dialog, "btnApplica")->text(), QStringLiteral("Applica e chiudi"));
    QCOMPARE(child<QPushButton>(&dialog, "btnAnnulla")->text(), QStringLiteral("Annulla"));
    QVERIFY(child<QLabel>(&dialog, "lblMemory")->isHidden());
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
}

void FrmAllegaCartellaTest::callerSlotsComeIn_data()
{
    QTest::addColumn<QString>("caller");
    QTest::newRow("client window") << "clienti";
    QTest::newRow("case window") << "pratica";
}

// Slot texts set with blanks around them must arrive trimmed; slot 2 has only a description, so
// its Open button stays disabled while slots 1 and 3 can be opened.
void FrmAllegaCartellaTest::callerSlotsComeIn()
{
    QFETCH(QString, caller);
    label(caller, "lblFile01")->setText("  contratto.pdf ");
    label(caller, "lblDesc01")->setText(" Contratto firmato  ");
    label(caller, "lblDesc02")->setText("Solo descrizione");
    label(caller, "lblFile03")->setText("visura.pdf");

    QStringList files, descriptions;
    QList<bool> openable;
    QString memory;
    QVERIFY(openDialog(caller, [&](QWidget *dialog) {
        for (int k = 1; k <= 3; ++k) {
            files << fileBox(dialog, k)->text();
            descriptions << descBox(dialog, k)->text();
            openable << openButton(dialog, k)->isEnabled();
        }
        memory = child<QLabel>(dialog, "lblMemory")->text();
        press(dialog, "btnAnnulla");
    }));
    // The hidden memory label records which window opened the dialog.
    QCOMPARE(memory, caller);
    QCOMPARE(files, (QStringList{"contratto.pdf", "", "visura.pdf"}));
    QCOMPARE(descriptions, (QStringList{"Contratto firmato", "Solo descrizione", ""}));
    QCOMPARE(openable, (QList<bool>{true, false, true}));
    // Created for the call and destroyed afterwards.
    QCOMPARE(screen(caller)->findChildren<TfrmAllegaCartella *>().size(), 0);
}

// Choosing a file with Sfoglia copies it into the attachments folder at once, before any Applica,
// and the slot shows the bare name rather than the chosen path.
void FrmAllegaCartellaTest::attachCopiesAtOnce()
{
    const QString name = QString::fromUtf8("Perizia dell'immobile è.pdf");
    m_platform->fileDialogs.queueFileName(source(name, "perizia"));
    QString shown;
    bool openable = false;
    QVERIFY(openDialog("clienti", [&](QWidget *dialog) {
        press(dialog, "btnSfoglia02");
        shown = fileBox(dialog, 2)->text();
        openable = openButton(dialog, 2)->isEnabled();
        press(dialog, "btnAnnulla");
    }));
    QCOMPARE(shown, name);
    QVERIFY(openable);
    QCOMPARE(m_platform->fileDialogs.captions, QStringList{"Selezionare il file da allegare:"});
    QCOMPARE(m_platform->fileDialogs.filters, QStringList{"Tutti i file (*.*)"});
    // The file dialog starts in the user's home folder.
    QCOMPARE(m_platform->fileDialogs.folders, QStringList{QDir::homePath()});
    QVERIFY(m_platform->messages.shown.isEmpty());
    // The copy stays although the dialog was cancelled; the window's slot is untouched.
    QCOMPARE(readFile(attached(name)), QByteArray("perizia"));
    QCOMPARE(label("clienti", "lblFile02")->text(), QString());
}

void FrmAllegaCartellaTest::overwriteQuestion_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QByteArray>("afterwards");
    QTest::newRow("yes replaces the file") << true << QByteArray("nuovo");
    QTest::newRow("no keeps the file") << false << QByteArray("vecchio");
}

// A file of the same name already in the folder brings up exactly one confirmation; the queued
// answer decides whether the new content replaces the old.
void FrmAllegaCartellaTest::overwriteQuestion()
{
    QFETCH(bool, yes);
    QFETCH(QByteArray, afterwards);
    putInFolder("visura.pdf", "vecchio");
    m_platform->fileDialogs.queueFileName(source("visura.pdf", "nuovo"));
    m_platform->messages.queueAnswer(yes);
    QString shown;
    QVERIFY(openDialog("pratica", [&](QWidget *dialog) {
        press(dialog, "btnSfoglia01");
        shown = fileBox(dialog, 1)->text();
        press(dialog, "btnApplica");
    }));
    QCOMPARE(m_platform->messages.shown.size(), 1);
    QCOMPARE(m_platform->messages.lastKind(), Messages::Kind::Confirmation);
    QCOMPARE(m_platform->messages.lastText(), kOverwrite);
    QCOMPARE(readFile(attached("visura.pdf")), afterwards);
    // Either way the slot names the file now in the folder.
    QCOMPARE(shown, QStringLiteral("visura.pdf"));
    QCOMPARE(label("pratica", "lblFile01")->text(), QStringLiteral("visura.pdf"));
    // Listing hidden files too shows that no temporary copy is left next to the attached file.
    QCOMPARE(QDir(attached("")).entryList(QDir::Files | QDir::Hidden), QStringList{"visura.pdf"});
}

// With no file name queued the fake file dialog reports a cancel, so the slot keeps its old name
// and no folder is created.
void FrmAllegaCartellaTest::cancelledFileDialogChangesNothing()
{
    label("clienti", "lblFile01")->setText("vecchio.pdf");
    QString shown;
    QVERIFY(openDialog("clienti", [&](QWidget *dialog) {
        press(dialog, "btnSfoglia01"); // nothing queued: the user cancels
        shown = fileBox(dialog, 1)->text();
        press(dialog, "btnApplica");
    }));
    QCOMPARE(m_platform->fileDialogs.captions.size(), 1);
    QCOMPARE(shown, QStringLiteral("vecchio.pdf"));
    QVERIFY(m_platform->messages.shown.isEmpty());
    QVERIFY(!QFileInfo::exists(attached("")));
    QCOMPARE(label("clienti", "lblFile01")->text(), QStringLiteral("vecchio.pdf"));
}

// A file chosen from inside the attachments folder is not copied onto itself: no question is asked
// and its content stays as it was.
void FrmAllegaCartellaTest::folderOwnCopyJustFillsTheSlot()
{
    putInFolder("visura.pdf", "contenuto");
    m_platform->fileDialogs.queueFileName(attached("visura.pdf"));
    QString shown;
    QVERIFY(openDialog("clienti", [&](QWidget *dialog) {
        press(dialog, "btnSfoglia03");
        shown = fileBox(dialog, 3)->text();
        press(dialog, "btnApplica");
    }));
    QVERIFY(m_platform->messages.shown.isEmpty()); // no overwrite question
    QCOMPARE(shown, QStringLiteral("visura.pdf"));
    QCOMPARE(readFile(attached("visura.pdf")), QByteArray("contenuto"));
    QCOMPARE(label("clienti", "lblFile03")->text(), QStringLiteral("visura.pdf"));
}

// The clear button empties only the file name: the description stays, the attached file stays on
// disk, and the other slots are untouched.
void FrmAllegaCartellaTest::emptyingASlotKeepsDescriptionAndFile()
{
    putInFolder("contratto.pdf", "pdf");
    label("clienti", "lblFile01")->setText("contratto.pdf");
    label("clienti", "lblDesc01")->setText("Contratto firmato");
    label("clienti", "lblFile02")->setText("visura.pdf");
    // The client name is filled so that Salva writes the record; the save test below treats it as
    // the client window's mandatory field.
    child<QLineEdit>(screen("clienti"), "txtCliente")->setText("Rossi Mario");
    bool openable = true;
    QVERIFY(openDialog("clienti", [&](QWidget *dialog) {
        press(dialog, "imgCancella01");
        openable = openButton(dialog, 1)->isEnabled();
        press(dialog, "btnApplica");
    }));
    QVERIFY(!openable);
    QCOMPARE(label("clienti", "lblFile01")->text(), QString());
    QCOMPARE(label("clienti", "lblDesc01")->text(), QStringLiteral("Contratto firmato"));
    QCOMPARE(label("clienti", "lblFile02")->text(), QStringLiteral("visura.pdf"));
    QCOMPARE(readFile(attached("contratto.pdf")), QByteArray("pdf"));

    press(screen("clienti"), "cmdSalva");
    // The saved record is checked field by field at the offsets computed by clientFile and
    // clientDesc.
    const QByteArray stored = m_data->read("Clienti.pro");
    QCOMPARE(stored.size(), kClientSize);
    QCOMPARE(fieldAt(stored, clientFile(1)), QByteArray());
    QCOMPARE(fieldAt(stored, clientDesc(1)), QByteArray("Contratto firmato"));
    QCOMPARE(fieldAt(stored, clientFile(2)), QByteArray("visura.pdf"));
}

void FrmAllegaCartellaTest::applyReachesTheCallerAndTheFileOnSave_data()
{
    QTest::addColumn<QString>("caller");
    QTest::newRow("client window") << "clienti";
    QTest::newRow("case window") << "pratica";
}

// Runs against both windows: the dialog's result reaches the window's labels at Applica, and the
// data file only at Salva.
void FrmAllegaCartellaTest::applyReachesTheCallerAndTheFileOnSave()
{
    QFETCH(QString, caller);
    QWidget *window = screen(caller);
    const QString name = QString::fromUtf8("Atto notarile 2026 è.pdf");
    m_platform->fileDialogs.queueFileName(source(name, "atto"));
    // The third slot is filled while the first two stay empty.
    QVERIFY(openDialog(caller, [&](QWidget *dialog) {
        press(dialog, "btnSfoglia03");
        descBox(dialog, 3)->setFocus();
        // Blanks typed around the description must be trimmed when it is applied.
        QTest::keyClicks(descBox(dialog, 3), QString::fromUtf8("  Atto di compravendita  "));
        // A description typed in a slot with no file is kept as it is.
        QTest::keyClicks(descBox(dialog, 1), QStringLiteral("Solo una nota"));
        press(dialog, "btnApplica");
    }));
    QCOMPARE(label(caller, "lblFile03")->text(), name);
    QCOMPARE(label(caller, "lblDesc03")->text(), QString::fromUtf8("Atto di compravendita"));
    QCOMPARE(label(caller, "lblDesc01")->text(), QStringLiteral("Solo una nota"));
    QCOMPARE(label(caller, "lblFile01")->text(), QString());

    // Nothing reaches the file before Salva.
    QVERIFY(!m_data->exists(caller == u"clienti" ? "Clienti.pro" : "Pratiche.pro"));
    // Every mandatory box is given the same text; only the attachment fields are checked after
    // saving.
    const QStringList mandatory = caller == u"clienti"
        ? QStringList{"txtCliente"}
        : QStringList{"txtOggetto", "txtProtocollo", "txtApertura", "txtCliente"};
    for (const QString &box : mandatory)
        child<QLineEdit>(window, box)->setText("12/12/2026");
    press(window, "cmdSalva");

    const QByteArray stored = m_data->read(caller == u"clienti" ? "Clienti.pro" : "Pratiche.pro");
    // The record must have its full fixed size, client or case layout as the caller requires.
    QCOMPARE(stored.size(), caller == u"clienti" ? kClientSize : CF::kSize);
    const int file3 = caller == u"clienti" ? clientFile(3) : CF::file(3);
    const int desc3 = caller == u"clienti" ? clientDesc(3) : CF::desc(3);
    const int desc1 = caller == u"clienti" ? clientDesc(1) : CF::desc(1);
    // The accented letter is stored as the single byte 0xE8, one byte per character, not in UTF-8.
    QCOMPARE(fieldAt(stored, file3), QByteArray("Atto notarile 2026 \xE8.pdf"));
    QCOMPARE(fieldAt(stored, desc3), QByteArray("Atto di compravendita"));
    QCOMPARE(fieldAt(stored, desc1), QByteArray("Solo una nota"));
}

// Each row makes one step of attaching fail and states whether the overwrite question came first,
// which warning follows and what is left of the folder.
void FrmAllegaCartellaTest::failuresLeaveTheSlotAsItWas_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<bool>("asked");      // the overwrite question came first (Yes)
    QTest::addColumn<QString>("message"); // part of the warning
    // What "Documenti_Allegati" is afterwards: "old file" (a folder holding
    // only perizia.pdf, intact), "a file" (the user's file in its place) or
    // "none" (missing).
    QTest::addColumn<QString>("folderAfter");
    const QString copy = QString::fromUtf8("non è stato possibile copiare");
    const QString folder = QString::fromUtf8("non è stato possibile creare la cartella");
    QTest::newRow("disk full") << "perizia.pdf" << "disk full" << true << copy << "old file";
    QTest::newRow("read-only program folder") << "perizia.pdf" << "read-only folder" << true << copy << "old file";
    // A vanished source gets no overwrite question although perizia.pdf is already in the folder.
    QTest::newRow("source vanished") << "perizia.pdf" << "vanished" << false << copy << "old file";
    QTest::newRow("folder in the way") << "perizia.pdf" << "file in the way" << false << folder << "a file";
    QTest::newRow("folder refused") << "perizia.pdf" << "mkdir refused" << false << folder << "none";
    // A character outside the single-byte code page, a blank name and a backslash are refused
    // before any copy, with the old file left in place.
    QTest::newRow("outside the code page") << QString::fromUtf8("Łódź.pdf") << "" << false << "caratteri" << "old file";
    QTest::newRow("blank name") << "   " << "" << false << "vuoto" << "old file";
    QTest::newRow("backslash in the name") << "a\\b.pdf" << "" << false << QString::fromUtf8("non è valido") << "old file";
}

void FrmAllegaCartellaTest::failuresLeaveTheSlotAsItWas()
{
    QFETCH(QString, name);
    QFETCH(QString, cause);
    QFETCH(bool, asked);
    QFETCH(QString, message);
    QFETCH(QString, folderAfter);
    // The source is 2 * 1,048,576 = 2,097,152 bytes of 'n'; for the vanished row it is deleted
    // again right after being written.
    const QString chosen = source(name, QByteArray(2 * (1 << 20), 'n'));
    if (cause == u"vanished")
        QVERIFY(QFile::remove(chosen));
    // The folder-in-the-way row puts a plain file where the attachments folder should be, the
    // mkdir-refused row leaves no folder at all, and every other row starts with the old
    // perizia.pdf in the folder.
    if (cause == u"file in the way")
        QVERIFY(m_data->write("Documenti_Allegati", "un file"));
    else if (cause != u"mkdir refused")
        putInFolder("perizia.pdf", "vecchio");
    // The slot's previous name is what it must show again after the failure.
    label("clienti", "lblFile02")->setText("vecchio.pdf");
    m_platform->fileDialogs.queueFileName(chosen);

    // The failures are armed only for the lifetime of `calls`, which covers the whole dialog run
    // below.
    FailingSysCalls calls;
    if (cause == u"disk full")
        calls.failOn(FailingSysCalls::Call::Pwrite, 2, ENOSPC);
    else if (cause == u"read-only folder")
        calls.failOn(FailingSysCalls::Call::Open, 2, EACCES); // the temporary file
    else if (cause == u"mkdir refused")
        calls.failOn(FailingSysCalls::Call::Mkdir, 1, EACCES);
    QString shown;
    QVERIFY(openDialog("clienti", [&](QWidget *dialog) {
        press(dialog, "btnSfoglia02");
        shown = fileBox(dialog, 2)->text();
        press(dialog, "btnApplica");
    }));
    QCOMPARE(shown, QStringLiteral("vecchio.pdf"));
    QCOMPARE(label("clienti", "lblFile02")->text(), QStringLiteral("vecchio.pdf"));
    const QStringList texts = m_platform->messages.texts();
    // Two messages when the question came first, otherwise just the warning.
    QCOMPARE(texts.size(), asked ? 2 : 1);
    if (asked)
        QCOMPARE(texts.first(), kOverwrite);
    QCOMPARE(m_platform->messages.lastKind(), Messages::Kind::Warning);
    QVERIFY2(texts.last().startsWith(u"Attenzione: ") && texts.last().contains(message),
             qPrintable(texts.last()));
    // The file already in the folder is intact and nothing half-copied is left.
    const QString folderPath = m_data->file("Documenti_Allegati");
    if (folderAfter == u"old file") {
        QVERIFY(QFileInfo(folderPath).isDir());
        // Hidden files are listed too, so a half-written temporary copy would show up here.
        QCOMPARE(QDir(folderPath).entryList(QDir::Files | QDir::Hidden), QStringList{"perizia.pdf"});
        QCOMPARE(readFile(attached("perizia.pdf")), QByteArray("vecchio"));
    } else if (folderAfter == u"a file") {
        QVERIFY(QFileInfo(folderPath).isFile());
        QCOMPARE(m_data->read("Documenti_Allegati"), QByteArray("un file"));
    } else {
        QVERIFY(!QFileInfo::exists(folderPath));
    }
}

// Each row puts a name in slot 2 of the case window and states whether the file exists, whether
// the shell succeeds, what the shell receives and which warning follows.
void FrmAllegaCartellaTest::openOnlyBareNamesInTheFolder_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<bool>("inFolder");
    QTest::addColumn<bool>("shellOpens");
    QTest::addColumn<QString>("opened");  // the file in the folder handed to the shell
    QTest::addColumn<QString>("message"); // part of the warning, or empty
    QTest::newRow("plain") << "contratto.pdf" << true << true << "contratto.pdf" << "";
    QTest::newRow("blanks and accents") << QString::fromUtf8("  Atto è n. 1.pdf ") << true << true
                                        << QString::fromUtf8("Atto è n. 1.pdf") << "";
    QTest::newRow("missing file") << "contratto.pdf" << false << true << "" << "non è presente";
    QTest::newRow("desktop fails") << "contratto.pdf" << true << false << "contratto.pdf"
                                   << "non è riuscito ad aprire";
    // The path-like rows are refused with no shell call, even though sub/contratto.pdf really
    // exists, so the refusal does not come from a missing file.
    QTest::newRow("parent folder") << "../Clienti.pro" << false << true << "" << "non è valido";
    QTest::newRow("sub folder") << "sub/contratto.pdf" << false << true << "" << "non è valido";
    QTest::newRow("absolute") << "/etc/passwd" << false << true << "" << "non è valido";
    QTest::newRow("windows path") << "..\\..\\Clienti.pro" << false << true << "" << "non è valido";
    QTest::newRow("dot dot") << ".." << false << true << "" << "non è valido";
}

void FrmAllegaCartellaTest::openOnlyBareNamesInTheFolder()
{
    QFETCH(QString, slot);
    QFETCH(bool, inFolder);
    QFETCH(bool, shellOpens);
    QFETCH(QString, opened);
    QFETCH(QString, message);
    // Only the trimmed name is written to the folder, as the blanks-and-accents row expects the
    // dialog to trim.
    if (inFolder)
        putInFolder(slot.trimmed(), "x");
    QDir().mkpath(attached("sub"));
    writeFile(attached("sub/contratto.pdf"), "x");
    // Decides what the fake shell reports back when asked to open a file.
    m_platform->shell.opens = shellOpens;
    label("pratica", "lblFile02")->setText(slot);
    QVERIFY(openDialog("pratica", [&](QWidget *dialog) {
        press(dialog, "btnApri02");
        press(dialog, "btnAnnulla");
    }));
    // The shell is expected to get the full path of the file in the folder, wrapped in double
    // quotes, or nothing at all.
    const QStringList expected =
        opened.isEmpty() ? QStringList() : QStringList{u'"' + attached(opened) + u'"'};
    QCOMPARE(m_platform->shell.opened, expected);
    if (message.isEmpty()) {
        QVERIFY(m_platform->messages.shown.isEmpty());
    } else {
        QCOMPARE(m_platform->messages.shown.size(), 1);
        QCOMPARE(m_platform->messages.lastKind(), Messages::Kind::Warning);
        QVERIFY2(m_platform->messages.lastText().startsWith(u"Attenzione: ")
                     && m_platform->messages.lastText().contains(message),
                 qPrintable(m_platform->messages.lastText()));
    }
}

// Uses the real Qt file dialog rather than the fake one to check how the filter text is turned
// into a name filter.
void FrmAllegaCartellaTest::realFileDialogOffersEveryFile()
{
    // "*.*" as the office writes it must not hide the files without an
    // extension in the program's own file dialog.
    const QString chosen = source("LEGGIMI", "testo");
    QStringList filters;
    QString title;
    // The handler reads the dialog's filters and title, then picks the file and accepts, so
    // openFileName returns.
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        filters = dialog->nameFilters();
        title = dialog->windowTitle();
        dialog->selectFile(chosen);
        static_cast<QDialog *>(dialog)->accept();
    });
    QtFileDialogs real;
    const QString answer = real.openFileName(nullptr, "Selezionare il file da allegare:",
                                             m_sources.path(), "Tutti i file (*.*)");
    QCOMPARE(title, QStringLiteral("Selezionare il file da allegare:"));
    // The "*.*" in the filter text becomes "*", which also matches names without a dot such as
    // LEGGIMI.
    QCOMPARE(filters, QStringList{"Tutti i file (*)"});
    QCOMPARE(answer, chosen);
}

QTEST_MAIN(FrmAllegaCartellaTest)
#include "tst_frmallegacartella.moc"

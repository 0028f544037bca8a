// The client screen and its archive: what the buttons write into
// "Clienti.pro", what they show, and what the user is told.

#include "FlagRows.h"
#include "FailingSysCalls.h"
#include "FakePlatform.h"
#include "ShowActive.h"
#include "TempDataDir.h"
#include "clients/ClientTable.h"
#include "clients/SchedaCliente.h"
#include "clients/TfrmClienti.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace dossiera;
using namespace dossiera::test;

namespace {

// Drives the client screen through its buttons and checks what ends up in the archive file byte by
// byte, what the screen shows afterwards and which messages the FakePlatform object recorded. The
// archive is a run of records of R bytes each, so the file size counts records and recordAt(i)
// slices at i*R; a text field is stored as a length byte followed by its text, as in "\x05Verdi".
// Every slot gets a new TempDataDir, platform and shown screen from init. Slots that act on a
// stored client either call storeClient, which leaves one complete record at position 1, or write
// a record straight into the file.
constexpr int R = 3372;
const QString kFile = QStringLiteral("Clienti.pro");
// Message texts are compared verbatim, so a change of wording on the screen must be mirrored here;
// kAccess separates its two sentences with \n\r\n\r.
const QString kAppended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kUpdated =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kEmptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere "
    "i privilegi di scrittura nella cartella di installazione del programma.");

// The six attachment slots that Duplicate empties; duplicateMakesANewClient checks each of them by
// name.
const char *const kAttachmentLabels[] = {"lblFile01", "lblFile02", "lblFile03",
                                         "lblDesc01", "lblDesc02", "lblDesc03"};

} // namespace

// QtTest runs init before and cleanup after every private slot, so each test starts with a new
// screen and a new TempDataDir.
class TestFrmClienti : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TempDataDir> m_dir;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<TfrmClienti> m_screen;

    // Looks up a QLineEdit by object name and, failing that, returns the line edit inside the
    // QComboBox of that name, so the province boxes can be typed into like any other box; the
    // result is null when neither is found or the combo is not editable.
    QLineEdit *edit(const QString &name) const
    {
        auto *box = m_screen->findChild<QLineEdit *>(name);
        if (!box) {
            if (auto *combo = m_screen->findChild<QComboBox *>(name))
                box = combo->lineEdit();
        }
        return box;
    }
    QLabel *label(const QString &name) const { return m_screen->findChild<QLabel *>(name); }
    QCheckBox *recontact() const { return m_screen->findChild<QCheckBox *>(QStringLiteral("chkRicontatta")); }
    // An empty text means a client not yet in the archive; after a save or a read it holds the
    // 1-based record number, and "0" after a failed read, as afterAFailedNextTheClientIsStillNew
    // shows.
    QString position() const { return label(QStringLiteral("lblPosizione"))->text(); }
    QWidget *focused() const { return QApplication::focusWidget(); }

    // Clicks the tool button with the given name; if no such button exists, the test fails with
    // that name as the message.
    void click(const QString &name)
    {
        auto *button = m_screen->findChild<QToolButton *>(name);
        QVERIFY2(button, qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Selecting everything first makes the typed text replace the box's content; keyClicks goes
    // through the box's own key handling, so its length limit and filters apply, unlike setText.
    void type(const QString &name, const QString &text)
    {
        QLineEdit *box = edit(name);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    QByteArray file() const { return m_dir->read(kFile); }
    // The index is 0-based here while the position label is 1-based: recordAt(1) is the client
    // shown as "2".
    QByteArray recordAt(int index) const { return file().mid(index * R, R); }
    // Reads the message log kept by the FakePlatform object; storeClient and navigation clear it
    // so a test counts only its own messages.
    QList<ShownMessage> messages() const { return m_platform->messages.shown; }

    // A stored client on the screen, at position 1, with its attachments.
    void storeClient()
    {
        // Each table row names a control and its text: line edits and combo boxes get the text
        // through edit, and the attachment slots, which are labels, through label.
        for (const Row &row : kTable) {
            const QString text = QString::fromUtf8(row.text);
            const QString control = controlOf(row);
            if (QLineEdit *box = edit(control))
                box->setText(text);
            else if (QLabel *slot = label(control))
                slot->setText(text);
        }
        // Checked so that the stored flag matches handRecord({}, true, true) in
        // everyFieldIsStoredAtItsPlace and the duplicate checks.
        recontact()->setChecked(true);
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(position(), QStringLiteral("1"));
        // Drops the save confirmation so callers can count messages from zero.
        m_platform->messages.clear();
    }

private slots:
    void init()
    {
        // The directory and platform exist before the screen is constructed, and showActive must
        // succeed for the focus checks to mean anything.
        m_dir = std::make_unique<TempDataDir>();
        m_platform = std::make_unique<FakePlatform>();
        m_screen = std::make_unique<TfrmClienti>();
        QVERIFY(showActive(m_screen.get()));
    }

    void cleanup()
    {
        // Torn down in the reverse order of init: the screen first, then the platform, then the
        // directory.
        m_screen.reset();
        m_platform.reset();
        m_dir.reset();
    }

    void newClientIsAppended()
    {
        type(QStringLiteral("txtCliente"), QStringLiteral("  Verdi  "));
        click(QStringLiteral("cmdSalva"));

        // Traced: offset 0 holds length 5 and "Verdi", with the blanks typed around the name left
        // out of the file; offset 1863 holds the unchecked flag, length 2 and "No"; every other
        // byte of the R-byte record stays zero.
        QByteArray expected(R, '\0');
        expected.replace(0, 6, QByteArray("\x05Verdi"));
        expected.replace(1863, 3, QByteArray("\x02No"));
        QCOMPARE(file(), expected);
        QCOMPARE(position(), QStringLiteral("1"));
        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages().at(0).kind, Messages::Kind::Information);
        QCOMPARE(messages().at(0).text, kAppended);
        // The screen keeps what it shows.
        QCOMPARE(edit(QStringLiteral("txtCliente"))->text(), QStringLiteral("  Verdi  "));
    }

    void secondSaveRewritesTheRecord()
    {
        type(QStringLiteral("txtCliente"), QStringLiteral("Verdi"));
        click(QStringLiteral("cmdSalva"));
        type(QStringLiteral("txtCliente"), QStringLiteral("Verdi Luca"));
        type(QStringLiteral("txtZona"), QStringLiteral("Nord"));
        click(QStringLiteral("cmdSalva"));

        // A second save of the same client overwrites record 0 instead of appending, so the size
        // stays one record; "Verdi Luca" has 10 characters, hence the length byte 0x0A, and the
        // zone field starts at offset 1310.
        QCOMPARE(file().size(), R);
        QCOMPARE(file().mid(0, 11), QByteArray("\x0AVerdi Luca"));
        QCOMPARE(file().mid(1310, 5), QByteArray("\x04Nord"));
        QCOMPARE(position(), QStringLiteral("1"));
        // The first message confirms the append and the second the update.
        QCOMPARE(messages().size(), 2);
        QCOMPARE(messages().at(1).kind, Messages::Kind::Information);
        QCOMPARE(messages().at(1).text, kUpdated);
    }

    // Every control into its field: the file holds the record written by hand.
    void everyFieldIsStoredAtItsPlace()
    {
        storeClient();
        // handRecord builds the expected bytes from the same table without going through the
        // screen, so equality proves every control lands at its offset.
        QCOMPARE(file(), handRecord({}, true, true));
    }

    void handWrittenRecordLoads()
    {
        // The reverse direction: the record is put into the file directly, and cmdPrimo must read
        // each field back into its control.
        QVERIFY(m_dir->write(kFile, handRecord({}, true, true)));
        click(QStringLiteral("cmdPrimo"));
        QCOMPARE(position(), QStringLiteral("1"));
        for (const Row &row : kTable) {
            const QString control = controlOf(row);
            if (QLineEdit *box = edit(control))
                QCOMPARE(box->text(), QString::fromUtf8(row.text));
            else if (QLabel *slot = label(control))
                QCOMPARE(slot->text(), QString::fromUtf8(row.text));
        }
        QVERIFY(recontact()->isChecked());
    }

    void flagBytes_data()
    {
        // Each row supplies the checkbox state, yes, and the three flag bytes stored for it.
        addFlagRows();
    }

    void flagBytes()
    {
        QFETCH(bool, yes);
        const bool checked = yes;
        QFETCH(QByteArray, bytes);
        type(QStringLiteral("txtCliente"), QStringLiteral("Neri"));
        recontact()->setChecked(checked);
        click(QStringLiteral("cmdSalva"));
        // The flag occupies three bytes at offset 1863: a length byte and two characters.
        QCOMPARE(file().mid(1863, 3), bytes);

        // And back: the other state on screen, the stored one after reading.
        recontact()->setChecked(!checked);
        // Reading the first record must override the opposite state set just above.
        click(QStringLiteral("cmdPrimo"));
        QCOMPARE(recontact()->isChecked(), checked);
    }

    void flagOfNeitherValueLeavesTheCheckBox_data()
    {
        QTest::addColumn<QByteArray>("flag");
        QTest::addColumn<bool>("before");
        // Built with an explicit length, because a literal of zero bytes would otherwise end at
        // the first NUL and give an empty array.
        QTest::newRow("blank, checked") << QByteArray("\x00\x00\x00", 3) << true;
        QTest::newRow("blank, unchecked") << QByteArray("\x00\x00\x00", 3) << false;
        // Only the exact stored spellings change the box: these differ from them by a missing
        // accent or by case, and the blank rows have no text at all.
        QTest::newRow("'Si' without accent, unchecked") << QByteArray("\x02Si") << false;
        QTest::newRow("'no' in lower case, checked") << QByteArray("\x02no") << true;
    }

    void flagOfNeitherValueLeavesTheCheckBox()
    {
        QFETCH(QByteArray, flag);
        QFETCH(bool, before);
        // A single record named "Gialli", so cmdUltimo reads it; the name proves the read happened
        // even though the checkbox keeps its state.
        QByteArray record = handRecord(QStringLiteral("Gialli"), false);
        record.replace(1863, 3, flag);
        QVERIFY(m_dir->write(kFile, record));
        recontact()->setChecked(before);
        click(QStringLiteral("cmdUltimo"));
        QCOMPARE(edit(QStringLiteral("txtCliente"))->text(), QStringLiteral("Gialli"));
        QCOMPARE(recontact()->isChecked(), before);
    }

    void blankNameIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        // A null string and a string of blanks must both count as no name.
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << QStringLiteral("    ");
    }

    void blankNameIsRefused()
    {
        QFETCH(QString, name);
        // A note is typed first so the screen has other content: the refusal depends on the name
        // alone.
        type(QStringLiteral("txtNote"), QStringLiteral("Una nota"));
        edit(QStringLiteral("txtCliente"))->setText(name);
        click(QStringLiteral("cmdSalva"));

        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages().at(0).kind, Messages::Kind::Warning);
        QCOMPARE(messages().at(0).text,
                 QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome "
                                "del Cliente."));
        // After the warning the focus goes back to the name box, the file is never created and the
        // position stays empty.
        QCOMPARE(focused(), edit(QStringLiteral("txtCliente")));
        QVERIFY(!m_dir->exists(kFile));
        QCOMPARE(position(), QString());
    }

    void saveWhenTheArchiveCannotBeOpened()
    {
        type(QStringLiteral("txtCliente"), QStringLiteral("Blu"));
        // The failure stays armed until calls goes out of scope at the end of the test; the first
        // Open fails with EACCES.
        FailingSysCalls calls;
        calls.failOn(FailingSysCalls::Call::Open, 1, EACCES);
        click(QStringLiteral("cmdSalva"));

        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages().at(0).kind, Messages::Kind::Error);
        QCOMPARE(messages().at(0).text, kAccess);
        QCOMPARE(position(), QString());
        QCOMPARE(edit(QStringLiteral("txtCliente"))->text(), QStringLiteral("Blu"));
        QCOMPARE(file().size(), 0);
    }

    void duplicateMakesANewClient()
    {
        storeClient();
        // Kept to prove later that neither Duplicate nor the following save touched record 0.
        const QByteArray original = file();

        click(QStringLiteral("cmdDuplica"));
        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages().at(0).kind, Messages::Kind::Information);
        QCOMPARE(messages().at(0).text,
                 QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda "
                                "corrente.\n\r\n\rAl termine premere Salva per inserire la scheda "
                                "in archivio."));
        // Duplicate turns the screen into a new client: no position, focus on the name, the
        // recontact flag and every text box kept, the attachment labels emptied.
        QCOMPARE(position(), QString());
        QCOMPARE(focused(), edit(QStringLiteral("txtCliente")));
        QVERIFY(recontact()->isChecked());
        for (const char *name : kAttachmentLabels)
            QVERIFY2(label(QString::fromLatin1(name))->text().isEmpty(), name);
        for (const Row &row : kTable) {
            if (QLineEdit *box = edit(controlOf(row)))
                QCOMPARE(box->text(), QString::fromUtf8(row.text));
        }
        QCOMPARE(file(), original); // duplicating writes nothing

        // Saving the copy under a new name appends it as position 2.
        type(QStringLiteral("txtCliente"), QStringLiteral("Rossi Anna"));
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(position(), QStringLiteral("2"));
        QCOMPARE(messages().last().text, kAppended);
        QCOMPARE(file().size(), 2 * R);
        QCOMPARE(recordAt(0), original);

        // The copy: the new name, every other field of the original, the flag
        // "Sì", and no attachments.
        QByteArray expected = handRecord(QStringLiteral("Rossi Anna"), true, true);
        // Attachment fields are the rows whose field name starts with File or Desc; each occupies
        // a length byte plus capacity bytes, so capacity + 1 bytes are zeroed, for example 51 for
        // a capacity of 50.
        for (const Row &row : kTable) {
            if (QByteArray(row.field).startsWith("File") || QByteArray(row.field).startsWith("Desc"))
                expected.replace(row.offset, row.capacity + 1, QByteArray(row.capacity + 1, '\0'));
        }
        QCOMPARE(recordAt(1), expected);
    }

    void duplicateOfAClientNotStored()
    {
        // A client that was never saved, with an attachment set by hand.
        type(QStringLiteral("txtCliente"), QStringLiteral("Viola"));
        label(QStringLiteral("lblFile01"))->setText(QStringLiteral("atto.pdf"));
        click(QStringLiteral("cmdDuplica"));

        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages().at(0).kind, Messages::Kind::Warning);
        QCOMPARE(messages().at(0).text,
                 QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto "
                                "dopo che questa è stata inserita in archivio."));
        // The refused duplicate changes nothing on the screen and creates no file.
        QCOMPARE(label(QStringLiteral("lblFile01"))->text(), QStringLiteral("atto.pdf"));
        QCOMPARE(edit(QStringLiteral("txtCliente"))->text(), QStringLiteral("Viola"));
        QVERIFY(!m_dir->exists(kFile));
    }

    // Next from a new client fails while reading and leaves "0" in the
    // position label: the client on the screen is still a new one, which
    // cannot be duplicated and is appended by Save.
    void afterAFailedNextTheClientIsStillNew()
    {
        storeClient();
        // cmdNuovo leaves an empty position, so typing a name makes an unsaved client.
        click(QStringLiteral("cmdNuovo"));
        type(QStringLiteral("txtCliente"), QStringLiteral("Viola"));
        {
            // The braces end the failure before Duplicate and Save, so only the read behind
            // cmdAvanti fails, with EIO.
            FailingSysCalls calls;
            calls.failOn(FailingSysCalls::Call::Pread, 1, EIO);
            click(QStringLiteral("cmdAvanti"));
        }
        QCOMPARE(position(), QStringLiteral("0"));
        QCOMPARE(messages().last().text, kAccess);

        // Duplicate must still be refused, as for any client not in the archive.
        click(QStringLiteral("cmdDuplica"));
        QCOMPARE(messages().last().kind, Messages::Kind::Warning);
        QCOMPARE(position(), QStringLiteral("0"));

        // Saved so that, after the save, it proves the client was appended rather than written
        // over record 0.
        const QByteArray first = recordAt(0);
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(messages().last().text, kAppended);
        QCOMPARE(position(), QStringLiteral("2"));
        QCOMPARE(file().size(), 2 * R);
        QCOMPARE(recordAt(0), first);
        QCOMPARE(recordAt(1).mid(0, 6), QByteArray("\x05Viola"));
    }

    // The archive cannot be reached: the access message, and the screen
    // still shows the stored client with its attachments.
    void duplicateWhenTheArchiveCannotBeOpened()
    {
        storeClient();
        // Open fails while a stored client is shown at position "1".
        FailingSysCalls calls;
        calls.failOn(FailingSysCalls::Call::Open, 1, EACCES);
        click(QStringLiteral("cmdDuplica"));

        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages().at(0).kind, Messages::Kind::Error);
        QCOMPARE(messages().at(0).text, kAccess);
        // The failed Duplicate leaves the stored client as it was, position and attachment labels
        // included.
        QCOMPARE(position(), QStringLiteral("1"));
        QCOMPARE(label(QStringLiteral("lblFile01"))->text(), QStringLiteral("contratto.pdf"));
    }

    void navigation_data()
    {
        // Each row gives how many records the archive holds, an optional button pressed
        // beforehand, the button under test, and the position, name, note and message that must
        // follow.
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("start");  // button pressed first, or none
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("name");   // txtCliente afterwards
        QTest::addColumn<QString>("note");   // an unsaved note survives when nothing is read
        QTest::addColumn<QString>("message");

        const QString draft = QStringLiteral("bozza");
        // On an empty archive each of the four buttons shows only kEmptyArchive: nothing is read,
        // so the draft note survives and the screen stays a new client.
        for (const char *button : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}) {
            QTest::addRow("%s on an empty archive", button)
                << 0 << QString() << QString::fromLatin1(button) << QString() << QString()
                << draft << kEmptyArchive;
        }
        // With nothing shown yet, both Next and Previous land on record 1.
        QTest::newRow("next from a new client") << 3 << QString() << "cmdAvanti" << "1"
                                                << "Cliente 1" << QString() << QString();
        QTest::newRow("previous from a new client") << 3 << QString() << "cmdIndietro" << "1"
                                                    << "Cliente 1" << QString() << QString();
        QTest::newRow("first") << 3 << "cmdUltimo" << "cmdPrimo" << "1" << "Cliente 1"
                               << QString() << QString();
        QTest::newRow("last") << 3 << QString() << "cmdUltimo" << "3" << "Cliente 3" << QString()
                              << QString();
        QTest::newRow("next from the first") << 3 << "cmdPrimo" << "cmdAvanti" << "2"
                                             << "Cliente 2" << QString() << QString();
        QTest::newRow("previous from the last") << 3 << "cmdUltimo" << "cmdIndietro" << "2"
                                                << "Cliente 2" << QString() << QString();
        // At either end Previous or Next reads nothing and shows no message, so the draft note
        // survives; in every other row the read replaces it with the record's empty note.
        QTest::newRow("previous at the first") << 3 << "cmdPrimo" << "cmdIndietro" << "1"
                                               << "Cliente 1" << draft << QString();
        QTest::newRow("next at the last") << 3 << "cmdUltimo" << "cmdAvanti" << "3"
                                          << "Cliente 3" << draft << QString();
    }

    void navigation()
    {
        QFETCH(int, records);
        QFETCH(QString, start);
        QFETCH(QString, button);
        QFETCH(QString, position);
        QFETCH(QString, name);
        QFETCH(QString, note);
        QFETCH(QString, message);

        QByteArray archive;
        // Records are named "Cliente 1" to "Cliente n", so the name box tells which one was read.
        for (int i = 1; i <= records; ++i)
            archive += handRecord(QStringLiteral("Cliente %1").arg(i), false);
        // The empty case starts with no file at all, so the final checks prove the button creates
        // it.
        if (records > 0)
            QVERIFY(m_dir->write(kFile, archive));
        if (!start.isEmpty())
            click(start);
        // The draft is set after the start click, so it is an unsaved change on top of whatever
        // that click showed.
        edit(QStringLiteral("txtNote"))->setText(QStringLiteral("bozza"));
        m_platform->messages.clear();

        click(button);
        // this-> is needed because the fetched QString position hides the member function.
        QCOMPARE(this->position(), position);
        QCOMPARE(edit(QStringLiteral("txtCliente"))->text(), name);
        QCOMPARE(edit(QStringLiteral("txtNote"))->text(), note);
        if (message.isEmpty()) {
            QVERIFY(messages().isEmpty());
        } else {
            QCOMPARE(messages().size(), 1);
            QCOMPARE(messages().at(0).kind, Messages::Kind::Information);
            QCOMPARE(messages().at(0).text, message);
        }
        // A missing archive is created empty; nothing is ever written here.
        QCOMPARE(file(), archive);
        QVERIFY(m_dir->exists(kFile));
    }

    void newClearsTheScreen()
    {
        storeClient();
        // Choosing MI gives the combo a current index, so New must reset it to -1 and not just
        // clear the text.
        auto *province = m_screen->findChild<QComboBox *>(QStringLiteral("txtProvRes"));
        province->setCurrentIndex(province->findText(QStringLiteral("MI")));
        // The focus is moved away from the name so that New has to bring it back.
        edit(QStringLiteral("txtNote"))->setFocus();

        click(QStringLiteral("cmdNuovo"));
        for (const Row &row : kTable) {
            const QString control = controlOf(row);
            if (QLineEdit *box = edit(control))
                QVERIFY2(box->text().isEmpty(), qPrintable(control));
            else if (QLabel *slot = label(control))
                QVERIFY2(slot->text().isEmpty(), qPrintable(control));
        }
        for (const char *name : {"txtProvNasc", "txtProvRes"})
            QCOMPARE(m_screen->findChild<QComboBox *>(QString::fromLatin1(name))->currentIndex(), -1);
        QVERIFY(!recontact()->isChecked());
        QCOMPARE(position(), QString());
        QCOMPARE(focused(), edit(QStringLiteral("txtCliente")));
        QVERIFY(messages().isEmpty());
        QCOMPARE(file(), handRecord({}, true, true)); // unsaved changes dropped, file untouched

        // The next save appends.
        type(QStringLiteral("txtCliente"), QStringLiteral("Marrone"));
        click(QStringLiteral("cmdSalva"));
        // Appended after the stored client, not written over it.
        QCOMPARE(position(), QStringLiteral("2"));
    }

    // Opening the screen again from the start menu shows an empty new client.
    void showStartsFromAnEmptyClient()
    {
        storeClient();
        edit(QStringLiteral("txtNote"))->setFocus();
        // A hide followed by a show must reset the screen as cmdNuovo does: empty controls,
        // unchecked flag, no position, focus on the name.
        m_screen->hide();
        QVERIFY(showActive(m_screen.get()));

        for (const Row &row : kTable) {
            const QString control = controlOf(row);
            if (QLineEdit *box = edit(control))
                QVERIFY2(box->text().isEmpty(), qPrintable(control));
            else if (QLabel *slot = label(control))
                QVERIFY2(slot->text().isEmpty(), qPrintable(control));
        }
        QVERIFY(!recontact()->isChecked());
        QCOMPARE(position(), QString());
        // QTRY_COMPARE polls, since the focus may arrive only after the show's events are
        // processed.
        QTRY_COMPARE(focused(), edit(QStringLiteral("txtCliente")));
    }

    // Closing hands back to the start menu; the window is hidden, not destroyed.
    void exitHidesTheWindow()
    {
        // QPointer turns null if the screen is deleted, so the QVERIFY below proves cmdEsci did
        // not destroy it.
        QPointer<TfrmClienti> screen(m_screen.get());
        click(QStringLiteral("cmdEsci"));
        QVERIFY(screen);
        QVERIFY(!m_screen->isVisible());
        QVERIFY(messages().isEmpty());
    }

    // What the search and recontact lists hand back.
    void showRecordFromAList()
    {
        // showRecord takes a Record laid out by SchedaCliente::layout() over the given bytes, plus
        // a position; it shows 7 although this test wrote nothing to the archive.
        m_screen->showRecord(Record(SchedaCliente::layout(), handRecord(QStringLiteral("Arancio"), true, true)), 7);
        QCOMPARE(position(), QStringLiteral("7"));
        QCOMPARE(edit(QStringLiteral("txtCliente"))->text(), QStringLiteral("Arancio"));
        QCOMPARE(edit(QStringLiteral("txtIban"))->text(), QStringLiteral("IT60X0542811101000000123456"));
        QCOMPARE(label(QStringLiteral("lblDesc03"))->text(), QStringLiteral("Carta d'identità"));
        QVERIFY(recontact()->isChecked());
    }
};

// QTEST_MAIN supplies main and the QApplication; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestFrmClienti)
#include "tst_frmclienti.moc"

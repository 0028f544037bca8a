// The login window and the password change window, driven like a user does.

#include "FailingSysCalls.h"
#include "FakePlatform.h"
#include "TempDataDir.h"
#include "app/Crypt.h"
#include "app/Screens.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace dossiera;
using namespace dossiera::test;

namespace {

// Name of the password file inside each test's temporary data folder. init writes it before every
// test, and the tests read it back to see whether anything reached the disk.
const QString kPasswordFile = QStringLiteral("unins000.dll");
// The exact text recorded by the fake platform for each refused login. Several tests count or
// compare against it.
const QString kWrong = QStringLiteral("Attenzione: password errata.");

// Builds the file content the program reads and writes: one [Accesso] section holding Valore=
// followed by CryptEncode of the password, with CRLF line ends. Callers pass the upper-cased,
// trimmed form, because that is what a change stores: typing "  Segreta1 " must produce
// passwordFile("SEGRETA1").
QByteArray passwordFile(const QString &upperPassword)
{
    return "[Accesso]\r\nValore=" + CryptEncode(upperPassword).toLatin1() + "\r\n";
}

// Finds a screen through Screens::find, then the child of type T with that object name. It returns
// null when the screen is unknown or holds no such child.
template <typename T = QWidget>
T *control(const QString &screen, const QString &name)
{
    QWidget *w = Screens::find(screen);
    return w ? w->findChild<T *>(name) : nullptr;
}

QWidget *screen(const QString &name) { return Screens::find(name); }

// Types key by key; a character outside ASCII comes as a key carrying its
// text, as a keyboard layout sends it.
void typeText(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        // An ASCII character goes through keyClick with a plain char, and QTest derives both the
        // key and its text from it.
        if (c.unicode() < 128) {
            QTest::keyClick(widget, char(c.unicode()));
        } else {
            // A press and a release carrying the character as event text, under Qt::Key_unknown.
            // QLineEdit inserts the event text, so the character arrives even though no key code
            // matches it.
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

} // namespace

// init gives each test a fresh data folder, fake platform and set of screens, with the login
// window shown. cleanup removes them again, so no state carries from one test to the next.
class LoginTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void acceptedPasswords_data();
    void acceptedPasswords();
    void wrongPasswordClearsTheBox_data();
    void wrongPasswordClearsTheBox();
    void blanksKeepOKDisabledAndEnterDoesNothing();
    void damagedStoredValueKeepsTheText();
    void exitEndsTheProgram();

    void changeRefused_data();
    void changeRefused();
    void acceptedChangeIsInForceAtTheNextAttempt();
    void nonAsciiPasswordChangedAndUsed();
    void closingWithoutChangeLeavesTheFileUntouched();
    void unwritableFileStoresNothing_data();
    void unwritableFileStoresNothing();

private:
    void login(const QString &typed);
    void openChange();
    void typeChange(const QString &oldPassword, const QString &newPassword, const QString &confirm);

    // Temporary data folder holding the password file. It is released last in cleanup, after the
    // screens are gone.
    std::unique_ptr<TempDataDir> m_dir;
    // Fake platform whose messages record every message box shown and whose shell records every
    // opened text. The tests read these instead of real dialogs.
    std::unique_ptr<FakePlatform> m_platform;
};

void LoginTest::init()
{
    // The folder and the fake platform exist before Screens::createAll runs, and they are released
    // after Screens::destroyAll.
    m_dir = std::make_unique<TempDataDir>();
    m_platform = std::make_unique<FakePlatform>();
    // The stored password is PAROLAINIZIALE in upper case, while the tests type it in other cases
    // and with blanks.
    m_dir->write(kPasswordFile, passwordFile(QStringLiteral("PAROLAINIZIALE")));
    Screens::createAll();
    // The login window is shown and made active so its password box can hold keyboard focus. The
    // hasFocus checks depend on this.
    screen(QStringLiteral("frmPassword"))->show();
    QApplication::setActiveWindow(screen(QStringLiteral("frmPassword")));
}

void LoginTest::cleanup()
{
    // Teardown runs in the reverse order of init: screens first, then the fake platform, then the
    // folder.
    Screens::destroyAll();
    m_platform.reset();
    m_dir.reset();
}

// Types the text into the login box and presses Return, which is how these tests submit. It checks
// nothing itself, and each caller inspects the outcome.
void LoginTest::login(const QString &typed)
{
    auto *box = control<QLineEdit>(QStringLiteral("frmPassword"), QStringLiteral("txtPassword"));
    typeText(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
}

void LoginTest::acceptedPasswords_data()
{
    QTest::addColumn<QString>("typed");
    // Every row must be accepted: the comparison ignores the case of a-z and the blanks around the
    // text.
    QTest::newRow("lower case") << "parolainiziale";
    QTest::newRow("mixed case") << "ParolaIniziale";
    QTest::newRow("blanks around") << "  PAROLAINIZIALE  ";
}

void LoginTest::acceptedPasswords()
{
    QFETCH(QString, typed);
    // The box holds focus as soon as the window is active, before anything is typed.
    QVERIFY(control<QLineEdit>(QStringLiteral("frmPassword"), QStringLiteral("txtPassword"))->hasFocus());
    login(typed);
    // A successful login shows no message at all. The start menu replaces the login window.
    QVERIFY(m_platform->messages.shown.isEmpty());
    QVERIFY(screen(QStringLiteral("frmAvvio"))->isVisible());
    QVERIFY(!screen(QStringLiteral("frmPassword"))->isVisible());
}

void LoginTest::wrongPasswordClearsTheBox_data()
{
    // With the file removed, the outcome must match a wrong password exactly: the same message,
    // the same cleared box.
    QTest::addColumn<bool>("fileExists");
    QTest::newRow("wrong password") << true;
    QTest::newRow("no password file") << false;
}

void LoginTest::wrongPasswordClearsTheBox()
{
    QFETCH(bool, fileExists);
    if (!fileExists)
        QFile::remove(m_dir->file(kPasswordFile));
    login(QStringLiteral("parola"));
    // Exactly one message, the plain wrong-password text, with no other kind of box.
    QCOMPARE(m_platform->messages.texts(), QStringList{kWrong});
    QCOMPARE(m_platform->messages.lastKind(), Messages::Kind::Plain);
    auto *box = control<QLineEdit>(QStringLiteral("frmPassword"), QStringLiteral("txtPassword"));
    QCOMPARE(box->text(), QString());
    QVERIFY(box->hasFocus());
    QVERIFY(screen(QStringLiteral("frmPassword"))->isVisible());
    QVERIFY(!screen(QStringLiteral("frmAvvio"))->isVisible());
    // The file may exist afterwards only in the row where it existed before, so a refused login
    // never creates it.
    QVERIFY(!m_dir->exists(kPasswordFile) || fileExists); // a missing file is never created
}

void LoginTest::blanksKeepOKDisabledAndEnterDoesNothing()
{
    auto *ok = control<QPushButton>(QStringLiteral("frmPassword"), QStringLiteral("cmdOK"));
    // OK starts disabled on the empty box.
    QVERIFY(!ok->isEnabled());
    // Three blanks followed by Return. The text counts as empty, so OK stays disabled, Return
    // shows nothing and the window stays.
    login(QStringLiteral("   "));
    QVERIFY(!ok->isEnabled());
    QVERIFY(m_platform->messages.shown.isEmpty());
    QVERIFY(screen(QStringLiteral("frmPassword"))->isVisible());
    // A single non-blank character is enough to enable OK.
    QTest::keyClicks(control<QLineEdit>(QStringLiteral("frmPassword"), QStringLiteral("txtPassword")),
                     QStringLiteral("x"));
    QVERIFY(ok->isEnabled());
}

void LoginTest::damagedStoredValueKeepsTheText()
{
    // A stored value the program cannot decode. Login then reports a read error instead of a wrong
    // password and leaves the typed text in the box.
    m_dir->write(kPasswordFile, "[Accesso]\r\nValore=44Z0\r\n");
    login(QStringLiteral("parolainiziale"));
    QCOMPARE(m_platform->messages.texts(),
             QStringList{QStringLiteral("Attenzione: si è verificato un errore durante la procedura di "
                                        "lettura della password. Si consiglia di reinstallare il software.")});
    QCOMPARE(control<QLineEdit>(QStringLiteral("frmPassword"), QStringLiteral("txtPassword"))->text(),
             QStringLiteral("parolainiziale"));
}

void LoginTest::exitEndsTheProgram()
{
    // Screens::terminations counts requests to end the program. Comparing against the count taken
    // just before isolates this click.
    const int before = Screens::terminations();
    QTest::mouseClick(control<QPushButton>(QStringLiteral("frmPassword"), QStringLiteral("cmdEsci")),
                      Qt::LeftButton);
    QCOMPARE(Screens::terminations(), before + 1);
}

// Clicking the change button swaps the login window for the change window. That window is then
// made active so its first box can take focus.
void LoginTest::openChange()
{
    QTest::mouseClick(control<QPushButton>(QStringLiteral("frmPassword"), QStringLiteral("btnCambiaPassword")),
                      Qt::LeftButton);
    QVERIFY(screen(QStringLiteral("frmCambiaPassword"))->isVisible());
    QVERIFY(!screen(QStringLiteral("frmPassword"))->isVisible());
    QApplication::setActiveWindow(screen(QStringLiteral("frmCambiaPassword")));
}

// Fills the three boxes of the change window in order. Return moves focus to the next box, and
// focus is checked at each step. Return in the third box moves focus back to the first box instead
// of confirming, so the change is submitted only by clicking OK.
void LoginTest::typeChange(const QString &oldPassword, const QString &newPassword, const QString &confirm)
{
    const QString s = QStringLiteral("frmCambiaPassword");
    auto *old = control<QLineEdit>(s, QStringLiteral("txtPasswordOld"));
    QVERIFY(old->hasFocus());
    typeText(old, oldPassword);
    QTest::keyClick(old, Qt::Key_Return);
    auto *fresh = control<QLineEdit>(s, QStringLiteral("txtPasswordNew"));
    QVERIFY(fresh->hasFocus());
    typeText(fresh, newPassword);
    QTest::keyClick(fresh, Qt::Key_Return);
    auto *again = control<QLineEdit>(s, QStringLiteral("txtConferma"));
    QVERIFY(again->hasFocus());
    typeText(again, confirm);
    QTest::keyClick(again, Qt::Key_Return); // Enter only moves the focus
    QVERIFY(old->hasFocus());
    QTest::mouseClick(control<QPushButton>(s, QStringLiteral("cmdOK")), Qt::LeftButton);
}

void LoginTest::changeRefused_data()
{
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("message");
    // After a refusal, the box named here is emptied and focused.
    QTest::addColumn<QString>("clearedFocus"); // the box that gets the focus
    const QString oldWrong = QStringLiteral("Attenzione: vecchia password errata.");
    const QString mismatch = QStringLiteral(
        "Attenzione: la nuova password non è stata confermata correttamente. "
        "E' necessario reinserire entrambi i valori.");
    // A wrong old password empties only the old box. The new box and the confirmation keep what
    // was typed.
    QTest::newRow("wrong old password") << "sbagliata" << "nuova" << "nuova" << oldWrong << "txtPasswordOld";
    QTest::newRow("confirmation differs") << "parolainiziale" << "nuova" << "nuove" << mismatch << "txtPasswordNew";
    // New password and confirmation are compared case-sensitively, although login ignores case. A
    // mismatch empties both of them.
    QTest::newRow("confirmation differs in case") << "parolainiziale" << "Nuova" << "nuova" << mismatch
                                                  << "txtPasswordNew";
}

void LoginTest::changeRefused()
{
    QFETCH(QString, oldPassword);
    QFETCH(QString, newPassword);
    QFETCH(QString, confirm);
    QFETCH(QString, message);
    QFETCH(QString, clearedFocus);
    // Raw content taken before the change. An equal read afterwards proves nothing was written.
    const QByteArray before = m_dir->read(kPasswordFile);
    openChange();
    typeChange(oldPassword, newPassword, confirm);
    QCOMPARE(m_platform->messages.texts(), QStringList{message});
    QCOMPARE(m_dir->read(kPasswordFile), before);
    const QString s = QStringLiteral("frmCambiaPassword");
    QVERIFY(screen(s)->isVisible());
    QVERIFY(control<QLineEdit>(s, clearedFocus)->hasFocus());
    QCOMPARE(control<QLineEdit>(s, clearedFocus)->text(), QString());
    // The confirmation box is emptied together with the new one. After a wrong old password it
    // still holds the typed confirmation.
    if (clearedFocus == u"txtPasswordNew")
        QCOMPARE(control<QLineEdit>(s, QStringLiteral("txtConferma"))->text(), QString());
    else
        QCOMPARE(control<QLineEdit>(s, QStringLiteral("txtConferma"))->text(), confirm);
}

void LoginTest::acceptedChangeIsInForceAtTheNextAttempt()
{
    openChange();
    // The old password is accepted in mixed case. The new one is trimmed before it is compared
    // with the confirmation and before it is stored upper-cased: "  Segreta1 " matches "Segreta1"
    // and is stored as SEGRETA1.
    typeChange(QStringLiteral("ParolaIniziale"), QStringLiteral("  Segreta1 "), QStringLiteral("Segreta1"));
    QCOMPARE(m_platform->messages.texts(),
             QStringList{QStringLiteral("Modifica della password completata con successo.")});
    QCOMPARE(m_dir->read(kPasswordFile), passwordFile(QStringLiteral("SEGRETA1")));
    QVERIFY(!screen(QStringLiteral("frmCambiaPassword"))->isVisible());
    QVERIFY(screen(QStringLiteral("frmPassword"))->isVisible());
    auto *box = control<QLineEdit>(QStringLiteral("frmPassword"), QStringLiteral("txtPassword"));
    // The login window comes back with an empty box.
    QCOMPARE(box->text(), QString());

    // The login window must be made active again before typing, or its box cannot take focus.
    QApplication::setActiveWindow(screen(QStringLiteral("frmPassword")));
    // The change is in force at once. The old password is refused, and the new one is accepted in
    // lower case.
    login(QStringLiteral("parolainiziale"));
    QCOMPARE(m_platform->messages.lastText(), kWrong);
    login(QStringLiteral("segreta1"));
    QVERIFY(screen(QStringLiteral("frmAvvio"))->isVisible());
}

// A password with an accented letter and the euro sign: stored as the
// scrambled Windows-1252 bytes of its upper-case form ("CITTà€ 1": only a-z
// change case), and accepted at the next login however the letters a-z are
// typed, while the accented letter must be typed as it was.
void LoginTest::nonAsciiPasswordChangedAndUsed()
{
    openChange();
    typeChange(QStringLiteral("parolainiziale"), QString::fromUtf8("Città€ 1"), QString::fromUtf8("Città€ 1"));
    QCOMPARE(m_platform->messages.texts(),
             QStringList{QStringLiteral("Modifica della password completata con successo.")});
    // The stored value is compared byte for byte with a fixed expected line.
    QCOMPARE(m_dir->read(kPasswordFile), QByteArray("[Accesso]\r\nValore=57275AE83C0A563A\r\n"));

    QApplication::setActiveWindow(screen(QStringLiteral("frmPassword")));
    login(QStringLiteral("parolainiziale"));
    QCOMPARE(m_platform->messages.lastText(), kWrong);
    // The accented capital is a different character from the stored accented small letter, so it
    // is refused.
    login(QString::fromUtf8("CITTÀ€ 1")); // À is not à
    QCOMPARE(m_platform->messages.lastText(), kWrong);
    // Plain "a" in place of the accented letter and no euro sign is refused too.
    login(QStringLiteral("citta 1"));
    QCOMPARE(m_platform->messages.lastText(), kWrong);
    // One success message plus three refusals makes four.
    QCOMPARE(m_platform->messages.shown.size(), 4);
    login(QString::fromUtf8(" cItTà€ 1 "));
    // Still four: the mixed-case login with blanks around it added no message, because it was
    // accepted.
    QCOMPARE(m_platform->messages.shown.size(), 4);
    QVERIFY(screen(QStringLiteral("frmAvvio"))->isVisible());
    QVERIFY(!screen(QStringLiteral("frmPassword"))->isVisible());
}

void LoginTest::closingWithoutChangeLeavesTheFileUntouched()
{
    // Both the content and the modification time are taken, so even a rewrite of the same bytes
    // would show.
    const QByteArray before = m_dir->read(kPasswordFile);
    const QDateTime modified = QFileInfo(m_dir->file(kPasswordFile)).lastModified();
    openChange();
    // The old password is typed but the window is left with Esci instead of OK.
    QTest::keyClicks(control<QLineEdit>(QStringLiteral("frmCambiaPassword"), QStringLiteral("txtPasswordOld")),
                     QStringLiteral("parolainiziale"));
    QTest::mouseClick(control<QPushButton>(QStringLiteral("frmCambiaPassword"), QStringLiteral("cmdEsci")),
                      Qt::LeftButton);
    QVERIFY(!screen(QStringLiteral("frmCambiaPassword"))->isVisible());
    QVERIFY(screen(QStringLiteral("frmPassword"))->isVisible());
    QCOMPARE(m_dir->read(kPasswordFile), before);
    QCOMPARE(QFileInfo(m_dir->file(kPasswordFile)).lastModified(), modified);
    QVERIFY(m_platform->messages.shown.isEmpty());

    // Opening it again starts from empty boxes.
    openChange();
    // Reopening finds the boxes emptied and OK disabled again.
    QCOMPARE(control<QLineEdit>(QStringLiteral("frmCambiaPassword"), QStringLiteral("txtPasswordOld"))->text(),
             QString());
    QVERIFY(!control<QPushButton>(QStringLiteral("frmCambiaPassword"), QStringLiteral("cmdOK"))->isEnabled());
}

void LoginTest::unwritableFileStoresNothing_data()
{
    // When false, a failing system call refuses to open the file instead.
    QTest::addColumn<bool>("readOnly"); // else the system refuses to open it
    QTest::newRow("refused by the system") << false;
    QTest::newRow("read-only file") << true;
}

void LoginTest::unwritableFileStoresNothing()
{
    QFETCH(bool, readOnly);
    const QByteArray before = m_dir->read(kPasswordFile);
    openChange();
    // Set up after openChange, so the arranged failure applies only to the steps that follow,
    // including the attempt to write the file.
    FailingSysCalls sys;
    if (readOnly)
        QVERIFY(QFile::setPermissions(m_dir->file(kPasswordFile), QFile::ReadOwner | QFile::ReadOther));
    else
        sys.failOn(FailingSysCalls::Call::Open, 1, EACCES);
    typeChange(QStringLiteral("parolainiziale"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    // Both ways of failing give the same modification-error message.
    QCOMPARE(m_platform->messages.texts(),
             QStringList{QStringLiteral("Attenzione: si è verificato un errore durante la procedura di "
                                        "modifica della password. Si consiglia di reinstallare il software.")});
    // Nothing is stored, and the change window stays open.
    QCOMPARE(m_dir->read(kPasswordFile), before);
    QVERIFY(screen(QStringLiteral("frmCambiaPassword"))->isVisible());
}

// QTEST_MAIN builds a QApplication, which these window tests need.
QTEST_MAIN(LoginTest)
#include "tst_login.moc"
